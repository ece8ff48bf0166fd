#pragma once

#include "Controller.Installation.h"
#include "Provolt.Consts.h"
#include "Provolt.Controller.Registers.h"
#include "ZelkSquaredGaugeUnit.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// What a square gauge of the gauge screen shows: a measurement index (its choice), chosen from the menu
// table of the model, and from it the unit, the full scale and the value.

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

// One entry of a gauge menu table: a group (tag -3), a sub-group (-2 or -1) or a measurement (its
// measurement index).
struct TMenuItemTag {
    const char* Name;
    std::int8_t Tag;
};
constexpr std::int8_t GroupTag = -3;

struct TGaugeMenuTable {
    const char* Name; // also the settings section's suffix
    std::span<const TMenuItemTag> Entries;
};

// The menu table of a product code in a phase system (configuration bit 9); none for a code without one.
std::optional<TGaugeMenuTable> GaugeMenuTableFor(TProductCode Code, bool ThreePhase);
bool IsGroupTag(std::int8_t Tag);
bool IsSubGroupTag(std::int8_t Tag);
// Whether Index is one of the table's measurements.
bool HasMeasurement(const TGaugeMenuTable& Table, int Index);
// The choices with each one the table does not offer replaced by that gauge's default.
TGaugeChoices ChoicesOffered(const TGaugeMenuTable& Table, const TGaugeChoices& Choices);
// The settings section of a table: "Gauges_" and its name.
QString GaugeSettingsSection(const TGaugeMenuTable& Table);

// The component name of a menu entry: "mnu" and the entry's name with blanks and hyphens as underscores
// and "ã", "ê" as "a", "e" ("mnuM_Potencia_ativa"); its caption: the name without "M_" and "G_".
QString GaugeMenuItemName(const char* EntryName);
QString GaugeMenuItemCaption(const char* EntryName);

// Step times the smallest whole number of steps not below X, in 32-bit floating point; X for a step of 0.
float RoundUpToMultiple(float Step, float X);
// The first value from A upwards that makes a readable full scale: a multiple of 5 whose twenty-fifth, or
// of 6 whose thirtieth, is 2, a multiple of 5 below 10, or a multiple of 10 from 10 on.
std::uint32_t NiceScaleMax(std::uint32_t A);

// The power a set delivers at full load, in kW: its own nominal power where the model keeps one in kW,
// else √3 × maximum voltage × maximum current / 1000 (the parameters' nominal power there holds voltage
// × current / 1000 already). At least 1.
std::uint32_t FullLoadPower(TProductCode Code, const IInstallationProperties& Installation);

// The scale a gauge showing measurement Index gets: its unit, and its full scale and ticks from the
// installation. No full scale for an index of no scale group or when the installation gives none (a
// current transformer ratio of 0): the gauge keeps the one it has.
struct TGaugeScale {
    QString Unit;
    std::optional<std::uint32_t> FullScale;
    TTicksType Ticks = tkSeven;
};
TGaugeScale GaugeScaleOf(int Index, TProductCode Code, const IInstallationProperties& Installation);
// The scale a gauge needs to show Reading: Scale where the reading fits on its full scale, else the
// readable full scale the reading rounds up to (381 V on a 300 V scale: 500 V), with its ticks. A scale
// without a full scale stays as it is.
TGaugeScale GaugeScaleShowing(const TGaugeScale& Scale, float Reading);
