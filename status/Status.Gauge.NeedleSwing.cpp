#include "Status.Gauge.NeedleSwing.h"

#include <QVariantAnimation>
#include <QWidget>

TNeedleSwing::TNeedleSwing(QWidget* Gauge, QEasingCurve::Type Easing)
    : FGauge(Gauge), FAnimation(new QVariantAnimation(Gauge)) {
    FAnimation->setDuration(DurationMs);
    FAnimation->setEasingCurve(Easing);
    // Steps closer together than a frame are not drawn (the last step always is): a needle drawn at 20 to
    // 30 frames a second swings as smoothly to the eye and costs half the drawing of the refresh rate.
    QObject::connect(FAnimation, &QVariantAnimation::valueChanged, Gauge, [this](const QVariant& Angle) {
        FRotation = Angle.toFloat();
        if (FLastFrame.isValid() && FLastFrame.elapsed() < FrameIntervalMs)
            return;
        FLastFrame.start();
        Repaint();
    });
    QObject::connect(FAnimation, &QVariantAnimation::finished, Gauge, [this] {
        FLastFrame.invalidate();
        Repaint();
    });
}

void TNeedleSwing::SetDamage(std::function<QRegion(float From, float To)> Damage) {
    FDamage = std::move(Damage);
}

// Only what the needle covers where it was last painted, and where it is now, is drawn again, when the
// gauge says where that is.
void TNeedleSwing::Repaint() {
    if (FDamage)
        FGauge->update(FDamage(FDrawnRotation, FRotation));
    else
        FGauge->update();
}

float TNeedleSwing::PaintRotation(const QRegion& Painted) {
    // A paint of part of the gauge leaves the rest of the last needle where it was: that rest goes with
    // the next paint.
    if (FDamage && FDrawnRotation != FRotation) {
        const QRegion left = FDamage(FDrawnRotation, FDrawnRotation).subtracted(Painted);
        if (!left.isEmpty())
            FGauge->update(left);
    }
    FDrawnRotation = FRotation;
    return FRotation;
}

TNeedleSwing::~TNeedleSwing() {
    FAnimation->stop();
}

bool TNeedleSwing::IsMoving() const {
    return FAnimation->state() == QAbstractAnimation::Running;
}

void TNeedleSwing::SwingTo(float Angle) {
    // A needle already at the angle has no swing to make; three seconds of frames for it would be
    // repainted for nothing on every poll.
    if (IsMoving() || Angle == FRotation)
        return;
    FAnimation->setStartValue(FRotation);
    FAnimation->setEndValue(Angle);
    FAnimation->start();
}

void TNeedleSwing::JumpTo(float Angle) {
    FAnimation->stop();
    FRotation = Angle;
    FDrawnRotation = Angle;
    FGauge->update();
}
