/*
 * Sets up the working-hour schedule group: start and end times plus a weekly calendar combo, one
 * list for all four rows, which differ only in first ID. Password protection is turned off before
 * BuildEditors. PC_Q71MIRK and PC_Q71VANTA have no row, so HasLayoutFor is false for them.
 */
#include "Frame.Params.Group.WorkingSchedule.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout WorkingHours[]{
    {"Horário do início de serviço", Time},
    {"Horário do fim de serviço", Time},
    {"Calendário de serviço semanal", Combo},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 74, .Editors = WorkingHours},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 73, .Editors = WorkingHours},
    {.Products = {PC_Q71MIRK_300}, .FirstID = 69, .Editors = WorkingHours},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 106, .Editors = WorkingHours},
};
} // namespace

TfraGroupWorkingSchedule::TfraGroupWorkingSchedule(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Horário de serviço")) {
    SetHasPasswordProtection(false);
    BuildEditors(Layout);
}

bool TfraGroupWorkingSchedule::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
