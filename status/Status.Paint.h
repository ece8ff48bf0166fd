#pragma once

#include <QRegion>

#include <functional>

class QPainter;

// The rows of one band of PaintInBands: fewer than Qt's raster engine hands to its thread pool.
constexpr int PaintBandRows = 80;

// Calls Paint once per band of PaintBandRows rows of Region, with the painter clipped to that band.
// Qt's raster engine splits every blend of more than 96 rows among the threads of its pool, and for the
// small blends of an animated gauge the hand-over costs several times the drawing: painted in bands, a
// needle's frame stays on this thread and costs a seventh as much.
void PaintInBands(QPainter& Painter, const QRegion& Region, const std::function<void()>& Paint);
