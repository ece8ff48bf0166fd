#include "Status.Lamp.h"

#include "Status.Colors.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {
// Beyond the widest halo of the glow and its smoothed edge.
constexpr qreal GlowReach = 6;
// A lamp blinks between two looks; a few more cover a resize or a change of screen.
constexpr std::size_t KeptLooks = 4;
} // namespace

void PaintLampStrip(QPainter& Painter, const QRectF& Lamp, const QColor& Fill, bool Glow) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    if (Glow) {
        // A few widening, fading halos stand in for a blurred glow and cost next to nothing.
        QColor halo = QColor::fromRgba(StatusColors::LampLitArgb);
        for (int step = 4; step >= 1; --step) {
            halo.setAlphaF(0.9 * 0.12 * (5 - step));
            Painter.setBrush(halo);
            const qreal grow = step * 1.2;
            Painter.drawRoundedRect(Lamp.adjusted(-grow, -grow, grow, grow), grow + 1, grow + 1);
        }
    }
    Painter.setBrush(Fill);
    Painter.drawRect(Lamp);
    Painter.restore();
}

void TLampStripLooks::Paint(QPainter& Painter, const QRectF& Lamp, const QColor& Fill, bool Glow) {
    const qreal ratio = Painter.device() != nullptr ? Painter.device()->devicePixelRatioF() : 1.0;
    // Whole pixels around the strip: drawn there, the strip lands on the same fractions of a pixel as on
    // the widget, so the copy has the pixels drawing it on the widget would.
    const QRect area = Lamp.adjusted(-GlowReach, -GlowReach, GlowReach, GlowReach).toAlignedRect();
    const auto same = [&](const TLook& look) {
        return look.Lamp == Lamp && look.Fill == Fill.rgba() && look.Glow == Glow &&
               look.Pixmap.devicePixelRatio() == ratio;
    };
    auto found = std::find_if(FLooks.begin(), FLooks.end(), same);
    if (found == FLooks.end()) {
        if (FLooks.size() >= KeptLooks)
            FLooks.clear();
        QPixmap pixmap((QSizeF(area.size()) * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter look(&pixmap);
        look.translate(-area.topLeft());
        PaintLampStrip(look, Lamp, Fill, Glow);
        look.end();
        FLooks.push_back({Lamp, Fill.rgba(), Glow, pixmap});
        found = std::prev(FLooks.end());
    }
    Painter.drawPixmap(area.topLeft(), found->Pixmap);
}
