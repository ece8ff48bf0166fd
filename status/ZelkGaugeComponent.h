#pragma once

#include "Status.Picture.h"

#include <QBrush>
#include <QMarginsF>
#include <QPen>

#include <functional>

class QPainter;

// A round part of the circular gauge (background, hub): margins, fill and stroke.
class TGaugeComponent {
public:
    QMarginsF Margins() const { return FMargins; }
    void SetMargins(const QMarginsF& Margins);
    QBrush Fill() const { return FFill; }
    void SetFill(const QBrush& Fill);
    QPen Stroke() const { return FStroke; }
    void SetStroke(const QPen& Stroke);

    // Copies fill, stroke and margins.
    void Assign(const TGaugeComponent& Source);

    void SetOnChange(std::function<void()> OnChange) { FOnChange = std::move(OnChange); }
    void PaintEllipse(QPainter& Painter, const QRectF& Box) const;

private:
    void Changed() const;

    QMarginsF FMargins;
    QBrush FFill = Qt::NoBrush;
    QPen FStroke = Qt::NoPen;
    std::function<void()> FOnChange;
};

// A picture part of the circular gauge (dial, needle): the picture and how it fills its box.
class TTImageComponent {
public:
    TPicture MultiResBitmap() const { return FBitmap; }
    void SetMultiResBitmap(const TPicture& Bitmap);
    TImageWrapMode WrapMode() const { return FWrapMode; }
    void SetWrapMode(TImageWrapMode Mode);

    // Copies the picture and its wrap mode.
    void Assign(const TTImageComponent& Source);

    void SetOnChange(std::function<void()> OnChange) { FOnChange = std::move(OnChange); }
    void Paint(QPainter& Painter, const QRectF& Box) const;

private:
    void Changed() const;

    TPicture FBitmap;
    TImageWrapMode FWrapMode = TImageWrapMode::Fit;
    std::function<void()> FOnChange;
};
