#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

#include <vector>

class QPainter;

// A lamp strip with the lime glow that a lit lamp shows.
void PaintLampStrip(QPainter& Painter, const QRectF& Lamp, const QColor& Fill, bool Glow);

// The looks of a lamp strip that blinks, each drawn once for its place, colour and device pixel ratio and
// then copied: a blink costs a copy of the strip, not the drawing of its glow.
class TLampStripLooks {
public:
    // Paints what PaintLampStrip paints, into a painter on a widget (origin at its top left corner).
    void Paint(QPainter& Painter, const QRectF& Lamp, const QColor& Fill, bool Glow);

private:
    struct TLook {
        QRectF Lamp;
        QRgb Fill = 0;
        bool Glow = false;
        QPixmap Pixmap;
    };
    std::vector<TLook> FLooks;
};
