#include "Status.Picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

struct TPicture::TCache {
    QSvgRenderer Renderer;
    QSize RenderedSize;
    QImage Rendered;
    // Rendered as it lands on the device at PlacedBox (device pixels), on a transparent image covering
    // the pixels it touches: drawn again at the same place it is a plain copy, not a resampling.
    QRectF PlacedBox;
    QPainter::RenderHints PlacedHints;
    QImage Placed;
    // Where each image has a pixel that is not wholly transparent, when that is well under its whole
    // area (a bezel around an empty middle); nothing when it is not worth copying in pieces.
    std::optional<std::optional<QList<QRect>>> RenderedVisible;
    std::optional<std::optional<QList<QRect>>> PlacedVisible;
    // The part of the rendered image a turned or scaled copy samples from.
    std::optional<QRect> RenderedSampled;
};

namespace {

// Strips of this many rows are covered together: a rounded corner costs a few rectangles, not one per
// row.
constexpr int VisibleStripRows = 8;

// Rectangles that cover every pixel of Image that is not wholly transparent (and a few that are), when
// they cover at most half of it; nothing when the picture is not worth copying in pieces.
std::optional<QList<QRect>> SparseVisibleRects(const QImage& Image) {
    QList<QRect> rects;
    QList<std::pair<int, int>> previousRuns;
    qsizetype previousFirst = 0;
    qint64 area = 0;
    std::vector<bool> visible(static_cast<std::size_t>(Image.width()));
    for (int top = 0; top < Image.height(); top += VisibleStripRows) {
        const int rows = std::min(VisibleStripRows, Image.height() - top);
        std::fill(visible.begin(), visible.end(), false);
        for (int y = top; y < top + rows; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
            for (int x = 0; x < Image.width(); ++x)
                if (qAlpha(line[x]) != 0)
                    visible[static_cast<std::size_t>(x)] = true;
        }
        QList<std::pair<int, int>> runs;
        for (int x = 0; x < Image.width();) {
            if (!visible[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < Image.width() && visible[static_cast<std::size_t>(x)])
                ++x;
            runs.append({first, x});
            area += static_cast<qint64>(x - first) * rows;
        }
        if (!runs.isEmpty() && runs == previousRuns) {
            // The same columns as the strip above: its rectangles grow down.
            for (qsizetype i = previousFirst; i < rects.size(); ++i)
                rects[i].setBottom(top + rows - 1);
            continue;
        }
        previousRuns = runs;
        previousFirst = rects.size();
        for (const auto& [first, end] : runs)
            rects.append(QRect(first, top, end - first, rows));
    }
    if (area * 2 > static_cast<qint64>(Image.width()) * Image.height())
        return std::nullopt;
    return rects;
}

// Copies Image with its top left at At; a picture that is mostly transparent is copied only where it
// is not, since over an animation the blending of its empty middle is most of the work. Each piece is
// copied by itself: a clip of many pieces would hand the blend of a few dozen rows to Qt's thread pool.
void DrawVisible(QPainter& Painter, const QImage& Image, std::optional<std::optional<QList<QRect>>>& Visible,
                 const QPointF& At) {
    if (!Visible)
        Visible = SparseVisibleRects(Image);
    if (!*Visible) {
        Painter.drawImage(At, Image);
        return;
    }
    for (const QRect& piece : **Visible)
        Painter.drawImage(At + QPointF(piece.topLeft()), Image, QRectF(piece));
}

// The part of Image that holds every pixel that is not wholly transparent, with two transparent rows
// and columns around it where the image has them: a smooth sample near its edge then reads the same
// transparent pixels it would read in the whole image, and one beyond it reads nothing but transparent
// pixels, which draw nothing. A needle is mostly the transparent band around its bar.
QRect SampledPart(const QImage& Image) {
    int left = Image.width();
    int right = -1;
    int top = Image.height();
    int bottom = -1;
    for (int y = 0; y < Image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        for (int x = 0; x < Image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    constexpr int Margin = 2;
    return QRect(QPoint(left - Margin, top - Margin), QPoint(right + Margin, bottom + Margin)) & Image.rect();
}

} // namespace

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
        FCache->RenderedVisible.reset();
        FCache->RenderedSampled.reset();
    }
    const QTransform device = Painter.deviceTransform();
    const bool plainCopy = device.type() <= QTransform::TxTranslate &&
                           Painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                           device.dx() == std::floor(device.dx()) && device.dy() == std::floor(device.dy());
    const QRectF deviceBox = box.translated(device.dx(), device.dy());
    const QPointF shift(device.dx(), device.dy());
    if (plainCopy && deviceBox.size() == QSizeF(pixels) &&
        deviceBox.topLeft() == QPointF(deviceBox.topLeft().toPoint())) {
        DrawVisible(Painter, FCache->Rendered, FCache->RenderedVisible, deviceBox.topLeft() - shift);
        return;
    }
    if (!plainCopy || deviceBox.size() == QSizeF(pixels)) {
        if (!FCache->RenderedSampled)
            FCache->RenderedSampled = SampledPart(FCache->Rendered);
        const QRect sampled = *FCache->RenderedSampled;
        if (sampled.isEmpty())
            return;
        // Only the part with pixels is resampled: the same pixels, for a share of the work.
        const qreal scaleX = box.width() / pixels.width();
        const qreal scaleY = box.height() / pixels.height();
        const QRectF target(box.left() + sampled.left() * scaleX, box.top() + sampled.top() * scaleY,
                            sampled.width() * scaleX, sampled.height() * scaleY);
        Painter.save();
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (sampled == FCache->Rendered.rect())
            Painter.drawImage(box, FCache->Rendered);
        else
            Painter.drawImage(target, FCache->Rendered, QRectF(sampled));
        Painter.restore();
        return;
    }
    // A box of a fractional size is a resampling of the rendered picture at every repaint (an animated
    // gauge's bezel over its needle): it is resampled once, the same way, onto a transparent image, and
    // copied from there with the same pixels.
    const QRect covered = deviceBox.toAlignedRect();
    const QPainter::RenderHints hints = Painter.renderHints() | QPainter::SmoothPixmapTransform;
    if (FCache->PlacedBox != deviceBox || FCache->PlacedHints != hints ||
        FCache->Placed.size() != covered.size()) {
        FCache->Placed = QImage(covered.size(), QImage::Format_ARGB32_Premultiplied);
        FCache->Placed.fill(Qt::transparent);
        QPainter placed(&FCache->Placed);
        placed.setRenderHints(hints);
        placed.drawImage(deviceBox.translated(-covered.topLeft()), FCache->Rendered);
        FCache->PlacedBox = deviceBox;
        FCache->PlacedHints = hints;
        FCache->PlacedVisible.reset();
    }
    DrawVisible(Painter, FCache->Placed, FCache->PlacedVisible, QPointF(covered.topLeft()) - shift);
}
