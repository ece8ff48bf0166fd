#include "Status.Measure.Display.h"

#include "Status.Colors.h"
#include "Status.FitLabel.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The line under the value.
constexpr int LineHeight = 1;
constexpr int Height = 22;
// Room kept beside the widest reading, and the narrowest a display gets.
constexpr int Padding = 4;
constexpr int NarrowestWidth = 40;
} // namespace

// The value is placed by hand rather than by a layout: a layout told of every new text would pass the
// news up through every layout of the panel at every answer. The display's room follows the widest
// reading it can show, not the one it shows.
TfraMeasureDisplay::TfraMeasureDisplay(QWidget* Parent) : QWidget(Parent) {
    lblValue = new TfraFitLabel(QStringLiteral("---"), this);
    lblValue->setObjectName(QStringLiteral("lblValue"));
    lblValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = lblValue->font();
    font.setPixelSize(ValuePixelSize);
    lblValue->setFont(font);
    QPalette palette = lblValue->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(StatusColors::TextArgb));
    lblValue->setPalette(palette);
}

void TfraMeasureDisplay::SetValue(const QString& Value) {
    lblValue->setText(Value);
}

QString TfraMeasureDisplay::Text() const {
    return lblValue->text();
}

void TfraMeasureDisplay::SetWidestText(const QString& Widest) {
    QFont font = lblValue->font();
    font.setPixelSize(ValuePixelSize);
    const int width = QFontMetrics(font).horizontalAdvance(Widest);
    if (width == FWidestWidth)
        return;
    FWidestWidth = width;
    updateGeometry();
}

void TfraMeasureDisplay::SetValuePixelSize(int PixelSize) {
    QFont font = lblValue->font();
    if (font.pixelSize() == PixelSize)
        return;
    font.setPixelSize(PixelSize);
    lblValue->setFont(font);
}

QSize TfraMeasureDisplay::ValueRoom() const {
    return {width(), std::max(0, height() - LineHeight)};
}

QSize TfraMeasureDisplay::sizeHint() const {
    return {FWidestWidth + Padding, Height};
}

QSize TfraMeasureDisplay::minimumSizeHint() const {
    return {NarrowestWidth, Height};
}

void TfraMeasureDisplay::resizeEvent(QResizeEvent*) {
    lblValue->setGeometry(QRect(QPoint(0, 0), ValueRoom()));
}

void TfraMeasureDisplay::paintEvent(QPaintEvent* Event) {
    // A new reading repaints the label above the line, and this display under it: there is nothing of
    // the display's own to draw there.
    if (Event->rect().bottom() < height() - LineHeight)
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgba(StatusColors::TextArgb), 1));
    const qreal y = height() - 0.5;
    painter.drawLine(QPointF(0, y), QPointF(width(), y));
}
