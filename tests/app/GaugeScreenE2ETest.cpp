// The gauge screen through the real main window against the controller simulator: one controller, then
// another model on the same window, and nothing of the first is left on the screen.
#include "App.WindowGeometry.h"
#include "Frame.Genset.Led.h"
#include "ShellE2EFixture.h"
#include "Status.FaultList.h"
#include "Status.Gauges.Pages.h"
#include "Status.Measure.Display.h"
#include "Status.Measure.ThreeValues.h"
#include "Status.Panel.Gauges.h"
#include "Status.PictureBox.h"
#include "ZelkSquaredGaugeUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

namespace {

using Col = TGaugeColumn;

struct GaugeScreenE2E : ShellE2EFixture {
    // Connects the window to a simulator of the fixture and waits until the gauge screen has had two
    // answers of this connection (set up in five requests, then one poll a request).
    void Connect(SimulatorHarness& Simulator, const QString& Fixture) {
        ASSERT_TRUE(Simulator.Start(Fixture)) << Simulator.ErrorText().toStdString();
        if (!window) {
            TSerialSettings serial;
            serial.Port = Simulator.ProgramPort();
            ASSERT_TRUE(SaveStartupSettings(GetIniFilePath(QStringLiteral("Zelk")).Path, serial, 1));
            window = std::make_unique<TformMain>();
            window->show();
        }
        window->SerialSettings().Port = Simulator.ProgramPort();
        window->actConnectExecute();
        ASSERT_TRUE(window->SerialPort().isOpen());
        ASSERT_TRUE(WaitUntil([&] {
            return Simulator.Requests().size() >= 8 && window->GaugeScreen() &&
                   window->GaugeScreen()->UpdateCount() >= 2;
        }));
    }
    TfraStatusPanelGauge& Screen() const { return *window->GaugeScreen(); }
    bool GaugeTabShown() const {
        QTabWidget* tabs = window->OnlineTabs();
        return tabs->currentWidget() == tabs->findChild<QWidget*>(QStringLiteral("TabItemNewStatus"));
    }
};

TEST_F(GaugeScreenE2E, ASecondControllerFindsNothingOfTheFirst) {
    Connect(simulator, QStringLiteral("q71jaxe_ext.txt"));
    TfraStatusPanelGauge& screen = Screen();
    EXPECT_TRUE(GaugeTabShown());
    EXPECT_FALSE(screen.imgProductLogo->Picture().IsNull());
    EXPECT_EQ(screen.lblProductValue->text(), QStringLiteral("Q71Jaxe 810 Versão: 200630"));
    // Three-phase Q71Jaxe: every column of both pages.
    for (Col column : {Col::LineNeutral, Col::PowerActive, Col::Total}) {
        EXPECT_TRUE(screen.GeneratorPage->IsShown(column));
        EXPECT_TRUE(screen.MainsPage->IsShown(column));
    }
    EXPECT_EQ(screen.GeneratorPage->Column(Col::Load)->Display(1)->Text(), QStringLiteral("52 A"));
    EXPECT_TRUE(screen.InOutPage->InputRow(5)->isHidden());
    EXPECT_TRUE(screen.InOutPage->OutputRow(4)->isHidden());
    EXPECT_EQ(screen.InOutPage->OutputLamp(0)->Led_State(), LED_ON);
    ASSERT_EQ(screen.lstbx_faults_warnings->count(), 1);
    EXPECT_EQ(screen.lstbx_faults_warnings->Items().front().Text,
              QStringLiteral("Manutenção preventiva vencida"));
    EXPECT_EQ(screen.SquareGauge(2)->Text(), QStringLiteral("I Carga U"));
    screen.ShowPage(TfraStatusPanelGauge::InOut);
    const QString jaxeInput = screen.InOutPage->InputDescription(0)->text();
    EXPECT_FALSE(jaxeInput.isEmpty());

    window->actDisconnectExecute();
    simulator.Stop();
    EXPECT_EQ(window->GaugeScreen(), nullptr) << "the screen goes with its connection";
    SimulatorHarness orvane;
    Connect(orvane, QStringLiteral("orvane200.txt"));
    EXPECT_TRUE(GaugeTabShown());
    TfraStatusPanelGauge& orvaneScreen = Screen();
    EXPECT_EQ(orvaneScreen.CurrentPage(), TfraStatusPanelGauge::Home);
    EXPECT_TRUE(orvaneScreen.imgProductLogo->Picture().IsNull()) << "the Orvane 200 has no logo of its own";
    EXPECT_EQ(orvaneScreen.lblProductValue->text(), QStringLiteral("Orvane 201 Versão: 210419"));
    EXPECT_FALSE(orvaneScreen.InOutPage->InputRow(5)->isHidden()) << "the Orvane 200 has six inputs";
    EXPECT_FALSE(orvaneScreen.InOutPage->OutputRow(5)->isHidden());
    EXPECT_NE(orvaneScreen.InOutPage->InputDescription(5)->text(), QStringLiteral("Pressostato"));
    // Its mains page: the mains' own current in one value, no power columns, the mains' totals.
    EXPECT_FALSE(orvaneScreen.MainsPage->IsShown(Col::PowerActive));
    EXPECT_TRUE(orvaneScreen.MainsPage->Column(Col::Load)->Display(2)->isHidden());
    EXPECT_TRUE(orvaneScreen.GeneratorPage->IsShown(Col::PowerActive));
    EXPECT_EQ(orvaneScreen.SquareGauge(2)->Text(), QStringLiteral("I-GMG U"));
    ASSERT_EQ(orvaneScreen.lstbx_faults_warnings->count(), 1);
    EXPECT_TRUE(messages.Messages.empty());
}

// A gauge's choice is kept in the settings file and comes back with the next connection, with its unit
// and the scale the installation gives it.
TEST_F(GaugeScreenE2E, AChoiceMadeComesBackAfterAReconnect) {
    Connect(simulator, QStringLiteral("q71jaxe_ext.txt"));
    TfraStatusPanelGauge& screen = Screen();
    EXPECT_EQ(screen.GaugeChoices(), (TGaugeChoices{2, 5, 8}));
    screen.OpenGaugeMenu(2, QPoint());
    QAction* apparent = screen.PopupMenu1()->findChild<QAction*>(QStringLiteral("mnuS_Total"));
    ASSERT_NE(apparent, nullptr);
    apparent->trigger();
    TIniFile ini(GetIniFilePath(SettingsCompanyName()).Path);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Gauges_Q71Jaxe"), QStringLiteral("Gauge3"), 0), 58);

    window->actDisconnectExecute();
    const std::size_t before = simulator.Requests().size();
    window->actConnectExecute();
    ASSERT_TRUE(WaitUntil([&] {
        return simulator.Requests().size() >= before + 8 && window->GaugeScreen() &&
               window->GaugeScreen()->UpdateCount() >= 2;
    }));
    TfraStatusPanelGauge& again = Screen();
    EXPECT_EQ(again.GaugeChoices(), (TGaugeChoices{2, 5, 58}));
    TZelkSquaredGauge* gauge = again.SquareGauge(2);
    EXPECT_EQ(gauge->UnitText(), QStringLiteral("kVA"));
    // 250 V and 400 A (parameters 8 and 18): about 173 kVA at full load, on a 250 kVA scale.
    EXPECT_FLOAT_EQ(gauge->ValueMax(), 250);
    EXPECT_EQ(gauge->Ticks(), tkSix);
    EXPECT_FLOAT_EQ(gauge->Value(), 32.9F) << "status register 58 (329) in tenths";
    EXPECT_TRUE(messages.Messages.empty());
}

// A 1366x768 laptop at 125 % has 1093x582 logical pixels under its panel; the window's own area is that
// without its title bar and borders. There, and in a 1024x700 window, the window is never held larger
// than the room it has, and every button of the gauge screen can be scrolled to.
TEST_F(GaugeScreenE2E, EveryButtonCanBeReachedOnASmallScreen) {
    Connect(simulator, QStringLiteral("q71jax_ext.txt"));
    TfraStatusPanelGauge& screen = Screen();
    ASSERT_FALSE(screen.btnAlert->isHidden()) << "the fixture has a fault, so the clear-faults button shows";
    for (const QSize& room : {QSize(1093, 582) - WindowFrameAllowance, QSize(1024, 700)}) {
        const std::string name = std::to_string(room.width()) + "x" + std::to_string(room.height());
        EXPECT_LE(window->minimumSizeHint().width(), room.width()) << name;
        EXPECT_LE(window->minimumSizeHint().height(), room.height()) << name;
        window->resize(room);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->size(), room) << name;
        QWidget* viewport = screen.Scroller()->viewport();
        int buttons = 0;
        for (QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&screen) || !screen.Scroller()->widget()->isAncestorOf(button))
                continue;
            ++buttons;
            screen.Scroller()->ensureWidgetVisible(button, 0, 0);
            QCoreApplication::processEvents();
            const QRect shown(button->mapTo(viewport, QPoint()), button->size());
            EXPECT_TRUE(viewport->rect().contains(shown))
                << name << ": " << button->objectName().toStdString() << " at " << shown.y() << " of "
                << viewport->height();
        }
        // Seven page buttons, three modes, six engine and breaker buttons and the clear-faults button.
        EXPECT_EQ(buttons, 17) << name;
    }
}

} // namespace
