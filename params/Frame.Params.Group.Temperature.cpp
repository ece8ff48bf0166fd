/*
 * Sets up the engine temperature group. Each list opens with a sensor RuleCombo and marks the
 * limits with a show condition, and the constructor calls ApplyRule right after BuildEditors.
 */
#include "Frame.Params.Group.Temperature.h"

namespace {
using enum TEditorKind;
using enum TShowWhen;

constexpr TEditorLayout SensorAndLimits[]{
    {"Sensor de temperatura", RuleCombo},
    {"Temperatura de pré-aquecimento", SpinBox, RuleSet},
    {"Temperatura máxima", SpinBox, RuleSet},
    {"Limite de tempo de alta temperatura", SpinBox, RuleSet},
};

// Unlike SensorAndLimits, the maximum comes before the preheat and both carry RuleFourth, while
// the time limit keeps RuleSet.
constexpr TEditorLayout Vanta[]{
    {"Sensor de temperatura", RuleCombo},
    {"Temperatura máxima", SpinBox, RuleFourth},
    {"Temperatura de pré-aquecimento", SpinBox, RuleFourth},
    {"Limite de tempo de alta temperatura", SpinBox, RuleSet},
};

// Only PC_ORVANE_ZUVIX uses this list. It adds an action combo after the time limit, also under
// RuleSet.
constexpr TEditorLayout WithAction[]{
    {"Sensor de temperatura", RuleCombo},
    {"Temperatura de pré-aquecimento", SpinBox, RuleSet},
    {"Temperatura máxima", SpinBox, RuleSet},
    {"Limite de tempo de alta temperatura", SpinBox, RuleSet},
    {"Ação quando houver alta temperatura", Combo, RuleSet},
};

// PC_Q71JAX and PC_Q71JAXE share ID 45. Four rows reuse SensorAndLimits, each with its own first
// ID.
constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 45, .Editors = SensorAndLimits},
    {.Products = {PC_Q71MIRK}, .FirstID = 33, .Editors = SensorAndLimits},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 48, .Editors = SensorAndLimits},
    {.Products = {PC_Q71VANTA}, .FirstID = 35, .Editors = Vanta},
    {.Products = {PC_Q71MIRK_300}, .FirstID = 43, .Editors = SensorAndLimits},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 55, .Editors = WithAction},
};
} // namespace

TfraGroupTemperature::TfraGroupTemperature(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Temperatura")) {
    BuildEditors(Layout);
    ApplyRule();
}

bool TfraGroupTemperature::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
