/*
 * Sets up the periodic exercise group; the constructor turns off password protection before
 * building the editors. Each product gets either a start and stop time or a start time and a
 * duration, followed by a day combo and a load switch.
 */
#include "Frame.Params.Group.WeeklyExercise.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout StartAndStop[]{
    {"Horário de partida", Time},
    {"Horário de parada", Time},
    {"Calendário de partida periódica", Combo},
    {"Assumir carga no exercício?", Switch},
};

constexpr TEditorLayout StartAndDuration[]{
    {"Horário de partida", Time},
    {"Duração", Time},
    {"Dia", Combo},
    {"Assumir carga no exercício?", Switch},
};

// PC_Q71JAX and PC_Q71JAXE both start at ID 70 yet take different lists, as do PC_ORVANE_2_00 and
// PC_ORVANE_200 at ID 69, so each code needs its own row.
constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX}, .FirstID = 70, .Editors = StartAndStop},
    {.Products = {PC_Q71MIRK}, .FirstID = 51, .Editors = StartAndStop},
    {.Products = {PC_ORVANE_2_00}, .FirstID = 69, .Editors = StartAndStop},
    {.Products = {PC_Q71JAXE}, .FirstID = 70, .Editors = StartAndDuration},
    {.Products = {PC_Q71MIRK_300}, .FirstID = 61, .Editors = StartAndDuration},
    {.Products = {PC_ORVANE_200}, .FirstID = 69, .Editors = StartAndDuration},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 102, .Editors = StartAndDuration},
};
} // namespace

TfraGroupWeeklyExercise::TfraGroupWeeklyExercise(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Partida periódica")) {
    SetHasPasswordProtection(false);
    BuildEditors(Layout);
}

bool TfraGroupWeeklyExercise::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
