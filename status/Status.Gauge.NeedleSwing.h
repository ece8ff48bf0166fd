#pragma once

#include <QEasingCurve>

class QVariantAnimation;
class QWidget;

// The eased three-second swing that turns a gauge's needle. The gauge repaints at every step; a
// swing under way finishes before the next one starts, so the newest angle shows at the next write.
class TNeedleSwing {
public:
    static constexpr int DurationMs = 3000;

    TNeedleSwing(QWidget* Gauge, QEasingCurve::Type Easing);
    ~TNeedleSwing();
    TNeedleSwing(const TNeedleSwing&) = delete;
    TNeedleSwing& operator=(const TNeedleSwing&) = delete;

    // The angle the needle stands at now, and the animation that moves it.
    float Rotation() const { return FRotation; }
    QVariantAnimation* Animation() const { return FAnimation; }
    bool IsMoving() const;

    // Swings from the present angle to Angle, unless a swing is under way.
    void SwingTo(float Angle);
    // Stops any swing and stands the needle at Angle at once.
    void JumpTo(float Angle);

private:
    QVariantAnimation* FAnimation = nullptr;
    float FRotation = 0;
};
