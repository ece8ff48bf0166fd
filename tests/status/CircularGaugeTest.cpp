/*
 * Tests the circular gauge on three levels: the pure angle and clamping maths, the
 * TZelkCircularGauge widget with its needle animation, hub and copied parts, and the dial faces,
 * whose marks and labels have to agree with the needle maths. The widget tests finish running
 * animations through FinishAnimation before they read the final needle state.
 */
#include "Status.Gauge.DialFace.h"
#include "StatusTestSupport.h"
#include "ZelkCircularGaugeUnit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The cases fix the formula Angle = Value / (Max - Min) * (MaxAngle - MinAngle) + ZeroAngle; for
// example 50 over 0 to 100 gives 50/100 * 240 - 30 = 90, and with MinAngle 60 it gives 0.5 * 180 -
// 30 = 60.
TEST(CircularGaugeMaths, NeedleAngle) {
    struct TCase {
        float Value, Min, Max, MinAngle, MaxAngle, ZeroAngle, Angle;
    };
    const TCase cases[] = {
        {0, 0, 100, 0, 240, -30, -30},    {50, 0, 100, 0, 240, -30, 90},     {100, 0, 100, 0, 240, -30, 210},
        {1200, 0, 2400, 0, 240, -30, 90}, {2400, 0, 2400, 0, 240, -30, 210}, {50, 0, 100, 60, 240, -30, 60},
        {50, 20, 120, 0, 240, -30, 90}, // the value itself enters, not its distance from the minimum
        {10, 50, 50, 0, 240, -30, 0},   // no span: the needle stays at 0
    };
    for (const TCase& c : cases)
        EXPECT_FLOAT_EQ(CircularNeedleAngle(c.Value, c.Min, c.Max, c.MinAngle, c.MaxAngle, c.ZeroAngle),
                        c.Angle);
}

TEST(CircularGaugeMaths, ValueIsLimited) {
    EXPECT_FLOAT_EQ(ClampCircularValue(3000, 0, 2400), 2400);
    EXPECT_FLOAT_EQ(ClampCircularValue(-5, 0, 2400), 0);
    // A NaN value is read as the minimum, so the needle falls back to the low end.
    EXPECT_FLOAT_EQ(ClampCircularValue(std::numeric_limits<float>::quiet_NaN(), 10, 2400), 10);
    EXPECT_FLOAT_EQ(ClampCircularValue(600, 0, 1200), 600);
}

// A new gauge is 238 by 238 and starts a 3000 ms InOutQuad swing to the zero angle, -30.
TEST(CircularGauge, ConstructionSwingsTheNeedleToTheZeroAngle) {
    TZelkCircularGauge gauge;
    EXPECT_EQ(gauge.size(), QSize(238, 238));
    QVariantAnimation* animation = gauge.NeedleAnimation();
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    EXPECT_FLOAT_EQ(animation->endValue().toFloat(), -30);
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::InOutQuad);
    EXPECT_EQ(animation->duration(), 3000);
    FinishAnimation(animation);
    EXPECT_FLOAT_EQ(gauge.NeedleRotation(), -30);
}

TEST(CircularGauge, ValuesAreLimitedAndWaitForARunningSwing) {
    TZelkCircularGauge gauge;
    FinishAnimation(gauge.NeedleAnimation());
    // SetVMax starts its own swing, which has to finish before the next value is applied.
    gauge.SetVMax(2400);
    FinishAnimation(gauge.NeedleAnimation());
    gauge.SetValue(1200);
    EXPECT_FLOAT_EQ(gauge.NeedleAnimation()->endValue().toFloat(), 90);
    // While the swing to 90 runs, a new value is stored, clamped to 2400, but the swing keeps its
    // target; only the next SetValue, after the swing finishes, moves the target to 210.
    gauge.SetValue(3000);
    EXPECT_FLOAT_EQ(gauge.Value(), 2400);
    EXPECT_FLOAT_EQ(gauge.NeedleAnimation()->endValue().toFloat(), 90);
    FinishAnimation(gauge.NeedleAnimation());
    gauge.SetValue(3000);
    EXPECT_FLOAT_EQ(gauge.NeedleAnimation()->endValue().toFloat(), 210);
    FinishAnimation(gauge.NeedleAnimation());
    gauge.SetValue(-5);
    EXPECT_FLOAT_EQ(gauge.Value(), 0);
    EXPECT_FLOAT_EQ(gauge.NeedleAnimation()->endValue().toFloat(), -30);
}

// Only SetValue clamps; lowering the maximum afterwards keeps 80 stored even though it now lies
// above 50.
TEST(CircularGauge, LowerMaximumDoesNotLimitTheStoredValueAgain) {
    TZelkCircularGauge gauge;
    gauge.SetValue(80);
    gauge.SetVMax(50);
    EXPECT_FLOAT_EQ(gauge.Value(), 80);
}

TEST(CircularGauge, EqualMinimumAndMaximumLeaveTheNeedleAtZero) {
    TZelkCircularGauge gauge;
    FinishAnimation(gauge.NeedleAnimation());
    // With minimum and maximum both 0 there is no span, so the target is 0, not the zero angle.
    gauge.SetVMax(0);
    EXPECT_FLOAT_EQ(gauge.NeedleAnimation()->endValue().toFloat(), 0);
}

// The 25 by 25 hub follows the widget's centre: (238 - 25) / 2 = 106.5, and at 300 by 200 it sits
// at (300 - 25) / 2 = 137.5 and (200 - 25) / 2 = 87.5.
TEST(CircularGauge, HubStaysCentred) {
    TZelkCircularGauge gauge;
    EXPECT_EQ(gauge.HubRect(), QRectF(106.5, 106.5, 25, 25));
    gauge.resize(300, 200);
    EXPECT_EQ(gauge.HubRect(), QRectF(137.5, 87.5, 25, 25));
}

TEST(CircularGauge, AssignedPartsCopyTheirSettings) {
    TZelkCircularGauge source;
    TZelkCircularGauge target;
    source.gBackground()->SetFill(QBrush(Qt::darkGray));
    source.gBackground()->SetMargins(QMarginsF(4, 4, 4, 4));
    source.gNeedle()->SetWrapMode(TImageWrapMode::Stretch);
    // Setting a part takes its fill, margins, wrap mode and bitmap, so the target shows what the
    // source was given.
    target.SetgBackground(*source.gBackground());
    target.SetgNeedle(*source.gNeedle());
    EXPECT_EQ(target.gBackground()->Fill().color(), QColor(Qt::darkGray));
    EXPECT_EQ(target.gBackground()->Margins(), QMarginsF(4, 4, 4, 4));
    EXPECT_EQ(target.gNeedle()->WrapMode(), TImageWrapMode::Stretch);
    EXPECT_FALSE(target.gNeedle()->MultiResBitmap().IsNull());
}

// Each face's marks at 0, a quarter, half and all of its maximum fall at the needle angle for that
// value on a 0 to 240 sweep offset by -30.
TEST(DialFace, MarksSitWhereTheNeedlePoints) {
    for (const TDialFaceKind kind :
         {TDialFaceKind::OilPressure, TDialFaceKind::EngineSpeed, TDialFaceKind::Temperature}) {
        const TDialScale scale = DialScale(kind);
        for (const float fraction : {0.0F, 0.25F, 0.5F, 1.0F}) {
            const float value = scale.Max * fraction;
            EXPECT_FLOAT_EQ(static_cast<float>(DialValueAngle(scale, value)),
                            CircularNeedleAngle(value, 0, scale.Max, 0, 240, -30));
        }
    }
    // Directions use screen coordinates: 90 degrees points up, so y is -1, and 0 degrees points
    // left.
    const QPointF up = DialDirection(90);
    EXPECT_NEAR(up.x(), 0, 1e-9);
    EXPECT_NEAR(up.y(), -1, 1e-9);
    const QPointF left = DialDirection(0);
    EXPECT_NEAR(left.x(), -1, 1e-9);
}

TEST(DialFace, LabelsMatchTheEngineGaugeMaximums) {
    // The C locale keeps the number format of the labels independent of the machine running the
    // test.
    TScopedLocale locale(QLocale::c());
    const auto labels = [](TDialFaceKind kind) {
        QStringList list;
        for (const QString& label : DialLabels(DialScale(kind)))
            list << label;
        return list.join(QLatin1Char(' '));
    };
    EXPECT_EQ(labels(TDialFaceKind::OilPressure), QStringLiteral("0 2 4 6 8 10 12"));
    EXPECT_EQ(labels(TDialFaceKind::EngineSpeed), QStringLiteral("0 3 6 9 12 15 18 21 24"));
    EXPECT_EQ(labels(TDialFaceKind::Temperature), QStringLiteral("0 20 40 60 80 100 120"));
    EXPECT_FALSE(DialFacePicture(TDialFaceKind::Temperature, 100).IsNull());
}

} // namespace
