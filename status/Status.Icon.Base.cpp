/*
 * Maps each engine reading type to its unit, decimals and upper plausibility limit through a table
 * indexed by the enum value, and builds a reading's label from that row. The checks run in order:
 * a disabled sensor first, then a NaN or over-limit value, and only then the scaled value with its
 * unit.
 */
#include "Status.Icon.Base.h"

#include "Status.Reading.h"

#include <array>
#include <cmath>

namespace {

struct TDisplayFormat {
    const char* Unit; // UTF-8
    int Decimals;
    float UpperLimit;
};

constexpr std::array<TDisplayFormat, 5> DisplayFormats{{
    {"V", 1, 32767.0F},   // Battery
    {"%", 0, 32767.0F},   // Fuel
    {"bar", 2, 1200.0F},  // Oil_Pressure
    {"ºC", 0, 350.0F},    // Temperature
    {"rpm", 0, 32767.0F}, // Velocity
}};

const TDisplayFormat& FormatOf(TDisplayType StatusType) {
    const auto index = static_cast<std::size_t>(StatusType);
    // An index past the table, from a value cast into TDisplayType, reads the Battery row rather
    // than outside the array.
    return DisplayFormats[index < DisplayFormats.size() ? index : 0];
}

} // namespace

QString DisplayUnit(TDisplayType StatusType) {
    return QString::fromUtf8(FormatOf(StatusType).Unit);
}

int DisplayDecimals(TDisplayType StatusType) {
    return FormatOf(StatusType).Decimals;
}

QString IconReadingText(float Value, TDisplayType StatusType, bool Is_Enabled) {
    if (!Is_Enabled)
        return QStringLiteral("Desativado");
    // The limits are inclusive: the largest plausible reading is still shown.
    if (std::isnan(Value) || Value > FormatOf(StatusType).UpperLimit)
        return QStringLiteral("----");
    const int decimals = DisplayDecimals(StatusType);
    // The raw value is divided by ten to the power of the decimals: an Oil_Pressure of 350 with
    // two decimals becomes 3.5 and is shown in "bar".
    return FormatReading(static_cast<double>(Value) / std::pow(10.0, decimals), decimals,
                         DisplayUnit(StatusType));
}
