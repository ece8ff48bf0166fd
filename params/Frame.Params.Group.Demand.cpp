/*
 * Builds the demand control group only for PC_ORVANE_ZUVIX: four editors on parameters 80 to 83,
 * the last a combo. Every other constant has no row, so HasLayoutFor is false there.
 */
#include "Frame.Params.Group.Demand.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout Zuvix[]{
    {"Demanda máxima", SpinBox},
    {"Histerese", SpinBox},
    {"Limite de tempo de sobredemanda", SpinBox},
    {"Ação quando houver sobredemanda", Combo},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 80, .Editors = Zuvix},
};
} // namespace

TfraGroupDemand::TfraGroupDemand(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Controle de demanda")) {
    BuildEditors(Layout);
}

bool TfraGroupDemand::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
