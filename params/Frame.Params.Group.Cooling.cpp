/*
 * Builds the cooling group, a single spin box whose parameter ID depends on the page. It is 24 on
 * PC_Q71JAX and PC_Q71JAXE, 23 on PC_Q71MIRK, PC_Q71VANTA and PC_Q71MIRK_300, 21 on PC_ORVANE_2_00
 * and PC_ORVANE_200, and 29 on PC_ORVANE_ZUVIX.
 */
#include "Frame.Params.Group.Cooling.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout CoolingTime[]{
    {"Tempo de resfriamento", SpinBox},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 24, .Editors = CoolingTime},
    {.Products = {PC_Q71MIRK, PC_Q71VANTA, PC_Q71MIRK_300}, .FirstID = 23, .Editors = CoolingTime},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 21, .Editors = CoolingTime},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 29, .Editors = CoolingTime},
};
} // namespace

TfraGroupCooling::TfraGroupCooling(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Resfriamento")) {
    BuildEditors(Layout);
}

bool TfraGroupCooling::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
