// The square gauges of the gauge screen: the menu table of each model and phase system, the scale from
// the installation, and the choices kept through the settings callbacks.
#include "Controller.Models.h"
#include "Status.Gauges.Square.h"
#include "Status.Panel.Gauges.h"
#include "StatusTestSupport.h"
#include "ZelkSquaredGaugeUnit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <cmath>
#include <map>

#include <string>
#include <vector>

namespace {

// Installation values as the tests give them.
class TInstallation final : public IInstallationProperties {
public:
    // Every value starts at 0, so a case sets only the fields it tests; the other overrides give
    // fixed answers, such as three-phase mains supervision and -1 for the pressurestat and
    // thermostat.
    std::uint16_t MainsVoltageMax = 0;
    std::uint16_t GensetVoltageMax = 0;
    std::uint16_t GensetCurrentMax = 0;
    std::uint16_t TcRatio = 0;
    std::uint16_t NominalPower = 0;

    QString Aux_Input_Function(int) const override { return {}; }
    bool Aux_Input_Logic(int) const override { return false; }
    QString Aux_Output_Function(int) const override { return {}; }
    bool Is_Oil_Enabled() const override { return false; }
    bool Is_Temperature_Enabled() const override { return false; }
    TMainsSupervisionType Mains_Supervision_Type() const override { return THREE_PHASE_SUPERVISION; }
    std::uint16_t Genset_Current_Max() const override { return GensetCurrentMax; }
    std::uint16_t Genset_TC_Ratio() const override { return TcRatio; }
    std::uint16_t Genset_Voltage_Max() const override { return GensetVoltageMax; }
    std::uint16_t Mains_Voltage_Max() const override { return MainsVoltageMax; }
    std::uint16_t Nominal_Power() const override { return NominalPower; }
    int HasPressurestatConfigured() const override { return -1; }
    int HasThermostatConfigured() const override { return -1; }
};

// Counts the entries that are neither group nor sub-group tags; the three-phase Q71Jax table has
// 25 entries and 16 measurements, so 9 of its entries are groups or sub-groups.
int Measurements(const TGaugeMenuTable& Table) {
    int count = 0;
    for (const TMenuItemTag& entry : Table.Entries)
        count += IsGroupTag(entry.Tag) || IsSubGroupTag(entry.Tag) ? 0 : 1;
    return count;
}

TEST(GaugeMenuTables, ByProductCodeAndPhaseSystem) {
    struct Case {
        TProductCode code;
        bool three;
        const char* name;
        std::size_t entries;
        int measurements;
    };
    // Each product code and phase system gives a table name, an entry count and a measurement
    // count; both Orvane codes, whatever the phase flag, get the same Q71Zuvix table and so share
    // one settings section.
    const Case cases[] = {
        {PC_Q71JAX_11, true, "Q71Jax", 25, 16},
        {PC_Q71JAX_11, false, "Q71Jax_Mono", 9, 3},
        {PC_Q71JAXE, true, "Q71Jaxe", 38, 27},
        {PC_Q71JAXE, false, "Q71Jaxe_Mono", 9, 3},
        {PC_Q71MIRK_300_VANTA, true, "Q71Mirk300Vanta", 11, 5},
        {PC_Q71MIRK_300_VANTA, false, "Q71Mirk300Vanta_Mono", 9, 3},
        {PC_ORVANE_200, false, "Q71Zuvix", 45, 31},
        {PC_ORVANE_ZUVIX, true, "Q71Zuvix", 45, 31},
    };
    for (const Case& c : cases) {
        const auto table = GaugeMenuTableFor(c.code, c.three);
        ASSERT_TRUE(table) << c.code;
        EXPECT_STREQ(table->Name, c.name);
        EXPECT_EQ(table->Entries.size(), c.entries) << c.name;
        EXPECT_EQ(Measurements(*table), c.measurements) << c.name;
        // For every case the settings section is "Gauges_" followed by the table name.
        EXPECT_EQ(GaugeSettingsSection(*table), QStringLiteral("Gauges_") + QString::fromLatin1(c.name));
    }
    // Codes without a table, including the bare value 8, give an empty result even when
    // three-phase is asked for.
    for (TProductCode code :
         std::initializer_list<TProductCode>{PC_Q71JAX, PC_Q71MIRK_300, PC_ORVANE_2_00, PC_Q71VANTA, 8})
        EXPECT_FALSE(GaugeMenuTableFor(code, true)) << code;
}

TEST(GaugeMenuTables, NamesCaptionsAndTheEntriesOfEachTable) {
    // Item names get the "mnu" prefix, lose their accents and turn spaces and hyphens into
    // underscores; captions drop a leading "M_" or "G_" and leave other text, such as "P-Total",
    // as it is.
    EXPECT_EQ(GaugeMenuItemName("M_Potência ativa"), QStringLiteral("mnuM_Potencia_ativa"));
    EXPECT_EQ(GaugeMenuItemName("Rede R-S"), QStringLiteral("mnuRede_R_S"));
    EXPECT_EQ(GaugeMenuItemName("G_Tensão de linha"), QStringLiteral("mnuG_Tensao_de_linha"));
    EXPECT_EQ(GaugeMenuItemCaption("M_Tensão de linha"), QStringLiteral("Tensão de linha"));
    EXPECT_EQ(GaugeMenuItemCaption("G_Potência aparente"), QStringLiteral("Potência aparente"));
    EXPECT_EQ(GaugeMenuItemCaption("P-Total"), QStringLiteral("P-Total"));

    const auto zuvix = *GaugeMenuTableFor(PC_ORVANE_ZUVIX, true);
    // Negative tags stand for groups (-3), sub-menus (-2) and generator sub-menus (-1) and never
    // count as measurements; a non-negative tag counts only when its table lists it.
    EXPECT_TRUE(HasMeasurement(zuvix, 59));
    EXPECT_TRUE(HasMeasurement(zuvix, 103));
    EXPECT_FALSE(HasMeasurement(zuvix, 44 - 1));
    EXPECT_FALSE(HasMeasurement(zuvix, -1)) << "a generator sub-menu is no measurement";
    EXPECT_FALSE(HasMeasurement(zuvix, -2)) << "a sub-menu is no measurement";
    const auto jax = *GaugeMenuTableFor(PC_Q71JAX_11, true);
    EXPECT_TRUE(HasMeasurement(jax, 58));
    EXPECT_FALSE(HasMeasurement(jax, 30)) << "the Q71Jax has no active power";
    EXPECT_FALSE(HasMeasurement(jax, -3)) << "a group is no measurement";
    const auto mono = *GaugeMenuTableFor(PC_Q71JAXE, false);
    // ChoicesOffered keeps each stored choice that the table offers and puts its position's
    // default (2, 5 or 8) in place of any other. The single-phase Q71Jaxe table turns {2, 3, 56}
    // into {2, 5, 8}, and Q71Zuvix keeps only 59 of {-1, -2, 59}.
    EXPECT_EQ(ChoicesOffered(mono, {2, 3, 56}), (TGaugeChoices{2, 5, 8}));
    EXPECT_EQ(ChoicesOffered(jax, {0, 0, 0}), (TGaugeChoices{2, 5, 8})) << "the first start's tags";
    EXPECT_EQ(ChoicesOffered(jax, {46, 49, 58}), (TGaugeChoices{46, 49, 58}));
    EXPECT_EQ(ChoicesOffered(zuvix, {-1, -2, 59}), (TGaugeChoices{2, 5, 59})) << "stored sub-menu tags";
}

TEST(GaugeScale, RoundingAndReadableFullScales) {
    // RoundUpToMultiple(step, value) rounds value up to the next multiple of step: 2.2 and 2.5
    // both go to 2.5, 2.6 goes to 3.0, and a zero step returns the value unchanged.
    EXPECT_FLOAT_EQ(RoundUpToMultiple(0.5F, 2.2F), 2.5F);
    EXPECT_FLOAT_EQ(RoundUpToMultiple(0.5F, 2.5F), 2.5F);
    EXPECT_FLOAT_EQ(RoundUpToMultiple(0.5F, 2.6F), 3.0F);
    EXPECT_FLOAT_EQ(RoundUpToMultiple(0, 2.6F), 2.6F);

    // Every readable full scale up to 1300.
    std::vector<std::uint32_t> accepted{0, 5, 6, 10, 12, 15, 18, 20, 24, 50, 55, 60, 65, 66, 70, 72, 78, 84};
    const auto run = [&](std::uint32_t from, std::uint32_t to, std::uint32_t step) {
        for (std::uint32_t v = from; v <= to; v += step)
            accepted.push_back(v);
    };
    run(125, 145, 5);
    accepted.insert(accepted.end(), {150, 156, 162, 168, 174});
    run(250, 270, 5);
    accepted.insert(accepted.end(), {300, 306, 312, 318, 324});
    run(500, 520, 5);
    accepted.insert(accepted.end(), {600, 606, 612, 618, 624});
    run(750, 770, 5);
    accepted.insert(accepted.end(), {900, 906, 912, 918, 924});
    run(1000, 1020, 5);
    accepted.insert(accepted.end(), {1200, 1206, 1212, 1218, 1224});
    run(1250, 1270, 5);
    // found is collected in ascending order, so accepted must be built in ascending order too for
    // the vectors to compare equal; every insert and run above continues past the values already
    // there.
    std::vector<std::uint32_t> found;
    for (std::uint32_t v = 0; v <= 1300; ++v)
        if (NiceScaleMax(v) == v)
            found.push_back(v);
    EXPECT_EQ(found, accepted);

    // Values between readable scales go up to the next one, as 350 does to 500 and 650 to 750,
    // while readable ones such as 250 and 600 stay as they are.
    const std::pair<std::uint32_t, std::uint32_t> examples[] = {
        {100, 125},
        {200, 250},
        {250, 250},
        {300, 300},
        {350, 500},
        {500, 500},
        {550, 600},
        {600, 600},
        {650, 750},
        {750, 750},
        {800, 900},
        // Counted on past 16 bits instead of wrapping to 0.
        {65535, 65700},
    };
    for (const auto& [a, full] : examples)
        EXPECT_EQ(NiceScaleMax(a), full) << a;
}

TEST(GaugeScale, FromTheInstallation) {
    struct Case {
        const char* name;
        int index;
        TProductCode code;
        TInstallation installation;
        const char* unit;
        std::optional<std::uint32_t> full;
        TTicksType ticks;
    };
    // Builds an installation from the zero defaults with only the fields the lambda sets.
    const auto with = [](auto change) {
        TInstallation installation;
        change(installation);
        return installation;
    };
    // Each case gives a gauge tag, a model and an installation, and expects the unit, the full
    // scale and its ticks. The mains scale jumps from 300 to 600 between 250 V and 251 V, and tag
    // 47 follows the generator's 220 V, not the 380 V mains.
    const Case cases[] = {
        {"mains 220 V", 2, PC_Q71JAXE, with([](auto& i) { i.MainsVoltageMax = 220; }), "V", 300, tkSeven},
        {"mains 380 V", 7, PC_Q71JAXE, with([](auto& i) { i.MainsVoltageMax = 380; }), "V", 600, tkSeven},
        {"mains 250 V", 2, PC_Q71JAXE, with([](auto& i) { i.MainsVoltageMax = 250; }), "V", 300, tkSeven},
        {"mains 251 V", 2, PC_Q71JAXE, with([](auto& i) { i.MainsVoltageMax = 251; }), "V", 600, tkSeven},
        {"phase voltage from the generator's maximum", 47, PC_Q71JAXE, with([](auto& i) {
             i.MainsVoltageMax = 380;
             i.GensetVoltageMax = 220;
         }),
         "V", 300, tkSeven},
        {"CT 260", 8, PC_Q71JAXE, with([](auto& i) { i.TcRatio = 260; }), "A", 300, tkSeven},
        {"CT 500", 59, PC_ORVANE_ZUVIX, with([](auto& i) { i.TcRatio = 500; }), "A", 500, tkSix},
        {"no CT: the scale stays", 8, PC_Q71JAXE, TInstallation{}, "A", std::nullopt, tkSeven},
        {"no power: 1 kW", 30, PC_Q71JAXE, TInstallation{}, "kW", 50, tkSix},
        // 380 V and 100 A: about 66 kW at full load, on a 125 kW scale.
        {"380 V 100 A", 56, PC_Q71JAXE, with([](auto& i) {
             i.GensetVoltageMax = 380;
             i.GensetCurrentMax = 100;
             i.NominalPower = 38;
         }),
         "kVAr", 125, tkSix},
        {"380 V 600 A", 58, PC_Q71JAXE, with([](auto& i) {
             i.GensetVoltageMax = 380;
             i.GensetCurrentMax = 600;
             i.NominalPower = 228;
         }),
         "kVA", 500, tkSix},
        // The Orvanes keep their nominal power in kW.
        {"Zuvix 150 kW", 100, PC_ORVANE_ZUVIX, with([](auto& i) {
             i.NominalPower = 150;
             i.GensetVoltageMax = 380;
             i.GensetCurrentMax = 600;
         }),
         "kVA", 150, tkSeven},
        {"Orvane 200, 480 kW", 35, PC_ORVANE_200, with([](auto& i) { i.NominalPower = 480; }), "kW", 500,
         tkSix},
        {"no scale group", 11, PC_Q71JAXE, with([](auto& i) { i.MainsVoltageMax = 380; }), "", std::nullopt,
         tkSeven},
    };
    for (const Case& c : cases) {
        const TGaugeScale scale = GaugeScaleOf(c.index, c.code, c.installation);
        EXPECT_EQ(scale.Unit, QString::fromLatin1(c.unit)) << c.name;
        EXPECT_EQ(scale.FullScale, c.full) << c.name;
        // Ticks are checked only when a full scale is expected. Wherever a full scale is given in
        // this file, the expected ticks are tkSeven exactly when it divides by 6: 300 and 150 do,
        // 500 and 125 do not.
        if (c.full) {
            EXPECT_EQ(scale.Ticks, c.ticks) << c.name;
        }
    }
}

// A reading above the installation's full scale takes the dial to the readable full scale it rounds up
// to; readings that fit leave the installation's scale as it is.
TEST(GaugeScale, NeverBelowTheReadingItShows) {
    // Each case gives an installation scale and a reading, then the full scale and ticks the dial
    // must end on; readings at or below the scale, negative or NaN leave 300 as 300.
    const struct {
        std::uint32_t Scale;
        float Reading;
        std::uint32_t Expected;
        TTicksType Ticks;
    } cases[] = {
        {300, 381, 500, tkSix},      // line voltage with a phase limit of 250 V
        {300, 300, 300, tkSeven},    // at the end of the dial: fits
        {300, 299.9F, 300, tkSeven}, //
        {300, -150, 300, tkSeven},   // reverse power stays at the dial's start
        {125, 400, 500, tkSix},      // the power scale below the real load
        {250, 1243.6F, 1250, tkSix}, //
        {500, 2000, 2000, tkSix},    // current above the transformer ratio
        {600, 601, 750, tkSeven},    //
        {1250, 1251, 1500, tkSeven}, //
        {300, std::nanf(""), 300, tkSeven},
    };
    for (const auto& c : cases) {
        // The installation's ticks follow the same divisibility by 6, so a reading that fits
        // leaves both the scale and the ticks unchanged.
        const TGaugeScale installation{QStringLiteral("V"), c.Scale, c.Scale % 6 == 0 ? tkSeven : tkSix};
        const TGaugeScale shown = GaugeScaleShowing(installation, c.Reading);
        ASSERT_TRUE(shown.FullScale);
        EXPECT_EQ(*shown.FullScale, c.Expected) << c.Scale << " / " << c.Reading;
        EXPECT_EQ(shown.Ticks, c.Ticks) << c.Scale << " / " << c.Reading;
        // A comparison with NaN is always false, so this check holds for the NaN case as it does
        // for readings that fit.
        EXPECT_FALSE(static_cast<float>(*shown.FullScale) < c.Reading) << c.Scale << " / " << c.Reading;
        EXPECT_EQ(shown.Unit, QStringLiteral("V"));
    }
    EXPECT_FALSE(GaugeScaleShowing(TGaugeScale{QStringLiteral("A"), std::nullopt, tkSeven}, 500).FullScale)
        << "without the installation's scale the gauge keeps its own";
    // A reading of 1e9 still yields a full scale of at least 65535.
    EXPECT_GE(*GaugeScaleShowing(TGaugeScale{QStringLiteral("A"), 300, tkSeven}, 1e9F).FullScale, 65535U);
}

TEST(GaugeScale, TheFullLoadOfTheSetFitsItsPowerScale) {
    // Nominal power as the parameters give it: voltage × current / 1000.
    for (const auto& [volts, amps] : {std::pair{220, 50}, std::pair{380, 100}, std::pair{440, 1000}}) {
        TInstallation installation;
        installation.GensetVoltageMax = static_cast<std::uint16_t>(volts);
        installation.GensetCurrentMax = static_cast<std::uint16_t>(amps);
        installation.NominalPower = static_cast<std::uint16_t>(volts * amps / 1000);
        const double fullLoad = std::sqrt(3.0) * volts * amps / 1000.0;
        const TGaugeScale scale = GaugeScaleOf(30, PC_Q71JAXE, installation);
        ASSERT_TRUE(scale.FullScale);
        EXPECT_GE(*scale.FullScale, fullLoad) << volts << " V " << amps << " A";
        EXPECT_LT(*scale.FullScale, 3 * fullLoad) << volts << " V " << amps << " A";
    }
}

// ---------------------------------------------------------------------------------------------------------
// The screen with its menus and saved choices

struct GaugeChoicesScreen : ::testing::Test {
    // Declared before the screen, so it is constructed first and destroyed after the screen.
    TScopedLocale locale{QLocale::c()};
    TfraStatusPanelGauge screen;
    TInstallation installation;
    TController_Version version;
    // stored acts as the settings file: the load callback reads it and the save callback writes
    // it, while saved and loaded record each call in order.
    std::map<QString, TGaugeChoices> stored;
    std::vector<std::pair<QString, TGaugeChoices>> saved;
    std::vector<QString> loaded;

    void SetUp() override {
        // Returns the stored choices, or {2, 5, 8} when there are none, and never an empty
        // optional; the first-start test replaces this callback with one that returns nothing.
        screen.OnLoadGaugeChoices = [this](const QString& section) -> std::optional<TGaugeChoices> {
            loaded.push_back(section);
            const auto it = stored.find(section);
            return it == stored.end() ? TGaugeChoices{2, 5, 8} : it->second;
        };
        screen.OnSaveGaugeChoices = [this](const QString& section, const TGaugeChoices& choices) {
            saved.emplace_back(section, choices);
            stored[section] = choices;
        };
        // 380 V and 100 A give 38 kW of nominal power as V × A / 1000, and the CT ratio of 200
        // gives the current gauge its 250 A scale.
        installation.MainsVoltageMax = 380;
        installation.GensetVoltageMax = 380;
        installation.GensetCurrentMax = 100;
        installation.NominalPower = 38;
        installation.TcRatio = 200;
    }
    // Word i holds 100 + i, so a gauge's reading shows which word it came from. Word 0 is the
    // product code, words 16 to 23 are zeroed, and word 54 carries 0x0200 only for three-phase.
    static std::vector<std::uint16_t> Block(TProductCode Code, bool ThreePhase) {
        std::vector<std::uint16_t> words(60);
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i] = static_cast<std::uint16_t>(100 + i);
        words[0] = Code;
        for (std::size_t i = 16; i <= 23; ++i)
            words[i] = 0;
        words[54] = ThreePhase ? 0x0200 : 0;
        return words;
    }
    // Init hands the screen only the registers; Feed also passes the raw words and the
    // installation, and the gauge values and scales checked below follow a Feed.
    void Init(TProductCode Code, bool ThreePhase) {
        const auto words = Block(Code, ThreePhase);
        screen.Init(TControllerRegisters::Create(words), version);
    }
    void Feed(TProductCode Code, bool ThreePhase) {
        const auto words = Block(Code, ThreePhase);
        screen.UpdateGauges(words, TControllerRegisters::Create(words), version, installation);
    }
    // Finds a menu action by object name anywhere under the first popup menu, or nullptr when the
    // current table has no such item.
    QAction* Item(const char* Name) const {
        return screen.PopupMenu1()->findChild<QAction*>(QString::fromLatin1(Name));
    }
};

TEST_F(GaugeChoicesScreen, MenuOfTheTableInUse) {
    // The single-phase Q71Jax table builds three top groups, each a submenu. The first item under
    // Rede is itself a submenu holding one measurement, and loading reads the table's section
    // once.
    Init(PC_Q71JAX_11, false);
    EXPECT_EQ(screen.MenuTableName(), QStringLiteral("Q71Jax_Mono"));
    const QList<QAction*> groups = screen.PopupMenu1()->actions();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0]->text(), QStringLiteral("Rede"));
    EXPECT_EQ(groups[1]->text(), QStringLiteral("Gerador"));
    EXPECT_EQ(groups[2]->text(), QStringLiteral("Carga"));
    ASSERT_NE(groups[0]->menu(), nullptr);
    EXPECT_EQ(groups[0]->menu()->actions().front()->text(), QStringLiteral("Tensão de linha"));
    EXPECT_EQ(groups[0]->menu()->actions().front()->menu()->actions().size(), 1);
    ASSERT_NE(Item("mnuRede_R_S"), nullptr);
    EXPECT_EQ(Item("mnuRede_R_S")->data().toInt(), 2);
    EXPECT_EQ(loaded, (std::vector<QString>{QStringLiteral("Gauges_Q71Jax_Mono")}));

    // Initialising again with another model rebuilds the menu for the new table.
    Init(PC_ORVANE_ZUVIX, true);
    EXPECT_EQ(screen.PopupMenu1()->actions().size(), 2);
    const auto* subGroup = screen.PopupMenu1()->findChild<QMenu*>(QStringLiteral("mnuM_Potencia_ativa"));
    ASSERT_NE(subGroup, nullptr) << "a sub-group is a menu of its own";
    EXPECT_EQ(subGroup->title(), QStringLiteral("Potência ativa"));
    EXPECT_EQ(subGroup->menuAction()->data().toInt(), -2);
    ASSERT_NE(Item("mnuS_Total"), nullptr);
    EXPECT_EQ(Item("mnuS_Total")->data().toInt(), 58);
    EXPECT_EQ(Item("mnuCarga_L1"), nullptr) << "nothing of the last table is left";
}

TEST_F(GaugeChoicesScreen, AChoiceSetsUnitScaleAndValueAndIsSaved) {
    Init(PC_Q71JAXE, true);
    Feed(PC_Q71JAXE, true);
    // Opening the menu on gauge 1 makes the next pick apply to that gauge: tag 56 replaces the
    // middle choice, and one save goes to the table's section.
    screen.OpenGaugeMenu(1, QPoint(10, 10));
    ASSERT_NE(Item("mnuQ_Total"), nullptr);
    Item("mnuQ_Total")->trigger();
    EXPECT_EQ(screen.GaugeChoices(), (TGaugeChoices{2, 56, 8}));
    EXPECT_EQ(screen.SquareGauge(1)->UnitText(), QStringLiteral("kVAr"));
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved.front(), std::make_pair(QStringLiteral("Gauges_Q71Jaxe"), TGaugeChoices{2, 56, 8}));
    Feed(PC_Q71JAXE, true);
    // Running the needle animation to its end makes Value return the value fed, not one on the way
    // to it.
    FinishAnimation(screen.SquareGauge(1)->NeedleAnimation());
    EXPECT_FLOAT_EQ(screen.SquareGauge(1)->Value(), 15.6F) << "measurement 56 (156) divided by 10";
    EXPECT_EQ(screen.SquareGauge(1)->Text(), QStringLiteral("GMG kVAr Total"));
    EXPECT_FLOAT_EQ(screen.SquareGauge(1)->ValueMax(), 125) << "380 V, 100 A: about 66 kW at full load";
    EXPECT_EQ(screen.SquareGauge(1)->Ticks(), tkSix);
    // Gauge 0 keeps tag 2 on the 380 V mains, which scales to 600 with seven ticks; gauge 2 keeps
    // tag 8 on the CT ratio of 200.
    EXPECT_FLOAT_EQ(screen.SquareGauge(0)->ValueMax(), 600);
    EXPECT_EQ(screen.SquareGauge(0)->Ticks(), tkSeven);
    EXPECT_FLOAT_EQ(screen.SquareGauge(2)->ValueMax(), 250) << "CT 200 A";

    // A pick with no gauge the menu was opened on changes nothing, so nothing is written.
    Item("mnuP_Total")->trigger();
    EXPECT_EQ(screen.GaugeChoices(), (TGaugeChoices{2, 56, 8}));
    EXPECT_EQ(saved.size(), 1U);
}

TEST_F(GaugeChoicesScreen, StoredChoicesNotInTheTableFallBackToTheDefaults) {
    // 0 and 59 are not in the three-phase Q71Jax table, so the first two positions fall back to 2
    // and 5, while 58 stays.
    stored[QStringLiteral("Gauges_Q71Jax")] = {0, 59, 58};
    Init(PC_Q71JAX_11, true);
    EXPECT_EQ(screen.GaugeChoices(), (TGaugeChoices{2, 5, 58}));
    EXPECT_TRUE(saved.empty()) << "loading writes nothing";
    Feed(PC_Q71JAX_11, true);
    EXPECT_EQ(screen.SquareGauge(2)->UnitText(), QStringLiteral("kVA"));
    EXPECT_EQ(screen.SquareGauge(0)->Text(), QStringLiteral("Rede R-S"));
}

TEST_F(GaugeChoicesScreen, APhaseChangeSwitchesTheTableAndWritesOnlyWhatItsSectionLacks) {
    // Every choice in the three-phase section is offered by its table.
    stored[QStringLiteral("Gauges_Q71Jaxe")] = {44, 30, 100};
    stored[QStringLiteral("Gauges_Q71Jaxe_Mono")] = {2, 5, 59}; // 59 is not in that table
    Init(PC_Q71JAXE, false);
    // The single-phase choices are mended to {2, 5, 8} on the screen only; the stored section
    // still holds 59 afterwards.
    Feed(PC_Q71JAXE, false);
    EXPECT_EQ(screen.MenuTableName(), QStringLiteral("Q71Jaxe_Mono"));
    EXPECT_EQ(screen.GaugeChoices(), (TGaugeChoices{2, 5, 8}));
    EXPECT_TRUE(saved.empty()) << "loading writes nothing";

    // Two three-phase feeds: the first switches to the Q71Jaxe table and takes its stored choices,
    // and the second finds no phase change.
    Feed(PC_Q71JAXE, true);
    Feed(PC_Q71JAXE, true);
    EXPECT_EQ(screen.MenuTableName(), QStringLiteral("Q71Jaxe"));
    EXPECT_EQ(screen.GaugeChoices(), (TGaugeChoices{44, 30, 100}));
    EXPECT_TRUE(saved.empty()) << "the section holds these choices already";
    EXPECT_NE(Item("mnuP_L1"), nullptr);

    // Back to single phase: the choice its table does not offer is mended and written, once.
    Feed(PC_Q71JAXE, false);
    // This write happens because the single-phase section still held 59; from then on it holds {2,
    // 5, 8}, so later switches have nothing to mend.
    EXPECT_EQ(screen.MenuTableName(), QStringLiteral("Q71Jaxe_Mono"));
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved.back(), std::make_pair(QStringLiteral("Gauges_Q71Jaxe_Mono"), TGaugeChoices{2, 5, 8}));

    // A phase bit that flaps: every flip rebuilds the menu, none writes.
    for (int flip = 0; flip < 10; ++flip)
        Feed(PC_Q71JAXE, flip % 2 == 0);
    // Each switch back to single phase takes {2, 5, 8}, which its table offers, so the count stays
    // at one.
    EXPECT_EQ(saved.size(), 1U);

    // A real change of choice is one write.
    screen.OpenGaugeMenu(0, QPoint());
    // The menu was opened on gauge 0, so tag 5 from mnuGMG_U_V replaces that gauge's choice of 2.
    ASSERT_NE(Item("mnuGMG_U_V"), nullptr);
    Item("mnuGMG_U_V")->trigger();
    ASSERT_EQ(saved.size(), 2U);
    EXPECT_EQ(saved.back(), std::make_pair(QStringLiteral("Gauges_Q71Jaxe_Mono"), TGaugeChoices{5, 5, 8}));
}

TEST_F(GaugeChoicesScreen, AModelWithoutATableReadsAndWritesNothing) {
    // A section is loaded for Q71Jaxe first, so the checks below show that the model without a
    // table neither loads nor saves that section.
    Init(PC_Q71JAXE, true);
    loaded.clear();
    Init(PC_Q71VANTA, true);
    Feed(PC_Q71VANTA, false);
    Feed(PC_Q71VANTA, true);
    screen.OpenGaugeMenu(0, QPoint());
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(saved.empty()) << "neither the last model's section nor a bare \"Gauges_\"";
    EXPECT_TRUE(screen.MenuTableName().isEmpty());
    EXPECT_TRUE(screen.PopupMenu1()->actions().isEmpty());
}

TEST_F(GaugeChoicesScreen, WithoutSavedChoicesTheFirstStartShowsTheDefaults) {
    // A load that returns no value is a first start, and the defaults are used.
    screen.OnLoadGaugeChoices = [](const QString&) { return std::optional<TGaugeChoices>(); };
    Init(PC_ORVANE_200, true);
    EXPECT_EQ(screen.GaugeChoices(), (TGaugeChoices{2, 5, 8}));
    Feed(PC_ORVANE_200, true);
    // Gauge 2 holds the default tag 8, titled "I-GMG U" with the Orvane 200's table.
    EXPECT_EQ(screen.SquareGauge(2)->Text(), QStringLiteral("I-GMG U"));
}

// Line voltages of 381 V on an installation whose maximum is a phase limit of 250 V: the dial goes to
// 500 V and stays there while the reading moves about, until another measurement is chosen.
TEST_F(GaugeChoicesScreen, AReadingAboveTheInstallationsScaleRaisesTheDial) {
    // A 250 V mains maximum gives a 300 V scale, as in the "mains 250 V" case above.
    installation.MainsVoltageMax = 250;
    Init(PC_Q71JAXE, true);
    const auto feedMains = [this](std::uint16_t Volts) {
        auto words = Block(PC_Q71JAXE, true);
        // Word 2 holds the reading of tag 2, which gauge 0 shows by default, so only that gauge's
        // reading changes.
        words[2] = Volts;
        screen.UpdateGauges(words, TControllerRegisters::Create(words), version, installation);
    };
    feedMains(220);
    EXPECT_FLOAT_EQ(screen.SquareGauge(0)->ValueMax(), 300) << "the installation's scale";
    feedMains(381);
    // 381 V is above 300, so the dial rises to 500 with six ticks, the same numbers
    // GaugeScaleShowing gives for this reading.
    EXPECT_FLOAT_EQ(screen.SquareGauge(0)->ValueMax(), 500);
    EXPECT_EQ(screen.SquareGauge(0)->Ticks(), tkSix);
    FinishAnimation(screen.SquareGauge(0)->NeedleAnimation());
    // Finishing the animation lets the rotation be read at its final angle.
    EXPECT_LT(screen.SquareGauge(0)->NeedleRotation(), 90) << "the needle on its dial";
    feedMains(220);
    EXPECT_FLOAT_EQ(screen.SquareGauge(0)->ValueMax(), 500) << "no flip back and forth";

    screen.OpenGaugeMenu(0, QPoint());
    // Picking another measurement drops the raised dial, so the next reading starts again from the
    // installation's 300.
    Item("mnuRede_S_T")->trigger();
    feedMains(220);
    EXPECT_FLOAT_EQ(screen.SquareGauge(0)->ValueMax(), 300) << "a new choice starts from the installation";
}

} // namespace
