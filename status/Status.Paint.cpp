/*
 * Repaints a region band by band. Each band of PaintBandRows rows across the region's bounding box
 * gets a fresh clip: the region cut to that band.
 */
#include "Status.Paint.h"

#include <QPainter>

void PaintInBands(QPainter& Painter, const QRegion& Region, const std::function<void()>& Paint) {
    const QRect all = Region.boundingRect();
    for (int top = all.top(); top <= all.bottom(); top += PaintBandRows) {
        Painter.save();
        Painter.setClipRegion(Region & QRect(all.left(), top, all.width(), PaintBandRows));
        Paint();
        Painter.restore();
    }
}
