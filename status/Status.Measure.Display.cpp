#include "Status.Measure.Display.h"

#include "Status.Colors.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

TfraMeasureDisplay::TfraMeasureDisplay(QWidget* Parent) : QWidget(Parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("Layout1"));
    layout->setContentsMargins(0, 0, 0, 1);
    lblValue = new QLabel(QStringLiteral("---"), this);
    lblValue->setObjectName(QStringLiteral("lblValue"));
    lblValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = lblValue->font();
    font.setPixelSize(16);
    lblValue->setFont(font);
    QPalette palette = lblValue->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(StatusColors::TextArgb));
    lblValue->setPalette(palette);
    layout->addWidget(lblValue);
}

void TfraMeasureDisplay::SetValue(const QString& Value) {
    lblValue->setText(Value);
}

QString TfraMeasureDisplay::Text() const {
    return lblValue->text();
}

QSize TfraMeasureDisplay::sizeHint() const {
    return {90, 22};
}

void TfraMeasureDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgba(StatusColors::TextArgb), 1));
    const qreal y = height() - 0.5;
    painter.drawLine(QPointF(0, y), QPointF(width(), y));
}
