/*
 * Sets up the pressure switch group with a logic combo and a time limit. Its table has one row,
 * for PC_Q71MIRK, so HasLayoutFor is true only for that code.
 */
#include "Frame.Params.Group.Pressurestat.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout Mirk[]{
    {"Lógica de pressostato", Combo},
    {"Limite de tempo de pressão", SpinBox},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71MIRK}, .FirstID = 29, .Editors = Mirk},
};
} // namespace

TfraGroupPressurestat::TfraGroupPressurestat(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Pressostato")) {
    BuildEditors(Layout);
}

bool TfraGroupPressurestat::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
