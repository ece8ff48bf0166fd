/*
 * Sets up the thermostat group with a logic combo and a high-temperature time limit. The single
 * row, starting at ID 27, covers only PC_Q71MIRK, so HasLayoutFor is false for every other code.
 */
#include "Frame.Params.Group.Thermostatic.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout Mirk[]{
    {"Lógica de termostato", Combo},
    {"Limite de tempo de alta temperatura", SpinBox},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71MIRK}, .FirstID = 27, .Editors = Mirk},
};
} // namespace

TfraGroupThermostatic::TfraGroupThermostatic(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Termostato")) {
    BuildEditors(Layout);
}

bool TfraGroupThermostatic::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
