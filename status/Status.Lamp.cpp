#include "Status.Lamp.h"

#include "Status.Colors.h"

#include <QPainter>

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
