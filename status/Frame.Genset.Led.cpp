/*
 * Draws a small round lamp in the lit or dark colour, depending on the LED state. The disc is
 * inset from the widget's edges and its rim is softened.
 */
#include "Frame.Genset.Led.h"

#include "Status.Colors.h"

#include <QPainter>
#include <QRadialGradient>

QMarginsF LedDiscMargins(const QSizeF& Size) {
    // The margins take a tenth of each side. A 16 x 16 widget has margins of 1.6, which leaves a
    // 12.8 x 12.8 disc.
    const qreal side = Size.width() / 10.0;
    const qreal topBottom = Size.height() / 10.0;
    return {side, topBottom, side, topBottom};
}

TfraLedZelk::TfraLedZelk(QWidget* Parent) : QWidget(Parent) {
    resize(16, 16);
}

void TfraLedZelk::SetLed_State(TLedState State) {
    FLedState = State;
    ShowLedState();
}

void TfraLedZelk::ShowLedState() {
    // Any state other than LED_ON shows the dark colour, and the lamp is repainted only when the
    // colour changes.
    const QColor color =
        QColor::fromRgba(FLedState == LED_ON ? StatusColors::LampLitArgb : StatusColors::LampDarkArgb);
    if (color != FColor) {
        FColor = color;
        update();
    }
}

QSize TfraLedZelk::sizeHint() const {
    return {16, 16};
}

void TfraLedZelk::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF disc = QRectF(rect()).marginsRemoved(LedMargins());
    // A slight fade at the rim stands in for the soft blur around the disc.
    QRadialGradient gradient(disc.center(), qMax(disc.width(), disc.height()) / 2.0);
    QColor rim = FColor;
    rim.setAlphaF(0.6);
    gradient.setColorAt(0.0, FColor);
    gradient.setColorAt(0.85, FColor);
    gradient.setColorAt(1.0, rim);
    painter.setBrush(gradient);
    painter.drawEllipse(disc);
}
