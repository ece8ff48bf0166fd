// Each status panel through the real main window against the controller simulator, whose script answers
// the operator's commands: the fault shown at connect, the silence and clear-faults buttons, a change of
// mode, a breaker and the engine, each seen on the wire and then on the panel.
#include "Command.Button.Double.Base.h"
#include "Command.Button.h"
#include "Frame.Genset.Led.h"
#include "ShellE2EFixture.h"
#include "Status.FaultList.h"
#include "Status.Panel.Q71.Base.h"
#include "Status.Panel.SystemOverview.h"
#include "Status.TurningPicture.h"

#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {

using Request = SimulatorHarness::Request;

struct TPanelCase {
    const char* Fixture;
    const char* Panel; // objectName of the panel class
};

void PrintTo(const TPanelCase& Case, std::ostream* Out) {
    *Out << Case.Fixture;
}

class StatusPanelE2E : public ShellE2EFixture, public ::testing::WithParamInterface<TPanelCase> {
protected:
    void Start(const QString& Fixture) {
        ASSERT_TRUE(
            simulator.Start(Fixture, {"--script", SimulatorHarness::ScriptPath("commands.txt"), "--script",
                                      SimulatorHarness::ScriptPath("emergency_stop.txt")}))
            << simulator.ErrorText().toStdString();
        TSerialSettings serial;
        serial.Port = simulator.ProgramPort();
        ASSERT_TRUE(SaveStartupSettings(GetIniFilePath(QStringLiteral("Zelk")).Path, serial, 1));
        window = std::make_unique<TformMain>();
        window->show();
        window->actConnectExecute();
        ASSERT_TRUE(window->SerialPort().isOpen());
    }

    TfraStatusPanelQ71Base* Panel() const { return window->StatusPanel(); }
    TfraStatusSystemOverview& Overview() const { return *Panel()->fraStatusSystemOverview1; }
    TDiagramBand& Band() const { return *Overview().Diagram(); }

    // A half of a double button refuses clicks itself while the LED word does not allow it.
    static bool Allowed(QWidget* Button) {
        if (auto* half = qobject_cast<TCommandHalf*>(Button))
            return half->IsAllowed();
        return Button->isEnabled();
    }

    // Clicks a button of the panel and waits for the simulator to get the command it sends.
    void Command(QWidget* Button, int Register, int Code) {
        ASSERT_TRUE(Button->isVisible() && Allowed(Button)) << Button->objectName().toStdString();
        QTest::mouseClick(Button, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] {
            const auto log = simulator.Requests();
            return std::any_of(log.begin(), log.end(), [&](const Request& r) {
                return r.function == 6 && r.start == Register && r.countOrValue == Code;
            });
        })) << "no function-6 write of "
            << Code << " to " << Register;
    }

    bool Lines(const std::function<bool(const TProblemList&)>& Check) const {
        return Check(Panel()->lstbx_faults_warnings->Items());
    }
};

TEST_P(StatusPanelE2E, ShowsTheControllerAndSendsTheOperatorsCommands) {
    const TPanelCase& c = GetParam();
    Start(QString::fromLatin1(c.Fixture));
    ASSERT_TRUE(WaitUntil([&] { return Panel() != nullptr && Panel()->ScaledLayout1->isVisible(); }));
    EXPECT_EQ(Panel()->objectName(), QString::fromLatin1(c.Panel));

    // At connect: automatic mode, an emergency stop listed first, and only the silence button.
    ASSERT_TRUE(WaitUntil([&] {
        return Lines([](const TProblemList& items) {
            return !items.empty() &&
                   items.front() == TProblemItem{"Parada de Emergência", TProblemKind::Fault};
        });
    }));
    EXPECT_TRUE(Overview().fraBtnAutomatic->IsLedOn());
    EXPECT_TRUE(Panel()->fraCommandButton2->isVisible());
    EXPECT_FALSE(Panel()->fraCommandButton1->isVisible());
    Command(Panel()->fraCommandButton2, 19108, DC_SILENCE_HORN);

    // Manual mode: the clear-faults button takes the silence button's place, lit.
    Command(Overview().fraBtnManual, 19108, DC_MANUAL);
    ASSERT_TRUE(WaitUntil([&] { return Overview().fraBtnManual->IsLedOn(); }));
    EXPECT_FALSE(Overview().fraBtnAutomatic->IsLedOn());
    ASSERT_TRUE(WaitUntil([&] { return Panel()->fraCommandButton1->isVisible(); }));
    EXPECT_TRUE(Panel()->fraCommandButton1->IsLedOn());
    EXPECT_FALSE(Panel()->fraCommandButton2->isVisible());

    Command(Panel()->fraCommandButton1, 11111, DC_CLEAR_FAULTS);
    ASSERT_TRUE(WaitUntil([&] {
        return !Panel()->fraCommandButton1->isVisible() &&
               (!Panel()->lstbx_faults_warnings->isVisible() || Lines([](const TProblemList& items) {
                   return std::none_of(items.begin(), items.end(), [](const TProblemItem& item) {
                       return item.Kind == TProblemKind::Fault;
                   });
               }));
    }));

    // A closed generator breaker opens first; then the engine stops if it runs, or starts if it does not.
    if (Band().Line6->IsClosed()) {
        Command(Overview().fraBtnGMG->DeactivateHalf(), 19108, DC_GCB_OFF);
        ASSERT_TRUE(WaitUntil([&] { return !Band().Line6->IsClosed(); }));
        EXPECT_EQ(Band().LedGCB->Led_State(), LED_OFF);
    }
    const bool running = Band().Image1->isVisible();
    TfraCommandDoubleButton* motor = Overview().fraBtnMotor;
    if (running)
        Command(motor->DeactivateHalf(), 19108, DC_ENGINE_STOP);
    else
        Command(motor->ActivateHalf(), 19108, DC_ENGINE_START);
    // Busy: both halves refuse and the lamp blinks, until the engine has changed state.
    ASSERT_TRUE(WaitUntil([&] { return motor->BlinkTimer()->isActive(); }));
    EXPECT_FALSE(motor->ActivateHalf()->IsAllowed());
    EXPECT_FALSE(motor->DeactivateHalf()->IsAllowed());
    ASSERT_TRUE(WaitUntil([&] { return Band().Image1->isVisible() != running; }));
    EXPECT_FALSE(motor->BlinkTimer()->isActive());
    EXPECT_EQ(motor->IsLedOn(), !running);
    EXPECT_EQ(Band().Image1->IsTurning(), !running);
    EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front().Text.toStdString();
}

// The tab row offers the screens of the connected model and nothing else, from one connection to the
// next: no hidden tab is left in it to be drawn as a stray piece of its caption.
struct TabRowE2E : ShellE2EFixture {};

TEST_F(TabRowE2E, HoldsOnlyTheOfferedTabs) {
    window = std::make_unique<TformMain>();
    window->show();
    QTabWidget* tabs = window->OnlineTabs();
    struct TStep {
        const char* Fixture;
        QStringList Captions;
        const char* Current;
    };
    const TStep steps[] = {
        {"orvane_zuvix.txt", {"Status", "Parâmetros"}, "TabItemNewStatus"},
        {"q71jax.txt", {"Status", "Parâmetros", "Informações"}, "TabItemStatus"},
        {"q71vanta.txt", {"Status", "Parâmetros"}, "TabItemStatus"},
        {"q71jaxe_ext.txt", {"Status", "Parâmetros"}, "TabItemNewStatus"},
    };
    for (const TStep& step : steps) {
        ASSERT_TRUE(simulator.Start(QString::fromLatin1(step.Fixture)))
            << simulator.ErrorText().toStdString();
        window->SerialSettings().Port = simulator.ProgramPort();
        window->actConnectExecute();
        ASSERT_TRUE(WaitUntil([&] { return window->IsOnlinePageShown(); })) << step.Fixture;
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) {
            captions << tabs->tabText(i);
            EXPECT_TRUE(tabs->isTabVisible(i)) << step.Fixture << " " << i;
        }
        EXPECT_EQ(captions, step.Captions) << step.Fixture;
        EXPECT_EQ(tabs->currentWidget()->objectName(), QString::fromLatin1(step.Current)) << step.Fixture;
        window->actDisconnectExecute();
        EXPECT_GE(tabs->currentIndex(), 0);
        EXPECT_TRUE(tabs->isTabVisible(tabs->currentIndex())) << "after " << step.Fixture;
    }
    EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front().Text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Panels, StatusPanelE2E,
                         ::testing::Values(TPanelCase{"q71jax.txt", "fraStatusPanelQ71Jax"},
                                           TPanelCase{"q71mirk_params.txt", "fraStatusPanelQ71Mirk"},
                                           TPanelCase{"q71jaxe.txt", "fraStatusPanelQ71JaxeQuor"},
                                           TPanelCase{"orvane200_2.txt", "fraStatusPanelQ71Orvane_2_00"},
                                           TPanelCase{"q71vanta.txt", "fraStatusPanelQ71Vanta"},
                                           TPanelCase{"q71mirk300_vanta.txt", "fraStatusPanelQ71Mirk_300"},
                                           TPanelCase{"orvane_zuvix_panel.txt",
                                                      "fraStatusPanelQ71Orvane_Zuvix"},
                                           // Extended, read at their own blocks: the status block between
                                           // those reads brings the modes and the engine back.
                                           TPanelCase{"q71jaxe_quor_ext.txt", "fraStatusPanelQ71JaxeQuor"},
                                           TPanelCase{"orvane200_2_ext.txt", "fraStatusPanelQ71Orvane_2_00"},
                                           TPanelCase{"q71vanta_ext.txt", "fraStatusPanelQ71Vanta"}),
                         [](const auto& Info) {
                             std::string name = Info.param.Fixture;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
