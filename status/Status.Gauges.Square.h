#pragma once

#include "Provolt.Controller.Registers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// What a square gauge of the gauge screen shows: a measurement index (its choice), and from it the
// unit and the value.

// The measurements a square gauge can show, grouped by the scale they share.
enum class TGaugeScaleGroup : std::uint8_t {
    None, // not a measurement a gauge shows
    LineVoltage,
    PhaseVoltage,
    Current,
    ActivePower,
    ReactivePower,
    ApparentPower,
};

TGaugeScaleGroup GaugeScaleGroupOf(int Index);
// "V", "A", "kW", "kVAr" or "kVA"; empty for None.
QString GaugeUnitOf(TGaugeScaleGroup Group);
// The value a gauge showing measurement Index shows: powers in tenths become kW, kVAr and kVA. None
// for an index no gauge shows, or one the record does not hold.
std::optional<float> GaugeValueOf(int Index, const TControllerRegisters& Registers);

// The choices of the three gauges, and their defaults: mains line voltage R-S, generator line voltage
// U-V and the current of the first phase.
using TGaugeChoices = std::array<int, 3>;
constexpr TGaugeChoices DefaultGaugeChoices{2, 5, 8};
