/*
 * Builds the generator configuration group for PC_ORVANE_ZUVIX alone: six editors on parameters 86
 * to 91, five spin boxes followed by a frequency combo.
 */
#include "Frame.Params.Group.GMGConfig.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout Zuvix[]{
    {"TC da rede", SpinBox},
    {"TC's do GMG", SpinBox},
    {"Primário do TP", SpinBox},
    {"Secundário do TP", SpinBox},
    {"Potência nominal do gerador", SpinBox},
    {"Frequência nominal do gerador", Combo},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 86, .Editors = Zuvix},
};
} // namespace

TfraGroupGMGConfig::TfraGroupGMGConfig(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Configurações do GMG")) {
    BuildEditors(Layout);
}

bool TfraGroupGMGConfig::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
