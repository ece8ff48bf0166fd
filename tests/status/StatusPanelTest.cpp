// The per-model status panels: which panel a product code gets, which register layout feeds its diagram
// for each answer, the two list buttons and the list by LED word, the engine readings, and the command
// each button hands to the shell.
#include "Command.Button.Double.Base.h"
#include "Command.Button.h"
#include "Status.FaultList.h"
#include "Status.Icon.OneLabelBelow.h"
#include "Status.Measure.Display.h"
#include "Status.Measure.ThreeValues.h"
#include "Status.Panel.Icons.h"
#include "Status.Panel.Orvane_2_00.h"
#include "Status.Panel.Q71.Base.h"
#include "Status.Panel.Q71Jax.h"
#include "Status.Panel.Q71Jaxe_Quor.h"
#include "Status.Panel.Q71Mirk.h"
#include "Status.Panel.Q71Mirk_300.h"
#include "Status.Panel.Q71Vanta.h"
#include "Status.Panel.Q71_Orvane_Zuvix.h"
#include "Status.Panel.SystemOverview.h"
#include "Status.Panels.h"
#include "Status.PictureBox.h"
#include "StatusTestSupport.h"
#include "Telvaro.Resources.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Col = TDiagramColumn;

// The mask of one LED bit within the LED word: bit 3 gives 0x0008.
constexpr std::uint16_t Bit(TLedBit B) {
    return static_cast<std::uint16_t>(1U << B);
}

// A status block of the product code with the LED word and every other register at 100 plus its index.
std::vector<std::uint16_t> StatusBlock(TProductCode Code, std::size_t Count, std::uint16_t Leds = 0,
                                       std::uint32_t Faults = 0, std::uint32_t Warnings = 0) {
    // Filling each word with 100 plus its index shows which register a display read: the load
    // column's "108 A" comes from word 8.
    std::vector<std::uint16_t> words(Count);
    for (std::size_t i = 0; i < Count; ++i)
        words[i] = static_cast<std::uint16_t>(100 + i);
    // Word 0 holds the product code, word 16 the LEDs, words 18 and 19 the warnings and words 20
    // and 21 the faults, high half first. Count must be at least 22.
    words[0] = Code;
    words[16] = Leds;
    words[17] = 0;
    words[18] = static_cast<std::uint16_t>(Warnings >> 16);
    words[19] = static_cast<std::uint16_t>(Warnings & 0xFFFF);
    words[20] = static_cast<std::uint16_t>(Faults >> 16);
    words[21] = static_cast<std::uint16_t>(Faults & 0xFFFF);
    return words;
}

// Extended puts a non-zero word 11 in the identification; the feed cases show that this makes a
// 60-word answer for code 12 count as a status block.
std::vector<std::uint16_t> Identification(bool Extended) {
    std::vector<std::uint16_t> words(19, 0);
    words[0] = 810;
    words[1] = 810;
    if (Extended)
        words[11] = 12345;
    return words;
}

// Installation properties from a fixed set of answers, as a parameters page would give them.
class TFakeInstallation final : public IInstallationProperties {
public:
    // Temperature and Oil can be switched per test; every other method gives a fixed answer.
    bool Temperature = true;
    bool Oil = true;
    QString Aux_Input_Function(int) const override { return {}; }
    bool Aux_Input_Logic(int) const override { return false; }
    QString Aux_Output_Function(int) const override { return {}; }
    bool Is_Oil_Enabled() const override { return Oil; }
    bool Is_Temperature_Enabled() const override { return Temperature; }
    TMainsSupervisionType Mains_Supervision_Type() const override { return THREE_PHASE_SUPERVISION; }
    std::uint16_t Genset_Current_Max() const override { return 0; }
    std::uint16_t Genset_TC_Ratio() const override { return 0; }
    std::uint16_t Genset_Voltage_Max() const override { return 0; }
    std::uint16_t Mains_Voltage_Max() const override { return 0; }
    std::uint16_t Nominal_Power() const override { return 0; }
    int HasPressurestatConfigured() const override { return -1; }
    int HasThermostatConfigured() const override { return -1; }
};

struct TPanelUnderTest {
    std::unique_ptr<TfraStatusPanelQ71Base> Panel;
    std::vector<int> Sent;
    TFakeInstallation Installation;
    TController_Version Version;

    // Init gets a callback that records each command a button sends into Sent. The version is
    // built once from the identification words.
    explicit TPanelUnderTest(TProductCode Code, bool Extended = false)
        : Panel(CreateStatusPanel(Code, nullptr)),
          Version(TController_Version::Create(Identification(Extended))) {
        Panel->Init([this](TDeviceCommand Command) { Sent.push_back(Command); });
    }
    // The shell's call for an answer: the status block builds the record, a model block keeps the last.
    TControllerRegisters Record;
    void Status(const std::vector<std::uint16_t>& Words) {
        Record = TControllerRegisters::Create(Words);
        // Status rebuilds the record before updating. ModelBlock reuses the last record, so Status
        // has to be called first.
        Panel->Update(Words, Record, Version, Installation);
    }
    void ModelBlock(const std::vector<std::uint16_t>& Words) {
        Panel->Update(Words, Record, Version, Installation);
    }
    TfraStatusSystemOverview& Overview() const { return *Panel->fraStatusSystemOverview1; }
    // Reads one display of a diagram column, the first by default.
    QString Text(Col Column, int Display = 1) const {
        return Overview().Column(Column)->Display(Display)->Text();
    }
};

// ---------------------------------------------------------------------------------------------------------
// Which panel

TEST(StatusPanels, EachServedCodeGetsItsModelsPanel) {
    InitTelvaroResources();
    struct TCase {
        TProductCode Code;
        const char* ObjectName;
        TProductCode OverviewCode;
        const char* Logo; // the wordmark's resource, or empty
        QSize Design;
    };
    // Several codes share a panel: 1 and 11 use code 7's panel and overview code, 12 uses 6's, 14
    // uses 13's and 15 uses 302's. An empty Logo means the panel's picture has an empty source.
    const TCase cases[] = {
        {1, "fraStatusPanelQ71Jax", 7, TelvaroPictures::LogoQ71Jax, {969, 824}},
        {7, "fraStatusPanelQ71Jax", 7, TelvaroPictures::LogoQ71Jax, {969, 824}},
        {11, "fraStatusPanelQ71Jax", 7, TelvaroPictures::LogoQ71Jax, {969, 824}},
        {5, "fraStatusPanelQ71Mirk", 5, TelvaroPictures::LogoQ71Mirk, {1034, 824}},
        {6, "fraStatusPanelQ71JaxeQuor", 6, "", {969, 824}},
        {12, "fraStatusPanelQ71JaxeQuor", 6, "", {969, 824}},
        {9, "fraStatusPanelQ71Orvane_2_00", 9, "", {1034, 848}},
        {10, "fraStatusPanelQ71Vanta", 10, TelvaroPictures::LogoQ71Vanta, {1128, 826}},
        {13, "fraStatusPanelQ71Mirk_300", 13, "", {1034, 848}},
        {14, "fraStatusPanelQ71Mirk_300", 13, "", {1034, 848}},
        {15, "fraStatusPanelQ71Orvane_Zuvix", 302, "", {1034, 848}},
        {302, "fraStatusPanelQ71Orvane_Zuvix", 302, "", {1034, 848}},
    };
    for (const TCase& c : cases) {
        std::unique_ptr<TfraStatusPanelQ71Base> panel(CreateStatusPanel(c.Code, nullptr));
        ASSERT_NE(panel, nullptr) << c.Code;
        EXPECT_EQ(panel->objectName(), QString::fromLatin1(c.ObjectName)) << c.Code;
        // Init runs with an empty callback before the overview's product code is read.
        panel->Init({});
        EXPECT_EQ(panel->fraStatusSystemOverview1->ProductCode(), c.OverviewCode) << c.Code;
        EXPECT_EQ(panel->Image1->Picture().Source(), QString::fromLatin1(c.Logo)) << c.Code;
        EXPECT_EQ(panel->sizeHint(), c.Design) << c.Code;
    }
    // Codes with no panel give nullptr.
    for (const TProductCode unserved : {0, 2, 3, 4, 8, 16, 301}) {
        std::unique_ptr<TfraStatusPanelQ71Base> panel(CreateStatusPanel(unserved, nullptr));
        EXPECT_EQ(panel, nullptr) << unserved;
    }
    // Code 10's panel must be an instance of TfraStatusPanelQ71Vanta, not only named like one.
    EXPECT_NE(dynamic_cast<TfraStatusPanelQ71Vanta*>(
                  std::unique_ptr<TfraStatusPanelQ71Base>(CreateStatusPanel(10, nullptr)).get()),
              nullptr);
}

TEST(StatusPanels, NothingShowsBeforeTheFirstAnswer) {
    TPanelUnderTest t(302);
    // The scaled layout stays hidden until the first status block arrives.
    EXPECT_TRUE(t.Panel->ScaledLayout1->isHidden());
    t.Status(StatusBlock(302, 60));
    EXPECT_FALSE(t.Panel->ScaledLayout1->isHidden());
}

// ---------------------------------------------------------------------------------------------------------
// Which layout feeds the diagram

struct TFeedCase {
    const char* Name;
    TProductCode Code;
    bool Extended;
    std::size_t ModelWords; // 0: the answer is a status block
    const char* Load1;      // what the load column shows afterwards
};

void PrintTo(const TFeedCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class PanelFeed : public ::testing::TestWithParam<TFeedCase> {};

// Every register of a model block holds 500 plus its index, so the load column tells which map was read.
TEST_P(PanelFeed, ChoosesTheMapByCodeAndLength) {
    TScopedLocale locale(QLocale::c());
    const TFeedCase& c = GetParam();
    TPanelUnderTest t(c.Code, c.Extended);
    // An extended controller answers with 60 words and the others with 30; either way the load
    // reads word 8 of the record.
    t.Status(StatusBlock(c.Code, c.Extended ? 60 : 30));
    EXPECT_EQ(t.Text(Col::Load), QStringLiteral("108 A")) << "the status record's load current";
    if (c.ModelWords > 0) {
        // Each word is 500 plus its index, so "512 A" means the load was read from word 12.
        std::vector<std::uint16_t> block(c.ModelWords);
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<std::uint16_t>(500 + i);
        t.ModelBlock(block);
    } else {
        // A second status block with word 8 set to 77 shows "77 A" when the generic map reads the
        // new record.
        std::vector<std::uint16_t> words = StatusBlock(c.Code, 60);
        words[8] = 77;
        t.Status(words);
    }
    EXPECT_EQ(t.Text(Col::Load), QString::fromLatin1(c.Load1));
}

// One word less makes a model block fall back to the record: a 59-word block for code 9 reads word
// 12 ("512 A"), while 58 words leave "108 A". For code 10, 61 words read word 17.
INSTANTIATE_TEST_SUITE_P(
    Answers, PanelFeed,
    ::testing::Values(
        TFeedCase{"Orvane59", 9, false, 59, "512 A"}, TFeedCase{"Orvane58", 9, false, 58, "108 A"},
        TFeedCase{"Vanta61", 10, false, 61, "517 A"}, TFeedCase{"Vanta60", 10, false, 60, "108 A"},
        TFeedCase{"Jaxe60", 12, false, 60, "515 A"},
        // With the extended block the 60 words are a status block: the generic map.
        TFeedCase{"JaxeExtended60", 12, true, 0, "77 A"},
        // Code 6 and 11 send their blocks to the generic update, which reads the record.
        TFeedCase{"JaxeQuor54", 6, false, 54, "108 A"}, TFeedCase{"Jax11Block60", 11, false, 60, "108 A"},
        // Code 1 takes the generic update like 7 and 11.
        TFeedCase{"Jax1Status", 1, false, 0, "77 A"}, TFeedCase{"Zuvix", 302, false, 0, "77 A"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------------------------------------------------
// The list and its two buttons

struct TListCase {
    const char* Name;
    std::uint16_t Leds;
    std::uint32_t Faults;
    std::uint32_t Warnings;
    bool Clear;     // "Limpar Falhas" visible
    bool ClearLamp; // its lamp
    bool Silence;   // "Tirar aviso sonoro" visible
    bool List;      // the list and its half shown
    std::vector<TProblemItem> Items;
};

void PrintTo(const TListCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class PanelList : public ::testing::TestWithParam<TListCase> {};

TEST_P(PanelList, FollowsTheFaultManualAndWarningBits) {
    const TListCase& c = GetParam();
    TPanelUnderTest t(1);
    // The panel is sized and shown so that the visibility checks below reflect a laid-out panel.
    t.Panel->resize(1100, 780);
    t.Panel->show();
    t.Status(StatusBlock(1, 30, c.Leds, c.Faults, c.Warnings));
    EXPECT_EQ(!t.Panel->fraCommandButton1->isHidden(), c.Clear);
    EXPECT_EQ(t.Panel->fraCommandButton1->IsLedOn(), c.ClearLamp);
    EXPECT_EQ(!t.Panel->fraCommandButton2->isHidden(), c.Silence);
    EXPECT_EQ(!t.Panel->lstbx_faults_warnings->isHidden(), c.List);
    EXPECT_FALSE(t.Panel->Layout2->isHidden()) << "the list's room stays";
    // The icons keep the same width whether or not the list shows.
    EXPECT_EQ(t.Panel->Layout1->width(), TfraStatusPanelQ71Base::IconsWidthBesideList);
    if (c.List) {
        EXPECT_EQ(t.Panel->lstbx_faults_warnings->Items(), c.Items);
    }
}

// A warning or fault that comes or goes moves nothing: a click aimed at "Manual" lands on it.
TEST(PanelList, TheListComingOrGoingMovesNothing) {
    // These codes cover each panel class the factory hands out.
    for (const TProductCode code : {6, 9, 10, 12, 1, 302}) {
        TPanelUnderTest t(code);
        t.Panel->resize(1100, 780);
        t.Panel->show();
        // Collects the rectangles of the overview, each of its children, the icons and the list,
        // all mapped to the scaled layout, so any shift shows up as a changed rectangle.
        const auto geometry = [&t] {
            std::vector<QRect> rects;
            QWidget* root = t.Panel->ScaledLayout1;
            rects.push_back(t.Panel->fraStatusSystemOverview1->geometry());
            for (QWidget* widget : t.Panel->fraStatusSystemOverview1->findChildren<QWidget*>())
                rects.push_back(QRect(widget->mapTo(root, QPoint()), widget->size()));
            rects.push_back(QRect(t.Panel->fraStatusPanelIcons1->mapTo(root, QPoint()),
                                  t.Panel->fraStatusPanelIcons1->size()));
            rects.push_back(QRect(t.Panel->lstbx_faults_warnings->mapTo(root, QPoint()),
                                  t.Panel->lstbx_faults_warnings->size()));
            return rects;
        };
        t.Status(StatusBlock(code, 60, Bit(LED_MANUAL)));
        QApplication::processEvents();
        const std::vector<QRect> quiet = geometry();
        // Adds the fault and warning LEDs, with 1 << 16 in the fault word and one warning bit, so
        // the list appears.
        t.Status(StatusBlock(code, 60, Bit(LED_MANUAL) | Bit(LED_FAULT) | Bit(LED_WARNING), 1U << 16, 1U));
        QApplication::processEvents();
        ASSERT_FALSE(t.Panel->lstbx_faults_warnings->isHidden()) << code;
        EXPECT_EQ(geometry(), quiet) << "product code " << code << ": a fault came";
        t.Status(StatusBlock(code, 60, Bit(LED_MANUAL)));
        QApplication::processEvents();
        EXPECT_EQ(geometry(), quiet) << "product code " << code << ": the fault went";
    }
}

using Kind = TProblemKind;

// The fault lamp follows the fault bit, but the clear button shows only in manual; in automatic
// the silence button shows instead. The list follows the warning and fault LEDs, not the texts.
INSTANTIATE_TEST_SUITE_P(
    Words, PanelList,
    ::testing::Values(TListCase{"Nothing", Bit(LED_MANUAL), 0, 0, false, false, false, false, {}},
                      TListCase{"FaultInManual",
                                Bit(LED_MANUAL) | Bit(LED_FAULT),
                                1U << 16,
                                0,
                                true,
                                true,
                                false,
                                true,
                                {{"Falha no Pick-up", Kind::Fault}}},
                      TListCase{"FaultInAutomatic",
                                Bit(LED_AUTO) | Bit(LED_FAULT),
                                1U << 16,
                                1U << 4,
                                false,
                                true,
                                true,
                                true,
                                {{"Falha no Pick-up", Kind::Fault}, {"Bateria Descarregada", Kind::Warning}}},
                      // A warning shows the list, the record's faults first, and no button.
                      TListCase{"WarningOnly",
                                Bit(LED_MANUAL) | Bit(LED_WARNING),
                                1U << 1,
                                (1U << 4) | 1U,
                                false,
                                false,
                                false,
                                true,
                                {{"Parada de Emergência", Kind::Fault},
                                 {"Chave de Grupo não Abre", Kind::Warning},
                                 {"Bateria Descarregada", Kind::Warning}}},
                      // A bit without texts still shows the (empty) list.
                      TListCase{
                          "EmptyListWhileTheBitIsSet", Bit(LED_WARNING), 0, 0, false, false, false, true, {}},
                      // Texts without the bits are not listed.
                      TListCase{"TextsWithoutBits", 0, 1U, 1U, false, false, false, false, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(PanelList, IsRebuiltOnlyWhenItsLinesChange) {
    TPanelUnderTest t(302);
    t.Panel->resize(1100, 780);
    t.Panel->show();
    const std::uint16_t leds = Bit(LED_AUTO) | Bit(LED_WARNING);
    std::uint32_t warnings = 0;
    // Sets warning bits 0 to 14, giving enough lines that the list must scroll, as the next assert
    // requires.
    for (int bit = 0; bit < 15; ++bit)
        warnings |= 1U << bit;
    t.Status(StatusBlock(302, 60, leds, 0, warnings));
    QApplication::processEvents();
    QScrollBar* bar = t.Panel->lstbx_faults_warnings->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    // The same answer again must keep the scroll position, so an unchanged list is not rebuilt.
    t.Status(StatusBlock(302, 60, leds, 0, warnings));
    EXPECT_EQ(bar->value(), bar->maximum()) << "the user's scroll survives an unchanged answer";
    // Without the LED bits the list hides; a later answer with one warning bit lists a single
    // line.
    t.Status(StatusBlock(302, 60, 0));
    EXPECT_TRUE(t.Panel->lstbx_faults_warnings->isHidden());
    t.Status(StatusBlock(302, 60, leds, 0, 1U));
    EXPECT_EQ(t.Panel->lstbx_faults_warnings->count(), 1);
}

// ---------------------------------------------------------------------------------------------------------
// Engine readings

TEST(PanelIcons, ReadTheRecordAndTheInstallation) {
    TScopedLocale locale(QLocale::c());
    TPanelUnderTest t(302);
    std::vector<std::uint16_t> words = StatusBlock(302, 60);
    // Word 12 holds the battery in tenths of a volt (272 gives "27.2 V"), word 15 the engine
    // speed, word 28 the fuel, and word 54 the fuel-sensor flag.
    words[12] = 272;
    words[13] = 82;
    words[15] = 1800;
    words[28] = 75;
    words[54] = 0x0001; // fuel sensor
    // With temperature switched off, the water temperature reads "Desativado" whatever word 13
    // holds.
    t.Installation.Temperature = false;
    t.Status(words);
    TfraStatusPanelIcons& icons = *t.Panel->fraStatusPanelIcons1;
    EXPECT_EQ(icons.fraStatusBattery()->Text(), QStringLiteral("27.2 V"));
    EXPECT_EQ(icons.fraStatusWater_Temp()->Text(), QStringLiteral("Desativado"));
    EXPECT_EQ(icons.fraStatusMotor_rpm()->Text(), QStringLiteral("1800 rpm"));
    EXPECT_EQ(icons.fraStatusFuel()->Text(), QStringLiteral("75 %"));
    EXPECT_FALSE(icons.fraStatusFuel()->isHidden());
    // The panels never show the oil pressure, even for the models whose controllers report it.
    EXPECT_TRUE(icons.fraStatusOil_Pressure()->isHidden());
    // Oil is hidden and fuel shown, so the icons take four cells.
    EXPECT_EQ(icons.width(), 4 * TfraStatusPanelIcons::CellWidth);
    // A fuel reading of 16383 or more is not a reading.
    words[28] = 16383;
    t.Status(words);
    EXPECT_EQ(icons.fraStatusFuel()->Text(), QStringLiteral("Desativado"));
}

TEST(PanelIcons, ThirtyRegistersHaveNoFuelSensor) {
    TPanelUnderTest t(10);
    // A 30-word block has no word 54, so the fuel icon hides and the row shrinks to three cells.
    std::vector<std::uint16_t> words = StatusBlock(10, 30);
    t.Status(words);
    EXPECT_TRUE(t.Panel->fraStatusPanelIcons1->fraStatusFuel()->isHidden());
    EXPECT_EQ(t.Panel->fraStatusPanelIcons1->width(), 3 * TfraStatusPanelIcons::CellWidth);
}

// ---------------------------------------------------------------------------------------------------------
// Commands

// Every button of the panel hands its code to the shell, which writes it with function 6 to the register
// of that code.
TEST(PanelCommands, EveryButtonHandsItsCodeForItsRegister) {
    TPanelUnderTest t(10);
    t.Panel->resize(1128, 848);
    t.Panel->show();
    // Manual mode with a fault shows the clear button; these LEDs also give the double buttons
    // their states.
    const std::uint16_t leds =
        Bit(LED_MANUAL) | Bit(LED_FAULT) | Bit(LED_GENSET_OK) | Bit(LED_MAINS_OK) | Bit(LED_GCB_CLOSED);
    t.Status(StatusBlock(10, 30, leds));
    QApplication::processEvents();
    TfraStatusSystemOverview& o = t.Overview();
    struct TCase {
        QWidget* Button;
        TDeviceCommand Command;
        std::uint16_t Register;
    };
    // Mode changes and breaker opening go to register 19108, clearing faults to 11111, as
    // GetCommandRegister gives them.
    const TCase cases[] = {
        {o.fraBtnTest, DC_TEST, 19108},
        {o.fraBtnAutomatic, DC_AUTO, 19108},
        {o.fraBtnManual, DC_MANUAL, 19108},
        {o.fraBtnInhibited, DC_INHIBITED, 19108},
        {o.fraBtnGMG->DeactivateHalf(), DC_GCB_OFF, 19108},
        {t.Panel->fraCommandButton1, DC_CLEAR_FAULTS, 11111},
    };
    for (const TCase& c : cases) {
        t.Sent.clear();
        // ClickCentre, from the test support, clicks the middle of the widget.
        ClickCentre(c.Button);
        ASSERT_EQ(t.Sent, std::vector<int>{c.Command}) << c.Button->objectName().toStdString();
        EXPECT_EQ(GetCommandRegister(c.Command), c.Register);
    }
    // Without manual mode the silence button shows instead, and the double buttons send nothing.
    t.Status(StatusBlock(10, 30, Bit(LED_AUTO) | Bit(LED_FAULT) | Bit(LED_GENSET_OK) | Bit(LED_MAINS_OK)));
    t.Sent.clear();
    ClickCentre(t.Panel->fraCommandButton2);
    for (TfraCommandDoubleButton* button : {o.fraBtnMotor, o.fraBtnGMG, o.fraBtnMains}) {
        ClickCentre(button->ActivateHalf());
        ClickCentre(button->DeactivateHalf());
    }
    // Only the silence command arrives.
    EXPECT_EQ(t.Sent, std::vector<int>{DC_SILENCE_HORN});
    EXPECT_EQ(GetCommandRegister(DC_SILENCE_HORN), 19108);
}

// ---------------------------------------------------------------------------------------------------------
// Size

TEST(PanelSize, ScrollsInsteadOfClippingBelowItsMinimum) {
    TPanelUnderTest t(10);
    t.Panel->resize(1100, 780);
    t.Panel->show();
    t.Status(StatusBlock(10, 30, Bit(LED_FAULT)));
    QApplication::processEvents();
    QScrollArea* scroller = t.Panel->Scroller();
    const QSize minimum = t.Panel->ScaledLayout1->minimumSizeHint();
    // The starting window of 1100 x 780 holds the layout's minimum size, so there is no scroll
    // range.
    EXPECT_LE(minimum.width(), 1100) << "the window's starting size shows every panel whole";
    EXPECT_LE(minimum.height(), 780);
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
    // When the panel is shrunk below that minimum, the layout keeps its minimum height and the
    // scroll area gains a range instead.
    t.Panel->resize(700, 500);
    QApplication::processEvents();
    EXPECT_GE(t.Panel->ScaledLayout1->height(), minimum.height());
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
}

} // namespace
