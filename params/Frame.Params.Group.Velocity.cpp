/*
 * Sets up the engine speed group: a sensor RuleCombo leads each list and the speed settings carry
 * RuleSet. The constructor runs DoUpdate once after BuildEditors. DoUpdate only calls ApplyRule,
 * so the same step runs at construction and on every later call.
 */
#include "Frame.Params.Group.Velocity.h"

namespace {
using enum TEditorKind;
using enum TShowWhen;

constexpr TEditorLayout MaximumFirst[]{
    {"Sensor de velocidade", RuleCombo},
    {"Número de dentes da cremalheira", SpinBox, RuleSet},
    {"Velocidade máxima", SpinBox, RuleSet},
    {"Velocidade para desligar o arranque", SpinBox, RuleSet},
};

// Differs from MaximumFirst only in the order of the last two speeds; the Orvane codes take this
// list.
constexpr TEditorLayout CutOffFirst[]{
    {"Sensor de velocidade", RuleCombo},
    {"Número de dentes da cremalheira", SpinBox, RuleSet},
    {"Velocidade para desligar o arranque", SpinBox, RuleSet},
    {"Velocidade máxima", SpinBox, RuleSet},
};

// PC_Q71VANTA gets only the sensor and the tooth count, and its row alone sets RuleTellsPage.
constexpr TEditorLayout Vanta[]{
    {"Sensor de velocidade", RuleCombo},
    {"Número de dentes da cremalheira", SpinBox, RuleSet},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 51, .Editors = MaximumFirst},
    {.Products = {PC_Q71MIRK}, .FirstID = 37, .Editors = MaximumFirst},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 56, .Editors = CutOffFirst},
    {.Products = {PC_Q71VANTA}, .FirstID = 42, .Editors = Vanta, .RuleTellsPage = true},
    {.Products = {PC_Q71MIRK_300}, .FirstID = 47, .Editors = MaximumFirst},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 65, .Editors = CutOffFirst},
};
} // namespace

TfraGroupVelocity::TfraGroupVelocity(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Velocidade")) {
    BuildEditors(Layout);
    DoUpdate();
}

bool TfraGroupVelocity::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}

void TfraGroupVelocity::DoUpdate() {
    ApplyRule();
}
