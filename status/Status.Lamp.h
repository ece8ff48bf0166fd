#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// A lamp strip with the lime glow that a lit lamp shows.
void PaintLampStrip(QPainter& Painter, const QRectF& Lamp, const QColor& Fill, bool Glow);
