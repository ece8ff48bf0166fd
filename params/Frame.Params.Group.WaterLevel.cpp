/*
 * Sets up the low water level group. PC_Q71JAX and PC_Q71JAXE get only the time limit, while the
 * PC_ORVANE_2_00/PC_ORVANE_200 list puts a sensor RuleCombo first and marks the time limit
 * RuleSet. The constructor never calls ApplyRule.
 */
#include "Frame.Params.Group.WaterLevel.h"

namespace {
using enum TEditorKind;
using enum TShowWhen;

constexpr TEditorLayout JaxJaxe[]{
    {"Limite de tempo de nível de água baixo", SpinBox},
};

constexpr TEditorLayout Orvane2Orvane200[]{
    {"Sensor de nível de água", RuleCombo},
    {"Limite de tempo de nível de água baixo", SpinBox, RuleSet},
};

// Here the RuleCombo is the action and comes second, and no entry carries a show condition.
constexpr TEditorLayout Zuvix[]{
    {"Limite de tempo de nível de água baixo", SpinBox},
    {"Ação quando houver nível de água baixo", RuleCombo},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 58, .Editors = JaxJaxe},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 63, .Editors = Orvane2Orvane200},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 72, .Editors = Zuvix},
};
} // namespace

TfraGroupWaterLevel::TfraGroupWaterLevel(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Nível de água")) {
    BuildEditors(Layout);
}

bool TfraGroupWaterLevel::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
