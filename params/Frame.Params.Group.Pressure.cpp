/*
 * Sets up the oil pressure group. A sensor RuleCombo leads each list and the other editors carry a
 * show condition, and the constructor calls ApplyRule straight after building the editors.
 */
#include "Frame.Params.Group.Pressure.h"

namespace {
using enum TEditorKind;
using enum TShowWhen;

constexpr TEditorLayout Orvane2Orvane200[]{
    {"Sensor de pressão", RuleCombo},
    {"Pressão de corte", SpinBox, RuleSet},
    {"Limite mínimo de pressão baixa", SpinBox, RuleSet},
    {"Limite de tempo de pressão mínima", SpinBox, RuleSet},
};

// Only this list marks an editor RuleFourth instead of RuleSet, and it has no cut-off pressure.
// Its PC_Q71VANTA row is the only one with RuleTellsPage set.
constexpr TEditorLayout Vanta[]{
    {"Sensor de pressão", RuleCombo},
    {"Limite mínimo de pressão baixa", SpinBox, RuleFourth},
    {"Limite de tempo de pressão mínima", SpinBox, RuleSet},
};

constexpr TEditorLayout Zuvix[]{
    {"Sensor de pressão", RuleCombo},
    {"Pressão de corte", SpinBox, RuleSet},
    {"Limite mínimo de pressão baixa", SpinBox, RuleSet},
    {"Limite de tempo de pressão mínima", SpinBox, RuleSet},
    {"Ação quando houver pressão mínima", Combo, RuleSet},
};

// No row lists PC_Q71JAX, PC_Q71JAXE, PC_Q71MIRK or PC_Q71MIRK_300, so HasLayoutFor is false for
// them.
constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 52, .Editors = Orvane2Orvane200},
    {.Products = {PC_Q71VANTA}, .FirstID = 39, .Editors = Vanta, .RuleTellsPage = true},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 60, .Editors = Zuvix},
};
} // namespace

TfraGroupPressure::TfraGroupPressure(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Pressão")) {
    BuildEditors(Layout);
    ApplyRule();
}

bool TfraGroupPressure::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
