// The one-line diagram: the columns each product code lays out, the phases the mains supervision
// switches, what the LED word lights and moves, the four register maps, and the turning gear.
#include "Command.Button.Double.Base.h"
#include "Command.Button.h"
#include "Frame.Genset.Led.h"
#include "Status.AnimationClock.h"
#include "Status.Measure.Display.h"
#include "Status.Measure.ThreeValues.h"
#include "Status.Panel.SystemOverview.h"
#include "Status.TurningPicture.h"
#include "StatusTestSupport.h"
#include "Telvaro.Resources.h"

#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace {

using Col = TDiagramColumn;

// Lists the twelve columns in enum order so that ShownColumns can probe each one. If
// DiagramColumnCount grew without a new entry here, std::array would fill the tail with
// value-initialised columns, so a new column must be added to this list too.
constexpr std::array<Col, DiagramColumnCount> AllColumns{
    Col::Load,        Col::PowerActive, Col::PowerReactive,     Col::PowerApparent,
    Col::PowerFactor, Col::PowerTotal,  Col::GensetLineNeutral, Col::GensetLineLine,
    Col::GensetFreq,  Col::MainsFreq,   Col::MainsLineNeutral,  Col::MainsLineLine,
};

// Gives the printable name of a column. It is used only in failure messages and case descriptions,
// so a wrong name misleads the reader but changes no result.
const char* NameOf(Col Column) {
    // Built once on the first call and shared by every later call, because it is a function-local
    // static.
    static const std::map<Col, const char*> names{
        {Col::Load, "Load"},
        {Col::PowerActive, "PowerActive"},
        {Col::PowerReactive, "PowerReactive"},
        {Col::PowerApparent, "PowerApparent"},
        {Col::PowerFactor, "PowerFactor"},
        {Col::PowerTotal, "PowerTotal"},
        {Col::GensetLineNeutral, "GensetLineNeutral"},
        {Col::GensetLineLine, "GensetLineLine"},
        {Col::GensetFreq, "GensetFreq"},
        {Col::MainsFreq, "MainsFreq"},
        {Col::MainsLineNeutral, "MainsLineNeutral"},
        {Col::MainsLineLine, "MainsLineLine"},
    };
    // at() throws std::out_of_range for a column missing from the table, so a column added without
    // a name aborts the test instead of printing nothing.
    return names.at(Column);
}

// The columns shown, each with the number of values it shows.
std::map<Col, int> ShownColumns(const TfraStatusSystemOverview& Overview) {
    // Maps each visible column to its count of visible values. A hidden column is left out of the
    // map entirely, so comparing maps tells "hidden" apart from "shown with no values".
    std::map<Col, int> shown;
    for (Col column : AllColumns) {
        // isHidden tests the widget's own hide flag, not whether an ancestor is on screen, so the
        // counts are right on an overview that was never shown.
        if (Overview.ColumnLayout(column)->isHidden())
            continue;
        int values = 0;
        // Displays are numbered from 1. Four is the most any column shows, as PowerTotal does once
        // a complete block arrives.
        for (int display = 1; display <= 4; ++display)
            values += Overview.Column(column)->Display(display)->isHidden() ? 0 : 1;
        shown[column] = values;
    }
    return shown;
}

// Renders the map in key order for failure output, with a trailing space. For example, {Load:1,
// GensetFreq:1} prints "Load(1) GensetFreq(1) ".
std::string Describe(const std::map<Col, int>& Shown) {
    std::string text;
    for (const auto& [column, values] : Shown)
        text += std::string(NameOf(column)) + "(" + std::to_string(values) + ") ";
    return text;
}

// Wraps raw register words in a controller record so that tests can write a block inline.
TControllerRegisters Record(std::vector<std::uint16_t> Words) {
    return TControllerRegisters::Create(Words);
}

// A status block of Count registers from product code Code with the LED and status words given and
// every other register set to its own index plus 100, so each column shows where it read.
std::vector<std::uint16_t> StatusBlock(TProductCode Code, std::size_t Count, std::uint16_t Leds = 0,
                                       std::uint16_t Status = 0) {
    // Count must be at least 22, because the indices up to 21 are written below without bounds
    // checks.
    std::vector<std::uint16_t> words(Count);
    for (std::size_t i = 0; i < Count; ++i)
        words[i] = static_cast<std::uint16_t>(100 + i);
    // Register 0 carries the product code, and 16 and 17 carry the LED and status words.
    words[0] = Code;
    words[16] = Leds;
    words[17] = Status;
    // Registers 18 to 21 read as zero rather than index plus 100.
    for (std::size_t i = 18; i <= 21; ++i)
        words[i] = 0;
    return words;
}

// Reads the text of one display of a column. Display numbers start at 1.
QString Text(const TfraStatusSystemOverview& Overview, Col Column, int Display) {
    return Overview.Column(Column)->Display(Display)->Text();
}

// Three displays by default, one per phase. Pass 4 for columns that also show a total or an
// average.
std::vector<QString> Texts(const TfraStatusSystemOverview& Overview, Col Column, int Count = 3) {
    std::vector<QString> texts;
    for (int display = 1; display <= Count; ++display)
        texts.push_back(Text(Overview, Column, display));
    return texts;
}

// Builds the expected text list from UTF-8 literals, so captions with accents compare equal to the
// widget texts.
std::vector<QString> Q(std::initializer_list<const char*> Texts) {
    std::vector<QString> result;
    for (const char* text : Texts)
        result.push_back(QString::fromUtf8(text));
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// Init and supervision

struct TLayoutCase {
    // Used as the parameter's name in test names and in failure output.
    const char* Name;
    TProductCode Code;
    // The columns that should be visible right after Init, each with its count of visible values.
    std::map<Col, int> Shown;
    // Whether the test button should be visible. Among the cases only code 10 expects it.
    bool Test;
};

// gtest finds this overload by argument-dependent lookup and prints only the case name instead of
// a byte dump of the struct.
void PrintTo(const TLayoutCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// A parameterised fixture: each TLayoutCase below becomes its own named test.
class OverviewInit : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(OverviewInit, LaysOutTheColumnsOfTheCode) {
    const TLayoutCase& c = GetParam();
    TfraStatusSystemOverview overview;
    // The empty callback means clicks send nothing. Only the column layout of the code is under
    // test here.
    overview.Init(c.Code, {});
    // The map comparison checks both which columns show and how many values each shows.
    EXPECT_EQ(ShownColumns(overview), c.Shown) << Describe(ShownColumns(overview));
    EXPECT_EQ(!overview.fraBtnTest->isHidden(), c.Test);
    // Both voltages show present until the controller says otherwise; the breakers show open.
    EXPECT_EQ(overview.Diagram()->LedGenset->Led_State(), LED_ON);
    EXPECT_EQ(overview.Diagram()->LedMains->Led_State(), LED_ON);
    // Before any update arrives, the generator-breaker lamp is off.
    EXPECT_EQ(overview.Diagram()->LedGCB->Led_State(), LED_OFF);
    // The generator lamp's colour is compared exactly as an ARGB value, so any change of shade
    // fails this test.
    EXPECT_EQ(overview.Diagram()->LedGenset->LedColor(), QColor::fromRgba(0xFF00FF00));
    // Line6 is the generator breaker's line: the LED tests show it turning Right exactly when the
    // breaker lamp says closed.
    EXPECT_FALSE(overview.Diagram()->Line6->IsClosed());
    // Image1 is the turning gear. It stays hidden until an update reports the engine running.
    EXPECT_TRUE(overview.Diagram()->Image1->isHidden());
}

// The full layout: every column but MainsFreq, with three values each except the single generator
// frequency. This matches ColumnsFedBy(None, true), which has eleven columns and no MainsFreq.
const std::map<Col, int> Everything{
    {Col::Load, 3},        {Col::PowerActive, 3},      {Col::PowerReactive, 3},     {Col::PowerApparent, 3},
    {Col::PowerFactor, 3}, {Col::PowerTotal, 3},       {Col::GensetLineNeutral, 3}, {Col::GensetLineLine, 3},
    {Col::GensetFreq, 1},  {Col::MainsLineNeutral, 3}, {Col::MainsLineLine, 3},
};

// Erasing a column that is not in the map is a no-op, so the list of hidden columns may name any
// columns.
std::map<Col, int> EverythingBut(std::initializer_list<Col> Hidden) {
    std::map<Col, int> shown = Everything;
    for (Col column : Hidden)
        shown.erase(column);
    return shown;
}

// Load and the apparent power as one value above every bottom column.
std::map<Col, int> JaxColumns() {
    // The Jax layout drops the per-phase power columns and the totals, but keeps the apparent
    // power.
    std::map<Col, int> shown =
        EverythingBut({Col::PowerActive, Col::PowerReactive, Col::PowerFactor, Col::PowerTotal});
    // The apparent power keeps its column but shows a single value.
    shown[Col::PowerApparent] = 1;
    return shown;
}

// The lambda names each generated test after the case Name. gtest needs these names to be unique
// and made of letters, digits and underscores, which they are.
INSTANTIATE_TEST_SUITE_P(
    Codes, OverviewInit,
    ::testing::Values(
        TLayoutCase{"Mirk5",
                    5,
                    {{Col::Load, 1}, {Col::GensetLineLine, 1}, {Col::GensetFreq, 1}, {Col::MainsLineLine, 3}},
                    false},
        TLayoutCase{"Mirk300_13",
                    13,
                    {{Col::Load, 1}, {Col::GensetLineLine, 1}, {Col::GensetFreq, 1}, {Col::MainsLineLine, 3}},
                    false},
        TLayoutCase{"Jax7", 7, JaxColumns(), false}, TLayoutCase{"Jax1", 1, JaxColumns(), false},
        TLayoutCase{"Orvane2_9", 9, EverythingBut({Col::PowerApparent, Col::PowerTotal}), false},
        TLayoutCase{"Vanta10", 10, Everything, true}, TLayoutCase{"JaxeQuor6", 6, Everything, false},
        TLayoutCase{"Zuvix302", 302, Everything, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Code 7's button captions are checked verbatim, accents included, so a change of the caption text
// or its encoding fails here.
TEST(OverviewInit, JaxShowsOneApparentValueBesideTheLoad) {
    TfraStatusSystemOverview overview;
    overview.Init(7, {});
    EXPECT_EQ(ShownColumns(overview).at(Col::PowerApparent), 1);
    EXPECT_EQ(overview.fraBtnAutomatic->Caption(), QStringLiteral("Automático"));
    EXPECT_EQ(overview.fraBtnTest->Caption(), QStringLiteral("Teste"));
    EXPECT_EQ(overview.fraBtnMotor->Caption(), QStringLiteral("MOTOR"));
    EXPECT_EQ(overview.fraBtnGMG->Caption(), QStringLiteral("GMG"));
    EXPECT_EQ(overview.fraBtnMains->Caption(), QStringLiteral("REDE"));
}

// One code of the supervision test, with the columns whose value count follows the phase count.
struct TSupervisionCase {
    TProductCode Code;
    // An empty list means the supervision type must leave every column as Init laid it out.
    std::vector<Col> Switched; // the columns that follow the supervision
};

// Each code is switched single, three, then single again, so each direction of the switch is
// tested.
TEST(OverviewSupervision, SwitchesTheColumnsOfTheCode) {
    const TSupervisionCase cases[] = {
        {5, {Col::MainsLineLine}},
        {13, {Col::MainsLineLine}},
        {14, {Col::MainsLineLine}},
        {7, {Col::MainsLineLine, Col::GensetLineLine, Col::Load}},
        {11, {Col::MainsLineLine, Col::GensetLineLine, Col::Load}},
        // Code 1 is laid out like 7 and 11 and follows the supervision like them.
        {1, {Col::MainsLineLine, Col::GensetLineLine, Col::Load}},
        {6, {}},
        {9, {}},
        {10, {}},
        {302, {}},
    };
    for (const TSupervisionCase& c : cases) {
        TfraStatusSystemOverview overview;
        overview.Init(c.Code, {});
        const std::map<Col, int> before = ShownColumns(overview);
        for (const auto type :
             {SINGLE_PHASE_SUPERVISION, THREE_PHASE_SUPERVISION, SINGLE_PHASE_SUPERVISION}) {
            overview.Set_Mains_Supervision_Type(type, c.Code);
            // Starting from the layout after Init means a column outside Switched must not change
            // at all.
            std::map<Col, int> expected = before;
            for (Col column : c.Switched)
                expected[column] = type == THREE_PHASE_SUPERVISION ? 3 : 1;
            EXPECT_EQ(ShownColumns(overview), expected) << c.Code << " " << int(type);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Columns that no answer of the controller fills

TEST(OverviewSources, HidesTheColumnsNoAnswerFills) {
    // One case: the controller's code and whether it answers the complete block, checked against
    // the panel it is shown on.
    struct TCase {
        TProductCode Code;
        bool Extended;
        // This code may differ from Code. Code 15, for example, is shown on the 302 panel.
        TProductCode PanelCode; // the code the model's panel lays its diagram out with
        TDiagramColumnSet Shown;
    };
    // These are the columns the 30-register record alone feeds, the same set that
    // ColumnsFedBy(None, false) returns.
    const TDiagramColumnSet smallRecordOnly{Col::Load, Col::GensetLineLine, Col::GensetFreq,
                                            Col::MainsLineLine};
    const TDiagramColumnSet all = ColumnsFedBy(TModelBlockLayout::None, true);
    // Columns that the Jax layout hides stay hidden even when the complete block would feed them,
    // as the case for code 11 with the complete block shows.
    TDiagramColumnSet jax = all;
    for (Col column : {Col::PowerActive, Col::PowerReactive, Col::PowerFactor, Col::PowerTotal})
        jax.erase(column);
    // The Orvane layout lacks the apparent power and the totals.
    TDiagramColumnSet orvane = all;
    orvane.erase(Col::PowerApparent);
    orvane.erase(Col::PowerTotal);
    const TCase cases[] = {
        // Only ever 30 registers: the apparent power and the phase-to-neutral voltages never arrive,
        // nor does anything of code 6's own block, whose layout the program does not read.
        {1, false, 7, smallRecordOnly},
        {7, false, 7, smallRecordOnly},
        {11, false, 7, smallRecordOnly},
        {6, false, 6, smallRecordOnly},
        {5, false, 5, smallRecordOnly},
        // The complete status block fills them.
        {11, true, 7, jax},
        {12, true, 6, all},
        {302, false, 302, all},
        {15, false, 302, all},
        // Their own blocks fill them.
        {12, false, 6, all},
        {10, false, 10, all},
        {9, false, 9, orvane},
    };
    for (const TCase& c : cases) {
        TfraStatusSystemOverview overview;
        // The layout comes from the panel's code, and the sources from the controller's code, so
        // the two can disagree.
        overview.Init(c.PanelCode, {});
        overview.Set_Sources(c.Code, c.Extended);
        // Only which columns show is compared here, not how many values each shows.
        TDiagramColumnSet shown;
        for (const auto& [column, values] : ShownColumns(overview))
            shown.insert(column);
        EXPECT_EQ(shown, c.Shown) << c.Code << " " << c.Extended << ": " << Describe(ShownColumns(overview));
    }
}

TEST(OverviewSources, EachLayoutFeedsItsColumns) {
    using L = TModelBlockLayout;
    // Without a model block and without the complete status block, only four columns are fed.
    EXPECT_EQ(ColumnsFedBy(L::None, false),
              (TDiagramColumnSet{Col::MainsLineLine, Col::GensetLineLine, Col::Load, Col::GensetFreq}));
    EXPECT_EQ(ColumnsFedBy(L::None, true).size(), 11U);
    EXPECT_FALSE(ColumnsFedBy(L::None, true).contains(Col::MainsFreq));
    EXPECT_FALSE(ColumnsFedBy(L::Orvane_2_00, false).contains(Col::PowerApparent));
    EXPECT_FALSE(ColumnsFedBy(L::Orvane_2_00, false).contains(Col::PowerTotal));
    // The Vanta and Jaxe model blocks feed exactly what the complete status block feeds.
    EXPECT_EQ(ColumnsFedBy(L::Q71Vanta, false), ColumnsFedBy(L::None, true));
    EXPECT_EQ(ColumnsFedBy(L::Q71Jaxe, false), ColumnsFedBy(L::None, true));
}

// ---------------------------------------------------------------------------------------------------------
// LED word

struct TLedCase {
    // Used as the parameter's name.
    const char* Name;
    std::uint16_t Leds;
    std::uint16_t Status;
    bool Gear;
    // The gear's period is checked even when the gear is hidden, so the period follows the status
    // word whatever the engine bit says.
    int GearPeriod;
    bool GensetLamp, MainsLamp, GcbClosed, McbClosed;
    bool AutoLamp, ManualLamp, InhibitedLamp;
};

// gtest prints only the case name instead of a byte dump of the struct.
void PrintTo(const TLedCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class OverviewLeds : public ::testing::TestWithParam<TLedCase> {};

TEST_P(OverviewLeds, LightTheLampsAndMoveTheBreakersInEveryUpdate) {
    const TLedCase& c = GetParam();
    // The LED and status words are written into registers 16 and 17 of a 30-register code-10
    // record.
    const TControllerRegisters record = Record(StatusBlock(10, 30, c.Leds, c.Status));
    // An all-zero Vanta block, so only the record's LED and status words can drive the lamps.
    const std::vector<std::uint16_t> vanta(61, 0);
    // Each pass uses a fresh overview, so the generic update and the Vanta update must each light
    // the same lamps from the record alone.
    for (int update = 0; update < 2; ++update) {
        TfraStatusSystemOverview overview;
        overview.Init(10, {});
        if (update == 0)
            overview.Update(record);
        else
            overview.Update_Q71Vanta(TQ71Vanta_Registers::Create(vanta), record);
        const TDiagramBand& band = *overview.Diagram();
        EXPECT_EQ(!band.Image1->isHidden(), c.Gear);
        EXPECT_EQ(band.Image1->TurnPeriodMs(), c.GearPeriod);
        EXPECT_EQ(band.LedGenset->Led_State() == LED_ON, c.GensetLamp);
        EXPECT_EQ(band.LedMains->Led_State() == LED_ON, c.MainsLamp);
        EXPECT_EQ(band.LedGCB->Led_State() == LED_ON, c.GcbClosed);
        // A closed generator breaker draws its line Right, and an open one draws it Diagonal.
        EXPECT_EQ(band.Line6->LineType(), c.GcbClosed ? TDiagramBreaker::Right : TDiagramBreaker::Diagonal);
        EXPECT_EQ(band.LedMCB->Led_State() == LED_ON, c.McbClosed);
        // The mains breaker's line turns Bottom when closed.
        EXPECT_EQ(band.Line3->LineType(), c.McbClosed ? TDiagramBreaker::Bottom : TDiagramBreaker::Diagonal);
        EXPECT_EQ(overview.fraBtnAutomatic->IsLedOn(), c.AutoLamp);
        EXPECT_EQ(overview.fraBtnManual->IsLedOn(), c.ManualLamp);
        EXPECT_EQ(overview.fraBtnInhibited->IsLedOn(), c.InhibitedLamp);
        // The motor button's lamp follows the engine-running bit.
        EXPECT_EQ(overview.fraBtnMotor->IsLedOn(), (c.Leds & (1U << LED_ENGINE_RUNNING)) != 0);
        // The generator button's lamp follows the generator-breaker lamp.
        EXPECT_EQ(overview.fraBtnGMG->IsLedOn(), c.GcbClosed);
    }
}

// Turns an LED bit number into its mask in the LED word.
constexpr std::uint16_t Bit(TLedBit B) {
    return static_cast<std::uint16_t>(1U << B);
}

// RunningSlow sets 0x8000 in the status word and expects a 3000 ms period. SlowBitWithoutEngine
// shows that the period changes even while the gear is hidden.
INSTANTIATE_TEST_SUITE_P(
    Words, OverviewLeds,
    ::testing::Values(TLedCase{"Nothing", 0, 0, false, 1000, false, false, false, false, false, false, false},
                      TLedCase{"GeneratorBreakerClosed", Bit(LED_GCB_CLOSED), 0, false, 1000, false, false,
                               true, false, false, false, false},
                      TLedCase{"MainsBreakerClosed", Bit(LED_MCB_CLOSED) | Bit(LED_MAINS_OK), 0, false, 1000,
                               false, true, false, true, false, false, false},
                      TLedCase{"RunningFast", Bit(LED_ENGINE_RUNNING) | Bit(LED_GENSET_OK) | Bit(LED_AUTO), 0,
                               true, 1000, true, false, false, false, true, false, false},
                      TLedCase{"RunningSlow", Bit(LED_ENGINE_RUNNING), 0x8000, true, 3000, false, false,
                               false, false, false, false, false},
                      TLedCase{"SlowBitWithoutEngine", Bit(LED_MANUAL), 0x8000, false, 3000, false, false,
                               false, false, false, true, false},
                      TLedCase{"Inhibited", Bit(LED_INHIBITED), 0, false, 1000, false, false, false, false,
                               false, false, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The test lamp is driven by the Vanta update alone.
TEST(OverviewTest, OnlyTheVantaUpdateDrivesTheTestLamp) {
    TfraStatusSystemOverview overview;
    overview.Init(10, {});
    const TControllerRegisters testMode = Record(StatusBlock(10, 30, Bit(LED_TEST)));
    overview.Update(testMode);
    // The generic update ignores LED_TEST.
    EXPECT_FALSE(overview.fraBtnTest->IsLedOn());
    overview.Update_Q71Vanta(TQ71Vanta_Registers::Create(std::vector<std::uint16_t>(61, 0)), testMode);
    // The Vanta update, given the same record, lights the test lamp.
    EXPECT_TRUE(overview.fraBtnTest->IsLedOn());
    overview.Update(Record(StatusBlock(10, 30, 0)));
    // Only the Vanta update can put the test lamp out again.
    EXPECT_TRUE(overview.fraBtnTest->IsLedOn()) << "the generic update leaves it as it was";
}

// Manual mode, generator good and the mains breaker closed: only code 9 may close the generator breaker
// onto it, and only through the updates that carry the Orvane rule.
TEST(OverviewButtons, BreakerInterlockByCodeAndUpdate) {
    // Manual mode with the generator good and the mains breaker closed: the state in which the
    // generator breaker's close half may be interlocked.
    const std::uint16_t leds = Bit(LED_MANUAL) | Bit(LED_GENSET_OK) | Bit(LED_MCB_CLOSED);
    struct TCase {
        TProductCode Code;
        // Selects which update is applied: 1 uses the 59-register Orvane block, and 2 uses the
        // 60-register Jaxe block.
        int Update; // 0 status record, 1 Orvane block, 2 Jaxe block
        bool GeneratorMayClose;
    };
    // Code 9 allows the close through the generic update and through its own block. Codes 12, 302
    // and 1 refuse it.
    const TCase cases[] = {{9, 0, true},   {9, 1, true},    {12, 2, false},
                           {12, 0, false}, {302, 0, false}, {1, 0, false}};
    for (const TCase& c : cases) {
        TfraStatusSystemOverview overview;
        overview.Init(c.Code, {});
        const TControllerRegisters record = Record(StatusBlock(c.Code, 30, leds));
        if (c.Update == 0)
            overview.Update(record);
        else if (c.Update == 1)
            overview.Update_Q71_Orvane(TQ71Jaxe_Quor_Registers::Create(std::vector<std::uint16_t>(59, 0)),
                                       record);
        else
            overview.Update_Q71Jaxe(TQ71Jaxe_Registers::Create(std::vector<std::uint16_t>(60, 0)), record);
        // Checks the close half of the generator button, which the interlock governs.
        EXPECT_EQ(overview.fraBtnGMG->ActivateHalf()->IsAllowed(), c.GeneratorMayClose)
            << c.Code << " " << c.Update;
    }
}

TEST(OverviewButtons, EachButtonSendsItsCommandAndDisabledHalvesSendNothing) {
    std::vector<int> sent;
    TfraStatusSystemOverview overview;
    // The callback records each command in click order, so the comparison below also checks the
    // order.
    overview.Init(10, [&sent](TDeviceCommand command) { sent.push_back(command); });
    // The overview is sized and shown so that the halves have real geometry and accept the
    // synthetic clicks.
    overview.resize(700, 600);
    overview.show();
    const std::uint16_t manual =
        Bit(LED_MANUAL) | Bit(LED_GENSET_OK) | Bit(LED_MAINS_OK) | Bit(LED_GCB_CLOSED);
    // Manual mode with the generator breaker closed and both sources good.
    overview.Update(Record(StatusBlock(10, 30, manual)));
    // Generator breaker closed: engine stop, generator open, and mains close (interlocked) are refused.
    for (QWidget* half :
         {static_cast<QWidget*>(overview.fraBtnTest), static_cast<QWidget*>(overview.fraBtnAutomatic),
          static_cast<QWidget*>(overview.fraBtnManual), static_cast<QWidget*>(overview.fraBtnInhibited),
          static_cast<QWidget*>(overview.fraBtnMotor->ActivateHalf()),
          static_cast<QWidget*>(overview.fraBtnMotor->DeactivateHalf()),
          static_cast<QWidget*>(overview.fraBtnGMG->ActivateHalf()),
          static_cast<QWidget*>(overview.fraBtnGMG->DeactivateHalf()),
          static_cast<QWidget*>(overview.fraBtnMains->ActivateHalf()),
          static_cast<QWidget*>(overview.fraBtnMains->DeactivateHalf())})
        ClickCentre(half);
    // Six of the ten clicks send a command. The motor's stop half, the generator's close half and
    // both mains halves send nothing.
    EXPECT_EQ(sent,
              (std::vector<int>{DC_TEST, DC_AUTO, DC_MANUAL, DC_INHIBITED, DC_ENGINE_START, DC_GCB_OFF}));

    sent.clear();
    // Automatic mode: the breaker and motor halves must all refuse.
    overview.Update(Record(StatusBlock(10, 30, Bit(LED_AUTO) | Bit(LED_GENSET_OK) | Bit(LED_MAINS_OK))));
    for (TfraCommandDoubleButton* button : {overview.fraBtnMotor, overview.fraBtnGMG, overview.fraBtnMains}) {
        ClickCentre(button->ActivateHalf());
        ClickCentre(button->DeactivateHalf());
    }
    EXPECT_TRUE(sent.empty()) << "without manual mode the halves send nothing";
}

// ---------------------------------------------------------------------------------------------------------
// Register maps

TEST(OverviewMaps, StatusRecordOfThirtyRegistersLeavesTheRestAsItWas) {
    // The C locale fixes the decimal point as '.', so the expected texts do not depend on the
    // machine's locale.
    TScopedLocale locale(QLocale::c());
    TfraStatusSystemOverview overview;
    overview.Init(7, {});
    // A 30-register record: register 11 holds 111, which shows as 11.1 Hz because the frequency is
    // in tenths.
    overview.Update(Record(StatusBlock(7, 30)));
    EXPECT_EQ(Texts(overview, Col::MainsLineLine), Q({"102 V", "103 V", "104 V"}));
    EXPECT_EQ(Texts(overview, Col::GensetLineLine), Q({"105 V", "106 V", "107 V"}));
    EXPECT_EQ(Texts(overview, Col::Load), Q({"108 A", "109 A", "110 A"}));
    // Register 11 holds 111, shown as 11.1 Hz.
    EXPECT_EQ(Text(overview, Col::GensetFreq, 1), QStringLiteral("11.1 Hz"));
    // Registers 44 to 58 are not in the small block: those columns keep "---".
    EXPECT_EQ(Texts(overview, Col::MainsLineNeutral), Q({"---", "---", "---"}));
    EXPECT_EQ(Texts(overview, Col::GensetLineNeutral), Q({"---", "---", "---"}));
    // "---" is the text of a display that has never been filled.
    EXPECT_EQ(Text(overview, Col::PowerApparent, 1), QStringLiteral("---"));

    // The complete block fills them; the apparent power is shown in kVA, a tenth of the register.
    overview.Update(Record(StatusBlock(7, 60)));
    EXPECT_EQ(Texts(overview, Col::MainsLineNeutral), Q({"144 V", "145 V", "146 V"}));
    EXPECT_EQ(Texts(overview, Col::GensetLineNeutral), Q({"147 V", "148 V", "149 V"}));
    EXPECT_EQ(Text(overview, Col::PowerApparent, 1), QStringLiteral("15.8 kVA"));
    // A later small read leaves them as they were instead of blanking them.
    overview.Update(Record(StatusBlock(7, 30)));
    // The values from the complete block survive the later small read.
    EXPECT_EQ(Text(overview, Col::MainsLineNeutral, 1), QStringLiteral("144 V"));
    EXPECT_EQ(Text(overview, Col::PowerApparent, 1), QStringLiteral("15.8 kVA"));
}

TEST(OverviewMaps, CompleteStatusRecordFillsThePowerColumns) {
    TScopedLocale locale(QLocale::c());
    // A complete 60-register block for code 302. The registers not set below still hold index plus
    // 100.
    std::vector<std::uint16_t> block = StatusBlock(302, 60);
    // Phase U: 3 kW and 0.4 kVAr give 0.5 kVA; a capacitive phase-V power factor.
    block[32] = 30;
    // 40 shows 4.0 kVAr. The expected apparent power of 5.0 kVA matches sqrt(3.0² + 4.0²) from
    // these two phase U values.
    block[36] = 40;
    block[33] = 0xFFF6; // -1.0 kW
    block[41] = 0xFFA3; // -0.93
    // The totals: 285 shows 28.5 kW, 159 shows 15.9 kVAr, 327 shows 32.7 kVA, and 87 is the power
    // factor in hundredths, shown as 0.87.
    block[30] = 285;
    block[56] = 159;
    block[58] = 327;
    block[57] = 87;
    TfraStatusSystemOverview overview;
    overview.Init(302, {});
    overview.Update(Record(block));
    // Phase W's 13.4 kW is register 34's default of 134.
    EXPECT_EQ(Texts(overview, Col::PowerActive), Q({"3.0 kW", "-1.0 kW", "13.4 kW"}));
    EXPECT_EQ(Texts(overview, Col::PowerReactive), Q({"4.0 kVAr", "13.7 kVAr", "13.8 kVAr"}));
    EXPECT_EQ(Text(overview, Col::PowerApparent, 1), QStringLiteral("5.0 kVA"));
    // A power factor ends in two spaces when it is not capacitive. The Orvane test shows the same
    // place filled with "c".
    EXPECT_EQ(Text(overview, Col::PowerFactor, 2), QStringLiteral("-0.93  "));
    EXPECT_EQ(Texts(overview, Col::PowerTotal, 4), Q({"28.5 kW", "15.9 kVAr", "32.7 kVA", "0.87  "}));
    // The totals column is the only one expected to show four values here.
    EXPECT_EQ(ShownColumns(overview).at(Col::PowerTotal), 4);
}

TEST(OverviewMaps, VantaBlock) {
    TScopedLocale locale(QLocale::c());
    // Word i holds 200 + i, so each expected text names the Vanta register it came from.
    std::vector<std::uint16_t> words(61);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<std::uint16_t>(200 + i);
    TfraStatusSystemOverview overview;
    overview.Init(10, {});
    // The record passed alongside carries the LED word. Every value checked below comes from the
    // Vanta block.
    overview.Update_Q71Vanta(TQ71Vanta_Registers::Create(words), Record(StatusBlock(10, 30)));
    // Mains voltages come from words 3 to 5 and 6 to 8, generator voltages from 10 to 12 and 13 to
    // 15, and the frequency from word 16 in tenths (216 shows 21.6 Hz).
    EXPECT_EQ(Texts(overview, Col::MainsLineNeutral), Q({"203 V", "204 V", "205 V"}));
    EXPECT_EQ(Texts(overview, Col::MainsLineLine), Q({"206 V", "207 V", "208 V"}));
    EXPECT_EQ(Texts(overview, Col::GensetLineNeutral), Q({"210 V", "211 V", "212 V"}));
    EXPECT_EQ(Texts(overview, Col::GensetLineLine), Q({"213 V", "214 V", "215 V"}));
    EXPECT_EQ(Text(overview, Col::GensetFreq, 1), QStringLiteral("21.6 Hz"));
    EXPECT_EQ(Texts(overview, Col::Load), Q({"217 A", "218 A", "219 A"}));
    // Powers are in tenths (220 shows 22.0 kW), and power factors are in hundredths (229 shows
    // 2.29).
    EXPECT_EQ(Texts(overview, Col::PowerActive), Q({"22.0 kW", "22.1 kW", "22.2 kW"}));
    EXPECT_EQ(Texts(overview, Col::PowerReactive), Q({"22.3 kVAr", "22.4 kVAr", "22.5 kVAr"}));
    EXPECT_EQ(Texts(overview, Col::PowerApparent), Q({"22.6 kVA", "22.7 kVA", "22.8 kVA"}));
    EXPECT_EQ(Texts(overview, Col::PowerFactor), Q({"2.29  ", "2.30  ", "2.31  "}));
    EXPECT_EQ(Texts(overview, Col::PowerTotal, 4), Q({"23.2 kW", "23.3 kVAr", "23.4 kVA", "2.35  "}));
}

TEST(OverviewMaps, JaxeBlock) {
    TScopedLocale locale(QLocale::c());
    // Word i holds 300 + i, except for the three words set below.
    std::vector<std::uint16_t> words(60);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<std::uint16_t>(300 + i);
    // Word 19 is phase U's active power, read as signed.
    words[19] = 0xFF9C; // -10.0 kW, signed
    // The phase apparent powers are in hundredths. 1234 shows as 12.3 kVA, and words 30 and 31
    // (330, 331) both show as 3.3 kVA.
    words[29] = 1234;   // apparent power in hundredths
    words[34] = 0xFFA3; // -0.93
    TfraStatusSystemOverview overview;
    overview.Init(6, {});
    // The Jaxe block holds no frequency, so it comes from register 11 of the status record (111,
    // shown as 11.1 Hz).
    overview.Update(Record(StatusBlock(12, 30))); // the frequency comes from the status record
    overview.Update_Q71Jaxe(TQ71Jaxe_Registers::Create(words), Record(StatusBlock(12, 30)));
    EXPECT_EQ(Texts(overview, Col::MainsLineNeutral), Q({"300 V", "301 V", "302 V"}));
    EXPECT_EQ(Texts(overview, Col::GensetLineNeutral), Q({"303 V", "304 V", "305 V"}));
    EXPECT_EQ(Texts(overview, Col::MainsLineLine), Q({"306 V", "307 V", "308 V"}));
    EXPECT_EQ(Texts(overview, Col::GensetLineLine), Q({"309 V", "310 V", "311 V"}));
    EXPECT_EQ(Texts(overview, Col::Load), Q({"315 A", "316 A", "317 A"}));
    // Words 20 and 21 give 32.0 and 32.1 kW.
    EXPECT_EQ(Texts(overview, Col::PowerActive), Q({"-10.0 kW", "32.0 kW", "32.1 kW"}));
    EXPECT_EQ(Texts(overview, Col::PowerReactive), Q({"32.4 kVAr", "32.5 kVAr", "32.6 kVAr"}));
    EXPECT_EQ(Texts(overview, Col::PowerApparent), Q({"12.3 kVA", "3.3 kVA", "3.3 kVA"}));
    EXPECT_EQ(Text(overview, Col::PowerFactor, 1), QStringLiteral("-0.93  "));
    // The total active power is word 22 (322, shown as 32.2 kW), and the total reactive power is
    // word 27.
    EXPECT_EQ(Texts(overview, Col::PowerTotal, 4), Q({"32.2 kW", "32.7 kVAr", "33.2 kVA", "3.37  "}));
    EXPECT_EQ(Text(overview, Col::GensetFreq, 1), QStringLiteral("11.1 Hz"));
}

TEST(OverviewMaps, OrvaneBlockSignsThePowerFactorByTheReactivePower) {
    TScopedLocale locale(QLocale::c());
    // Words 0 to 14 hold 400 + i for the voltages and currents. Every other word is zero unless
    // set below.
    std::vector<std::uint16_t> words(59, 0);
    for (int i = 0; i <= 14; ++i)
        words[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(400 + i);
    words[34] = 96;
    words[35] = 93;
    // Phase W's active power, read as signed.
    words[36] = 0xFFF6; // -1.0 kW
    // A negative reactive power on phase U makes that phase's power factor capacitive.
    words[39] = 0xFFFB; // -0.5 kVAr: capacitive phase U
    words[40] = 52;
    // Zero reactive power on phase W also counts as capacitive.
    words[41] = 0;
    words[42] = 93;
    words[43] = 88;
    words[44] = 87;
    words[45] = 86;
    words[48] = 285;
    // The positive total reactive power (10.1 kVAr) leaves the average power factor, word 45,
    // unmarked.
    words[49] = 101;
    TfraStatusSystemOverview overview;
    overview.Init(9, {});
    // The Orvane block fills the phases and totals. The 30-register record passed with it is for
    // code 9.
    overview.Update_Q71_Orvane(TQ71Jaxe_Quor_Registers::Create(words), Record(StatusBlock(9, 30)));
    EXPECT_EQ(Texts(overview, Col::MainsLineNeutral), Q({"400 V", "401 V", "402 V"}));
    EXPECT_EQ(Texts(overview, Col::Load), Q({"412 A", "413 A", "414 A"}));
    EXPECT_EQ(Texts(overview, Col::PowerActive, 4), Q({"9.6 kW", "9.3 kW", "-1.0 kW", "28.5 kW"}));
    // The fourth display of the reactive power column is the total, word 49: 101 shows 10.1 kVAr.
    EXPECT_EQ(Texts(overview, Col::PowerReactive, 4), Q({"-0.5 kVAr", "5.2 kVAr", "0.0 kVAr", "10.1 kVAr"}));
    // A reactive power of zero or below makes the phase's power factor capacitive.
    EXPECT_EQ(Texts(overview, Col::PowerFactor, 4), Q({"0.93 c", "0.88  ", "0.87 c", "0.86  "}));
    // The averaged power factor's display explains itself through its tooltip, checked verbatim.
    EXPECT_EQ(overview.Column(Col::PowerFactor)->Display(4)->toolTip(),
              QStringLiteral("Fator de potência médio"));
}

// A set in reverse power: phases of -5.0 kVAr make negative totals, read signed like the phases and
// never as about 6500.
TEST(OverviewMaps, TotalsOfTheModelBlocksAreSignedLikeTheirPhases) {
    // The fixed locale keeps '.' as the decimal point.
    TScopedLocale locale(QLocale::c());
    struct Case {
        TProductCode code;
        std::size_t length;
        // The (index, word) pairs written into an otherwise zero block.
        std::vector<std::pair<std::size_t, std::uint16_t>> words;
        Col column;
        int display;
        QString text;
    };
    // For the Jaxe block, words 24 to 26 hold the phase reactive powers, 22 the total kW, 27 the
    // total kVAr and 37 the total power factor.
    const std::vector<std::pair<std::size_t, std::uint16_t>> jaxe{{24, 0xFFCE}, {25, 0xFFCE}, {26, 0xFFCE},
                                                                  {22, 0xFF9C}, {27, 0xFF6A}, {37, 0xFFA3}};
    // For the Orvane block, words 39 to 41 hold the phase reactive powers, 48 the total kW, 49 the
    // total kVAr and 45 the average power factor.
    const std::vector<std::pair<std::size_t, std::uint16_t>> orvane{{39, 0xFFCE}, {40, 0xFFCE}, {41, 0xFFCE},
                                                                    {48, 0xFF9C}, {49, 0xFF6A}, {45, 0xFFA3}};
    // Orvane shows its negative average power factor without the minus, as "0.93 c", because the
    // total reactive power is negative. Jaxe keeps the sign, as "-0.93".
    const Case cases[] = {
        {12, 60, jaxe, Col::PowerReactive, 1, QStringLiteral("-5.0 kVAr")},
        {12, 60, jaxe, Col::PowerTotal, 1, QStringLiteral("-10.0 kW")},
        {12, 60, jaxe, Col::PowerTotal, 2, QStringLiteral("-15.0 kVAr")},
        {12, 60, jaxe, Col::PowerTotal, 4, QStringLiteral("-0.93  ")},
        {9, 59, orvane, Col::PowerReactive, 1, QStringLiteral("-5.0 kVAr")},
        {9, 59, orvane, Col::PowerActive, 4, QStringLiteral("-10.0 kW")},
        {9, 59, orvane, Col::PowerReactive, 4, QStringLiteral("-15.0 kVAr")},
        {9, 59, orvane, Col::PowerFactor, 4, QStringLiteral("0.93 c")},
    };
    for (const Case& c : cases) {
        std::vector<std::uint16_t> block(c.length, 0);
        for (const auto& [index, word] : c.words)
            block[index] = word;
        TfraStatusSystemOverview overview;
        overview.Init(c.code, {});
        // Code 9 goes through the Orvane update and code 12 through the Jaxe update, each with a
        // status record of its own code.
        if (c.code == 9)
            overview.Update_Q71_Orvane(TQ71Jaxe_Quor_Registers::Create(block), Record(StatusBlock(9, 30)));
        else
            overview.Update_Q71Jaxe(TQ71Jaxe_Registers::Create(block), Record(StatusBlock(12, 30)));
        EXPECT_EQ(Text(overview, c.column, c.display), c.text)
            << c.code << " " << NameOf(c.column) << " " << c.display;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Geometry and the gear

TEST(OverviewGeometry, ScalesTheDrawingToFitAndCentresIt) {
    // At 630 by 236 the drawing fits at scale 1, so that is its natural size.
    const TDiagramGeometry natural = DiagramGeometry({630, 236});
    EXPECT_DOUBLE_EQ(natural.Scale, 1.0);
    EXPECT_EQ(natural.Drawing, QRectF(0, 0, 630, 236));
    // The smaller ratio wins: min(1000/630, 118/236) is 0.5. The drawing is 315 by 118, centred at
    // x = (1000 − 315) / 2 = 342.5.
    const TDiagramGeometry wide = DiagramGeometry({1000, 118});
    EXPECT_DOUBLE_EQ(wide.Scale, 0.5);
    EXPECT_EQ(wide.Drawing, QRectF(342.5, 0, 315, 118));
    // The third size, 500 by 400, is limited by its width, which checks the other direction of the
    // fit.
    for (const QSizeF band : {QSizeF(630, 236), QSizeF(1000, 118), QSizeF(500, 400)}) {
        const TDiagramGeometry g = DiagramGeometry(band);
        // Left to right: generator, its breaker, the load's junction, the mains breaker, the mains.
        EXPECT_LT(g.Generator.right(), g.GensetBreaker.left());
        EXPECT_LT(g.GensetBreaker.right(), g.Junction.x());
        EXPECT_LT(g.Junction.x(), g.MainsBreaker.left());
        EXPECT_LT(g.MainsBreaker.right(), g.Mains.left());
        EXPECT_LT(g.Load.bottom(), g.BusY);
        EXPECT_TRUE(g.Generator.intersects(g.Gear)) << "the gear sits on the generator";
        EXPECT_TRUE(QRectF(QPointF(), band).contains(g.Drawing));
        // The generator breaker is centred on the bus line at every scale.
        EXPECT_DOUBLE_EQ(g.GensetBreaker.center().y(), g.BusY);
    }
}

TEST(TurningPicture, AngleFollowsTheClockAndThePeriod) {
    // The cases fit: angle = start angle + 360 × (now − start) / period, wrapped into [0, 360).
    // For example, 250 ms into a 1000 ms period gives 90.
    EXPECT_DOUBLE_EQ(TurningAngle(0, 0, 250, 1000), 90.0);
    // 1250 ms gives 450 degrees, which wraps to 90.
    EXPECT_DOUBLE_EQ(TurningAngle(0, 0, 1250, 1000), 90.0);
    // From 300 degrees, 500 ms of a 3000 ms period adds 60, which gives 360 and wraps to 0.
    EXPECT_DOUBLE_EQ(TurningAngle(300, 1000, 1500, 3000), 0.0);
    EXPECT_DOUBLE_EQ(TurningAngle(45, 100, 50, 1000), 45.0) << "a clock before the start does not turn back";
}

// Each frame turns the gear by less than half the 72 degrees between two of its five teeth, so it never
// seems to turn backwards, and by as much as that allows, so it wakes the machine no more than needed.
TEST(TurningPicture, FramesStepUnderHalfAToothAndNoMoreOften) {
    for (const int period : {1000, 3000}) {
        // At a 1000 ms period, steps between 28 and 36 degrees mean an interval of roughly 78 to
        // 100 ms.
        const int interval = TurningFrameIntervalMs(period);
        EXPECT_LT(360.0 * interval / period, 36.0) << period;
        EXPECT_GT(360.0 * interval / period, 28.0) << period;
    }
    // The interval has a floor of 40 ms and a ceiling of 250 ms. At a 100 ms period, the floor
    // gives 144 degrees a frame, so the half-tooth rule yields to it.
    EXPECT_EQ(TurningFrameIntervalMs(100), 40);
    EXPECT_EQ(TurningFrameIntervalMs(60000), 250);
}

TEST(TurningPicture, ANewPeriodGoesOnFromTheAngleReachedAndTheSamePeriodChangesNothing) {
    std::int64_t now = 0;
    TfraTurningPicture gear;
    // A fake clock makes each angle depend only on the value of now.
    gear.SetClock([&now] { return now; });
    gear.show();
    ASSERT_TRUE(gear.IsTurning());
    // A quarter of the default 1000 ms period gives 90 degrees.
    now = 250;
    EXPECT_DOUBLE_EQ(gear.Angle(), 90.0);
    // Setting the period the gear already has must not restart it: at 500 ms it reads 180 as if
    // nothing had happened.
    gear.SetTurnPeriodMs(1000); // every answer repeats the period it has
    now = 500;
    EXPECT_DOUBLE_EQ(gear.Angle(), 180.0);
    // The new period goes on from 180 degrees. 750 ms later, 750/3000 of a turn adds 90, giving
    // 270 at 1250 ms.
    gear.SetTurnPeriodMs(3000);
    EXPECT_DOUBLE_EQ(gear.Angle(), 180.0) << "no jump when the period changes";
    EXPECT_EQ(gear.FrameIntervalMs(), TurningFrameIntervalMs(3000));
    now = 1250;
    EXPECT_DOUBLE_EQ(gear.Angle(), 270.0);
    gear.hide();
    EXPECT_FALSE(gear.IsTurning());
    // While hidden, the gear keeps 270 degrees however far the clock moves.
    now = 5000;
    EXPECT_DOUBLE_EQ(gear.Angle(), 270.0) << "a hidden gear stands still";
    gear.show();
    // Shown again at 5000 ms, the gear resumes from 270, and 750 ms of 3000 adds 90, giving 0.
    now = 5750;
    EXPECT_DOUBLE_EQ(gear.Angle(), 0.0);
}

// Alone, the gear wakes the program at its own frame interval; while another animation runs on the
// program's animation clock, it draws on that clock's steps, so its frames share their repaints. (The clock
// stays installed for the rest of this test's process, which CTest gives it alone.)
TEST(TurningPicture, TurnsOnItsOwnTimerUnlessOtherAnimationsRun) {
    // Installs the shared animation clock, which then stays installed for the rest of the process.
    UseAnimationClock();
    TAnimationClock* clock = TAnimationClock::Installed();
    ASSERT_NE(clock, nullptr);
    TfraTurningPicture gear;
    gear.resize(34, 34);
    gear.show();
    ASSERT_TRUE(gear.IsTurning());
    EXPECT_TRUE(gear.PacesItself());
    // The gear alone does not start the shared clock: it runs its own timer.
    EXPECT_FALSE(clock->isRunning());

    QVariantAnimation other;
    other.setStartValue(0.0);
    other.setEndValue(1.0);
    other.setDuration(1000);
    // A loop count of -1 repeats forever, so the clock stays busy until stop().
    other.setLoopCount(-1);
    other.start();
    // qWaitFor spins the event loop until the clock starts or its default timeout ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock->isRunning(); }));
    EXPECT_FALSE(gear.PacesItself());
    EXPECT_TRUE(gear.IsTurning());

    other.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clock->isRunning(); }));
    EXPECT_TRUE(gear.PacesItself());
    gear.hide();
    // A hidden gear neither paces itself nor turns.
    EXPECT_FALSE(gear.PacesItself());
    EXPECT_FALSE(gear.IsTurning());
}

// A gear that keeps the angle it shows at each repaint.
class TShownAngles final : public TfraTurningPicture {
public:
    // The angles recorded at each repaint, in order.
    std::vector<double> Shown;

protected:
    void paintEvent(QPaintEvent* Event) override {
        // The angle is recorded before the base class paints, so each entry is the angle of the
        // frame about to be drawn.
        Shown.push_back(Angle());
        TfraTurningPicture::paintEvent(Event);
    }
};

// Alone, the gear turns by less than half the 72 degrees between two teeth from one frame it draws to the
// next, at the period it starts with and at one it is given. Its clock counts the steps of a 1 ms timer
// of the same event loop: a busy machine runs that loop late, but each late pass steps that timer once
// at most, so the clock never runs ahead of the gear's own timer, and a late frame turns no further.
TEST(TurningPicture, AloneItTurnsUnderHalfAToothFromOneFrameToTheNext) {
    for (const int period : {1000, 3000}) {
        // Advanced by one for each step of the 1 ms timer below, not by wall time.
        std::int64_t now = 0;
        TShownAngles gear;
        gear.SetClock([&now] { return now; });
        gear.SetTurnPeriodMs(period); // 1000 ms: the period a gear starts with
        gear.resize(34, 34);
        QTimer steps;
        steps.setTimerType(Qt::PreciseTimer);
        steps.setInterval(1);
        QObject::connect(&steps, &QTimer::timeout, [&now] { ++now; });
        // A loop that waits for its events, not one that sleeps between passes as QTest::qWaitFor does.
        QEventLoop loop;
        // Six frames give five steps to check.
        constexpr std::size_t Frames = 6;
        // Checked on each step of the timer, so the loop ends soon after the sixth repaint.
        QObject::connect(&steps, &QTimer::timeout, &loop, [&] {
            if (gear.Shown.size() >= Frames)
                loop.quit();
        });
        steps.start();
        gear.show();
        ASSERT_TRUE(gear.PacesItself());
        // Ends the loop after 60 s if the gear never draws six frames. The assertion below then
        // fails.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit); // a gear that never draws ends the wait
        loop.exec();
        ASSERT_GE(gear.Shown.size(), Frames) << period;
        double turned = 0;
        for (std::size_t i = 1; i < gear.Shown.size(); ++i) {
            // Adding 360 before fmod keeps the step non-negative across a wrap: from 350 to 10
            // degrees gives 20.
            const double step = std::fmod(gear.Shown[i] - gear.Shown[i - 1] + 360.0, 360.0);
            EXPECT_LT(step, 36.0) << period << " ms, frame " << i;
            turned += step;
        }
        // A gear that never moved would pass the step check, so some turning is required.
        EXPECT_GT(turned, 0.0) << period;
    }
}

TEST(TurningPicture, AFrameIsTheAngleToTheNearestDegreeWithinOneTurnOfTheSymmetry) {
    struct TCase {
        double Angle;
        int Folds;
        int Frame;
    };
    // With five folds, angles are taken modulo 72 and rounded: 100.2 gives 28.2, which rounds to
    // 28. 71.6 and 143.5 (71.5 within a fold) round up to 72, which is frame 0. With zero folds,
    // the angle is only rounded.
    for (const TCase& c :
         {TCase{0, 1, 0}, TCase{0.4, 1, 0}, TCase{0.6, 1, 1}, TCase{359.6, 1, 0}, TCase{-1, 1, 359},
          TCase{71.6, 5, 0}, TCase{100.2, 5, 28}, TCase{143.5, 5, 0}, TCase{10, 0, 10}})
        EXPECT_EQ(TurningFrameIndex(c.Angle, c.Folds), c.Frame) << c.Angle << " / " << c.Folds;
}

// Each frame is drawn once and kept: what it shows must be the picture turned as drawing it would turn
// it, at the widget's present size and with its present picture, not a kept frame of another.
TEST(TurningPicture, AFrameShowsThePictureTurnedAtItsPresentSize) {
    // Registers the embedded pictures so the SVG sources can be read.
    InitTelvaroResources();
    const TPicture gearPicture = TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::DiagramGear));
    const TPicture alert = TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::Alert));
    std::int64_t now = 0;
    TfraTurningPicture gear;
    gear.SetClock([&now] { return now; });
    // The backdrop's fill must match the reference image's fill, or every pixel would differ.
    gear.SetBackdrop([&gear](QPainter& Painter) { Painter.fillRect(gear.rect(), QColor(40, 60, 80)); });
    gear.SetPicture(gearPicture);
    // Draws the reference frame directly: the picture fitted into the widget, turned about the
    // centre of its box, on the same backdrop.
    const auto turned = [&gear](const TPicture& Picture, double Angle) {
        QImage image(gear.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(40, 60, 80));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF box = Picture.Placement(QRectF(gear.rect()), TImageWrapMode::Fit);
        painter.translate(box.center());
        painter.rotate(Angle);
        painter.translate(-box.center());
        Picture.Draw(painter, box, TImageWrapMode::Fit);
        return image;
    };
    gear.resize(34, 34);
    gear.show();
    now = 250; // a quarter of a turn a second
    // A tolerance of 1 allows the one-step rounding of a kept and copied frame.
    EXPECT_LE(LargestDifference(gear.grab().toImage(), turned(gearPicture, 90)), 1);
    // After a resize, a kept 34 by 34 frame would no longer match, so frames must be drawn at the
    // present size.
    gear.resize(48, 40);
    EXPECT_LE(LargestDifference(gear.grab().toImage(), turned(gearPicture, 90)), 1);
    // 375 ms at a quarter turn per 250 ms gives 135 degrees.
    now = 375;
    EXPECT_LE(LargestDifference(gear.grab().toImage(), turned(gearPicture, 135)), 1);
    // After the picture changes, the kept frames of the gear picture must not be reused.
    gear.SetPicture(alert);
    EXPECT_LE(LargestDifference(gear.grab().toImage(), turned(alert, 135)), 1);
}

// The gear paints the band's background and the generator's rim under it itself, so each of its frames
// repaints the gear alone.
TEST(OverviewGear, PaintsWhatLiesUnderIt) {
    TfraStatusSystemOverview overview;
    overview.Init(302, {});
    overview.resize(700, 600);
    overview.show();
    // The engine-running bit makes the gear visible and turning.
    overview.Update(Record(StatusBlock(302, 30, Bit(LED_ENGINE_RUNNING))));
    // Lets the layout and the show take effect before the gear is grabbed.
    QApplication::processEvents();
    TfraTurningPicture* gear = overview.Diagram()->Image1;
    ASSERT_TRUE(gear->isVisible());
    // With this attribute Qt does not clear the area behind the widget, so the gear must paint its
    // own background.
    EXPECT_TRUE(gear->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage image = gear->grab().toImage();
    // The corner pixel is compared exactly with the band's background colour.
    EXPECT_EQ(image.pixel(0, 0), 0xFF2B2B2BU) << "the band's background in the corner";
    int rim = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            rim += qRed(image.pixel(x, y)) > 240 && qBlue(image.pixel(x, y)) > 240 ? 1 : 0;
    EXPECT_GT(rim, 0) << "the generator's white rim under the gear";
}

TEST(OverviewGear, TheSameEngineStateNeverRestartsTheGear) {
    std::int64_t now = 0;
    TfraStatusSystemOverview overview;
    overview.Init(302, {});
    overview.resize(700, 600);
    overview.show();
    TfraTurningPicture* gear = overview.Diagram()->Image1;
    // The fake clock is set before the gear starts, so the start time is 0.
    gear->SetClock([&now] { return now; });
    const TControllerRegisters running = Record(StatusBlock(302, 30, Bit(LED_ENGINE_RUNNING)));
    overview.Update(running);
    ASSERT_TRUE(gear->IsTurning());
    now = 400;
    // With the clock frozen at 400, any restart caused by the repeated updates would show in the
    // angle.
    const double angle = gear->Angle();
    overview.Update(running);
    overview.Update(running);
    EXPECT_DOUBLE_EQ(gear->Angle(), angle);
    // Setting 0x8000 in the status word slows the gear to 3000 ms, which goes on from the angle
    // reached.
    overview.Update(Record(StatusBlock(302, 30, Bit(LED_ENGINE_RUNNING), 0x8000)));
    EXPECT_EQ(gear->TurnPeriodMs(), 3000);
    EXPECT_DOUBLE_EQ(gear->Angle(), angle);
    // An LED word without the engine bit stops the gear.
    overview.Update(Record(StatusBlock(302, 30, 0)));
    EXPECT_FALSE(gear->IsTurning());
}

} // namespace
