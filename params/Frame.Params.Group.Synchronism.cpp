/*
 * Sets up the synchronism group for the three Orvane codes. PC_ORVANE_2_00 and PC_ORVANE_200 share
 * ID 83 and a load-transition RuleCombo with RuleSet editors after it. PC_ORVANE_ZUVIX uses plain
 * combos and spin boxes with no show condition. Unlike the temperature and pressure groups, the
 * constructor does not call ApplyRule.
 */
#include "Frame.Params.Group.Synchronism.h"

namespace {
using enum TEditorKind;
using enum TShowWhen;

constexpr TEditorLayout Orvane2[]{
    {"TC da rede", SpinBox},
    {"TC's do GMG", SpinBox},
    {"Primário do TP", SpinBox},
    {"Secundário do TP", SpinBox},
    {"Transição de carga", RuleCombo},
    {"Máxima diferença de tensão", SpinBox, RuleSet},
    {"Máxima diferença de Frequência", SpinBox, RuleSet},
    {"Máxima defasagem permitida", SpinBox, RuleSet},
    {"Escorregamento", SpinBox, RuleSet},
    {"Tempo de permanência em sincronizado", SpinBox, RuleSet},
    {"Tempo máximo da rampa", SpinBox, RuleSet},
    {"Potência nominal do gerador", SpinBox, RuleSet},
    {"Inclinação da rampa", SpinBox, RuleSet},
    {"Compensação de reativos", SpinBox, RuleSet},
    {"Frequência nominal do gerador", Combo, RuleSet},
    {"Potência inversa máxima", SpinBox, RuleSet},
    {"Limite de tempo de pot. inversa", SpinBox, RuleSet},
};

// The three empty entries stand where Orvane2 has the frequency difference, the slip and the
// reactive compensation. They keep both lists at 17 entries, so each later editor sits at the same
// index in both; the nominal frequency, for example, is at index 14 in each.
constexpr TEditorLayout Orvane200[]{
    {"TC da rede", SpinBox},
    {"TC's do GMG", SpinBox},
    {"Primário do TP", SpinBox},
    {"Secundário do TP", SpinBox},
    {"Transição de carga", RuleCombo},
    {"Máxima diferença de tensão", SpinBox, RuleSet},
    {},
    {"Máxima defasagem permitida", SpinBox, RuleSet},
    {},
    {"Tempo de permanência em fase", SpinBox, RuleSet},
    {"Tempo máximo da rampa", SpinBox, RuleSet},
    {"Potência nominal do gerador", SpinBox, RuleSet},
    {"Tempo da rampa", SpinBox, RuleSet},
    {},
    {"Frequência nominal do gerador", Combo, RuleSet},
    {"Potência inversa máxima", SpinBox, RuleSet},
    {"Limite de tempo de pot. inversa", SpinBox, RuleSet},
};

// Starts with the two bias outputs and has no RuleCombo; none of its entries carries a show
// condition.
constexpr TEditorLayout Zuvix[]{
    {"Saída V-Bias", Combo},
    {"Saída Speed-Bias", Combo},
    {"Transição de carga", Combo},
    {"Tempo máximo da rampa", SpinBox},
    {"Máxima diferença de tensão", SpinBox},
    {"Máxima defasagem permitida", SpinBox},
    {"Tempo de permanência em sincronizado", SpinBox},
    {"Potência inversa máxima", SpinBox},
    {"Limite de tempo de pot. inversa", SpinBox},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_ORVANE_2_00}, .FirstID = 83, .Editors = Orvane2},
    {.Products = {PC_ORVANE_200}, .FirstID = 83, .Editors = Orvane200},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 92, .Editors = Zuvix},
};
} // namespace

TfraGroupSynchronism::TfraGroupSynchronism(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Sincronismo")) {
    BuildEditors(Layout);
}

bool TfraGroupSynchronism::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
