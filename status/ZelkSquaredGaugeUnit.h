#pragma once

#include "Status.Gauge.NeedleSwing.h"
#include "Status.Picture.h"
#include "ZelkSquareGaugeComponent.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

enum TTicksType : std::uint8_t { tkSix = 0, tkSeven = 1 };

unsigned TicksCount(TTicksType Ticks);

// Equality of two single-precision values within a relative 1e-4 (at least 1e-4 absolute).
bool SameSingle(float A, float B);

// Needle angle in degrees: 0 points left (value zero), 90 straight up (full scale), limited to
// -5..92. A zero full scale leaves the needle at 0.
float SquareNeedleAngle(float Value, float ValueMax);

// Text of major label j for a full scale divided into Ticks - 1 steps.
QString SquareScaleLabel(float ValueMax, unsigned Ticks, unsigned j);

// Where the parts of a square gauge of the given size go.
struct TSquareGaugeGeometry {
    QRectF Needle;
    QPointF Pivot; // middle of the needle's right end; the scale's centre
    qreal Radius = 0;
    QRectF Title;
    qreal TitleFontSize = 0;
    QRectF Unit;
    qreal UnitFontSize = 0;
    QRectF Logo;
    QRectF ScaleType;
};
TSquareGaugeGeometry SquareGaugeGeometry(const QSizeF& Size);

// A tick: a small bar whose left end's middle sits at Position, turned by Angle degrees about it.
struct TScaleTick {
    QPointF Position;
    qreal Angle = 0;
    QSizeF Size;
};
struct TScaleLabel {
    QRectF Box; // the text is drawn centred in it
    QString Text;
    qreal FontSize = 0;
    QSizeF TextSize; // what the text covers at FontSize
    // False for a label left out because the scale has no room for all of them at a readable size.
    bool Shown = true;
};
struct TSquareScale {
    std::vector<TScaleTick> Major;
    std::vector<TScaleTick> Minor;
    std::vector<TScaleLabel> Labels;
};
// The width and the line height of a label's text at a pixel size.
using TScaleTextMeasure = std::function<QSizeF(const QString& Text, int PixelSize)>;
// The scale of a gauge of the given size. Labels stay inside the ticks' inner ends and the face, clear of
// each other: long ones are set smaller (down to two thirds of their size) and, where that is not
// enough, only every second (third...) label is kept; zero and the full scale always are.
TSquareScale SquareScale(const QSizeF& Size, float ValueMax, unsigned Ticks,
                         const TScaleTextMeasure& Measure);
// The same with the gauge's own font.
TSquareScale SquareScale(const QSizeF& Size, float ValueMax, unsigned Ticks);
// The smallest room kept between two labels, and between a label and the ticks, at a gauge width.
qreal ScaleLabelGap(qreal GaugeWidth);

// A square gauge: bezel, gradient face, a quarter-circle scale and a needle that swings through
// 90 degrees with an eased animation, with unit, title, logo and scale-type mark.
class TZelkSquaredGauge : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignSize = 326;

    explicit TZelkSquaredGauge(QWidget* Parent = nullptr);

    TFrame* Frame() { return &FFrame; }
    TFrame* BackGround() { return &FBackGround; }
    TFrame* Needle() { return &FNeedle; }
    void SetFrame(const TFrame& Source) { FFrame.Assign(Source); }
    void SetBackGround(const TFrame& Source) { FBackGround.Assign(Source); }
    void SetNeedle(const TFrame& Source) { FNeedle.Assign(Source); }

    float ValueMax() const { return FValueMax; }
    void SetValueMax(float ValueMax);
    float Value() const { return FValue; }
    void SetValue(float Value);
    TTicksType Ticks() const { return FTicksType; }
    void SetTicks(TTicksType Ticks);
    QString UnitText() const { return FUnitText; }
    void SetUnitText(const QString& Unit);
    QString Text() const { return FText; }
    void SetText(const QString& Text);
    const TPicture& imgLogo() const { return FLogo; }
    const TPicture& imgScaleType() const { return FScaleType; }

    // The angle the needle stands at now, and the animation that moves it.
    float NeedleRotation() const { return FSwing.Rotation(); }
    float NeedleAngle() const;
    QVariantAnimation* NeedleAnimation() const { return FSwing.Animation(); }
    // Where the needle is drawn at an angle, in the gauge's own coordinates.
    QRect NeedleBox(float Angle) const;
    // A gauge that needs no parent behind it fills its box with this colour itself and is opaque, so its
    // frames draw nothing behind it; none: the parent shows around the bezel.
    void SetBackgroundColor(std::optional<QRgb> Color);
    // The scale as placed for the gauge's current size.
    const TSquareScale& Scale() const;
    TSquareGaugeGeometry Geometry() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void PositionScale();
    void PaintFace(QPainter& Painter) const;

    TFrame FFrame;
    TFrame FBackGround;
    TFrame FNeedle;
    mutable TSquareScale FScale;
    mutable QSize FScaleSize;
    TTicksType FTicksType = tkSeven;
    float FValueMax = 300;
    float FValue = 0;
    QString FUnitText = QStringLiteral("A");
    QString FText = QStringLiteral("Zelk Squared Gauge");
    TPicture FLogo;
    TPicture FScaleType;
    mutable QPixmap FFace; // empty when it must be drawn again
    std::optional<QRgb> FBackgroundColor;
    TNeedleSwing FSwing{this, QEasingCurve::OutQuad};
};
