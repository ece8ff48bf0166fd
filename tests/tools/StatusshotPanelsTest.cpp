// Every simulator fixture replayed into the screen the program shows for it: the panel of its model
// with the columns, texts, lamps and list its answers give, or the gauge screen.
#include "Command.Button.h"
#include "Ctlsim.Fixture.h"
#include "Frame.Genset.Led.h"
#include "Status.FaultList.h"
#include "Status.Measure.Display.h"
#include "Status.Measure.ThreeValues.h"
#include "Status.Panel.Q71.Base.h"
#include "Status.Panel.SystemOverview.h"
#include "Status.Screen.h"
#include "Status.TurningPicture.h"
#include "Statusshot.Replay.h"

#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Col = TDiagramColumn;

// One visible column and the texts its visible displays read.
struct TShown {
    Col Column;
    std::vector<const char*> Texts; // the values it shows, display 1 first
};

// One fixture file and the screen it must produce. Gear is whether the diagram's Image1 is
// visible; GcbClosed is Line6 closed and the GCB lamp on; McbClosed is Line3 closed. Test is
// whether the test button is visible, and Clear and Silence are whether command buttons 1 and 2
// are visible. For the gauge screen only Fixture is read.
struct TFixtureCase {
    const char* Fixture;
    const char* Panel;           // objectName of the panel class, or empty for the gauge screen
    std::vector<TShown> Columns; // every column shown, with its texts
    bool Gear;
    bool GcbClosed;
    bool McbClosed;
    bool Test;
    std::vector<const char*> List; // the lines of the fault and warning list, or nothing when it is hidden
    bool Clear;
    bool Silence;
};

// Lets gtest name a failing case by its fixture file instead of printing the struct's raw bytes.
void PrintTo(const TFixtureCase& Case, std::ostream* Out) {
    *Out << Case.Fixture;
}

// Sets the default locale to C for each case and restores the previous one afterwards. This way
// any locale-dependent number formatting matches the expected texts, which use a dot as the
// decimal point.
class FixtureScreens : public ::testing::TestWithParam<TFixtureCase> {
protected:
    void SetUp() override {
        // A default-constructed QLocale copies the current default, which TearDown later puts
        // back.
        FPrevious = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(FPrevious); }

private:
    QLocale FPrevious;
};

TEST_P(FixtureScreens, ShowWhatTheirAnswersGive) {
    const TFixtureCase& c = GetParam();
    std::string error;
    // The fixture folder comes from a compile-time macro.
    auto image = ctlsim::LoadFixture(std::string(TELVARO_CTLSIM_FIXTURES) + "/" + c.Fixture, error);
    ASSERT_TRUE(image) << error;
    QWidget page;
    // No script is given, so no timed step changes the image during the replay.
    statusshot::TReplay replay(std::move(*image), std::nullopt);
    // Builds the real status screen from the version and registers the replay has read, inside the
    // page passed as parent.
    const auto factory = [](const TController_Version& Version, const TControllerRegisters& Registers,
                            QWidget* Parent) { return CreateStatusScreen(Version, Registers, Parent, {}); };
    // The replay runs for 3000 ms on its own clock; when it fails, Error says why.
    ASSERT_TRUE(replay.Run(3000, factory, &page)) << replay.Error().toStdString();
    // StatusPanelOf gives the Q71 panel inside the screen, or null for a screen without one, as
    // the gauge branch expects.
    TfraStatusPanelQ71Base* panel = StatusPanelOf(replay.Screen());
    // An empty panel name means the model gets the gauge screen, so there is no Q71 panel and
    // nothing else in the case is checked.
    if (std::string(c.Panel).empty()) {
        EXPECT_EQ(panel, nullptr);
        EXPECT_NE(GaugeScreenOf(replay.Screen()), nullptr);
        return;
    }
    ASSERT_NE(panel, nullptr);
    // The object name is the panel's class name, so this checks which panel the model got.
    EXPECT_EQ(panel->objectName(), QString::fromLatin1(c.Panel));
    const TfraStatusSystemOverview& overview = *panel->fraStatusSystemOverview1;

    // Collects the text of each visible display in each visible column. A hidden column gets no
    // entry at all, so the map's size is the number of columns shown.
    std::map<Col, std::vector<QString>> shown;
    for (std::size_t i = 0; i < DiagramColumnCount; ++i) {
        const auto column = static_cast<Col>(i);
        if (overview.ColumnLayout(column)->isHidden())
            continue;
        // Each column has displays numbered 1 to 4, and hidden ones are skipped.
        for (int display = 1; display <= 4; ++display)
            if (!overview.Column(column)->Display(display)->isHidden())
                shown[column].push_back(overview.Column(column)->Display(display)->Text());
    }
    std::map<Col, std::vector<QString>> expected;
    for (const TShown& column : c.Columns)
        for (const char* text : column.Texts)
            expected[column.Column].push_back(QString::fromUtf8(text));
    // Equal sizes catch a column that is shown but not listed in the case. The loop below catches
    // a listed column that is hidden or reads differently.
    EXPECT_EQ(shown.size(), expected.size());
    for (const auto& [column, texts] : expected) {
        ASSERT_TRUE(shown.contains(column)) << "column " << int(column) << " is hidden";
        // The message adds the first text actually shown, to tell which reading differs.
        EXPECT_EQ(shown.at(column), texts)
            << "column " << int(column) << ": " << shown.at(column).front().toStdString();
    }

    // The diagram band holds the gear picture, the two breaker lines and the GCB lamp; GcbClosed
    // must hold for the line and the lamp alike.
    const TDiagramBand& band = *overview.Diagram();
    EXPECT_EQ(!band.Image1->isHidden(), c.Gear);
    EXPECT_EQ(band.Line6->IsClosed(), c.GcbClosed);
    EXPECT_EQ(band.LedGCB->Led_State() == LED_ON, c.GcbClosed);
    EXPECT_EQ(band.Line3->IsClosed(), c.McbClosed);
    EXPECT_EQ(!overview.fraBtnTest->isHidden(), c.Test);

    // The list must be visible exactly when the case expects lines. Its items are compared only in
    // that case, so what a hidden list holds does not matter.
    EXPECT_EQ(!panel->lstbx_faults_warnings->isHidden(), !c.List.empty());
    std::vector<QString> lines;
    for (const TProblemItem& item : panel->lstbx_faults_warnings->Items())
        lines.push_back(item.Text);
    std::vector<QString> expectedLines;
    for (const char* line : c.List)
        expectedLines.push_back(QString::fromUtf8(line));
    if (!c.List.empty()) {
        EXPECT_EQ(lines, expectedLines);
    }
    // Command button 1 is the one the case calls Clear, and button 2 is Silence.
    EXPECT_EQ(!panel->fraCommandButton1->isHidden(), c.Clear);
    EXPECT_EQ(!panel->fraCommandButton2->isHidden(), c.Silence);
}

// The list line that most cases expect, eight of the thirteen.
const char* const Maintenance = "Manutenção preventiva vencida";

// Where a power column shows four displays, the fourth agrees with the three phases added up. For
// example, orvane200_2 gives 9.6 + 9.3 + 9.6 = 28.5 kW and 5.4 + 5.2 - 0.5 = 10.1 kVAr. PowerTotal
// reads kW, kVAr, kVA and the power factor in turn. Power factors end in two characters: two
// spaces, or " c" for the capacitive phase. The last three cases name no panel, so their other
// fields are not read.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixtureScreens,
    ::testing::Values(
        // Code 1, three-phase mains supervision, 30 registers: only what the small block holds.
        TFixtureCase{"q71jax.txt",
                     "fraStatusPanelQ71Jax",
                     {{Col::Load, {"52 A", "48 A", "50 A"}},
                      {Col::GensetLineLine, {"380 V", "382 V", "379 V"}},
                      {Col::GensetFreq, {"60.0 Hz"}},
                      {Col::MainsLineLine, {"381 V", "379 V", "380 V"}}},
                     true,
                     true,
                     false,
                     false,
                     {Maintenance},
                     false,
                     false},
        TFixtureCase{"q71jax_11.txt",
                     "fraStatusPanelQ71Jax",
                     {{Col::Load, {"52 A", "48 A", "50 A"}},
                      {Col::GensetLineLine, {"380 V", "382 V", "379 V"}},
                      {Col::GensetFreq, {"60.0 Hz"}},
                      {Col::MainsLineLine, {"381 V", "379 V", "380 V"}}},
                     true,
                     true,
                     false,
                     false,
                     {Maintenance},
                     false,
                     false},
        TFixtureCase{"q71mirk_params.txt",
                     "fraStatusPanelQ71Mirk",
                     {{Col::Load, {"52 A"}},
                      {Col::GensetLineLine, {"380 V"}},
                      {Col::GensetFreq, {"60.0 Hz"}},
                      {Col::MainsLineLine, {"381 V", "379 V", "380 V"}}},
                     true,
                     true,
                     false,
                     false,
                     {Maintenance},
                     false,
                     false},
        TFixtureCase{"q71mirk300_ext.txt",
                     "fraStatusPanelQ71Mirk_300",
                     {{Col::Load, {"52 A"}},
                      {Col::GensetLineLine, {"380 V"}},
                      {Col::GensetFreq, {"60.0 Hz"}},
                      {Col::MainsLineLine, {"381 V", "379 V", "380 V"}}},
                     true,
                     true,
                     false,
                     false,
                     {Maintenance},
                     false,
                     false},
        TFixtureCase{"q71mirk300_vanta.txt",
                     "fraStatusPanelQ71Mirk_300",
                     {{Col::Load, {"52 A"}},
                      {Col::GensetLineLine, {"380 V"}},
                      {Col::GensetFreq, {"60.0 Hz"}},
                      {Col::MainsLineLine, {"381 V", "379 V", "380 V"}}},
                     true,
                     true,
                     false,
                     false,
                     {Maintenance},
                     false,
                     false},
        TFixtureCase{"q71jaxe_quor.txt",
                     "fraStatusPanelQ71JaxeQuor",
                     {{Col::Load, {"52 A", "48 A", "50 A"}},
                      {Col::GensetLineLine, {"380 V", "382 V", "379 V"}},
                      {Col::GensetFreq, {"60.0 Hz"}},
                      {Col::MainsLineLine, {"381 V", "379 V", "380 V"}}},
                     true,
                     false,
                     false,
                     false,
                     {},
                     false,
                     false},
        // Code 12 without the extended block: its own block fills every column but the frequency.
        TFixtureCase{"q71jaxe.txt",
                     "fraStatusPanelQ71JaxeQuor",
                     {{Col::Load, {"52 A", "48 A", "50 A"}},
                      {Col::PowerActive, {"9.6 kW", "9.3 kW", "9.6 kW"}},
                      {Col::PowerReactive, {"5.4 kVAr", "5.2 kVAr", "5.3 kVAr"}},
                      {Col::PowerApparent, {"11.0 kVA", "10.7 kVA", "11.0 kVA"}},
                      {Col::PowerFactor, {"0.87  ", "0.88  ", "0.87  "}},
                      {Col::PowerTotal, {"28.5 kW", "15.9 kVAr", "32.7 kVA", "0.87  "}},
                      {Col::GensetLineNeutral, {"219 V", "221 V", "220 V"}},
                      {Col::GensetLineLine, {"380 V", "382 V", "379 V"}},
                      {Col::GensetFreq, {"60.0 Hz"}},
                      {Col::MainsLineNeutral, {"220 V", "219 V", "221 V"}},
                      {Col::MainsLineLine, {"381 V", "379 V", "380 V"}}},
                     true,
                     true,
                     false,
                     false,
                     {Maintenance},
                     false,
                     false},
        // Code 9: its own block, with a capacitive phase W; no apparent power or total column.
        TFixtureCase{"orvane200_2.txt",
                     "fraStatusPanelQ71Orvane_2_00",
                     {{Col::Load, {"52 A", "48 A", "50 A"}},
                      {Col::PowerActive, {"9.6 kW", "9.3 kW", "9.6 kW", "28.5 kW"}},
                      {Col::PowerReactive, {"5.4 kVAr", "5.2 kVAr", "-0.5 kVAr", "10.1 kVAr"}},
                      {Col::PowerFactor, {"0.87  ", "0.88  ", "0.93 c", "0.87  "}},
                      {Col::GensetLineNeutral, {"219 V", "221 V", "220 V"}},
                      {Col::GensetLineLine, {"380 V", "382 V", "379 V"}},
                      {Col::GensetFreq, {"60.0 Hz"}},
                      {Col::MainsLineNeutral, {"220 V", "219 V", "221 V"}},
                      {Col::MainsLineLine, {"381 V", "379 V", "380 V"}}},
                     true,
                     true,
                     false,
                     false,
                     {Maintenance},
                     false,
                     false},
        TFixtureCase{"q71vanta.txt",
                     "fraStatusPanelQ71Vanta",
                     {{Col::Load, {"52 A", "48 A", "50 A"}},
                      {Col::PowerActive, {"9.6 kW", "9.3 kW", "9.6 kW"}},
                      {Col::PowerReactive, {"5.4 kVAr", "5.2 kVAr", "5.3 kVAr"}},
                      {Col::PowerApparent, {"11.0 kVA", "10.7 kVA", "11.0 kVA"}},
                      {Col::PowerFactor, {"0.87  ", "0.88  ", "0.87  "}},
                      {Col::PowerTotal, {"28.5 kW", "15.9 kVAr", "32.7 kVA", "0.87  "}},
                      {Col::GensetLineNeutral, {"219 V", "221 V", "220 V"}},
                      {Col::GensetLineLine, {"380 V", "382 V", "379 V"}},
                      {Col::GensetFreq, {"60.0 Hz"}},
                      {Col::MainsLineNeutral, {"220 V", "219 V", "221 V"}},
                      {Col::MainsLineLine, {"381 V", "379 V", "380 V"}}},
                     true,
                     true,
                     false,
                     true,
                     {Maintenance},
                     false,
                     false},
        // Code 302 on its panel: the complete status block fills the power columns; a fault in automatic.
        TFixtureCase{"orvane_zuvix_panel.txt",
                     "fraStatusPanelQ71Orvane_Zuvix",
                     {{Col::Load, {"52 A", "48 A", "50 A"}},
                      {Col::PowerActive, {"9.6 kW", "9.3 kW", "9.6 kW"}},
                      {Col::PowerReactive, {"5.4 kVAr", "5.2 kVAr", "5.3 kVAr"}},
                      {Col::PowerApparent, {"11.0 kVA", "10.7 kVA", "11.0 kVA"}},
                      {Col::PowerFactor, {"0.87  ", "0.88  ", "0.87  "}},
                      {Col::PowerTotal, {"28.5 kW", "15.9 kVAr", "32.9 kVA", "0.87  "}},
                      {Col::GensetLineNeutral, {"219 V", "221 V", "220 V"}},
                      {Col::GensetLineLine, {"380 V", "382 V", "379 V"}},
                      {Col::GensetFreq, {"60.0 Hz"}},
                      {Col::MainsLineNeutral, {"220 V", "219 V", "221 V"}},
                      {Col::MainsLineLine, {"381 V", "379 V", "380 V"}}},
                     false,
                     false,
                     true,
                     false,
                     {"Falha Externa 1"},
                     false,
                     true},
        TFixtureCase{"q71jaxe_ext.txt", "", {}, false, false, false, false, {}, false, false},
        TFixtureCase{"orvane200.txt", "", {}, false, false, false, false, {}, false, false},
        TFixtureCase{"orvane_zuvix.txt", "", {}, false, false, false, false, {}, false, false}),
    [](const auto& Info) {
        // Names each case after its fixture file up to the first dot, so "q71jax_11.txt" runs as
        // Fixtures/FixtureScreens.ShowWhatTheirAnswersGive/q71jax_11. gtest needs these names to
        // be unique and made only of letters, digits and underscores.
        std::string name = Info.param.Fixture;
        return name.substr(0, name.find('.'));
    });

} // namespace
