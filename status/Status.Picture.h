#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

// How a picture is placed in its box.
enum class TImageWrapMode { Fit, FitLeft, FitRight, Stretch, Center };

// A picture drawn by the status components: an SVG resource (drawn sharp at any size) or an image
// made in code. A missing or unreadable picture is empty and draws nothing.
class TPicture {
public:
    TPicture() = default;
    static TPicture FromSvg(const QString& Path);
    static TPicture FromImage(const QImage& Image);

    bool IsNull() const;
    QSizeF NaturalSize() const;
    QString Source() const { return FSource; }

    // The box the picture occupies inside Target under Mode.
    QRectF Placement(const QRectF& Target, TImageWrapMode Mode) const;
    void Draw(QPainter& Painter, const QRectF& Target, TImageWrapMode Mode) const;
    // The picture rendered at Size, transparent around it.
    QImage ToImage(const QSize& Size) const;

private:
    struct TCache;
    QString FSource;
    QImage FImage;
    QSizeF FNaturalSize;
    std::shared_ptr<TCache> FCache;
};
