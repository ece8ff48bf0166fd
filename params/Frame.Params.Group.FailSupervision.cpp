/*
 * Builds the fault supervision group, a single delay spin box whose parameter ID is the only thing
 * that differs between pages.
 */
#include "Frame.Params.Group.FailSupervision.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout SupervisionDelay[]{
    {"Tempo de espera para supervisionar", SpinBox},
};

// All rows share the one-editor list, and the first row listing the constant wins. So PC_Q71JAX
// and PC_Q71JAXE both take parameter 57, while PC_Q71VANTA takes 21. A constant found in no row
// gets no group.
constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 57, .Editors = SupervisionDelay},
    {.Products = {PC_Q71MIRK}, .FirstID = 43, .Editors = SupervisionDelay},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 62, .Editors = SupervisionDelay},
    {.Products = {PC_Q71VANTA}, .FirstID = 21, .Editors = SupervisionDelay},
    {.Products = {PC_Q71MIRK_300}, .FirstID = 53, .Editors = SupervisionDelay},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 71, .Editors = SupervisionDelay},
};
} // namespace

TfraGroupFailSupervision::TfraGroupFailSupervision(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Supervisão de falha")) {
    BuildEditors(Layout);
}

bool TfraGroupFailSupervision::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
