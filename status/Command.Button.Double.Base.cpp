/*
 * Turns the controller's LED word into the state of a two-key command button and draws that
 * button. DoubleButtonState decides which half may be pressed, whether the lamp blinks and its
 * steady state. Update_Jaxe_Quor and Update_Q71_Vanta pass each answer through Apply. Apply sets
 * each TCommandHalf's allowed state, starts or stops the blink timer and sets the lamp. A click on
 * a half goes to the frame's handler, which casts the half's tag to a TDeviceCommand and calls the
 * left or right callback. Init creates the blink timer, so until Init runs the lamp never blinks.
 */
#include "Command.Button.Double.Base.h"

#include "Status.Colors.h"
#include "Status.Lamp.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
// Design size of the whole button, 73 x 86.
constexpr int DesignWidth = 73;
constexpr int DesignHeight = 86;
// Two 35-wide halves on a 73-wide button leave a 3 px gap between the keys.
constexpr int HalfWidth = 35;
// The keys start below the lamp strip, at y 3.
constexpr int LampStripHeight = 3;
// The caption fills the rest below the keys: at design size it runs from y 41 to 86, so it is 45
// px tall.
constexpr int KeyHeight = 38;
// Each tick toggles the lamp, so one on-off cycle takes 500 ms.
constexpr int BlinkIntervalMs = 250;
constexpr qreal LampGlowMargin = 6; // beyond the widest halo of PaintLampStrip
} // namespace

TDoubleButtonState DoubleButtonState(TButtonType BtnType, TControllerLeds Leds, bool Interlock) {
    const auto on = [&](TLedBit bit) { return Leds.Get_Led_State(bit); };
    const bool manual = on(LED_MANUAL);
    // Every field starts false, so a type outside the three cases allows nothing and leaves the
    // lamp dark.
    TDoubleButtonState state;
    switch (BtnType) {
    case BT_MOTOR:
        // The engine may start only in manual mode when it is neither busy, running nor faulted.
        // It may stop only in manual mode when it is not busy and the generator breaker is open.
        // For example, if the engine is running with the breaker closed, both halves are refused.
        state.Activate = manual && !on(LED_ENGINE_BUSY) && !on(LED_ENGINE_RUNNING) && !on(LED_FAULT);
        state.Deactivate = manual && !on(LED_ENGINE_BUSY) && !on(LED_GCB_CLOSED);
        state.Blink = on(LED_ENGINE_BUSY);
        state.Led = on(LED_ENGINE_RUNNING);
        break;
    case BT_GENSET: {
        // With Interlock set and the mains breaker closed, common is false, so neither genset half
        // may be pressed. Without Interlock the other breaker is not checked.
        const bool common =
            manual && !on(LED_GCB_BUSY) && (!Interlock || !on(LED_MCB_CLOSED)) && on(LED_GENSET_OK);
        state.Activate = common && !on(LED_GCB_CLOSED);
        state.Deactivate = common && on(LED_GCB_CLOSED);
        state.Blink = on(LED_GCB_BUSY);
        state.Led = on(LED_GCB_CLOSED);
        break;
    }
    case BT_MAINS: {
        const bool common =
            manual && !on(LED_MCB_BUSY) && (!Interlock || !on(LED_GCB_CLOSED)) && on(LED_MAINS_OK);
        state.Activate = common && !on(LED_MCB_CLOSED);
        state.Deactivate = common && on(LED_MCB_CLOSED);
        state.Blink = on(LED_MCB_BUSY);
        state.Led = on(LED_MCB_CLOSED);
        break;
    }
    }
    return state;
}

TCommandHalf::TCommandHalf(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void TCommandHalf::SetPicture(const TPicture& Picture, TImageWrapMode Mode) {
    FPicture = Picture;
    FWrapMode = Mode;
    // The cached look is discarded so that the next paint redraws the key with the new picture.
    FLook = QPixmap();
    update();
}

void TCommandHalf::SetAllowed(bool Allowed) {
    FAllowed = Allowed;
    // Set only when it changes: every call notifies the widget and the window's cursor, at every answer.
    const Qt::CursorShape shape = Allowed ? Qt::PointingHandCursor : Qt::ForbiddenCursor;
    // WA_SetCursor is false until a cursor has been set explicitly; in that case cursor() returns
    // an inherited shape, so the comparison alone could wrongly skip the call.
    if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != shape)
        setCursor(shape);
    // A refused half is drawn at a quarter opacity.
    const qreal opacity = Allowed ? 1.0 : 0.25;
    if (opacity != FOpacity) {
        FOpacity = opacity;
        update();
    }
}

// The key is drawn on a transparent pixmap as it would be drawn on the widget, so copying it gives the
// pixels drawing it there would.
void TCommandHalf::paintEvent(QPaintEvent*) {
    // Hover is shown only on a half that takes clicks.
    const bool hover = FHover && FAllowed;
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels. For example, a 35 x 38 key at ratio 1.5 gives 53 x 57,
    // because 52.5 rounds to 53.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The key is rebuilt only when its size, its ratio, its hover state or its fade has changed
    // since the last build.
    if (FLook.size() != pixels || FLook.devicePixelRatio() != ratio || FLookHover != hover ||
        FLookOpacity != FOpacity) {
        FLook = QPixmap(pixels);
        FLook.setDevicePixelRatio(ratio);
        // A transparent fill keeps the corners outside the rounded rectangle see-through.
        FLook.fill(Qt::transparent);
        QPainter look(&FLook);
        look.setRenderHint(QPainter::Antialiasing);
        // The fade is drawn into the pixmap itself, so FLookOpacity must track it.
        look.setOpacity(FOpacity);
        look.setPen(Qt::NoPen);
        look.setBrush(QColor::fromRgba(hover ? StatusColors::ButtonHoverArgb : StatusColors::ButtonFillArgb));
        const QRectF key = rect();
        look.drawRoundedRect(key, 5, 5);
        FPicture.Draw(look, key, FWrapMode);
        FLookHover = hover;
        FLookOpacity = FOpacity;
    }
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), FLook);
}

void TCommandHalf::mousePressEvent(QMouseEvent* Event) {
    // Only a left press arms the click; the state is held until the release.
    FPressed = Event->button() == Qt::LeftButton;
}

void TCommandHalf::mouseReleaseEvent(QMouseEvent* Event) {
    // A click needs a left press and a left release inside the half, so dragging out before
    // releasing cancels it.
    const bool click =
        FPressed && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
    FPressed = false;
    if (click && FAllowed && FOnClick)
        FOnClick(*this);
}

void TCommandHalf::enterEvent(QEnterEvent*) {
    FHover = true;
    update();
}

void TCommandHalf::leaveEvent(QEvent*) {
    FHover = false;
    update();
}

TfraCommandDoubleButton::TfraCommandDoubleButton(QWidget* Parent) : QWidget(Parent) {
    // The button starts at its design size.
    resize(DesignWidth, DesignHeight);
    lytActivate = new TCommandHalf(this);
    lytActivate->setObjectName(QStringLiteral("lytActivate"));
    lytActivate->SetOnClick([this](TCommandHalf& Sender) { rctnglBtnActivateClick(Sender); });
    lytDeactivate = new TCommandHalf(this);
    lytDeactivate->setObjectName(QStringLiteral("lytDeactivate"));
    lytDeactivate->SetOnClick([this](TCommandHalf& Sender) { rctnglBtnDeactivateClick(Sender); });

    lblButton = new QLabel(QStringLiteral("Motor"), this);
    lblButton->setObjectName(QStringLiteral("lblButton"));
    lblButton->setAlignment(Qt::AlignCenter);
    QFont font = lblButton->font();
    font.setPixelSize(12);
    lblButton->setFont(font);
    QPalette palette = lblButton->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(StatusColors::DoubleCaptionArgb));
    lblButton->setPalette(palette);
    // This lays out the children for the initial size; the handler does not read its argument.
    resizeEvent(nullptr);
}

void TfraCommandDoubleButton::Init(TButtonType BtnType, const QString& Caption, TNotifyCommand OnLeftClick,
                                   TNotifyCommand OnRightClick, TDeviceCommand ActivateCommand,
                                   TDeviceCommand DeactivateCommand) {
    FBtnType = BtnType;
    lblButton->setText(Caption);
    FBtnLeftClick = std::move(OnLeftClick);
    FBtnRightClick = std::move(OnRightClick);
    // The command codes are stored on the halves and read back as each half's Tag when it is
    // clicked.
    lytActivate->SetTag(ActivateCommand);
    lytDeactivate->SetTag(DeactivateCommand);
    lytActivate->setAccessibleName(Caption + QStringLiteral(" ligar"));
    lytDeactivate->setAccessibleName(Caption + QStringLiteral(" desligar"));
    // A second Init must not leave a second timer toggling the same lamp.
    if (FTimer == nullptr) {
        FTimer = new QTimer(this);
        FTimer->setInterval(BlinkIntervalMs);
        connect(FTimer, &QTimer::timeout, this, &TfraCommandDoubleButton::BlinkTimerTick);
    }
}

void TfraCommandDoubleButton::Update_Jaxe_Quor(TControllerLeds Leds) {
    // This controller always applies the breaker interlock.
    Apply(Leds, true);
}

void TfraCommandDoubleButton::Update_Q71_Vanta(TControllerLeds Leds, bool Is_Orvane) {
    // The interlock is applied unless Is_Orvane is set.
    Apply(Leds, !Is_Orvane);
}

void TfraCommandDoubleButton::Apply(TControllerLeds Leds, bool Interlock) {
    const TDoubleButtonState state = DoubleButtonState(FBtnType, Leds, Interlock);
    lytActivate->SetAllowed(state.Activate);
    lytDeactivate->SetAllowed(state.Deactivate);
    FBlinking = state.Blink;
    UpdateBlinkTimer();
    // The lamp is set after the timer. Each answer resets the lamp to its steady state, and the
    // timer, if running, toggles it from there.
    SetLed(state.Led);
}

// A button on a hidden tab does not wake the window four times a second for a lamp nobody sees.
void TfraCommandDoubleButton::UpdateBlinkTimer() {
    // Before Init there is no timer, so nothing blinks.
    if (FTimer == nullptr)
        return;
    // Restarting a running timer would postpone the next toggle with every answer.
    if (!FBlinking || !isVisible())
        FTimer->stop();
    else if (!FTimer->isActive())
        FTimer->start();
}

// Showing or hiding the button re-checks whether the blink timer should run.
void TfraCommandDoubleButton::showEvent(QShowEvent*) {
    UpdateBlinkTimer();
}

void TfraCommandDoubleButton::hideEvent(QHideEvent*) {
    UpdateBlinkTimer();
}

void TfraCommandDoubleButton::BlinkTimerTick() {
    ToggleLed();
}

void TfraCommandDoubleButton::ToggleLed() {
    SetLed(!FLedOn);
}

void TfraCommandDoubleButton::SetLed(bool On) {
    // An unchanged lamp is not repainted.
    if (FLedOn == On)
        return;
    FLedOn = On;
    // Only the lamp and its glow change: the blinking repaints nothing else.
    update(
        LedRect().adjusted(-LampGlowMargin, -LampGlowMargin, LampGlowMargin, LampGlowMargin).toAlignedRect());
}

QColor TfraCommandDoubleButton::LedColor() const {
    return QColor::fromRgba(FLedOn ? StatusColors::LampLitArgb : StatusColors::LampDarkArgb);
}

QString TfraCommandDoubleButton::Caption() const {
    return lblButton->text();
}

QSize TfraCommandDoubleButton::sizeHint() const {
    return {DesignWidth, DesignHeight};
}

void TfraCommandDoubleButton::SetPictures(const TPicture& Activate, const TPicture& Deactivate,
                                          TImageWrapMode Mode) {
    // Fit is split into FitLeft for the left key and FitRight for the right key; any other mode is
    // passed on to both unchanged.
    const bool fit = Mode == TImageWrapMode::Fit;
    lytActivate->SetPicture(Activate, fit ? TImageWrapMode::FitLeft : Mode);
    lytDeactivate->SetPicture(Deactivate, fit ? TImageWrapMode::FitRight : Mode);
}

QRectF TfraCommandDoubleButton::LedRect() const {
    // A 10 x 3 strip centred at the top of the button.
    return {(width() - 10) / 2.0, 0.0, 10.0, static_cast<qreal>(LampStripHeight)};
}

void TfraCommandDoubleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FLampLooks.Paint(painter, LedRect(), LedColor(), FLedOn);
}

void TfraCommandDoubleButton::resizeEvent(QResizeEvent*) {
    const int top = LampStripHeight;
    // The halves are pinned to the left and right edges, so a wider button widens only the gap
    // between them.
    lytActivate->setGeometry(0, top, HalfWidth, KeyHeight);
    lytDeactivate->setGeometry(width() - HalfWidth, top, HalfWidth, KeyHeight);
    const int captionTop = top + KeyHeight;
    // qMax keeps the caption's height from going negative when the button is shorter than 41 px.
    lblButton->setGeometry(0, captionTop, width(), qMax(0, height() - captionTop));
}

void TfraCommandDoubleButton::rctnglBtnActivateClick(TCommandHalf& Sender) {
    // Without a left callback the click does nothing.
    if (FBtnLeftClick)
        FBtnLeftClick(static_cast<TDeviceCommand>(Sender.Tag()));
}

void TfraCommandDoubleButton::rctnglBtnDeactivateClick(TCommandHalf& Sender) {
    if (FBtnRightClick)
        FBtnRightClick(static_cast<TDeviceCommand>(Sender.Tag()));
}
