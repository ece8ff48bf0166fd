/*
 * Builds the menu tables that each model offers for its three square gauges, and derives each
 * gauge's unit, value and full scale from a measurement index. GaugeScaleGroupOf sorts an index
 * into a scale group. The group picks the unit, whether the register value is divided by ten, and
 * which installation parameter feeds the full scale. Full scales pass through RoundedUpToFifty and
 * then NiceScaleMax, and GaugeScaleShowing repeats that path from a live reading once it passes
 * the scale. Saved choices are checked against the model's table with HasMeasurement and fall back
 * to the defaults.
 */
#include "Status.Gauges.Square.h"

#include "Controller.Models.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Sub-group tag used by most tables; IsSubGroupTag treats it and GenSub alike.
constexpr std::int8_t Sub = -2;
// Sub-group tag of the generator sub-groups in the Q71Zuvix table only.
constexpr std::int8_t GenSub = -1;
constexpr std::int8_t Grp = GroupTag;

// The tables as the controller models offer their measurements. The three single-phase tables are one.
constexpr std::array<TMenuItemTag, 25> Q71Jax{{
    {"Rede", Grp},
    {"M_Tensão de linha", Sub},
    {"Rede R-S", 2},
    {"Rede S-T", 3},
    {"Rede T-R", 4},
    {"M_Tensão de fase", Sub},
    {"Rede R-N", 44},
    {"Rede S-N", 45},
    {"Rede T-N", 46},
    {"Gerador", Grp},
    {"G_Tensão de linha", Sub},
    {"GMG U-V", 5},
    {"GMG V-W", 6},
    {"GMG W-U", 7},
    {"G_Tensão de fase", Sub},
    {"GMG U-N", 47},
    {"GMG V-N", 48},
    {"GMG W-N", 49},
    {"Carga", Grp},
    {"Corrente", Sub},
    {"Carga L1", 8},
    {"Carga L2", 9},
    {"Carga L3", 10},
    {"Potência aparente", Sub},
    {"S-Total", 58},
}};

constexpr std::array<TMenuItemTag, 38> Q71Jaxe{{
    {"Rede", Grp},
    {"M_Tensão de linha", Sub},
    {"Rede R-S", 2},
    {"Rede S-T", 3},
    {"Rede T-R", 4},
    {"M_Tensão de fase", Sub},
    {"Rede R-N", 44},
    {"Rede S-N", 45},
    {"Rede T-N", 46},
    {"Gerador", Grp},
    {"G_Tensão de linha", Sub},
    {"GMG U-V", 5},
    {"GMG V-W", 6},
    {"GMG W-U", 7},
    {"G_Tensão de fase", Sub},
    {"GMG U-N", 47},
    {"GMG V-N", 48},
    {"GMG W-N", 49},
    {"Carga", Grp},
    {"Corrente", Sub},
    {"Carga L1", 8},
    {"Carga L2", 9},
    {"Carga L3", 10},
    {"Potência ativa", Sub},
    {"P-L1", 32},
    {"P-L2", 33},
    {"P-L3", 34},
    {"P-Total", 30},
    {"Potência reativa", Sub},
    {"Q-L1", 36},
    {"Q-L2", 37},
    {"Q-L3", 38},
    {"Q-Total", 56},
    {"Potência aparente", Sub},
    {"S-L1", 100},
    {"S-L2", 101},
    {"S-L3", 102},
    {"S-Total", 58},
}};

// Only the mains side lists three line voltages here; the generator and load each list a single
// measurement.
constexpr std::array<TMenuItemTag, 11> Q71Mirk300Vanta{{
    {"Rede", Grp},
    {"M_Tensão de linha", Sub},
    {"Rede R-S", 2},
    {"Rede S-T", 3},
    {"Rede T-R", 4},
    {"Gerador", Grp},
    {"G_Tensão de linha", Sub},
    {"GMG U-V", 5},
    {"Carga", Grp},
    {"Corrente", Sub},
    {"Carga L1", 8},
}};

// Shared by every model except Q71Zuvix when the installation is single-phase; GaugeMenuTableFor
// still gives each model its own "_Mono" name, so their settings sections stay apart.
constexpr std::array<TMenuItemTag, 9> SinglePhase{{
    {"Rede", Grp},
    {"M_Tensão de linha", Sub},
    {"Rede R-S", 2},
    {"Gerador", Grp},
    {"G_Tensão de linha", Sub},
    {"GMG U-V", 5},
    {"Carga", Grp},
    {"Corrente", Sub},
    {"Carga L1", 8},
}};

constexpr std::array<TMenuItemTag, 45> Q71Zuvix{{
    {"Rede", Grp},
    {"M_Tensão de linha", Sub},
    {"Rede R-S", 2},
    {"Rede S-T", 3},
    {"Rede T-R", 4},
    {"M_Tensão de fase", Sub},
    {"Rede R-N", 44},
    {"Rede S-N", 45},
    {"Rede T-N", 46},
    {"M_Corrente", Sub},
    {"Rede L1", 59},
    {"M_Potência ativa", Sub},
    {"P-R", 35},
    {"M_Potência reativa", Sub},
    {"Q-R", 39},
    {"M_Potência aparente", Sub},
    {"S-R", 103},
    {"Gerador", Grp},
    {"G_Tensão de linha", GenSub},
    {"GMG U-V", 5},
    {"GMG V-W", 6},
    {"GMG W-U", 7},
    {"G_Tensão de fase", GenSub},
    {"GMG U-N", 47},
    {"GMG V-N", 48},
    {"GMG W-N", 49},
    {"G_Corrente", GenSub},
    {"GMG L1", 8},
    {"GMG L2", 9},
    {"GMG L3", 10},
    {"G_Potência ativa", GenSub},
    {"P-U", 32},
    {"P-V", 33},
    {"P-W", 34},
    {"P-Total", 30},
    {"G_Potência reativa", GenSub},
    {"Q-U", 36},
    {"Q-V", 37},
    {"Q-W", 38},
    {"Q-Total", 56},
    {"G_Potência aparente", GenSub},
    {"S-U", 100},
    {"S-V", 101},
    {"S-W", 102},
    {"S-Total", 58},
}};

// Full scales before NiceScaleMax move in steps of half a hundred.
constexpr float VoltageStep = 0.5F;
constexpr std::uint32_t LowVoltageScale = 300;
constexpr std::uint32_t HighVoltageScale = 600;

// The hundreds of X rounded up to a half: 250 gives 300, 260 gives 300, 301 gives 350.
std::uint32_t RoundedUpToFifty(double X) {
    // Traced: 420 becomes 4.2, then 4.2 / 0.5 = 8.4 rounds up to 9, giving 4.5 and 450; 0 stays 0.
    return static_cast<std::uint32_t>(
        std::lround(RoundUpToMultiple(VoltageStep, static_cast<float>(X / 100.0)) * 100.0F));
}

TTicksType TicksOf(std::uint32_t FullScale) {
    // 300 and 600 are multiples of 6 and get seven ticks; 500 or 250 get six.
    return FullScale % 6 == 0 ? tkSeven : tkSix;
}

bool Readable(std::uint32_t Q) {
    // Q is a truncated quotient from NiceScaleMax, so 0, 2, 5 and any multiple of 10 pass.
    return (Q < 10 ? Q % 5 == 0 : Q % 10 == 0) || Q == 2;
}

} // namespace

TGaugeScaleGroup GaugeScaleGroupOf(int Index) {
    using G = TGaugeScaleGroup;
    // Indices 2 to 4 are the mains line voltages and 5 to 7 the generator's; both share the
    // line-voltage scale.
    if (Index >= 2 && Index <= 7)
        return G::LineVoltage;
    if (Index >= 44 && Index <= 49)
        return G::PhaseVoltage;
    if ((Index >= 8 && Index <= 10) || Index == 59)
        return G::Current;
    if (Index == 30 || (Index >= 32 && Index <= 35))
        return G::ActivePower;
    if ((Index >= 36 && Index <= 39) || Index == 56)
        return G::ReactivePower;
    if (Index == 58 || (Index >= 100 && Index <= 103))
        return G::ApparentPower;
    return G::None;
}

QString GaugeUnitOf(TGaugeScaleGroup Group) {
    switch (Group) {
    case TGaugeScaleGroup::LineVoltage:
    case TGaugeScaleGroup::PhaseVoltage:
        return QStringLiteral("V");
    case TGaugeScaleGroup::Current:
        return QStringLiteral("A");
    case TGaugeScaleGroup::ActivePower:
        return QStringLiteral("kW");
    case TGaugeScaleGroup::ReactivePower:
        return QStringLiteral("kVAr");
    case TGaugeScaleGroup::ApparentPower:
        return QStringLiteral("kVA");
    case TGaugeScaleGroup::None:
        break;
    }
    return {};
}

// Checks the group first, so an index outside every scale group is never read from the record.
std::optional<float> GaugeValueOf(int Index, const TControllerRegisters& Registers) {
    const TGaugeScaleGroup group = GaugeScaleGroupOf(Index);
    if (group == TGaugeScaleGroup::None || !Registers.HasRegisterValueByIndex(Index))
        return std::nullopt;
    const float value = Registers.GetRegisterValueByIndex(Index);
    switch (group) {
    case TGaugeScaleGroup::ActivePower:
    case TGaugeScaleGroup::ReactivePower:
    case TGaugeScaleGroup::ApparentPower:
        // Power registers hold tenths: a raw 125 shows as 12.5 kW.
        return value / 10.0F;
    default:
        return value;
    }
}

std::optional<TGaugeMenuTable> GaugeMenuTableFor(TProductCode Code, bool ThreePhase) {
    switch (ModelOf(Code).Gauge.Menu) {
    case TGaugeMenu::Q71Jax:
        return ThreePhase ? TGaugeMenuTable{"Q71Jax", Q71Jax} : TGaugeMenuTable{"Q71Jax_Mono", SinglePhase};
    case TGaugeMenu::Q71Jaxe:
        return ThreePhase ? TGaugeMenuTable{"Q71Jaxe", Q71Jaxe}
                          : TGaugeMenuTable{"Q71Jaxe_Mono", SinglePhase};
    case TGaugeMenu::Q71Mirk300Vanta:
        return ThreePhase ? TGaugeMenuTable{"Q71Mirk300Vanta", Q71Mirk300Vanta}
                          : TGaugeMenuTable{"Q71Mirk300Vanta_Mono", SinglePhase};
    case TGaugeMenu::Q71Zuvix:
        // The Q71Zuvix table holds both phase systems, so ThreePhase is ignored for it.
        return TGaugeMenuTable{"Q71Zuvix", Q71Zuvix};
    case TGaugeMenu::None:
        break;
    }
    return std::nullopt;
}

bool IsGroupTag(std::int8_t Tag) {
    return Tag == GroupTag;
}

bool IsSubGroupTag(std::int8_t Tag) {
    return Tag == Sub || Tag == GenSub;
}

bool HasMeasurement(const TGaugeMenuTable& Table, int Index) {
    // Tags of groups and sub-groups are skipped so that a negative Index can never match one of
    // them.
    return std::any_of(Table.Entries.begin(), Table.Entries.end(), [Index](const TMenuItemTag& entry) {
        return !IsGroupTag(entry.Tag) && !IsSubGroupTag(entry.Tag) && entry.Tag == Index;
    });
}

TGaugeChoices ChoicesOffered(const TGaugeMenuTable& Table, const TGaugeChoices& Choices) {
    TGaugeChoices offered = Choices;
    // Each gauge is checked on its own; every table here holds 2, 5 and 8, so a replaced choice is
    // always offered.
    for (std::size_t i = 0; i < offered.size(); ++i)
        if (!HasMeasurement(Table, offered[i]))
            offered[i] = DefaultGaugeChoices[i];
    return offered;
}

QString GaugeSettingsSection(const TGaugeMenuTable& Table) {
    return QStringLiteral("Gauges_") + QString::fromLatin1(Table.Name);
}

QString GaugeMenuItemName(const char* EntryName) {
    // "G_Tensão de linha" gives "mnuG_Tensao_de_linha" and "S-Total" gives "mnuS_Total"; only "ã"
    // and "ê" are folded.
    QString name = QString::fromUtf8(EntryName);
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    name.replace(QStringLiteral("ã"), QStringLiteral("a"));
    name.replace(QStringLiteral("ê"), QStringLiteral("e"));
    return QStringLiteral("mnu") + name;
}

QString GaugeMenuItemCaption(const char* EntryName) {
    QString caption = QString::fromUtf8(EntryName);
    // Removes every occurrence, not only a leading one.
    caption.remove(QStringLiteral("M_"));
    caption.remove(QStringLiteral("G_"));
    return caption;
}

float RoundUpToMultiple(float Step, float X) {
    // Guards the division below against a step of zero.
    if (Step == 0.0F)
        return X;
    return Step * std::ceil(X / Step);
}

std::uint32_t NiceScaleMax(std::uint32_t A) {
    // Counted in 32 bits: a candidate near the top of 16 bits finds its scale above it instead of
    // wrapping to 0.
    for (std::uint32_t v = A;; ++v) {
        // Quotients are integer divisions: 300 passes as 300/30 = 10, 50 as 50/25 = 2, and 255 as
        // 255/25 = 10. A multiple of 250 always passes, so the loop ends within 250 steps, and 0
        // returns at once as 0.
        if ((v % 5 == 0 && Readable(v / 25)) || (v % 6 == 0 && Readable(v / 30)))
            return v;
    }
}

std::uint32_t FullLoadPower(TProductCode Code, const IInstallationProperties& Installation) {
    double power = 0;
    // A non-zero model flag means the installation's nominal power is used as it stands.
    if (ModelOf(Code).Installation.NominalPower != 0) {
        power = Installation.Nominal_Power();
    } else {
        // Worked: 400 V and 100 A give 1.732 × 400 × 100 / 1000 = 69.28, which is truncated to 69
        // kW.
        power =
            std::sqrt(3.0) * Installation.Genset_Voltage_Max() * Installation.Genset_Current_Max() / 1000.0;
    }
    const auto whole = static_cast<std::uint32_t>(std::trunc(power));
    // The floor of 1 keeps a power scale from collapsing to zero: 1 rounds to 50, and NiceScaleMax
    // keeps 50.
    return std::max<std::uint32_t>(whole, 1);
}

TGaugeScale GaugeScaleOf(int Index, TProductCode Code, const IInstallationProperties& Installation) {
    const TGaugeScaleGroup group = GaugeScaleGroupOf(Index);
    TGaugeScale scale;
    scale.Unit = GaugeUnitOf(group);
    std::uint32_t candidate = 0;
    switch (group) {
    case TGaugeScaleGroup::None:
        return scale;
    case TGaugeScaleGroup::LineVoltage:
        // RoundedUpToFifty gives a multiple of 50, so anything from 300 up picks 600. Both 300 and
        // 600 pass NiceScaleMax unchanged and take seven ticks.
        candidate = RoundedUpToFifty(Installation.Mains_Voltage_Max()) >= LowVoltageScale ? HighVoltageScale
                                                                                          : LowVoltageScale;
        break;
    case TGaugeScaleGroup::PhaseVoltage:
        candidate = RoundedUpToFifty(Installation.Genset_Voltage_Max()) >= LowVoltageScale ? HighVoltageScale
                                                                                           : LowVoltageScale;
        break;
    case TGaugeScaleGroup::Current:
        // The transformer ratio is the current scale: a ratio of 180 rounds to 200, and
        // NiceScaleMax keeps 200.
        candidate = RoundedUpToFifty(Installation.Genset_TC_Ratio());
        break;
    case TGaugeScaleGroup::ActivePower:
    case TGaugeScaleGroup::ReactivePower:
    case TGaugeScaleGroup::ApparentPower:
        // All three power groups share the full-load power, so their gauges get the same full
        // scale.
        candidate = RoundedUpToFifty(FullLoadPower(Code, Installation));
        break;
    }
    const std::uint32_t full = NiceScaleMax(candidate);
    // A zero full scale (no transformer ratio yet) has nothing to show: the gauge keeps its scale.
    if (full == 0)
        return scale;
    scale.FullScale = full;
    scale.Ticks = TicksOf(full);
    return scale;
}

TGaugeScale GaugeScaleShowing(const TGaugeScale& Scale, float Reading) {
    // A reading at or below the full scale (or no number at all) leaves the scale alone.
    if (!Scale.FullScale || !(Reading > static_cast<float>(*Scale.FullScale)))
        return Scale;
    TGaugeScale raised = Scale;
    // Beyond any reading a 16-bit register gives; keeps the count short for a value that is not one.
    constexpr float Largest = 65535;
    // Worked: 381 V on a 300 V scale rounds to 400, which NiceScaleMax raises to 500 with six
    // ticks. A reading that is not a number fails the comparison above and keeps the scale.
    raised.FullScale = NiceScaleMax(RoundedUpToFifty(std::min(Reading, Largest)));
    raised.Ticks = TicksOf(*raised.FullScale);
    return raised;
}
