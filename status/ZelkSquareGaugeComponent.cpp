/*
 * A painted part of the square gauge: each setter stores a property and notifies the owner's
 * callback, and Paint layers fill, stretched picture and stroke inside the margins.
 */
#include "ZelkSquareGaugeComponent.h"

#include <QPainter>

void TFrame::SetMargins(const QMarginsF& Margins) {
    FMargins = Margins;
    Changed();
}

void TFrame::SetFill(const QBrush& Fill) {
    FFill = Fill;
    Changed();
}

void TFrame::SetBitmap(const TPicture& Bitmap) {
    FBitmap = Bitmap;
    Changed();
}

void TFrame::SetStroke(const QPen& Stroke) {
    FStroke = Stroke;
    Changed();
}

void TFrame::Assign(const TFrame& Source) {
    if (&Source == this)
        return;
    // Going through SetMargins fires the change callback once.
    SetMargins(Source.FMargins);
}

void TFrame::Changed() const {
    if (FOnChange)
        FOnChange();
}

void TFrame::Paint(QPainter& Painter, const QRectF& Box) const {
    const QRectF inner = Box.marginsRemoved(FMargins);
    if (inner.isEmpty())
        return;
    Painter.save();
    // No pen while filling, so the stroke is drawn only once, on top of the picture.
    Painter.setPen(Qt::NoPen);
    if (FFill.style() != Qt::NoBrush) {
        Painter.setBrush(FFill);
        Painter.drawRect(inner);
    }
    FBitmap.Draw(Painter, inner, TImageWrapMode::Stretch);
    if (FStroke.style() != Qt::NoPen) {
        Painter.setPen(FStroke);
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(inner);
    }
    Painter.restore();
}
