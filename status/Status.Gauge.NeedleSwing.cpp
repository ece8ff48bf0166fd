#include "Status.Gauge.NeedleSwing.h"

#include <QVariantAnimation>
#include <QWidget>

#include <cmath>
#include <numbers>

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
        // The eased end of a swing creeps: its steps that leave every pixel as it was are not drawn.
        if (FReach && std::abs(FRotation - FDrawnRotation) * std::numbers::pi / 180 * FReach() < 0.5)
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

void TNeedleSwing::SetReach(std::function<double()> ReachPx) {
    FReach = std::move(ReachPx);
}

// Only what the needle covered at the angle last drawn and covers at the new one is drawn again, when
// the gauge says where that is.
void TNeedleSwing::Repaint() {
    if (FDamage)
        FGauge->update(FDamage(FDrawnRotation, FRotation));
    else
        FGauge->update();
    FDrawnRotation = FRotation;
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
