#include "Status.Picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

struct TPicture::TCache {
    QSvgRenderer Renderer;
    QSize RenderedSize;
    QImage Rendered;
};

TPicture TPicture::FromSvg(const QString& Path) {
    TPicture picture;
    picture.FSource = Path;
    auto cache = std::make_shared<TCache>();
    if (cache->Renderer.load(Path) && cache->Renderer.isValid()) {
        picture.FNaturalSize = cache->Renderer.defaultSize();
        picture.FCache = std::move(cache);
    }
    return picture;
}

TPicture TPicture::FromImage(const QImage& Image) {
    TPicture picture;
    picture.FImage = Image;
    picture.FNaturalSize = Image.size();
    // Scaled once per displayed size too: a dial drawn with every step of its needle must not be scaled
    // from its full size each time.
    if (!Image.isNull())
        picture.FCache = std::make_shared<TCache>();
    return picture;
}

bool TPicture::IsNull() const {
    return FNaturalSize.isEmpty();
}

QSizeF TPicture::NaturalSize() const {
    return FNaturalSize;
}

QRectF TPicture::Placement(const QRectF& Target, TImageWrapMode Mode) const {
    if (IsNull() || Target.isEmpty())
        return {};
    switch (Mode) {
    case TImageWrapMode::Stretch:
        return Target;
    case TImageWrapMode::Center: {
        QRectF box(QPointF(), FNaturalSize);
        box.moveCenter(Target.center());
        return box;
    }
    case TImageWrapMode::Fit:
    case TImageWrapMode::FitLeft:
    case TImageWrapMode::FitRight: {
        const QSizeF size = FNaturalSize.scaled(Target.size(), Qt::KeepAspectRatio);
        QRectF box(QPointF(), size);
        box.moveCenter(Target.center());
        if (Mode == TImageWrapMode::FitLeft)
            box.moveLeft(Target.left());
        else if (Mode == TImageWrapMode::FitRight)
            box.moveRight(Target.right());
        return box;
    }
    }
    return Target;
}

QImage TPicture::ToImage(const QSize& Size) const {
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (IsNull() || Size.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (FCache && FCache->Renderer.isValid())
        FCache->Renderer.render(&painter, QRectF(QPointF(), Size));
    else
        painter.drawImage(QRectF(QPointF(), Size), FImage);
    return image;
}

void TPicture::Draw(QPainter& Painter, const QRectF& Target, TImageWrapMode Mode) const {
    const QRectF box = Placement(Target, Mode);
    if (box.isEmpty())
        return;
    if (!FCache) {
        Painter.save();
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Painter.drawImage(box, FImage);
        Painter.restore();
        return;
    }
    // The picture is drawn once per displayed size so that animations repaint cheaply.
    const qreal ratio = Painter.device() != nullptr ? Painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels(static_cast<int>(std::ceil(box.width() * ratio)),
                       static_cast<int>(std::ceil(box.height() * ratio)));
    if (FCache->RenderedSize != pixels) {
        FCache->Rendered = ToImage(pixels);
        FCache->RenderedSize = pixels;
    }
    Painter.save();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.drawImage(box, FCache->Rendered);
    Painter.restore();
}
