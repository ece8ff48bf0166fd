/*
 * Draws a single command key with a lamp strip and a caption that shrinks to fit. Init sets the
 * caption, the command code and the callback, and Update switches the lamp. A left press inside
 * the key dims it to half opacity. A release inside after that press calls the callback with the
 * command. Leaving the key restores full opacity. A disabled key is drawn at a quarter opacity,
 * and its caption fades through the label's disabled palette.
 */
#include "Command.Button.h"

#include "Status.Colors.h"
#include "Status.FitLabel.h"
#include "Status.Lamp.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// Design size 70 x 38. LedRect scales its margins against DesignWidth.
constexpr int DesignWidth = 70;
constexpr int ButtonHeight = 38;
// The same fade is used for the painted key and for the caption's disabled text colour.
constexpr qreal DisabledOpacity = 0.25;
// Room between the caption and the lamp strip above it, the face's edges.
constexpr qreal CaptionGap = 2;
constexpr qreal CaptionSide = 3;
} // namespace

TfraCommandButton::TfraCommandButton(QWidget* Parent) : QWidget(Parent) {
    resize(DesignWidth, ButtonHeight);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    lblButton = new TfraFitLabel(QStringLiteral("Automático"), this);
    lblButton->setObjectName(QStringLiteral("lblButton"));
    lblButton->setAlignment(Qt::AlignCenter);
    lblButton->setWordWrap(true);
    // Clicks on the caption reach the button instead of the label.
    lblButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = lblButton->font();
    font.setPixelSize(11);
    lblButton->setFont(font);
    QPalette palette = lblButton->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(StatusColors::TextArgb));
    QColor faded = QColor::fromRgba(StatusColors::TextArgb);
    faded.setAlphaF(static_cast<float>(DisabledOpacity));
    // The label is a child widget, so the painter's opacity in paintEvent does not reach it; it
    // fades through its own palette instead.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, faded);
    lblButton->setPalette(palette);
    // This places the caption for the initial size; resizeEvent moves it afterwards.
    lblButton->setGeometry(CaptionRect().toRect());
}

qreal TfraCommandButton::ButtonOpacity() const {
    // A disabled key shows its fade even while it is pressed.
    return isEnabled() ? FOpacity : DisabledOpacity;
}

// A disabled button fades and shows the not-allowed cursor, so it does not look like one that would
// take the click.
void TfraCommandButton::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        update();
    }
    QWidget::changeEvent(Event);
}

void TfraCommandButton::Init(const QString& Caption, TDeviceCommand Command, TNotifyCommand OnClick) {
    lblButton->setText(Caption);
    setAccessibleName(Caption);
    FCommand = Command;
    FOnClick = std::move(OnClick);
}

void TfraCommandButton::Update(bool Led_State) {
    // An unchanged lamp state is not repainted.
    if (FLedOn == Led_State)
        return;
    FLedOn = Led_State;
    update();
}

QColor TfraCommandButton::LedColor() const {
    return QColor::fromRgba(FLedOn ? StatusColors::LampLitArgb : StatusColors::LampDarkArgb);
}

QString TfraCommandButton::Caption() const {
    return lblButton->text();
}

QSize TfraCommandButton::sizeHint() const {
    return {DesignWidth, ButtonHeight};
}

QRectF TfraCommandButton::ButtonRect() const {
    return {0, 0, static_cast<qreal>(width()), static_cast<qreal>(ButtonHeight)};
}

QRectF TfraCommandButton::LedRect() const {
    // Margins left 52, top 5, right 8 on the design width: a 10 x 3 strip near the top right.
    const qreal left = 52.0 * width() / DesignWidth;
    const qreal right = width() - 8.0 * width() / DesignWidth;
    return {left, 5.0, right - left, 3.0};
}

// A caption of two lines ("Tirar aviso sonoro") would otherwise run into the lamp strip; a longer one is
// drawn smaller.
QRectF TfraCommandButton::CaptionRect() const {
    // At width 70 the lamp's bottom is 8, so the caption starts at y 10 and is 64 x 26 (38 - 2 - 8
    // - 2). The max calls keep a narrow or short key from giving a negative size.
    const QRectF button = ButtonRect();
    return {button.left() + CaptionSide, LedRect().bottom() + CaptionGap,
            std::max<qreal>(0, button.width() - 2 * CaptionSide),
            std::max<qreal>(0, button.bottom() - CaptionGap - LedRect().bottom() - CaptionGap)};
}

void TfraCommandButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity applies to the fill and the lamp; the caption fades separately.
    painter.setOpacity(ButtonOpacity());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(FHover ? StatusColors::ButtonHoverArgb : StatusColors::ButtonFillArgb));
    painter.drawRoundedRect(ButtonRect(), 5, 5);
    PaintLampStrip(painter, LedRect(), LedColor(), FLedOn);
}

void TfraCommandButton::resizeEvent(QResizeEvent*) {
    lblButton->setGeometry(CaptionRect().toRect());
}

void TfraCommandButton::mousePressEvent(QMouseEvent* Event) {
    // The key is only 38 px tall even if the widget is taller, so presses below it are ignored.
    if (Event->button() != Qt::LeftButton || !ButtonRect().contains(Event->position()))
        return;
    FPressed = true;
    rctnglButtonMouseDown();
}

void TfraCommandButton::mouseReleaseEvent(QMouseEvent* Event) {
    const bool inside = ButtonRect().contains(Event->position());
    const bool wasPressed = FPressed;
    // Any release disarms the press, whether it lands inside the key or not.
    FPressed = false;
    // Nothing restores the opacity on release: the button stays dimmed until the pointer leaves.
    if (wasPressed && inside && Event->button() == Qt::LeftButton)
        rctnglButtonClick();
}

void TfraCommandButton::enterEvent(QEnterEvent*) {
    FHover = true;
    update();
}

void TfraCommandButton::leaveEvent(QEvent*) {
    FHover = false;
    // Leaving the key undoes the half opacity from a press.
    rctnglButtonMouseLeave();
    update();
}

void TfraCommandButton::rctnglButtonClick() {
    // Without a callback the click does nothing.
    if (FOnClick)
        FOnClick(FCommand);
}

void TfraCommandButton::rctnglButtonMouseDown() {
    FOpacity = 0.5;
    update();
}

void TfraCommandButton::rctnglButtonMouseLeave() {
    FOpacity = 1.0;
    update();
}
