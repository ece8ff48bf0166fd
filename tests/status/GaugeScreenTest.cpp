// The gauge screen: its status rows, alert block, hour meter and command buttons as functions of the
// records; the measurement and input/output pages by model and phase system; and the screen itself,
// fed as the shell feeds it.
#include "Controller.Models.h"
#include "Frame.Genset.Led.h"
#include "Status.FaultList.h"
#include "Status.FitLabel.h"
#include "Status.Gauges.Pages.h"
#include "Status.Measure.Display.h"
#include "Status.Measure.ThreeValues.h"
#include "Status.Panel.Gauges.h"
#include "Status.PictureBox.h"
#include "Status.PulsingPicture.h"
#include "Status.SevenSegment.h"
#include "Status.TurningPicture.h"
#include "StatusTestSupport.h"
#include "ZelkCircularGaugeUnit.h"
#include "ZelkSquaredGaugeUnit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Colours are given as ARGB words with a full alpha byte, so they compare directly with the QRgb
// values that the looks and the tints return.
constexpr QRgb Crimson = 0xFFDC143C;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Lime = 0xFF00FF00;

// The installation as the tests want it; everything else reads as "nothing configured".
class TFakeInstallation final : public IInstallationProperties {
public:
    // Indexed by input or output number 0 to 5 through at(), so a function asking for a number
    // outside that range throws instead of reading past the array.
    std::array<bool, 6> Logic{};
    std::array<QString, 6> Inputs{};
    std::array<QString, 6> Outputs{};
    // Each of these two fields is the input number of the switch, or -1 when none is configured;
    // the sensor-row cases set at most one of them.
    int Pressurestat = -1;
    int Thermostat = -1;

    QString Aux_Input_Function(int I) const override { return Inputs.at(static_cast<std::size_t>(I)); }
    bool Aux_Input_Logic(int I) const override { return Logic.at(static_cast<std::size_t>(I)); }
    QString Aux_Output_Function(int I) const override { return Outputs.at(static_cast<std::size_t>(I)); }
    // Every remaining query answers false, zero or three-phase supervision, so only the fields
    // above can steer what the code under test shows.
    bool Is_Oil_Enabled() const override { return false; }
    bool Is_Temperature_Enabled() const override { return false; }
    TMainsSupervisionType Mains_Supervision_Type() const override { return THREE_PHASE_SUPERVISION; }
    std::uint16_t Genset_Current_Max() const override { return 0; }
    std::uint16_t Genset_TC_Ratio() const override { return 0; }
    std::uint16_t Genset_Voltage_Max() const override { return 0; }
    std::uint16_t Mains_Voltage_Max() const override { return 0; }
    std::uint16_t Nominal_Power() const override { return 0; }
    int HasPressurestatConfigured() const override { return Pressurestat; }
    int HasThermostatConfigured() const override { return Thermostat; }
};

// Configuration word bits.
constexpr std::uint16_t FuelSensor = 1U << 0;
constexpr std::uint16_t OilSensor = 1U << 1;
constexpr std::uint16_t TemperatureSensor = 1U << 2;
constexpr std::uint16_t ThreePhase = 1U << 9;

// Turns a list of LED bits into the raw 16-bit LED register, as it would sit at register 16 of a
// status block.
std::uint16_t Leds(std::initializer_list<TLedBit> Bits) {
    return LedsOf(Bits).FLed_Register;
}

// A complete status block of product code Code: every measurement register holds 100 plus its index,
// so a column shows where it read; LED, configuration and input-output words as given, no faults.
struct TBlock {
    // Register values in read order; index 0 is the product code, and the vector's length is the
    // size of the read.
    std::vector<std::uint16_t> Words;

    explicit TBlock(TProductCode Code, std::uint16_t LedWord = 0, std::uint16_t Config = 0,
                    std::uint16_t Io = 0, std::size_t Count = 60)
        : Words(Count) {
        // The 100-plus-index fill lets an expected text point back to its register; for example
        // "108 A" is register 8, and "13.2 kW" is register 32 read as 132 in tenths.
        for (std::size_t i = 0; i < Count; ++i)
            Words[i] = static_cast<std::uint16_t>(100 + i);
        Words[0] = Code;
        Set(16, LedWord);
        // These registers must start at zero because Fault ORs bits into 20 and 21, and 22 and 23
        // feed the hour meter; otherwise register 20 would already read 120.
        for (int i = 17; i <= 23; ++i)
            Set(i, 0);
        // Only a read of 56 or more words reaches index 55; a shorter block, such as the 30-word
        // read, leaves the configuration and input-output words out altogether.
        if (Count > 55) {
            Set(54, Config);
            Set(55, Io);
        }
    }
    // An index past the block's end is ignored, so the same chain of Set calls works on a short
    // read; its registers simply stay absent.
    TBlock& Set(int Index, std::uint16_t Value) {
        if (static_cast<std::size_t>(Index) < Words.size())
            Words[static_cast<std::size_t>(Index)] = Value;
        return *this;
    }
    // Fault bit 0 to 31: bits 16 and up in register 20, the others in 21.
    TBlock& Fault(int Bit) {
        // For example bit 17 sets 0x0002 in register 20, bit 12 sets 0x1000 in register 21, and
        // bit 0 sets 0x0001 in register 21.
        const int reg = Bit >= 16 ? 20 : 21;
        const auto word = static_cast<std::size_t>(reg);
        Set(reg, static_cast<std::uint16_t>(Words[word] | (1U << (Bit % 16))));
        return *this;
    }
    // Builds the parsed record from the same words, so a test can hand the screen both the raw
    // words and the record, as Feed does.
    TControllerRegisters Record() const { return TControllerRegisters::Create(Words); }
};

// ---------------------------------------------------------------------------------------------------------
// Status rows, alert block, hour meter and buttons

// With the texts of product code 12: fault bit 12 is "Baixa Pressão do Óleo", bit 17 "Alta Temperatura".
constexpr int PressureFault = 12;
constexpr int TemperatureFault = 17;

TEST(GaugeStatusRows, OilPressureAndWaterTemperatureBySensorSwitchAndProblem) {
    TScopedLocale locale(QLocale::c());
    struct Case {
        const char* name;
        TSensorRowKind kind;
        std::uint16_t config;
        int fault;    // -1: none
        int switchAt; // the switch input, -1: none
        std::uint16_t io;
        TSensorRow row;
    };
    // Fields in order: text, font pixel size, whether the label shows, picture tint, and whether
    // the picture pulses; EXPECT_EQ compares all five.
    const auto row = [](const char* text, int size, bool visible, QRgb color, bool pulsing) {
        return TSensorRow{QString::fromUtf8(text), size, visible, color, pulsing};
    };
    // Register 14 is 420 (4.2 bar), register 13 is 82.
    const Case cases[] = {
        {"oil sensor", TSensorRowKind::OilPressure, OilSensor, -1, -1, 0,
         row("4.2 bar", 24, true, White, false)},
        {"oil sensor, low pressure", TSensorRowKind::OilPressure, OilSensor, PressureFault, -1, 0,
         row("Erro Sensor", 24, true, Crimson, true)},
        {"no oil sensor, no switch", TSensorRowKind::OilPressure, 0, -1, -1, 0,
         row("Sensor não configurado", 19, true, Crimson, true)},
        {"no oil sensor, no switch, whatever is reported", TSensorRowKind::OilPressure, 0, PressureFault, -1,
         0, row("Sensor não configurado", 19, true, Crimson, true)},
        // The pressure switch (input 2) alarms on an inactive input; with code 12 an input whose logic
        // flag is false is active when its bit is clear.
        {"switch open, low pressure", TSensorRowKind::OilPressure, 0, PressureFault, 1, 0x0002,
         row("Sensor não configurado", 19, false, Crimson, true)},
        {"switch closed, low pressure", TSensorRowKind::OilPressure, 0, PressureFault, 1, 0x0000,
         row("Sensor não configurado", 19, false, White, false)},
        {"switch open, no problem", TSensorRowKind::OilPressure, 0, -1, 1, 0x0002,
         row("Sensor não configurado", 19, false, White, false)},
        {"temperature sensor", TSensorRowKind::WaterTemperature, TemperatureSensor, -1, -1, 0,
         row("82 ºC", 24, true, White, false)},
        {"temperature sensor, high temperature", TSensorRowKind::WaterTemperature, TemperatureSensor,
         TemperatureFault, -1, 0, row("Erro Sensor", 24, true, Crimson, true)},
        // The thermostat alarms on an active input.
        {"thermostat active, high temperature", TSensorRowKind::WaterTemperature, 0, TemperatureFault, 3,
         0x0000, row("Sensor não configurado", 19, false, Crimson, true)},
        {"thermostat inactive, high temperature", TSensorRowKind::WaterTemperature, 0, TemperatureFault, 3,
         0x0008, row("Sensor não configurado", 19, false, White, false)},
    };
    // Each case builds a fresh block with registers 13 and 14 set, so the texts "82 ºC" and "4.2
    // bar" come from those registers and not from the 100-plus fill.
    for (const Case& c : cases) {
        TBlock block(PC_Q71JAXE, 0, c.config, c.io);
        block.Set(13, 82).Set(14, 420);
        if (c.fault >= 0)
            block.Fault(c.fault);
        TFakeInstallation installation;
        // Only the row kind under test gets the switch; the other switch stays at -1, so a
        // thermostat case cannot be changed by a pressure-switch setting.
        installation.Pressurestat = c.kind == TSensorRowKind::OilPressure ? c.switchAt : -1;
        installation.Thermostat = c.kind == TSensorRowKind::WaterTemperature ? c.switchAt : -1;
        const TSensorRow got = SensorRowOf(c.kind, block.Record(), installation);
        // On a mismatch the stream prints every field of the result, with the colour in hex, so
        // the failing field can be read off directly.
        EXPECT_EQ(got, c.row) << c.name << ": " << got.Text.toStdString() << " " << got.FontSize << " "
                              << got.LabelVisible << " " << std::hex << got.PictureColor << " "
                              << got.Pulsing;
    }
}

TEST(GaugeStatusRows, FuelBatteryAndEngineSpeed) {
    TScopedLocale locale(QLocale::c());
    struct Case {
        std::uint16_t config;
        std::uint16_t fuel;
        TFuelRow row;
    };
    // At 32766 the value is still shown as a percentage; 32767 reads as "Desabilitado" while the
    // row stays visible; without the fuel-sensor bit in the configuration word the row hides.
    const Case cases[] = {
        {FuelSensor, 75, {QStringLiteral("75 %"), true}},
        {FuelSensor, 32766, {QStringLiteral("32766 %"), true}},
        {FuelSensor, 32767, {QStringLiteral("Desabilitado"), true}},
        {0, 75, {QStringLiteral("Desabilitado"), false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FuelRowOf(TBlock(PC_ORVANE_200, 0, c.config).Set(28, c.fuel).Record()), c.row) << c.fuel;
    // Register 12 is in tenths of a volt, so 125 reads "12.5 V"; register 15 reads straight as
    // rpm.
    const TControllerRegisters record = TBlock(PC_ORVANE_200).Set(12, 125).Set(15, 1800).Record();
    EXPECT_EQ(BatteryTextOf(record), QStringLiteral("12.5 V"));
    EXPECT_EQ(EngineSpeedTextOf(record), QStringLiteral("1800 rpm"));
    // A second scoped locale inside the test; the same record then formats with a decimal comma,
    // which shows that the text follows the current locale.
    TScopedLocale brazil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(BatteryTextOf(record), QStringLiteral("12,5 V"));
}

// The meter counts seconds as high × 65536 + low, then turns them into tenths of an hour by
// dividing by 360.
TEST(GaugeHourMeter, SecondsInTwoRegistersGiveHoursAndTenthsUpToWhatTheDisplaysShow) {
    struct Case {
        std::uint16_t high, low;
        THourMeter meter;
    };
    const Case cases[] = {
        {0, 0, {0, 0}},
        {1, 0, {18, 2}},  // 65536 s: 182 tenths
        {0, 359, {0, 0}}, // a tenth of an hour is 360 s
        {0, 360, {0, 1}},
        {5, 32400, {100, 0}},          // 360000 s
        {0xFFFF, 0xFFFF, {999999, 9}}, // nearly 1.2 million hours: the displays' largest reading
    };
    // Register 22 is the high word and 23 the low; each case starts from a zeroed pair, so only
    // the given seconds count.
    for (const Case& c : cases)
        EXPECT_EQ(HourMeterOf(TBlock(PC_Q71JAXE).Set(22, c.high).Set(23, c.low).Record()), c.meter)
            << c.high << " " << c.low;
    // A 22-word read ends at index 21, so the hour registers are absent and the meter has no value
    // rather than zero.
    EXPECT_EQ(HourMeterOf(TBlock(PC_Q71JAXE, 0, 0, 0, 22).Record()), std::nullopt);
}

TEST(GaugeAlert, FaultsCrimsonAndPulsingWarningsYellowAndStill) {
    struct Case {
        const char* name;
        std::uint16_t leds;
        TAlertLook look;
    };
    const Case cases[] = {
        {"nothing", 0, {false, std::nullopt, std::nullopt, false, false, true}},
        {"nothing, manual", Leds({LED_MANUAL}), {false, std::nullopt, std::nullopt, false, true, true}},
        {"warning", Leds({LED_WARNING}), {true, Yellow, false, true, false, false}},
        {"fault", Leds({LED_FAULT}), {true, Crimson, true, true, false, false}},
        {"both, manual",
         Leds({LED_FAULT, LED_WARNING, LED_MANUAL}),
         {true, Crimson, true, true, true, false}},
    };
    // The look depends only on the LED word; no record or installation is involved.
    for (const Case& c : cases)
        EXPECT_EQ(AlertLookOf(TControllerLeds::Create(c.leds)), c.look) << c.name;
}

// Turns the nine button looks into a string of '1' and '0' in array order, which is the order
// given in the test's column comment.
std::string Enabled(const std::array<TGaugeButtonLook, GaugeButtonCount>& Looks) {
    std::string text;
    for (const TGaugeButtonLook& look : Looks)
        text += look.Enabled ? '1' : '0';
    return text;
}

TEST(GaugeButtons, EnabledByTheLedWordWithTheInterlockLiftedForTheOrvanes) {
    // Auto Manual Inhibited Start Stop GCBOn GCBOff MCBOn MCBOff
    struct Case {
        const char* name;
        std::uint16_t leds;
        bool withoutInterlock;
        const char* enabled;
    };
    const Case cases[] = {
        {"automatic", Leds({LED_AUTO, LED_GENSET_OK, LED_MAINS_OK}), false, "111000000"},
        {"manual, nothing good", Leds({LED_MANUAL}), false, "111110000"},
        {"manual, mains closed, generator good",
         Leds({LED_MANUAL, LED_MCB_CLOSED, LED_GENSET_OK, LED_MAINS_OK}), false, "111110001"},
        {"the same without interlock", Leds({LED_MANUAL, LED_MCB_CLOSED, LED_GENSET_OK, LED_MAINS_OK}), true,
         "111111001"},
        {"generator closed: no stop", Leds({LED_MANUAL, LED_GCB_CLOSED, LED_ENGINE_RUNNING, LED_GENSET_OK}),
         false, "111000100"},
        {"engine busy", Leds({LED_MANUAL, LED_ENGINE_BUSY}), false, "111000000"},
        {"fault: no start", Leds({LED_MANUAL, LED_FAULT}), false, "111010000"},
        {"breakers busy", Leds({LED_MANUAL, LED_GCB_BUSY, LED_MCB_BUSY, LED_GENSET_OK, LED_MAINS_OK}), true,
         "111110000"},
    };
    // Without the interlock, the "GCB On" position enables even while the mains breaker is closed;
    // in the busy case the lifted interlock still leaves both breaker pairs off.
    for (const Case& c : cases)
        EXPECT_EQ(Enabled(GaugeButtonLooks(TControllerLeds::Create(c.leds), c.withoutInterlock)), c.enabled)
            << c.name;
    // The text colours follow the LED word: the lit mode and state buttons get their own colours,
    // and "GCB On" stays white because no generator-breaker LED is set.
    const auto looks = GaugeButtonLooks(
        TControllerLeds::Create(Leds({LED_MANUAL, LED_ENGINE_RUNNING, LED_MCB_CLOSED, LED_INHIBITED})),
        false);
    EXPECT_EQ(looks[GB_AUTO].TextColor, White);
    EXPECT_EQ(looks[GB_MANUAL].TextColor, 0xFFDAA520U);
    EXPECT_EQ(looks[GB_INHIBITED].TextColor, 0xFFFF0000U);
    EXPECT_EQ(looks[GB_ENGINE_START].TextColor, 0xFF03FDFAU);
    EXPECT_EQ(looks[GB_ENGINE_STOP].TextColor, 0xFFFD4403U);
    EXPECT_EQ(looks[GB_MCB_ON].TextColor, Lime);
    EXPECT_EQ(looks[GB_GCB_ON].TextColor, White);
}

// ---------------------------------------------------------------------------------------------------------
// Measurement pages and input/output page

// The columns of a page as "F1 LL3 ..." in their order (hidden ones left out).
std::string Describe(const TGaugePageLayout& Layout) {
    // Abbreviations indexed by column position, so this array needs at least GaugeColumnCount
    // entries; a value is the number of displays the column shows, and 0 means hidden.
    static const char* names[] = {"F", "LL", "LN", "L", "P", "Q", "S", "PF", "T"};
    std::string text;
    for (std::size_t i = 0; i < GaugeColumnCount; ++i)
        if (Layout.Values[i] != 0)
            text += std::string(names[i]) + std::to_string(Layout.Values[i]) + " ";
    return text;
}

TEST(GaugePages, ColumnsByModelAndPhaseSystem) {
    using M = TGaugeMeasures;
    struct Case {
        M measures;
        bool three;
        const char* generator;
        const char* mains;
        const char* caption;
    };
    const Case cases[] = {
        {M::ApparentTotal, true, "F1 LL3 LN3 L3 T1 ", "F1 LL3 LN3 L3 T1 ", "Pot. Aparente"},
        {M::ApparentTotal, false, "F1 LL1 L1 ", "F1 LL1 L1 ", "Pot. Aparente"},
        {M::Complete, true, "F1 LL3 LN3 L3 P3 Q3 S3 PF3 T4 ", "F1 LL3 LN3 L3 P3 Q3 S3 PF3 T4 ", "Total"},
        {M::Complete, false, "F1 LL1 L1 ", "F1 LL1 L1 ", "Total"},
        {M::LoadOnly, true, "F1 LL1 L1 ", "LL3 L1 ", "Total"},
        {M::LoadOnly, false, "F1 LL1 L1 ", "LL1 L1 ", "Total"},
        {M::MainsMeasured, true, "F1 LL3 LN3 L3 P3 Q3 S3 PF3 T4 ", "F1 LL3 LN3 L1 T4 ", "Total"},
        {M::MainsMeasured, false, "F1 LL3 LN3 L3 P3 Q3 S3 PF3 T4 ", "F1 LL3 LN3 L1 T4 ", "Total"},
    };
    for (const Case& c : cases) {
        // The layout is a pure function of the model's measures and the phase system, so no screen
        // is needed to check it.
        const TGaugePagesLayout layout = GaugePagesLayout(c.measures, c.three);
        EXPECT_EQ(Describe(layout.Generator), c.generator) << static_cast<int>(c.measures) << c.three;
        EXPECT_EQ(Describe(layout.Mains), c.mains) << static_cast<int>(c.measures) << c.three;
        EXPECT_EQ(layout.Mains.TotalCaption, QString::fromUtf8(c.caption));
    }
}

// Reads Count lamps from the inputs or the outputs and writes '1' for each one that is LED_ON.
std::string Lamps(const TfraGaugeInOutPage& Page, bool Inputs, int Count) {
    std::string text;
    for (int i = 0; i < Count; ++i)
        text += (Inputs ? Page.InputLamp(i) : Page.OutputLamp(i))->Led_State() == LED_ON ? '1' : '0';
    return text;
}

TEST(GaugeInOut, LampsByTheInputOutputWordAndTheModelsRule) {
    struct Case {
        TProductCode code;
        std::uint16_t io;
        std::array<bool, 6> logic;
        const char* inputs;
        const char* outputs;
    };
    const Case cases[] = {
        // Code 12: an input is active when its bit equals its logic flag.
        {PC_Q71JAXE, 0x0300, {}, "11111", "1100"},
        {PC_Q71JAXE, 0x0001, {true, false, false, false, false, false}, "11111", "0000"},
        {PC_Q71JAXE, 0x0000, {true, false, false, false, false, false}, "01111", "0000"},
        {PC_Q71JAX_11, 0x0001, {true, false, false, false, false, false}, "11111", "0000"},
        // Codes 14, 15 and 302: active when the bit differs from it.
        {PC_Q71MIRK_300_VANTA, 0x0001, {true, false, false, false, false, false}, "00000", "000"},
        {PC_Q71MIRK_300_VANTA, 0x0702, {}, "01000", "111"},
        {PC_ORVANE_200, 0x3F01, {false, false, false, false, false, true}, "100001", "111111"},
        {PC_ORVANE_ZUVIX, 0x0810, {}, "00001", "0001"},
    };
    for (const Case& c : cases) {
        TfraGaugeInOutPage page;
        // The model's row counts give the number of lamps to read, so each case string has as many
        // characters as the model has rows.
        const TGaugeScreenRow& row = ModelOf(c.code).Gauge;
        page.ShowRows(row.InputRows, row.OutputRows);
        TFakeInstallation installation;
        installation.Logic = c.logic;
        // The io word lands at register 55; outputs start at bit 8, so 0x0300 lights outputs 0 and
        // 1, and Orvane 200's 0x3F01 lights all six.
        page.Update(TBlock(c.code, 0, 0, c.io).Record(), installation);
        EXPECT_EQ(Lamps(page, true, row.InputRows), c.inputs) << c.code << " " << std::hex << c.io;
        EXPECT_EQ(Lamps(page, false, row.OutputRows), c.outputs) << c.code << " " << std::hex << c.io;
    }
}

TEST(GaugeInOut, RowsTextsAndAMissingWord) {
    // The page is built without a model, so ShowRows sets by itself how many rows are visible.
    TfraGaugeInOutPage page;
    page.ShowRows(5, 3);
    for (int i = 0; i < TfraGaugeInOutPage::RowCount; ++i) {
        EXPECT_EQ(page.InputRow(i)->isHidden(), i >= 5) << i;
        EXPECT_EQ(page.OutputRow(i)->isHidden(), i >= 3) << i;
    }
    TFakeInstallation installation;
    installation.Logic[0] = true;
    installation.Inputs[0] = QStringLiteral("Pressostato");
    installation.Inputs[1] = QStringLiteral("Termostato");
    installation.Outputs[2] = QStringLiteral("Alarme sonoro");
    // 0x0401 sets input bit 0, which equals its logic flag true, and output bit 10, which lights
    // output 2.
    page.Update(TBlock(PC_Q71MIRK_300_VANTA, 0, 0, 0x0401).Record(), installation);
    // The logic caption follows each input's flag: true gives "Abrir p/ Ativar" and false gives
    // "Fechar p/ Ativar".
    EXPECT_EQ(page.InputLogic(0)->text(), QStringLiteral("Abrir p/ Ativar"));
    EXPECT_EQ(page.InputLogic(1)->text(), QStringLiteral("Fechar p/ Ativar"));
    EXPECT_EQ(page.InputDescription(1)->text(), QStringLiteral("Termostato"));
    EXPECT_EQ(page.OutputDescription(2)->text(), QStringLiteral("Alarme sonoro"));
    EXPECT_EQ(page.OutputLamp(2)->Led_State(), LED_ON);
    // A record without the input-output word (the small read) lights nothing and darkens nothing.
    page.Update(TBlock(PC_Q71MIRK_300_VANTA, 0, 0, 0, 30).Record(), installation);
    EXPECT_EQ(page.OutputLamp(2)->Led_State(), LED_ON);
    // Reset puts back the page's own default texts: the lowercase "ativar", "N/F", all rows shown
    // and the lamps off. Those defaults differ from the captions Update writes.
    page.Reset();
    EXPECT_EQ(page.InputDescription(1)->text(), QStringLiteral("Pressostato"));
    EXPECT_EQ(page.InputLogic(0)->text(), QStringLiteral("Abrir p/ ativar"));
    EXPECT_EQ(page.InputLogic(1)->text(), QStringLiteral("N/F"));
    EXPECT_FALSE(page.InputRow(5)->isHidden());
    EXPECT_EQ(page.OutputLamp(2)->Led_State(), LED_OFF);
}

// ---------------------------------------------------------------------------------------------------------
// The screen

struct GaugeScreen : ::testing::Test {
    // Every reading in the screen tests formats with a point as the decimal sign, whatever the
    // machine's locale.
    TScopedLocale locale{QLocale::c()};
    TfraStatusPanelGauge screen;
    TFakeInstallation installation;
    TController_Version version;
    std::vector<TDeviceCommand> commands;
    // Counts the date-and-time requests the screen makes through OnDateTime.
    int clockRequests = 0;

    void SetUp() override {
        // The callbacks append in call order, so the button test can compare the whole sequence of
        // commands.
        screen.OnCommand = [this](TDeviceCommand command) { commands.push_back(command); };
        screen.OnDateTime = [this] { ++clockRequests; };
    }
    // Init first, then the first update, in the same order as a new connection.
    void Connect(const TBlock& Block) {
        screen.Init(Block.Record(), version);
        Feed(Block);
    }
    void Feed(const TBlock& Block) {
        // The screen takes both the raw words and the parsed record, together with the version and
        // the fake installation.
        screen.UpdateGauges(Block.Words, Block.Record(), version, installation);
    }
    // Displays are numbered from 1; Count reads displays 1 to Count of one column.
    std::vector<QString> Texts(TfraGaugeMeasurePage* Page, TGaugeColumn Column, int Count = 3) const {
        std::vector<QString> texts;
        for (int display = 1; display <= Count; ++display)
            texts.push_back(Page->Column(Column)->Display(display)->Text());
        return texts;
    }
};

// Converts UTF-8 literals into QStrings so expected texts with accents compare as written.
std::vector<QString> Q(std::initializer_list<const char*> Texts) {
    std::vector<QString> result;
    for (const char* text : Texts)
        result.push_back(QString::fromUtf8(text));
    return result;
}

using Col = TGaugeColumn;

TEST_F(GaugeScreen, LoadAndPowersAreZeroWhileTheBreakerIsOpen) {
    // Only the generator breaker is closed, so load and powers appear on the generator page only.
    Connect(TBlock(PC_Q71JAXE, Leds({LED_GCB_CLOSED}), ThreePhase));
    TfraGaugeMeasurePage* generator = screen.GeneratorPage;
    EXPECT_EQ(Texts(generator, Col::Load), Q({"108 A", "109 A", "110 A"}));
    EXPECT_EQ(Texts(generator, Col::PowerActive), Q({"13.2 kW", "13.3 kW", "13.4 kW"}));
    // The totals come from registers 30, 56, 58 and 57, which read as 130, 156, 158 and 157.
    EXPECT_EQ(Texts(generator, Col::Total, 4), Q({"13.0 kW", "15.6 kVAr", "15.8 kVA", "1.57  "}));
    EXPECT_EQ(Texts(generator, Col::LineNeutral), Q({"147 V", "148 V", "149 V"}));
    EXPECT_EQ(Texts(generator, Col::Freq, 1), Q({"11.1 Hz"}));
    // The mains breaker is open, so the mains page shows zeros for load, power factor and totals
    // instead of the generator's registers.
    EXPECT_EQ(Texts(screen.MainsPage, Col::Load), Q({"0 A", "0 A", "0 A"}));
    EXPECT_EQ(Texts(screen.MainsPage, Col::PowerFactor), Q({"0.00  ", "0.00  ", "0.00  "}));
    EXPECT_EQ(Texts(screen.MainsPage, Col::Total, 4), Q({"0.0 kW", "0.0 kVAr", "0.0 kVA", "0.00  "}));
    // The mains voltages and frequency come from their own registers, 2 to 4 and 53, and show
    // whatever the breaker state.
    EXPECT_EQ(Texts(screen.MainsPage, Col::LineLine), Q({"102 V", "103 V", "104 V"}));
    EXPECT_EQ(Texts(screen.MainsPage, Col::Freq, 1), Q({"15.3 Hz"}));
    // With the breakers swapped, the same load registers 8 to 10 move to the mains page and the
    // generator powers drop to zero.
    Feed(TBlock(PC_Q71JAXE, Leds({LED_MCB_CLOSED}), ThreePhase));
    EXPECT_EQ(Texts(generator, Col::PowerApparent), Q({"0.0 kVA", "0.0 kVA", "0.0 kVA"}));
    EXPECT_EQ(Texts(screen.MainsPage, Col::Load), Q({"108 A", "109 A", "110 A"}));
    for (Col column : {Col::Freq, Col::LineLine, Col::LineNeutral, Col::Load, Col::PowerActive,
                       Col::PowerReactive, Col::PowerApparent, Col::PowerFactor, Col::Total})
        EXPECT_TRUE(screen.MainsPage->IsShown(column)) << static_cast<int>(column);
}

TEST_F(GaugeScreen, OrvaneMainsLoadAndTotalsFromTheMainsOwnRegistersWhateverTheBreaker) {
    for (TProductCode code : {PC_ORVANE_200, PC_ORVANE_ZUVIX}) {
        // Register 35 set to 0xFFF6 is signed −10, so it reads "-1.0 kW"; 39 and 43 give 4.0 kVAr
        // and 0.93, and 59 gives the single load reading of 57 A.
        Connect(TBlock(code, 0, ThreePhase).Set(35, 0xFFF6).Set(39, 40).Set(43, 93).Set(59, 57));
        EXPECT_EQ(Texts(screen.MainsPage, Col::Load, 1), Q({"57 A"})) << code;
        // The mains load has one display here; the second one is hidden.
        EXPECT_TRUE(screen.MainsPage->Column(Col::Load)->Display(2)->isHidden());
        // Index 103 is the mains' apparent power from its active (-10) and reactive (40) powers: 41.
        EXPECT_EQ(Texts(screen.MainsPage, Col::Total, 4), Q({"-1.0 kW", "4.0 kVAr", "4.1 kVA", "0.93  "}));
        // The mains page hides its power columns for these models, while the generator page keeps
        // them.
        EXPECT_FALSE(screen.MainsPage->IsShown(Col::PowerActive));
        EXPECT_TRUE(screen.GeneratorPage->IsShown(Col::PowerActive));
    }
}

TEST_F(GaugeScreen, JaxTurningThreePhaseBringsBackPhaseVoltagesAndTheApparentTotal) {
    // With no configuration word the model counts as single-phase, so the phase-to-neutral column
    // and the total are hidden and only one line-to-line display shows.
    Connect(TBlock(PC_Q71JAX_11, Leds({LED_GCB_CLOSED})));
    TfraGaugeMeasurePage* generator = screen.GeneratorPage;
    EXPECT_FALSE(generator->IsShown(Col::LineNeutral));
    EXPECT_FALSE(generator->IsShown(Col::Total));
    EXPECT_TRUE(generator->Column(Col::LineLine)->Display(2)->isHidden());
    // The same model with the three-phase bit set switches to the apparent-total layout on the
    // next feed, with no new Init.
    Feed(TBlock(PC_Q71JAX_11, Leds({LED_GCB_CLOSED}), ThreePhase));
    EXPECT_TRUE(generator->IsShown(Col::LineNeutral));
    EXPECT_TRUE(generator->IsShown(Col::Total));
    EXPECT_FALSE(generator->IsShown(Col::PowerActive));
    EXPECT_FALSE(generator->Column(Col::LineLine)->Display(2)->isHidden());
    EXPECT_EQ(generator->TotalCaption()->text(), QStringLiteral("Pot. Aparente"));
    // A single total display reads register 58, which is 158, as "15.8 kVA".
    EXPECT_EQ(Texts(generator, Col::Total, 1), Q({"15.8 kVA"}));
    EXPECT_TRUE(generator->Column(Col::Total)->Display(2)->isHidden());
    // The mains breaker is open: the mains page shows no power of the generator's as its own.
    EXPECT_EQ(Texts(screen.MainsPage, Col::Total, 1), Q({"0.0 kVA"}));
}

TEST_F(GaugeScreen, RegistersTheRecordDoesNotHoldLeaveTheirReadingsAlone) {
    // A 30-word read: registers 47 to 49 and 32 to 34 are absent and read "---", while 5 to 7 are
    // present.
    Connect(TBlock(PC_Q71JAXE, Leds({LED_GCB_CLOSED}), 0, 0, 30));
    EXPECT_EQ(Texts(screen.GeneratorPage, Col::LineNeutral), Q({"---", "---", "---"}));
    EXPECT_EQ(Texts(screen.GeneratorPage, Col::PowerActive), Q({"---", "---", "---"}));
    EXPECT_EQ(Texts(screen.GeneratorPage, Col::LineLine), Q({"105 V", "106 V", "107 V"}));
    // With no input-output word in the read, the lamp keeps the colour it was drawn with and is
    // not switched on or off.
    EXPECT_EQ(screen.InOutPage->InputLamp(0)->LedColor(), QColor::fromRgba(0xFF808080));
}

TEST_F(GaugeScreen, StatusRowsEngineGaugesAndHourMeter) {
    // With no pressure switch and no oil-sensor bit, the pressure row must read "Sensor não
    // configurado".
    installation.Pressurestat = -1;
    Connect(TBlock(PC_Q71JAXE, 0, TemperatureSensor | FuelSensor)
                .Set(12, 125)
                .Set(13, 82)
                .Set(14, 420)
                .Set(15, 1800)
                .Set(22, 1)
                .Set(28, 75));
    EXPECT_EQ(screen.lblWaterTemp->text(), QStringLiteral("82 ºC"));
    EXPECT_EQ(screen.lblBat->text(), QStringLiteral("12.5 V"));
    EXPECT_EQ(screen.lblEngine->text(), QStringLiteral("1800 rpm"));
    EXPECT_EQ(screen.lblFuel->text(), QStringLiteral("75 %"));
    EXPECT_EQ(screen.lblPressure->text(), QStringLiteral("Sensor não configurado"));
    EXPECT_EQ(screen.lblPressure->font().pixelSize(), 19);
    EXPECT_TRUE(screen.imgPressure->IsPulsing());
    EXPECT_EQ(screen.imgPressure->Tint(), std::optional<QRgb>(Crimson));
    // Register 22 set to 1 is 65536 seconds, which is 182 tenths: 18 hours on one display and 2
    // tenths on the other.
    EXPECT_EQ(screen.ILSegmentGauge2->Value(), 18U);
    EXPECT_EQ(screen.ILSegmentGauge1->Value(), 2U);
    EXPECT_EQ(screen.gaugeRPM->Value(), 1800);
    EXPECT_EQ(screen.gaugeTemperature->Value(), 82);
    EXPECT_TRUE(screen.gaugePressure->isHidden()) << "no oil-pressure sensor";
    EXPECT_FALSE(screen.gaugeTemperature->isHidden());
    // Fault bit 17 goes into register 20 as 0x0002; the temperature gauge hides while the problem
    // is reported.
    Feed(TBlock(PC_Q71JAXE, 0, TemperatureSensor).Fault(TemperatureFault));
    EXPECT_TRUE(screen.gaugeTemperature->isHidden()) << "a temperature problem";
}

TEST_F(GaugeScreen, AlertBlockAndTheListFollowFaultsAndWarnings) {
    // Register 19 with 0x0002 gives one warning, which is the list's only entry.
    Connect(TBlock(PC_Q71JAXE, Leds({LED_WARNING})).Set(19, 0x0002));
    EXPECT_FALSE(screen.imgAlertFault->isHidden());
    EXPECT_EQ(screen.imgAlertFault->Tint(), std::optional<QRgb>(Yellow));
    EXPECT_FALSE(screen.imgAlertFault->IsPulsing());
    EXPECT_TRUE(screen.Text1->isHidden());
    EXPECT_FALSE(screen.btnAlert->isHidden());
    EXPECT_FALSE(screen.btnAlert->isEnabled()) << "clear faults only in manual";
    // And it looks so: its picture is drawn faded.
    screen.btnAlert->ensurePolished();
    // Grabbed now, while the button is disabled, so it can be compared with the enabled picture
    // later.
    const QImage disabled = screen.btnAlert->grab().toImage();
    ASSERT_EQ(screen.lstbx_faults_warnings->count(), 1);
    EXPECT_EQ(screen.lstbx_faults_warnings->Items().front().Kind, TProblemKind::Warning);
    // LED_MANUAL enables clearing, and Fault(0) sets bit 0 of register 21, so the list holds a
    // fault and a warning with the fault first.
    Feed(TBlock(PC_Q71JAXE, Leds({LED_WARNING, LED_FAULT, LED_MANUAL})).Set(19, 0x0002).Fault(0));
    EXPECT_EQ(screen.imgAlertFault->Tint(), std::optional<QRgb>(Crimson));
    EXPECT_TRUE(screen.imgAlertFault->IsPulsing());
    EXPECT_TRUE(screen.btnAlert->isEnabled());
    const QImage enabled = screen.btnAlert->grab().toImage();
    // Counts the pixels whose grey level is above 200, which is the bright part of the picture.
    const auto whitePixels = [](const QImage& Picture) {
        int count = 0;
        for (int y = 0; y < Picture.height(); ++y)
            for (int x = 0; x < Picture.width(); ++x)
                count += qGray(Picture.pixel(x, y)) > 200 ? 1 : 0;
        return count;
    };
    EXPECT_GT(whitePixels(enabled), 20);
    // The faded picture must have fewer than a quarter of the enabled picture's bright pixels.
    EXPECT_LT(whitePixels(disabled), whitePixels(enabled) / 4);
    ASSERT_EQ(screen.lstbx_faults_warnings->count(), 2);
    EXPECT_EQ(screen.lstbx_faults_warnings->Items().front().Kind, TProblemKind::Fault);
    // The fault bit stays in register 21 but no LED is lit, so the alert block hides and the list
    // empties.
    Feed(TBlock(PC_Q71JAXE).Fault(0));
    EXPECT_TRUE(screen.imgAlertFault->isHidden());
    EXPECT_EQ(screen.lstbx_faults_warnings->count(), 0) << "the list follows the lamps";
    EXPECT_FALSE(screen.Text1->isHidden());
    EXPECT_EQ(screen.Text1->text(), QStringLiteral("Não há falha ou aviso "));
}

TEST_F(GaugeScreen, ButtonsSendTheirCodesAndTheAlertPictureOpensTheFaultsPage) {
    Connect(
        TBlock(PC_ORVANE_200, Leds({LED_MANUAL, LED_MCB_CLOSED, LED_GENSET_OK, LED_MAINS_OK, LED_FAULT})));
    EXPECT_TRUE(screen.Button(GB_GCB_ON)->isEnabled()) << "the Orvanes close onto the closed mains breaker";
    const std::pair<TGaugeButton, const char*> captions[] = {
        {GB_AUTO, "Auto"},          {GB_MANUAL, "Manual"},    {GB_INHIBITED, "Inibido"},
        {GB_ENGINE_START, "Start"}, {GB_ENGINE_STOP, "Stop"}, {GB_GCB_ON, "GCB On"},
        {GB_GCB_OFF, "GCB Off"},    {GB_MCB_ON, "MCB On"},    {GB_MCB_OFF, "MCB Off"},
    };
    for (const auto& [which, caption] : captions)
        EXPECT_EQ(screen.Button(which)->text(), QString::fromLatin1(caption));
    // The click order sets the order of the commands checked below; Start, GCB Off and MCB On are
    // left out.
    for (TGaugeButton which : {GB_AUTO, GB_MANUAL, GB_INHIBITED, GB_ENGINE_STOP, GB_GCB_ON, GB_MCB_OFF})
        screen.Button(which)->click();
    screen.btnAlert->click();
    EXPECT_EQ(commands, (std::vector<TDeviceCommand>{DC_AUTO, DC_MANUAL, DC_INHIBITED, DC_ENGINE_STOP,
                                                     DC_GCB_ON, DC_MCB_OFF, DC_CLEAR_FAULTS}));
    // The date-and-time button only asks the shell for the clock; it sends no device command and
    // leaves the page at Home.
    screen.findChild<QToolButton*>(QStringLiteral("Button5"))->click();
    EXPECT_EQ(clockRequests, 1);
    EXPECT_EQ(screen.CurrentPage(), TfraStatusPanelGauge::Home);
    // The screen needs a size and must be shown so the alert picture has geometry that ClickCentre
    // can hit.
    screen.resize(1100, 740);
    screen.show();
    ClickCentre(screen.imgAlertFault);
    EXPECT_EQ(screen.CurrentPage(), TfraStatusPanelGauge::Faults);
    EXPECT_TRUE(screen.PageAction(TfraStatusPanelGauge::Faults)->isChecked());
}

TEST_F(GaugeScreen, InitLeavesNothingOfTheLastController) {
    installation.Inputs.fill(QStringLiteral("Termostato"));
    // This state puts marks on the screen that Init must remove: a 19-pixel pressure label, a
    // nonzero hour meter, alert and list entries, and the model's five input rows.
    Connect(TBlock(PC_Q71JAXE, Leds({LED_FAULT, LED_GCB_CLOSED, LED_ENGINE_RUNNING}))
                .Fault(PressureFault)
                .Set(22, 3));
    ASSERT_EQ(screen.lblPressure->font().pixelSize(), 19);
    // The version is reset before the next Init, so nothing of the last controller's
    // identification is carried over.
    version = TController_Version();
    screen.ShowPage(TfraStatusPanelGauge::Mains);
    ASSERT_FALSE(screen.imgProductLogo->Picture().IsNull());
    ASSERT_TRUE(screen.InOutPage->InputRow(5)->isHidden());

    const TBlock orvane(PC_ORVANE_200);
    // Init alone, with no Feed, must already bring everything back to its empty look.
    screen.Init(orvane.Record(), version);
    EXPECT_EQ(screen.CurrentPage(), TfraStatusPanelGauge::Home);
    EXPECT_TRUE(screen.imgProductLogo->Picture().IsNull()) << "the Orvane 200 has no logo of its own";
    for (QLabel* label :
         {screen.lblWaterTemp, screen.lblBat, screen.lblEngine, screen.lblPressure, screen.lblFuel})
        EXPECT_EQ(label->text(), QStringLiteral("  ---"));
    EXPECT_EQ(screen.lblPressure->font().pixelSize(), 24);
    EXPECT_FALSE(screen.imgPressure->IsPulsing());
    EXPECT_TRUE(screen.imgAlertFault->isHidden());
    EXPECT_TRUE(screen.btnAlert->isHidden());
    EXPECT_EQ(screen.lstbx_faults_warnings->count(), 0);
    EXPECT_EQ(screen.ILSegmentGauge2->Value(), 0U);
    EXPECT_FALSE(screen.InOutPage->InputRow(5)->isHidden());
    EXPECT_EQ(screen.InOutPage->InputDescription(0)->text(), QStringLiteral("Pressostato"));
    EXPECT_EQ(screen.GeneratorPage->Column(Col::Load)->Display(1)->Text(), QStringLiteral("---"));
    // The gauge maxima are back at their defaults after Init.
    EXPECT_EQ(screen.gaugeRPM->VMax(), 2400);
    EXPECT_EQ(screen.gaugePressure->VMax(), 1200);
    EXPECT_EQ(screen.gaugeTemperature->VMax(), 120);
    // Init resets the update counter; each Feed then adds one.
    EXPECT_EQ(screen.UpdateCount(), 0);

    Feed(orvane);
    EXPECT_EQ(screen.UpdateCount(), 1);
    EXPECT_TRUE(screen.imgProductLogo->Picture().IsNull());
    // Orvane 200 shows six output rows once fed, and its mains total caption is "Total".
    EXPECT_FALSE(screen.InOutPage->OutputRow(5)->isHidden());
    EXPECT_EQ(screen.MainsPage->TotalCaption()->text(), QStringLiteral("Total"));
}

TEST_F(GaugeScreen, InformationPage) {
    const std::vector<std::uint16_t> identification{302, 302, 9900, 3, 1234, 0, 0, 0, 0, 0, 0, 12345, 7};
    version = TController_Version::Create(identification);
    // The date-and-time registers give the date text; for example 0x020F splits into the low byte
    // 15 as the day and the high byte 2 as the month, matching "15/02".
    Connect(TBlock(PC_ORVANE_ZUVIX).Set(25, 0x020F).Set(26, 0x0D13).Set(27, 0x1E05));
    EXPECT_EQ(screen.lblProductValue->text(), QStringLiteral("Orvane Zuvix 302 Versão: 190512"));
    EXPECT_EQ(screen.lblSerialNumberValue->text(), QStringLiteral("Q71O3020701234"));
    EXPECT_EQ(screen.lblDateTime->text(), QStringLiteral("15/02/19 - 13:05:30"));
    EXPECT_FALSE(screen.Panel2->isHidden());
    // Once the version is empty again, the next feed hides the identification panel.
    version = TController_Version();
    Feed(TBlock(PC_ORVANE_ZUVIX));
    EXPECT_TRUE(screen.Panel2->isHidden());
}

TEST_F(GaugeScreen, LogoByModel) {
    const std::pair<TProductCode, bool> cases[] = {{PC_Q71JAX_11, true},
                                                   {PC_Q71JAXE, true},
                                                   {PC_Q71MIRK_300_VANTA, true},
                                                   {PC_ORVANE_200, false},
                                                   {PC_ORVANE_ZUVIX, false}};
    // The same screen is reconnected for each model, so the logo is set again by each Init and is
    // not kept from the model before.
    for (const auto& [code, logo] : cases) {
        Connect(TBlock(code));
        EXPECT_EQ(!screen.imgProductLogo->Picture().IsNull(), logo) << code;
    }
}

TEST_F(GaugeScreen, DiagramFollowsTheLedWord) {
    Connect(TBlock(PC_Q71JAXE, Leds({LED_MAINS_OK, LED_GENSET_OK, LED_ENGINE_RUNNING, LED_GCB_CLOSED}))
                .Set(17, 0x8000));
    EXPECT_EQ(screen.imgMains->Tint(), std::optional<QRgb>(Lime));
    EXPECT_EQ(screen.imgLoad->Tint(), std::optional<QRgb>(Lime));
    EXPECT_TRUE(screen.imgGenset->Glow());
    EXPECT_FALSE(screen.imgEngineWorking->isHidden());
    // The engine picture turns every 3000 ms while running and goes back to 1000 ms, hidden, when
    // it stops.
    EXPECT_EQ(screen.imgEngineWorking->TurnPeriodMs(), 3000);
    EXPECT_EQ(screen.Rectangle2->palette().color(QPalette::Window), QColor::fromRgba(Lime));
    EXPECT_EQ(screen.Rectangle3->palette().color(QPalette::Window), QColor::fromRgba(White));
    Feed(TBlock(PC_Q71JAXE));
    EXPECT_EQ(screen.imgMains->Tint(), std::nullopt);
    EXPECT_EQ(screen.imgLoad->Tint(), std::nullopt);
    EXPECT_FALSE(screen.imgGenset->Glow());
    EXPECT_TRUE(screen.imgEngineWorking->isHidden());
    EXPECT_EQ(screen.imgEngineWorking->TurnPeriodMs(), 1000);
}

// "Start", "GCB On" and "MCB On" are disabled exactly while their state colour applies: the colour
// shows dimmed on the disabled button, where a button without a state colour turns grey.
TEST_F(GaugeScreen, DisabledButtonsShowTheirStateColourDimmed) {
    Connect(TBlock(PC_Q71JAXE, Leds({LED_MANUAL, LED_ENGINE_RUNNING, LED_GCB_CLOSED, LED_GENSET_OK})));
    const auto disabledText = [this](TGaugeButton Which) {
        return screen.Button(Which)->palette().color(QPalette::Disabled, QPalette::ButtonText);
    };
    // Both pairs must have the same type in the braced list; Lime and the literal are both
    // unsigned 32-bit words.
    for (const auto& [which, state] : {std::pair{GB_ENGINE_START, 0xFF03FDFAU}, std::pair{GB_GCB_ON, Lime}}) {
        ASSERT_FALSE(screen.Button(which)->isEnabled()) << which;
        EXPECT_EQ(disabledText(which).rgb(), QColor::fromRgba(state).rgb()) << which;
        // Dimmed means partly transparent: alpha is below 1 but above 0.3.
        EXPECT_LT(disabledText(which).alphaF(), 1.0F) << which;
        EXPECT_GT(disabledText(which).alphaF(), 0.3F) << which;
    }
    ASSERT_FALSE(screen.Button(GB_MCB_ON)->isEnabled());
    EXPECT_EQ(disabledText(GB_MCB_ON), QColor::fromRgba(0xFF80848AU)) << "no state colour: grey";

    // And the caption is drawn in it: cyan pixels on the disabled "Start".
    QPushButton* start = screen.Button(GB_ENGINE_START);
    // A fixed size so the grab holds the whole caption.
    start->resize(120, 34);
    const QImage picture = start->grab().toImage();
    int cyan = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // A pixel counts as cyan when green and blue are both above 120 and red is more than
            // 50 below green.
            cyan += qGreen(pixel) > 120 && qBlue(pixel) > 120 && qRed(pixel) < qGreen(pixel) - 50 ? 1 : 0;
        }
    EXPECT_GT(cyan, 10);

    // Once the engine stops, Start is enabled and its disabled colour returns to the plain grey.
    Feed(TBlock(PC_Q71JAXE, Leds({LED_MANUAL})));
    ASSERT_TRUE(screen.Button(GB_ENGINE_START)->isEnabled());
    EXPECT_EQ(disabledText(GB_ENGINE_START), QColor::fromRgba(0xFF80848AU));
}

// ---------------------------------------------------------------------------------------------------------
// Nothing cut, at the window's first size and at its smallest

// Whether Label draws its whole text inside its own box, and that box lies inside Within.
::testing::AssertionResult Whole(const TfraFitLabel* Label, const QWidget* Within) {
    const QRect box = Label->contentsRect();
    // The same alignment and word-wrap flags the label draws with, so the measured box matches
    // what is painted.
    const int flags = static_cast<int>(Label->alignment()) | (Label->wordWrap() ? Qt::TextWordWrap : 0);
    // Measured in the font the label actually shows, which may differ from its nominal font.
    const QRect needed = QFontMetrics(Label->ShownFont()).boundingRect(box, flags, Label->text());
    // The label's content box, moved into Within's coordinates for the containment check.
    const QRect inWithin(Label->mapTo(Within, box.topLeft()), box.size());
    if (needed.width() > box.width() || needed.height() > box.height())
        return ::testing::AssertionFailure()
               << '"' << Label->text().toStdString() << "\" needs " << needed.width() << "x"
               << needed.height() << ", has " << box.width() << "x" << box.height();
    if (!Within->rect().contains(inWithin))
        return ::testing::AssertionFailure() << '"' << Label->text().toStdString() << "\" outside its cell";
    return ::testing::AssertionSuccess();
}

constexpr std::array<QSize, 2> TabSizes{QSize(1100, 780), QSize(900, 560)};

// Every reading at the widest its register gives, and the ones a technician meets: reverse reactive
// power, a big apparent total, 2000 A.
TEST_F(GaugeScreen, MeasureCellsShowTheirWidestReadingsWhole) {
    // Both breakers closed, so the generator page and the mains page both show every column.
    TBlock block(PC_Q71JAXE, Leds({LED_GCB_CLOSED, LED_MCB_CLOSED}), ThreePhase);
    for (int i : {2, 3, 4, 5, 6, 7, 44, 45, 46, 47, 48, 49})
        block.Set(i, 65535);
    // Load 8 at 2000 and 10 at 1999 are the typical values; 9 at 65535 is the widest.
    block.Set(8, 2000).Set(9, 65535).Set(10, 1999);
    block.Set(11, 65535).Set(53, 65535);
    block.Set(32, 32768).Set(33, 32767).Set(34, 4000);                 // -3276.8, 3276.7, 400.0 kW
    block.Set(36, 64036).Set(37, 64036).Set(38, 32768);                // -150.0, -150.0, -3276.8 kVAr
    block.Set(40, 65436).Set(41, 32768).Set(42, 88);                   // 1.00 c, 327.68 c, 0.88
    // 30 at 32768 reads "-3276.8 kW"; 56 at 64036 reads "-150.0 kVAr"; 58 at 12436 reads "1243.6
    // kVA".
    block.Set(30, 32768).Set(56, 64036).Set(58, 12436).Set(57, 32768); // totals
    Connect(block);
    for (const QSize& size : TabSizes) {
        screen.resize(size);
        screen.show();
        // Texts are collected anew for each window size, across both pages.
        std::vector<QString> texts;
        for (auto [page, which] : {std::pair{screen.GeneratorPage, TfraStatusPanelGauge::Generator},
                                   std::pair{screen.MainsPage, TfraStatusPanelGauge::Mains}}) {
            screen.ShowPage(which);
            // Lets the layout settle before sizes are measured.
            QApplication::processEvents();
            // The readings of a page are read side by side: one size for all of them, and one for the
            // captions.
            std::set<int> pixelSizes;
            std::set<int> captionSizes;
            for (std::size_t c = 0; c < GaugeColumnCount; ++c) {
                const auto column = static_cast<TGaugeColumn>(c);
                // Hidden columns are left out, so the font checks apply only to what is on screen.
                if (!page->IsShown(column))
                    continue;
                QWidget* cell = page->ColumnLayout(column);
                // A column's right edge must stay inside its page.
                EXPECT_LE(cell->geometry().right(), page->width()) << size.width() << ": column " << c;
                for (const auto* caption : cell->findChildren<TfraFitLabel*>(Qt::FindDirectChildrenOnly)) {
                    EXPECT_TRUE(Whole(caption, cell)) << size.width() << ": caption of column " << c;
                    captionSizes.insert(caption->ShownFont().pixelSize());
                }
                for (int d = 1; d <= 4; ++d) {
                    TfraMeasureDisplay* display = page->Column(column)->Display(d);
                    if (display->isHidden())
                        continue;
                    texts.push_back(display->Text());
                    EXPECT_TRUE(Whole(display->ValueLabel(), cell)) << size.width() << ": column " << c;
                    pixelSizes.insert(display->ValueLabel()->ShownFont().pixelSize());
                }
            }
            EXPECT_EQ(pixelSizes.size(), 1U)
                << size.width() << ": " << *pixelSizes.begin() << " to " << *pixelSizes.rbegin();
            EXPECT_EQ(captionSizes.size(), 1U)
                << size.width() << ": captions " << *captionSizes.begin() << " to " << *captionSizes.rbegin();
        }
        // Each of these readings must appear on one of the two pages at this size.
        for (const char* expected :
             {"-150.0 kVAr", "1243.6 kVA", "2000 A", "65535 A", "-3276.8 kW", "65535 V"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromLatin1(expected)), texts.end())
                << expected;
    }
}

// The page buttons ("Entradas/Saídas", "Informações"), the mode and engine buttons and the status rows
// ("Sensor não configurado") keep their captions whole down to the smallest tab.
TEST_F(GaugeScreen, CaptionsFitDownToTheSmallestTab) {
    // LED_MANUAL and a temperature sensor with no oil sensor, so the longest status text, "Sensor
    // não configurado", is on screen.
    Connect(TBlock(PC_Q71JAXE, Leds({LED_MANUAL}), TemperatureSensor));
    ASSERT_EQ(screen.lblPressure->text(), QStringLiteral("Sensor não configurado"));
    for (const QSize& size : TabSizes) {
        screen.resize(size);
        screen.show();
        QApplication::processEvents();
        auto* top = screen.findChild<QWidget*>(QStringLiteral("lyt01Top"));
        ASSERT_NE(top, nullptr);
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            // Each top-row button is at least as wide as its size hint, so its caption is not cut.
            EXPECT_GE(button->width(), button->sizeHint().width())
                << size.width() << ": " << button->text().toStdString();
            EXPECT_LE(button->geometry().right(), top->width()) << button->text().toStdString();
        }
        for (TGaugeButton which :
             {GB_ENGINE_START, GB_ENGINE_STOP, GB_GCB_ON, GB_GCB_OFF, GB_MCB_ON, GB_MCB_OFF}) {
            QPushButton* button = screen.Button(which);
            // Each control button is wide enough for its caption in the button's own font.
            EXPECT_GE(button->width(), QFontMetrics(button->font()).horizontalAdvance(button->text()))
                << size.width() << ": " << button->text().toStdString();
            const QPoint right = button->mapTo(&screen, QPoint(button->width(), 0));
            // The right edge of each control button must not pass the left edge of the status
            // rows.
            EXPECT_LE(right.x(), screen.lblPressure->mapTo(&screen, QPoint()).x())
                << "left of the status rows";
        }
        for (QLabel* row :
             {screen.lblPressure, screen.lblWaterTemp, screen.lblBat, screen.lblEngine, screen.lblFuel}) {
            // Every status row must be a fitting label; Whole only works on TfraFitLabel.
            const auto* fitting = qobject_cast<const TfraFitLabel*>(row);
            ASSERT_NE(fitting, nullptr) << row->objectName().toStdString();
            EXPECT_TRUE(Whole(fitting, row->parentWidget())) << size.width();
        }
        screen.ShowPage(TfraStatusPanelGauge::InOut);
        QApplication::processEvents();
        for (const TfraFitLabel* label : screen.InOutPage->findChildren<TfraFitLabel*>()) {
            // Only visible labels are checked; the hidden rows of the model are skipped.
            if (label->isVisible()) {
                EXPECT_TRUE(Whole(label, screen.InOutPage)) << size.width();
            }
        }
        // Back to Home so the next size starts from the same page.
        screen.ShowPage(TfraStatusPanelGauge::Home);
    }
}

} // namespace
