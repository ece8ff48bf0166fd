/*
 * Sets up the peak-hour schedule group with two times, a calendar combo and a switch. Every
 * product row shares this list, and only the first ID differs.
 */
#include "Frame.Params.Group.PeakShaving.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout PeakHours[]{
    {"Horário de partida", Time},
    {"Horário de parada", Time},
    {"Calendário de horário de ponta", Combo},
    {"Em caso de falha, chavear para a rede?", Switch},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 77, .Editors = PeakHours},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 76, .Editors = PeakHours},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 109, .Editors = PeakHours},
};
} // namespace

TfraGroupPeakShaving::TfraGroupPeakShaving(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Horário de ponta")) {
    // Turned off before BuildEditors runs, as the weekly exercise and working schedule groups also
    // do.
    SetHasPasswordProtection(false);
    BuildEditors(Layout);
}

bool TfraGroupPeakShaving::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
