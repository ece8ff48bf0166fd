/*
 * A round gauge widget that clamps a value to its range, turns it into a needle angle and hands
 * that angle to a TNeedleSwing, which supplies the needle's rotation for painting. Each setter for
 * the value, range or angles ends in UpdateNeedle, and each gauge part calls update when it
 * changes. paintEvent stacks the optional fill, background circle, dial, rotated needle and hub,
 * in that order.
 */
#include "ZelkCircularGaugeUnit.h"

#include "Status.Paint.h"
#include "Telvaro.Resources.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

float ClampCircularValue(float Value, float Min, float Max) {
    float value = Value;
    // NaN fails every comparison, so it is tested directly; if Min exceeds Max the result is Max,
    // since that test comes last.
    if (Min > value || std::isnan(value))
        value = Min;
    if (value > Max)
        value = Max;
    return value;
}

float CircularNeedleAngle(float Value, float Min, float Max, float MinAngle, float MaxAngle,
                          float ZeroAngle) {
    if (Max == Min)
        return 0.0F;
    // With the defaults (0 to 100, angles 0 to 240, zero at -30), a value of 50 gives 240 * 50 /
    // 100 - 30 = 90 degrees.
    return (MaxAngle - MinAngle) * Value / (Max - Min) + ZeroAngle;
}

TZelkCircularGauge::TZelkCircularGauge(QWidget* Parent) : QWidget(Parent) {
    // Runs before the default frame and needle pictures are loaded below.
    InitTelvaroResources();
    resize(DesignSize, DesignSize);
    const auto repaint = [this] { update(); };
    FFrame.SetOnChange(repaint);
    FBackground.SetOnChange(repaint);
    FNeedle.SetOnChange(repaint);
    FNeedleCenter.SetOnChange(repaint);
    FFrame.SetMultiResBitmap(TPicture::FromSvg(TelvaroPictures::FrameDefault));
    FNeedle.SetMultiResBitmap(TPicture::FromSvg(TelvaroPictures::NeedleDefault));
    // The needle's picture spans the dial, turned about its centre.
    FSwing.SetReach([this] { return width() / 2.0; });
    UpdateNeedle();
}

QSize TZelkCircularGauge::sizeHint() const {
    return {DesignSize, DesignSize};
}

void TZelkCircularGauge::SetValue(float Value) {
    FValue = ClampCircularValue(Value, FMin, FMax);
    UpdateNeedle();
}

void TZelkCircularGauge::SetVMax(float Value) {
    // Changing the range does not re-clamp the stored value; only SetValue clamps.
    FMax = Value;
    UpdateNeedle();
}

void TZelkCircularGauge::SetVMin(float Value) {
    FMin = Value;
    UpdateNeedle();
}

void TZelkCircularGauge::SetVMaxAngle(float Value) {
    FMaxAngle = Value;
    UpdateNeedle();
}

void TZelkCircularGauge::SetVMinAngle(float Value) {
    FMinAngle = Value;
    UpdateNeedle();
}

void TZelkCircularGauge::SetVZeroAngle(float Value) {
    FZeroAngle = Value;
    UpdateNeedle();
}

void TZelkCircularGauge::UpdateNeedle() {
    FSwing.SwingTo(CircularNeedleAngle(FValue, FMin, FMax, FMinAngle, FMaxAngle, FZeroAngle));
}

QRectF TZelkCircularGauge::HubRect() const {
    // Centred on the gauge's current size, whatever size it is given.
    return {width() / 2.0 - HubSize / 2.0, height() / 2.0 - HubSize / 2.0, HubSize, HubSize};
}

void TZelkCircularGauge::paintEvent(QPaintEvent* Event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = rect();
    PaintInBands(painter, Event->region(), [&] {
        if (FBackgroundColor)
            painter.fillRect(rect(), QColor::fromRgba(*FBackgroundColor));
        FBackground.PaintEllipse(painter, whole);
        FFrame.Paint(painter, whole);
        painter.save();
        // The needle turns about the widget's centre by the swing's current rotation; restore
        // keeps the hub, drawn next, unrotated.
        painter.translate(whole.center());
        painter.rotate(FSwing.Rotation());
        painter.translate(-whole.center());
        FNeedle.Paint(painter, whole);
        painter.restore();
        FNeedleCenter.PaintEllipse(painter, HubRect());
    });
}

void TZelkCircularGauge::SetBackgroundColor(std::optional<QRgb> Color) {
    if (Color == FBackgroundColor)
        return;
    FBackgroundColor = Color;
    // Opaque only when a colour is set, since only then does paintEvent cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, Color.has_value());
    update();
}
