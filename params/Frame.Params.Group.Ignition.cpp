/*
 * Builds the engine start group. On the Q71Vanta layout it also shows or hides the two starter
 * cut-off editors from sensor flags the page writes. Each setter stores its flag and then reruns
 * the visibility pass, so the two flags can arrive in any order and the screen always reflects
 * both.
 */
#include "Frame.Params.Group.Ignition.h"

namespace {
using enum TEditorKind;
using enum TShowWhen;

constexpr TEditorLayout StartAttempts[]{
    {"Tempo de espera para partir", SpinBox},
    {"Tentativas de partida", SpinBox},
    {"Duração do pulso de partida", SpinBox},
    {"Intervalo entre tentativas de partida", SpinBox},
};

// On PC_Q71VANTA (FirstID 16) the pressure and speed editors take parameters 19 and 20, and their
// TShowWhen conditions tie them to the two flags.
constexpr TEditorLayout WithStarterCutOff[]{
    {"Tempo de espera para partir", SpinBox},
    {"Tentativas de partida", SpinBox},
    {"Duração do pulso de partida", SpinBox},
    {"Pressão para desligar motor de partida", SpinBox, PressureSensor},
    {"Velocidade para desligar motor de partida", SpinBox, VelocitySensor},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 20, .Editors = StartAttempts},
    {.Products = {PC_Q71MIRK, PC_Q71MIRK_300}, .FirstID = 19, .Editors = StartAttempts},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 17, .Editors = StartAttempts},
    {.Products = {PC_Q71VANTA}, .FirstID = 16, .Editors = WithStarterCutOff},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 25, .Editors = StartAttempts},
};
} // namespace

TfraGroupIgnition::TfraGroupIgnition(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Partida")) {
    BuildEditors(Layout);
}

bool TfraGroupIgnition::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}

void TfraGroupIgnition::SetHas_Pressure_Sensor(bool Value) {
    FHas_Pressure_Sensor = Value;
    UpdateSensorEditors();
}

void TfraGroupIgnition::SetHas_Velocity_Sensor(bool Value) {
    FHas_Velocity_Sensor = Value;
    UpdateSensorEditors();
}

void TfraGroupIgnition::UpdateSensorEditors() {
    // Sensor conditions get the matching flag, and every other condition yields nullopt, so
    // editors shown always are left as they are. Example: pressure true and velocity false shows
    // parameter 19 and hides parameter 20.
    ShowEditorsWhere([this](TShowWhen When) -> std::optional<bool> {
        switch (When) {
        case TShowWhen::PressureSensor:
            return FHas_Pressure_Sensor;
        case TShowWhen::VelocitySensor:
            return FHas_Velocity_Sensor;
        default:
            return std::nullopt;
        }
    });
}
