#pragma once

#include "Status.Picture.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QPainter;

// A picture of the status screens (generator, load, mains...), drawn at any size. It can be shown in
// one colour (a lit picture turns lime) and with a glow around it; both looks are drawn once per size.
class TfraPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit TfraPictureBox(QWidget* Parent = nullptr);

    void SetPicture(const TPicture& Picture, TImageWrapMode Mode = TImageWrapMode::Fit);
    const TPicture& Picture() const { return FPicture; }
    // The whole picture in one colour; none: as drawn.
    void SetTint(std::optional<QRgb> Tint);
    std::optional<QRgb> Tint() const { return FTint; }
    void SetGlow(bool Glow);
    bool Glow() const { return FGlow; }

    // Draws the picture as the box shows it, into a painter whose origin is the box's top left corner.
    void PaintOn(QPainter& Painter) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage Look(const QRectF& Box) const;

    TPicture FPicture;
    TImageWrapMode FMode = TImageWrapMode::Fit;
    std::optional<QRgb> FTint;
    bool FGlow = false;
    mutable QImage FLook;
    mutable QSize FLookSize;
};
