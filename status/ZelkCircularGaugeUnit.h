#pragma once

#include "Status.Gauge.NeedleSwing.h"
#include "ZelkGaugeComponent.h"

#include <QColor>
#include <QWidget>

#include <optional>

// A value limited to [Min, Max]; not-a-number becomes Min.
float ClampCircularValue(float Value, float Min, float Max);

// Needle angle in degrees, clockwise from pointing left: the value itself (not its distance from
// Min) spread over MaxAngle - MinAngle, plus ZeroAngle. Max equal to Min leaves the needle at 0.
float CircularNeedleAngle(float Value, float Min, float Max, float MinAngle, float MaxAngle, float ZeroAngle);

// A round dial: dial picture, background circle, a needle picture that turns about the centre in
// a 3-second eased swing, and a hub.
class TZelkCircularGauge : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignSize = 238;
    static constexpr int HubSize = 25;

    explicit TZelkCircularGauge(QWidget* Parent = nullptr);

    TTImageComponent* gFrame() { return &FFrame; }
    TGaugeComponent* gBackground() { return &FBackground; }
    TTImageComponent* gNeedle() { return &FNeedle; }
    TGaugeComponent* gNeedleCenter() { return &FNeedleCenter; }
    void SetgBackground(const TGaugeComponent& Source) { FBackground.Assign(Source); }
    void SetgNeedle(const TTImageComponent& Source) { FNeedle.Assign(Source); }

    float Value() const { return FValue; }
    void SetValue(float Value);
    float VMax() const { return FMax; }
    void SetVMax(float Value);
    float VMin() const { return FMin; }
    void SetVMin(float Value);
    float VMaxAngle() const { return FMaxAngle; }
    void SetVMaxAngle(float Value);
    float VMinAngle() const { return FMinAngle; }
    void SetVMinAngle(float Value);
    float VZeroAngle() const { return FZeroAngle; }
    void SetVZeroAngle(float Value);

    float NeedleRotation() const { return FSwing.Rotation(); }
    QVariantAnimation* NeedleAnimation() const { return FSwing.Animation(); }
    QRectF HubRect() const;
    // A gauge that needs no parent behind it fills its box with this colour itself and is opaque, so its
    // frames draw nothing behind it; none: the parent shows around the dial.
    void SetBackgroundColor(std::optional<QRgb> Color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void UpdateNeedle();

    TTImageComponent FFrame;
    TGaugeComponent FBackground;
    TTImageComponent FNeedle;
    TGaugeComponent FNeedleCenter;
    float FMax = 100;
    float FZeroAngle = -30;
    float FMin = 0;
    float FMaxAngle = 240;
    float FValue = 0;
    float FMinAngle = 0;
    std::optional<QRgb> FBackgroundColor;
    TNeedleSwing FSwing{this, QEasingCurve::InOutQuad};
};
