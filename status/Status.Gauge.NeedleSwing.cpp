#include "Status.Gauge.NeedleSwing.h"

#include <QVariantAnimation>
#include <QWidget>

TNeedleSwing::TNeedleSwing(QWidget* Gauge, QEasingCurve::Type Easing)
    : FAnimation(new QVariantAnimation(Gauge)) {
    FAnimation->setDuration(DurationMs);
    FAnimation->setEasingCurve(Easing);
    QObject::connect(FAnimation, &QVariantAnimation::valueChanged, Gauge,
                     [this, Gauge](const QVariant& Angle) {
                         FRotation = Angle.toFloat();
                         Gauge->update();
                     });
}

TNeedleSwing::~TNeedleSwing() {
    FAnimation->stop();
}

bool TNeedleSwing::IsMoving() const {
    return FAnimation->state() == QAbstractAnimation::Running;
}

void TNeedleSwing::SwingTo(float Angle) {
    if (IsMoving())
        return;
    FAnimation->setStartValue(FRotation);
    FAnimation->setEndValue(Angle);
    FAnimation->start();
}

void TNeedleSwing::JumpTo(float Angle) {
    FAnimation->stop();
    FRotation = Angle;
}
