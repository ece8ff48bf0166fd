/*
 * Sets up the maintenance group: every product row uses the same two editors, a rule combo and an
 * interval marked RuleSet, and only the first ID differs. The constructor builds the editors and
 * then calls ApplyRule, so the rule is applied once the editors exist.
 */
#include "Frame.Params.Group.Maintainance.h"

namespace {
using enum TEditorKind;
using enum TShowWhen;

constexpr TEditorLayout MaintenanceAlert[]{
    {"Alerta de manutenção", RuleCombo},
    {"Intervalo de manutenção", SpinBox, RuleSet},
};

// Six rows cover all eight product codes, so HasLayoutFor returns true for each of them.
constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 55, .Editors = MaintenanceAlert},
    {.Products = {PC_Q71MIRK}, .FirstID = 41, .Editors = MaintenanceAlert},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 60, .Editors = MaintenanceAlert},
    {.Products = {PC_Q71VANTA}, .FirstID = 46, .Editors = MaintenanceAlert},
    {.Products = {PC_Q71MIRK_300}, .FirstID = 51, .Editors = MaintenanceAlert},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 69, .Editors = MaintenanceAlert},
};
} // namespace

TfraGroupMaintainance::TfraGroupMaintainance(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Manutenção")) {
    BuildEditors(Layout);
    ApplyRule();
}

bool TfraGroupMaintainance::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
