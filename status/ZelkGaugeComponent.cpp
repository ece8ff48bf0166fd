/*
 * Two kinds of painted gauge part that store their look and call an owner-supplied callback on
 * every change, even when a setter gets an unchanged value; the circular gauge uses this callback
 * to schedule repaints.
 */
#include "ZelkGaugeComponent.h"

#include <QPainter>

void TGaugeComponent::SetMargins(const QMarginsF& Margins) {
    FMargins = Margins;
    Changed();
}

void TGaugeComponent::SetFill(const QBrush& Fill) {
    FFill = Fill;
    Changed();
}

void TGaugeComponent::SetStroke(const QPen& Stroke) {
    FStroke = Stroke;
    Changed();
}

void TGaugeComponent::Assign(const TGaugeComponent& Source) {
    // Copying from itself would change nothing, so no notification is sent.
    if (&Source == this)
        return;
    FFill = Source.FFill;
    FStroke = Source.FStroke;
    FMargins = Source.FMargins;
    Changed();
}

void TGaugeComponent::Changed() const {
    if (FOnChange)
        FOnChange();
}

void TGaugeComponent::PaintEllipse(QPainter& Painter, const QRectF& Box) const {
    // With neither fill nor stroke there is nothing to draw.
    if (FFill.style() == Qt::NoBrush && FStroke.style() == Qt::NoPen)
        return;
    const QRectF inner = Box.marginsRemoved(FMargins);
    if (inner.isEmpty())
        return;
    // save and restore leave the caller's brush and pen as they were.
    Painter.save();
    Painter.setBrush(FFill);
    Painter.setPen(FStroke);
    Painter.drawEllipse(inner);
    Painter.restore();
}

void TTImageComponent::SetMultiResBitmap(const TPicture& Bitmap) {
    FBitmap = Bitmap;
    Changed();
}

void TTImageComponent::SetWrapMode(TImageWrapMode Mode) {
    FWrapMode = Mode;
    Changed();
}

void TTImageComponent::Assign(const TTImageComponent& Source) {
    if (&Source == this)
        return;
    FBitmap = Source.FBitmap;
    FWrapMode = Source.FWrapMode;
    Changed();
}

void TTImageComponent::Changed() const {
    if (FOnChange)
        FOnChange();
}

void TTImageComponent::Paint(QPainter& Painter, const QRectF& Box) const {
    FBitmap.Draw(Painter, Box, FWrapMode);
}
