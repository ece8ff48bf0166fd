/*
 * Builds the holidays group of date editors; on one page its parameter range depends on the
 * controller's identification block.
 */
#include "Frame.Params.Group.Holidays.h"

#include "Frame.Params.Controller.Base.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout ElevenHolidays[]{
    {"Feriado 01", Date}, {"Feriado 02", Date}, {"Feriado 03", Date}, {"Feriado 04", Date},
    {"Feriado 05", Date}, {"Feriado 06", Date}, {"Feriado 07", Date}, {"Feriado 08", Date},
    {"Feriado 09", Date}, {"Feriado 10", Date}, {"Feriado 11", Date},
};

constexpr TEditorLayout FifteenHolidays[]{
    {"Feriado 01", Date}, {"Feriado 02", Date}, {"Feriado 03", Date}, {"Feriado 04", Date},
    {"Feriado 05", Date}, {"Feriado 06", Date}, {"Feriado 07", Date}, {"Feriado 08", Date},
    {"Feriado 09", Date}, {"Feriado 10", Date}, {"Feriado 11", Date}, {"Feriado 12", Date},
    {"Feriado 13", Date}, {"Feriado 14", Date}, {"Feriado 15", Date},
};

// Only the PC_Q71JAXE row sets FirstIDWithoutExtended: its eleven dates take 113 to 123 with the
// extended block and 106 to 116 without it. The other rows leave that field at 0, so they keep
// FirstID either way, for example 106 to 120 on PC_ORVANE_200.
constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAXE}, .FirstID = 113, .Editors = ElevenHolidays, .FirstIDWithoutExtended = 106},
    {.Products = {PC_ORVANE_200}, .FirstID = 106, .Editors = FifteenHolidays},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 113, .Editors = ElevenHolidays},
};
} // namespace

TfraGroupHolidays::TfraGroupHolidays(TfraParamsController* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Feriados")) {
    // Password protection is turned off before the editors are built, the order the base class's
    // example shows.
    SetHasPasswordProtection(false);
    // Without an owner, Extended is false, which moves the PC_Q71JAXE dates to start at 106.
    BuildEditors(Layout, Owner != nullptr && Owner->Version().IsExtendedIdentification());
}

bool TfraGroupHolidays::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
