#pragma once

#include "Status.Picture.h"

#include <QBrush>
#include <QMarginsF>
#include <QPen>

#include <functional>

class QPainter;

// One painted part of the square gauge (bezel, background or needle): its margins inside the box
// the gauge gives it, a fill, an optional picture stretched over it, and a stroke.
class TFrame {
public:
    QMarginsF Margins() const { return FMargins; }
    void SetMargins(const QMarginsF& Margins);
    QBrush Fill() const { return FFill; }
    void SetFill(const QBrush& Fill);
    TPicture Bitmap() const { return FBitmap; }
    void SetBitmap(const TPicture& Bitmap);
    QPen Stroke() const { return FStroke; }
    void SetStroke(const QPen& Stroke);

    // Copies only the margins; the source's fill and picture stay where they are.
    void Assign(const TFrame& Source);

    void SetOnChange(std::function<void()> OnChange) { FOnChange = std::move(OnChange); }
    void Paint(QPainter& Painter, const QRectF& Box) const;

private:
    void Changed() const;

    QMarginsF FMargins;
    QBrush FFill = Qt::NoBrush;
    TPicture FBitmap;
    QPen FStroke = Qt::NoPen;
    std::function<void()> FOnChange;
};
