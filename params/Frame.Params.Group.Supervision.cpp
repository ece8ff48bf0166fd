/*
 * Sets up the mains supervision group: a single combo whose caption differs by product, starting
 * at ID 16 on PC_Q71JAX/PC_Q71JAXE and at ID 15 on PC_Q71MIRK/PC_Q71MIRK_300. Other codes have no
 * row, so HasLayoutFor returns false for them.
 */
#include "Frame.Params.Group.Supervision.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout JaxJaxe[]{
    {"Supervisão Rede/GMG", Combo},
};

constexpr TEditorLayout MirkMirk300[]{
    {"Supervisão da Rede", Combo},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 16, .Editors = JaxJaxe},
    {.Products = {PC_Q71MIRK, PC_Q71MIRK_300}, .FirstID = 15, .Editors = MirkMirk300},
};
} // namespace

TfraGroupSupervision::TfraGroupSupervision(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Supervisão de rede")) {
    BuildEditors(Layout);
}

bool TfraGroupSupervision::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
