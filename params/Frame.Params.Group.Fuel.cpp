/*
 * Builds the fuel group: five editors, limits alternating with action combos, on five consecutive
 * parameters.
 */
#include "Frame.Params.Group.Fuel.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout FuelLevels[]{
    {"Limite de nível de combustível baixo", SpinBox},
    {"Ação quando nível de combustível for baixo", Combo},
    {"Limite de nível de combustível crítico", SpinBox},
    {"Ação quando nível de combustível for crítico", Combo},
    {"Limite de nível de combustível alto", SpinBox},
};

// Example: PC_ORVANE_200 gets parameters 101 to 105. On PC_Q71JAX, PC_Q71JAXE and PC_Q71MIRK_300
// the row exists, yet the catalogue creates the group only when the controller has the extended
// block.
constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 59, .Editors = FuelLevels},
    {.Products = {PC_Q71MIRK_300}, .FirstID = 54, .Editors = FuelLevels},
    {.Products = {PC_ORVANE_200}, .FirstID = 101, .Editors = FuelLevels},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 74, .Editors = FuelLevels},
};
} // namespace

TfraGroupFuel::TfraGroupFuel(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Combustível")) {
    BuildEditors(Layout);
}

bool TfraGroupFuel::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
