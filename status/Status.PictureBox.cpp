/*
 * Draws a TPicture inside the widget's rectangle, placed by a wrap mode and optionally recoloured
 * to one tint and ringed by a lime glow. The finished image is built by Look at the box's size in
 * device pixels and kept in FLook, keyed only by FLookSize. Each setter clears FLookSize so the
 * next paint rebuilds it. paintEvent goes through PaintOn, which places the box and shifts the
 * image back by its glow padding.
 */
#include "Status.PictureBox.h"

#include "Status.Colors.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr int GlowRadius = 4;
} // namespace

TfraPictureBox::TfraPictureBox(QWidget* Parent) : QWidget(Parent) {
    // Mouse events pass through to whatever lies beneath the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TfraPictureBox::SetPicture(const TPicture& Picture, TImageWrapMode Mode) {
    FPicture = Picture;
    FMode = Mode;
    // An empty size never equals the pixels of a non-empty box, so the next Look rebuilds.
    FLookSize = {};
    update();
}

void TfraPictureBox::SetTint(std::optional<QRgb> Tint) {
    if (Tint == FTint)
        return;
    FTint = Tint;
    FLookSize = {};
    update();
}

void TfraPictureBox::SetGlow(bool Glow) {
    if (Glow == FGlow)
        return;
    FGlow = Glow;
    FLookSize = {};
    update();
}

QSize TfraPictureBox::sizeHint() const {
    return FPicture.IsNull() ? QSize(64, 64) : FPicture.NaturalSize().toSize();
}

// The picture in its look at the size of Box, with room for the glow around it.
QImage TfraPictureBox::Look(const QRectF& Box) const {
    const qreal ratio = devicePixelRatioF();
    // Rounded up in device pixels: a box 50.3 wide at ratio 1.5 gives ceil(75.45) = 76.
    const QSize pixels(static_cast<int>(std::ceil(Box.width() * ratio)),
                       static_cast<int>(std::ceil(Box.height() * ratio)));
    if (pixels == FLookSize)
        return FLook;
    QImage picture = FPicture.ToImage(pixels);
    if (FTint) {
        QPainter tint(&picture);
        // SourceIn keeps each pixel's alpha and replaces its colour, so the outline stays and
        // every visible pixel takes the tint.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(picture.rect(), QColor::fromRgba(*FTint));
    }
    // At ratio 2 the padding is 8 device pixels on each side, so the look is 16 pixels wider and
    // taller than the picture.
    const int pad = FGlow ? static_cast<int>(std::ceil(GlowRadius * ratio)) : 0;
    QImage look(pixels + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    look.fill(Qt::transparent);
    QPainter painter(&look);
    if (FGlow) {
        // Lime copies of the outline in a ring, fading outwards, stand in for a blurred glow.
        QImage halo = picture;
        QPainter haloPainter(&halo);
        haloPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        haloPainter.fillRect(halo.rect(), QColor::fromRgba(StatusColors::LampLitArgb));
        haloPainter.end();
        // With a pad of 4, the outer ring is drawn at 0.35 × 1/4 ≈ 0.09 opacity and the inner one
        // at 0.35, each time at eight offsets 45° apart.
        for (int ring = pad; ring >= 1; --ring) {
            painter.setOpacity(0.35 * (pad + 1 - ring) / pad);
            for (int step = 0; step < 8; ++step) {
                const double angle = step * M_PI / 4.0;
                painter.drawImage(QPointF(pad + ring * std::cos(angle), pad + ring * std::sin(angle)), halo);
            }
        }
        painter.setOpacity(1.0);
    }
    // Drawn last, so the picture covers the halo's middle.
    painter.drawImage(QPoint(pad, pad), picture);
    painter.end();
    // Without the ratio, drawImage would draw the image at its device-pixel size in logical units.
    look.setDevicePixelRatio(ratio);
    FLook = look;
    FLookSize = pixels;
    return FLook;
}

void TfraPictureBox::PaintOn(QPainter& Painter) const {
    const QRectF box = FPicture.Placement(QRectF(rect()), FMode);
    if (box.isEmpty())
        return;
    const QImage look = Look(box);
    // The padding is recovered in logical units from the image itself; it is about GlowRadius with
    // a glow, and under half a pixel from rounding without one.
    const qreal pad = (look.width() / look.devicePixelRatio() - box.width()) / 2.0;
    Painter.drawImage(box.topLeft() - QPointF(pad, pad), look);
}

void TfraPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintOn(painter);
}
