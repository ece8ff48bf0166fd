#include "Status.Measure.Display.h"

#include "Status.Colors.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {
// The line under the value.
constexpr int LineHeight = 1;
} // namespace

// The value is placed by hand rather than by a layout: a layout told of every new text would pass the
// news up through every layout of the panel at every answer, when the value's room has not changed.
TfraMeasureDisplay::TfraMeasureDisplay(QWidget* Parent) : QWidget(Parent) {
    lblValue = new QLabel(QStringLiteral("---"), this);
    lblValue->setObjectName(QStringLiteral("lblValue"));
    lblValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = lblValue->font();
    font.setPixelSize(16);
    lblValue->setFont(font);
    QPalette palette = lblValue->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(StatusColors::TextArgb));
    lblValue->setPalette(palette);
    FValueMinimum = lblValue->minimumSizeHint();
}

void TfraMeasureDisplay::SetValue(const QString& Value) {
    lblValue->setText(Value);
    // The parents' layouts hear of it only when a value needs more (or less) room than the last one.
    if (const QSize minimum = lblValue->minimumSizeHint(); minimum != FValueMinimum) {
        FValueMinimum = minimum;
        updateGeometry();
    }
}

QString TfraMeasureDisplay::Text() const {
    return lblValue->text();
}

QSize TfraMeasureDisplay::sizeHint() const {
    return {90, 22};
}

QSize TfraMeasureDisplay::minimumSizeHint() const {
    return FValueMinimum + QSize(0, LineHeight);
}

void TfraMeasureDisplay::resizeEvent(QResizeEvent*) {
    lblValue->setGeometry(0, 0, width(), std::max(0, height() - LineHeight));
}

void TfraMeasureDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgba(StatusColors::TextArgb), 1));
    const qreal y = height() - 0.5;
    painter.drawLine(QPointF(0, y), QPointF(width(), y));
}
