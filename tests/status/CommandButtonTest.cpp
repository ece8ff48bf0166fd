/*
 * Tests the controller command buttons. DoubleButtonState is checked as a pure rule from button
 * type, LED word and interlock to which halves are allowed, whether the lamp blinks and whether it
 * is lit. The double-button widgets apply that rule through Update_Jaxe_Quor and Update_Q71_Vanta,
 * send their two command codes through callbacks given to Init, fade refused halves and drive a
 * blink timer that runs only while visible. The single TfraCommandButton is checked for its click,
 * press dimming, disabled look, caption layout and lamp colours.
 */
#include "Command.Button.Double.Motor.h"
#include "Command.Button.Double.Switch.h"
#include "Command.Button.h"
#include "Status.FitLabel.h"
#include "StatusTestSupport.h"

#include <QLabel>
#include <QTimer>

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The two lamp colours, opaque lime for lit and grey for unlit, compared as ARGB values.
constexpr QRgb Lime = 0xFF00FF00;
constexpr QRgb Grey = 0xFF808080;

struct TRuleCase {
    const char* Name;
    TButtonType Type;
    TControllerLeds Leds;
    bool Interlock;
    TDoubleButtonState Expected; // activate, deactivate, blink, lamp
};

void PrintTo(const TRuleCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DoubleButtonRules : public ::testing::TestWithParam<TRuleCase> {};

// The pure rule is checked on its own, away from any widget.
TEST_P(DoubleButtonRules, FollowTheLedWord) {
    const TRuleCase& c = GetParam();
    EXPECT_EQ(DoubleButtonState(c.Type, c.Leds, c.Interlock), c.Expected) << c.Name;
}

// Pairs that differ only in the interlock flag show what it blocks: with the MCB closed the genset
// half may close only without it, and with both breakers closed the mains half may open only
// without it.
const TRuleCase RuleCases[] = {
    {"automatic_motor",
     BT_MOTOR,
     LedsOf({LED_AUTO, LED_GENSET_OK, LED_MAINS_OK}),
     true,
     {false, false, false, false}},
    {"automatic_genset",
     BT_GENSET,
     LedsOf({LED_AUTO, LED_GENSET_OK, LED_MAINS_OK}),
     true,
     {false, false, false, false}},
    {"automatic_mains",
     BT_MAINS,
     LedsOf({LED_AUTO, LED_GENSET_OK, LED_MAINS_OK}),
     false,
     {false, false, false, false}},
    {"manual_alone_motor", BT_MOTOR, LedsOf({LED_MANUAL}), true, {true, true, false, false}},
    {"manual_alone_genset", BT_GENSET, LedsOf({LED_MANUAL}), true, {false, false, false, false}},
    {"manual_alone_mains", BT_MAINS, LedsOf({LED_MANUAL}), true, {false, false, false, false}},
    {"interlock_keeps_gcb_open",
     BT_GENSET,
     LedsOf({LED_MANUAL, LED_GENSET_OK, LED_MCB_CLOSED}),
     true,
     {false, false, false, false}},
    {"no_interlock_lets_gcb_close",
     BT_GENSET,
     LedsOf({LED_MANUAL, LED_GENSET_OK, LED_MCB_CLOSED}),
     false,
     {true, false, false, false}},
    {"stop_needs_gcb_open",
     BT_MOTOR,
     LedsOf({LED_MANUAL, LED_GCB_CLOSED}),
     true,
     {true, false, false, false}},
    {"engine_busy", BT_MOTOR, LedsOf({LED_MANUAL, LED_ENGINE_BUSY}), true, {false, false, true, false}},
    {"engine_running", BT_MOTOR, LedsOf({LED_MANUAL, LED_ENGINE_RUNNING}), true, {false, true, false, true}},
    {"fault_blocks_start_only", BT_MOTOR, LedsOf({LED_MANUAL, LED_FAULT}), true, {false, true, false, false}},
    {"gcb_closed_may_open",
     BT_GENSET,
     LedsOf({LED_MANUAL, LED_GENSET_OK, LED_GCB_CLOSED}),
     true,
     {false, true, false, true}},
    {"gcb_busy",
     BT_GENSET,
     LedsOf({LED_MANUAL, LED_GENSET_OK, LED_GCB_BUSY}),
     true,
     {false, false, true, false}},
    {"genset_not_ok", BT_GENSET, LedsOf({LED_MANUAL, LED_GCB_CLOSED}), true, {false, false, false, true}},
    {"mcb_may_close", BT_MAINS, LedsOf({LED_MANUAL, LED_MAINS_OK}), true, {true, false, false, false}},
    {"interlock_blocks_mcb_with_gcb_closed",
     BT_MAINS,
     LedsOf({LED_MANUAL, LED_MAINS_OK, LED_MCB_CLOSED, LED_GCB_CLOSED}),
     true,
     {false, false, false, true}},
    {"no_interlock_mcb_may_open",
     BT_MAINS,
     LedsOf({LED_MANUAL, LED_MAINS_OK, LED_MCB_CLOSED, LED_GCB_CLOSED}),
     false,
     {false, true, false, true}},
    {"mcb_busy",
     BT_MAINS,
     LedsOf({LED_MANUAL, LED_MAINS_OK, LED_MCB_BUSY}),
     true,
     {false, false, true, false}},
};

// Each case is named by its Name field, so failures read as the rule they break.
INSTANTIATE_TEST_SUITE_P(Table, DoubleButtonRules, ::testing::ValuesIn(RuleCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Collects every command sent through callbacks made by Callback. Each callback captures this, so
// the collector is declared before the button and outlives it.
struct TSent {
    std::vector<TDeviceCommand> Commands;
    TNotifyCommand Callback() {
        return [this](TDeviceCommand Command) { Commands.push_back(Command); };
    }
};

TEST(DoubleButton, MainsHalvesSendTheirCodesIncludingZero) {
    TSent sent;
    TfraCommandDoubleButtonSwitch button;
    button.Init(BT_MAINS, QStringLiteral("REDE"), sent.Callback(), sent.Callback(), DC_MCB_ON, DC_MCB_OFF);
    EXPECT_EQ(button.Caption(), QStringLiteral("REDE"));

    // The LED words before each click allow the half being clicked: mains OK lets the MCB close,
    // then MCB closed lets it open.
    button.Update_Jaxe_Quor(LedsOf({LED_MANUAL, LED_MAINS_OK}));
    ClickCentre(button.ActivateHalf());
    button.Update_Jaxe_Quor(LedsOf({LED_MANUAL, LED_MAINS_OK, LED_MCB_CLOSED}));
    ClickCentre(button.DeactivateHalf());
    EXPECT_EQ(sent.Commands, (std::vector<TDeviceCommand>{DC_MCB_ON, DC_MCB_OFF}));
}

TEST(DoubleButton, DisabledHalvesFadeRefuseAndSendNothing) {
    TSent sent;
    TfraCommandDoubleButtonMotor motor;
    motor.Init(BT_MOTOR, QStringLiteral("MOTOR"), sent.Callback(), sent.Callback(), DC_ENGINE_START,
               DC_ENGINE_STOP);
    // In automatic both halves are refused: faded to 0.25, with the forbidden cursor, and clicks
    // on them send nothing.
    motor.Update_Q71_Vanta(LedsOf({LED_AUTO}), false);
    for (TCommandHalf* half : {motor.ActivateHalf(), motor.DeactivateHalf()}) {
        EXPECT_FALSE(half->IsAllowed());
        EXPECT_DOUBLE_EQ(half->Opacity(), 0.25);
        EXPECT_EQ(half->cursor().shape(), Qt::ForbiddenCursor);
        ClickCentre(half);
    }
    EXPECT_TRUE(sent.Commands.empty());

    // Manual alone allows the start half again, restoring full opacity and the pointing-hand
    // cursor.
    motor.Update_Q71_Vanta(LedsOf({LED_MANUAL}), false);
    EXPECT_DOUBLE_EQ(motor.ActivateHalf()->Opacity(), 1.0);
    EXPECT_EQ(motor.ActivateHalf()->cursor().shape(), Qt::PointingHandCursor);
    ClickCentre(motor.ActivateHalf());
    EXPECT_EQ(sent.Commands, (std::vector<TDeviceCommand>{DC_ENGINE_START}));
}

// Qt shows the nearest enabled parent's cursor over a disabled widget, so what counts is the cursor the
// window shows once the mouse is over the half.
TEST(DoubleButton, TheWindowShowsTheNotAllowedCursorOverARefusedHalf) {
    QWidget window;
    // Parented to the window, which owns and deletes it.
    auto* motor = new TfraCommandDoubleButtonMotor(&window);
    motor->Init(BT_MOTOR, QStringLiteral("MOTOR"), {}, {}, DC_ENGINE_START, DC_ENGINE_STOP);
    window.resize(motor->sizeHint().expandedTo(QSize(300, 200)));
    motor->resize(window.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The mouse is moved and pending events processed before the window handle's cursor is read,
    // so the shown cursor has been updated.
    const auto cursorOver = [&](TCommandHalf* half) {
        QTest::mouseMove(&window, half->mapTo(&window, half->rect().center()));
        QCoreApplication::processEvents();
        return window.windowHandle()->cursor().shape();
    };
    motor->Update_Q71_Vanta(LedsOf({LED_AUTO}), false);
    EXPECT_EQ(cursorOver(motor->ActivateHalf()), Qt::ForbiddenCursor);
    motor->Update_Q71_Vanta(LedsOf({LED_MANUAL}), false);
    EXPECT_EQ(cursorOver(motor->ActivateHalf()), Qt::PointingHandCursor);
}

// The same LED word refuses the genset half through the Jaxe Quor update and through the Vanta
// update with false; only the Vanta update with true lifts the interlock.
TEST(DoubleButton, OrvaneLiftsTheInterlockOnlyThroughTheVantaUpdate) {
    TfraCommandDoubleButtonSwitch gmg;
    gmg.Init(BT_GENSET, QStringLiteral("GMG"), {}, {}, DC_GCB_ON, DC_GCB_OFF);
    const TControllerLeds leds = LedsOf({LED_MANUAL, LED_GENSET_OK, LED_MCB_CLOSED});
    gmg.Update_Jaxe_Quor(leds);
    EXPECT_FALSE(gmg.ActivateHalf()->IsAllowed());
    gmg.Update_Q71_Vanta(leds, false);
    EXPECT_FALSE(gmg.ActivateHalf()->IsAllowed());
    gmg.Update_Q71_Vanta(leds, true);
    EXPECT_TRUE(gmg.ActivateHalf()->IsAllowed());
}

TEST(DoubleButton, BusyLampBlinksAndRestartsFromTheSteadyState) {
    TfraCommandDoubleButtonMotor motor;
    motor.Init(BT_MOTOR, QStringLiteral("MOTOR"), {}, {}, DC_ENGINE_START, DC_ENGINE_STOP);
    // The lamp blinks only where it can be seen.
    motor.show();
    EXPECT_EQ(motor.LedColor().rgba(), Grey);
    ASSERT_NE(motor.BlinkTimer(), nullptr);
    // The timer ticks every 250 ms, but stays stopped until an LED word reports the operation
    // busy.
    EXPECT_EQ(motor.BlinkTimer()->interval(), 250);
    EXPECT_FALSE(motor.BlinkTimer()->isActive());

    motor.Update_Jaxe_Quor(LedsOf({LED_MANUAL, LED_ENGINE_BUSY}));
    EXPECT_TRUE(motor.BlinkTimer()->isActive());
    EXPECT_EQ(motor.LedColor().rgba(), Grey);
    // Each tick toggles the lamp, starting from grey, so the first tick lights it.
    motor.BlinkTimerTick();
    EXPECT_EQ(motor.LedColor().rgba(), Lime);
    motor.BlinkTimerTick();
    EXPECT_EQ(motor.LedColor().rgba(), Grey);
    motor.BlinkTimerTick();

    // After three ticks the lamp is lit; a repeated busy word resets it to grey and keeps the
    // timer running, so the blink restarts from the steady state.
    motor.Update_Jaxe_Quor(LedsOf({LED_MANUAL, LED_ENGINE_BUSY}));
    EXPECT_EQ(motor.LedColor().rgba(), Grey);
    EXPECT_TRUE(motor.BlinkTimer()->isActive());

    // Running stops the blink and leaves the lamp steadily lit.
    motor.Update_Jaxe_Quor(LedsOf({LED_MANUAL, LED_ENGINE_RUNNING}));
    EXPECT_FALSE(motor.BlinkTimer()->isActive());
    EXPECT_EQ(motor.LedColor().rgba(), Lime);
    EXPECT_TRUE(motor.IsLedOn());
}

// The lamp and the keys are kept as pictures and copied: every blink and every change of a key must
// show, as a button given that state from the start shows it.
TEST(DoubleButton, ABlinkAndARefusedKeyShowAtOnce) {
    // Samples the pixel at the top centre, one row down, inside the lamp strip.
    const auto lampCentre = [](TfraCommandDoubleButton& Button) {
        return Button.grab().toImage().pixel(Button.width() / 2, 1);
    };
    TfraCommandDoubleButtonMotor motor;
    motor.Init(BT_MOTOR, QStringLiteral("MOTOR"), {}, {}, DC_ENGINE_START, DC_ENGINE_STOP);
    motor.resize(73, 86);
    motor.show();
    motor.Update_Jaxe_Quor(LedsOf({LED_MANUAL, LED_ENGINE_BUSY}));
    EXPECT_EQ(lampCentre(motor), Grey);
    motor.BlinkTimerTick();
    EXPECT_EQ(lampCentre(motor), Lime);
    motor.BlinkTimerTick();
    EXPECT_EQ(lampCentre(motor), Grey);

    // Builds a fresh, unshown button given the LED word from the start, as the reference image for
    // that state.
    const auto key = [](const TControllerLeds& Leds) {
        auto button = std::make_unique<TfraCommandDoubleButtonMotor>();
        button->Init(BT_MOTOR, QStringLiteral("MOTOR"), {}, {}, DC_ENGINE_START, DC_ENGINE_STOP);
        button->resize(73, 86);
        button->Update_Jaxe_Quor(Leds);
        return button->ActivateHalf()->grab().toImage();
    };
    const QImage allowed = key(LedsOf({LED_MANUAL}));
    const QImage refused = key(LedsOf({LED_MANUAL, LED_ENGINE_RUNNING}));
    // The two reference images must differ, or the comparisons below would prove nothing.
    ASSERT_NE(allowed, refused);
    motor.Update_Jaxe_Quor(LedsOf({LED_MANUAL}));
    EXPECT_EQ(motor.ActivateHalf()->grab().toImage(), allowed);
    motor.Update_Jaxe_Quor(LedsOf({LED_MANUAL, LED_ENGINE_RUNNING}));
    EXPECT_EQ(motor.ActivateHalf()->grab().toImage(), refused);
}

// The panel's tab hidden (the parameters tab shown): no blink timer runs; shown again, the lamp blinks
// if the controller still reports the operation busy, and stands in its steady state if not.
TEST(DoubleButton, TheBlinkTimerStopsWhileTheTabIsHiddenAndFollowsTheLastAnswerWhenShown) {
    QWidget tab;
    auto* motor = new TfraCommandDoubleButtonMotor(&tab);
    motor->Init(BT_MOTOR, QStringLiteral("MOTOR"), {}, {}, DC_ENGINE_START, DC_ENGINE_STOP);
    tab.show();
    const TControllerLeds busy = LedsOf({LED_MANUAL, LED_ENGINE_BUSY});
    motor->Update_Jaxe_Quor(busy);
    ASSERT_TRUE(motor->BlinkTimer()->isActive());

    // Hiding the parent stops the timer, and a busy word arriving while hidden leaves it stopped
    // until the tab is shown.
    tab.hide();
    EXPECT_FALSE(motor->BlinkTimer()->isActive());
    // An answer still arriving after the tab changed does not start it again.
    motor->Update_Jaxe_Quor(busy);
    EXPECT_FALSE(motor->BlinkTimer()->isActive());
    tab.show();
    EXPECT_TRUE(motor->BlinkTimer()->isActive());

    tab.hide();
    // A running word received while hidden means no blink when shown again, and the lamp is lit.
    motor->Update_Jaxe_Quor(LedsOf({LED_MANUAL, LED_ENGINE_RUNNING}));
    tab.show();
    EXPECT_FALSE(motor->BlinkTimer()->isActive());
    EXPECT_TRUE(motor->IsLedOn());
    EXPECT_EQ(motor->LedColor().rgba(), Lime);
}

TEST(DoubleButton, SecondInitKeepsOneTimerAndClicksBeforeInitDoNothing) {
    TfraCommandDoubleButtonMotor motor;
    EXPECT_EQ(motor.BlinkTimer(), nullptr);
    // Before Init there is no timer and no callback: the click sends nothing, and a busy word
    // leaves the start half refused.
    ClickCentre(motor.ActivateHalf());
    motor.Update_Jaxe_Quor(LedsOf({LED_MANUAL, LED_ENGINE_BUSY}));
    EXPECT_FALSE(motor.ActivateHalf()->IsAllowed());

    motor.Init(BT_MOTOR, QStringLiteral("MOTOR"), {}, {}, DC_ENGINE_START, DC_ENGINE_STOP);
    motor.Init(BT_MOTOR, QStringLiteral("MOTOR"), {}, {}, DC_ENGINE_START, DC_ENGINE_STOP);
    // A second Init reuses the timer, so the button has only one QTimer child.
    EXPECT_EQ(motor.findChildren<QTimer*>().size(), 1);
}

TEST(CommandButton, ClickSendsItsCodeOnlyAfterInit) {
    TSent sent;
    TfraCommandButton button;
    // Clicking before Init sends nothing.
    ClickCentre(&button);
    EXPECT_TRUE(sent.Commands.empty());
    button.Init(QStringLiteral("Limpar Falhas"), DC_CLEAR_FAULTS, sent.Callback());
    EXPECT_EQ(button.findChild<QLabel*>(QStringLiteral("lblButton"))->text(),
              QStringLiteral("Limpar Falhas"));
    ClickCentre(&button);
    EXPECT_EQ(sent.Commands, (std::vector<TDeviceCommand>{DC_CLEAR_FAULTS}));
}

// A press halves the opacity, and it comes back to 1.0 only on the Leave event.
TEST(CommandButton, PressDimsUntilThePointerLeaves) {
    TfraCommandButton button;
    button.Init(QStringLiteral("Manual"), DC_MANUAL, {});
    ClickCentre(&button);
    EXPECT_DOUBLE_EQ(button.ButtonOpacity(), 0.5);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_DOUBLE_EQ(button.ButtonOpacity(), 1.0);
}

// The clear-faults button of the panels, disabled, must not look like the one that takes the click.
TEST(CommandButton, ADisabledButtonFadesAndShowsTheNotAllowedCursor) {
    TfraCommandButton button;
    button.Init(QStringLiteral("Limpar Falhas"), DC_CLEAR_FAULTS, {});
    button.resize(70, 70);
    const QImage enabled = button.grab().toImage();
    button.setEnabled(false);
    EXPECT_DOUBLE_EQ(button.ButtonOpacity(), 0.25);
    EXPECT_EQ(button.cursor().shape(), Qt::ForbiddenCursor);
    const QImage disabled = button.grab().toImage();
    // The face pixel has to change between the enabled and disabled images, and the caption's
    // disabled text colour has to be less than half opaque.
    const QPoint face(4, 30); // on the button's face, off its caption and lamp
    EXPECT_NE(enabled.pixel(face), disabled.pixel(face));
    const auto* caption = button.findChild<QLabel*>(QStringLiteral("lblButton"));
    EXPECT_LT(caption->palette().color(QPalette::Disabled, QPalette::WindowText).alphaF(), 0.5F);
    button.setEnabled(true);
    EXPECT_DOUBLE_EQ(button.ButtonOpacity(), 1.0);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

// No caption runs into the lamp strip: "Tirar aviso sonoro" takes its two lines under it.
TEST(CommandButton, CaptionsKeepClearOfTheLampStrip) {
    // Each caption is checked at both button heights, including two-line text.
    for (const char* text :
         {"Tirar aviso sonoro", "Limpar Falhas", "Automático", "Manual", "Inibido", "Teste"}) {
        for (const QSize& size : {QSize(70, 38), QSize(70, 70)}) {
            TfraCommandButton button;
            button.Init(QString::fromUtf8(text), DC_SILENCE_HORN, {});
            button.resize(size);
            const auto* caption = button.findChild<TfraFitLabel*>(QStringLiteral("lblButton"));
            ASSERT_NE(caption, nullptr);
            // Word wrap is added so the measured rectangle matches how the fit label lays out its
            // text in ShownFont.
            const int flags = static_cast<int>(caption->alignment()) | Qt::TextWordWrap;
            const QRect drawn =
                QFontMetrics(caption->ShownFont()).boundingRect(caption->geometry(), flags, caption->text());
            // The lamp rectangle is widened by one pixel on each side, so the text may not even
            // touch it, and it must also fit inside the caption without being cut.
            EXPECT_FALSE(drawn.intersects(button.LedRect().toAlignedRect().adjusted(-1, -1, 1, 1))) << text;
            EXPECT_TRUE(caption->geometry().contains(drawn)) << text << " is cut";
        }
    }
}

TEST(CommandButton, LampLitLimeOrGrey) {
    TfraCommandButton button;
    // Before any update the lamp is unlit and grey.
    EXPECT_EQ(button.LedColor().rgba(), Grey);
    button.Update(true);
    EXPECT_TRUE(button.IsLedOn());
    EXPECT_EQ(button.LedColor().rgba(), Lime);
    button.Update(false);
    EXPECT_FALSE(button.IsLedOn());
    EXPECT_EQ(button.LedColor().rgba(), Grey);
}

} // namespace
