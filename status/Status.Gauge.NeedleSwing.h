#pragma once

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QRegion>

#include <functional>

class QVariantAnimation;
class QWidget;

// The eased three-second swing that turns a gauge's needle. The gauge repaints at the steps that move
// the needle visibly; a swing under way finishes before the next one starts, so the newest angle shows
// at the next write.
class TNeedleSwing {
public:
    static constexpr int DurationMs = 3000;
    // The shortest time between two drawn steps: the program's animation clock steps every 50 ms, and
    // the refresh rate's steps (where that clock is not installed) are drawn one in two.
    static constexpr int FrameIntervalMs = 30;

    TNeedleSwing(QWidget* Gauge, QEasingCurve::Type Easing);
    ~TNeedleSwing();
    TNeedleSwing(const TNeedleSwing&) = delete;
    TNeedleSwing& operator=(const TNeedleSwing&) = delete;

    // The angle the needle is drawn at: that of the last step repainted, so a paint that comes after
    // steps skipped still draws the needle where the repainted region expects it. And the animation
    // that moves it.
    float Rotation() const { return FDrawnRotation; }
    QVariantAnimation* Animation() const { return FAnimation; }
    bool IsMoving() const;

    // Swings from the present angle to Angle, unless a swing is under way or the needle stands there.
    void SwingTo(float Angle);
    // Stops any swing and stands the needle at Angle at once (the whole gauge is drawn again).
    void JumpTo(float Angle);
    // The part of the gauge a needle moving From one angle To another passes over; without it every
    // step of a swing draws the whole gauge.
    void SetDamage(std::function<QRegion(float From, float To)> Damage);
    // How far the needle's tip is from its pivot, in pixels: a step that moves the tip by less than half
    // a pixel shows nothing new and is not drawn. Without it every step is drawn.
    void SetReach(std::function<double()> ReachPx);

private:
    void Repaint();

    QWidget* FGauge;
    QVariantAnimation* FAnimation = nullptr;
    QElapsedTimer FLastFrame;
    std::function<QRegion(float, float)> FDamage;
    std::function<double()> FReach;
    float FRotation = 0;
    float FDrawnRotation = 0;
};
