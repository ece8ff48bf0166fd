/*
 * Shows a reading as a picture in a band at most 52 pixels high, with a centred value label
 * filling the space below it. Update turns a raw reading into text through IconReadingText and
 * refits the label's font. resizeEvent places the label under the picture's band and refits as
 * well. The constructor calls resizeEvent once, so the label is placed before any resize arrives.
 */
#include "Status.Icon.OneLabelBelow.h"

#include "Status.Colors.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int PictureHeight = 52;
constexpr int LabelPixelSize = 24;
} // namespace

TfraStatusIconOneLabelBelow::TfraStatusIconOneLabelBelow(QWidget* Parent) : TfraStatusIconBase(Parent) {
    resize(126, 90);
    lblStatusValue = new QLabel(this);
    lblStatusValue->setObjectName(QStringLiteral("lblStatusValue"));
    lblStatusValue->setAlignment(Qt::AlignCenter);
    QFont font = lblStatusValue->font();
    font.setPixelSize(LabelPixelSize);
    lblStatusValue->setFont(font);
    QPalette palette = lblStatusValue->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(StatusColors::TextArgb));
    lblStatusValue->setPalette(palette);
    resizeEvent(nullptr);
}

void TfraStatusIconOneLabelBelow::Update(float Value, TDisplayType StatusType, bool Is_Enabled) {
    const QString text = IconReadingText(Value, StatusType, Is_Enabled);
    // An unchanged text returns before any font measuring, so repeated equal readings cost
    // nothing.
    if (text == lblStatusValue->text())
        return;
    lblStatusValue->setText(text);
    FitLabelFont();
}

void TfraStatusIconOneLabelBelow::FitLabelFont() {
    // Long texts such as "Desativado" would be cut at the cell's edge in a wide system font; they
    // are drawn smaller instead.
    QFont font = lblStatusValue->font();
    // Measuring starts again from the full size each time, so a short text after a long one grows
    // back to 24 pixels.
    font.setPixelSize(LabelPixelSize);
    // Two pixels are kept on each side. An empty text needs zero pixels, so the division below is
    // only reached when needed is positive and larger than available.
    const int available = std::max(1, width() - 4);
    const int needed = QFontMetrics(font).horizontalAdvance(lblStatusValue->text());
    if (needed > available)
        font.setPixelSize(std::max(8, LabelPixelSize * available / needed));
    lblStatusValue->setFont(font);
}

void TfraStatusIconOneLabelBelow::SetPicture(const TPicture& Picture) {
    FPicture = Picture;
    update();
}

QString TfraStatusIconOneLabelBelow::Text() const {
    return lblStatusValue->text();
}

QSize TfraStatusIconOneLabelBelow::sizeHint() const {
    return {126, 90};
}

QRectF TfraStatusIconOneLabelBelow::PictureRect() const {
    // The band is clipped to the widget's height, so the label's height computed in resizeEvent
    // never goes negative.
    return {0, 0, static_cast<qreal>(width()), static_cast<qreal>(qMin(PictureHeight, height()))};
}

void TfraStatusIconOneLabelBelow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    FPicture.Draw(painter, PictureRect(), TImageWrapMode::Fit);
}

void TfraStatusIconOneLabelBelow::resizeEvent(QResizeEvent*) {
    const int top = static_cast<int>(PictureRect().height());
    lblStatusValue->setGeometry(0, top, width(), qMax(0, height() - top));
    FitLabelFont();
}
