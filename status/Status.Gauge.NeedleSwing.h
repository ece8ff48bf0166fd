#pragma once

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QRegion>

#include <functional>

class QVariantAnimation;
class QWidget;

// The eased three-second swing that turns a gauge's needle. The gauge repaints at every step; a
// swing under way finishes before the next one starts, so the newest angle shows at the next write.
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

    // The angle the needle stands at now, and the animation that moves it.
    float Rotation() const { return FRotation; }
    QVariantAnimation* Animation() const { return FAnimation; }
    bool IsMoving() const;

    // Swings from the present angle to Angle, unless a swing is under way or the needle stands there.
    void SwingTo(float Angle);
    // Stops any swing and stands the needle at Angle at once (the whole gauge is drawn again).
    void JumpTo(float Angle);
    // The part of the gauge a needle moving From one angle To another passes over; without it every
    // step of a swing draws the whole gauge.
    void SetDamage(std::function<QRegion(float From, float To)> Damage);
    // The angle to draw the needle at, from the gauge's paint of Painted: noted as the angle the gauge
    // shows, which the next step clears. A paint may come between two drawn steps (a new title draws
    // the whole gauge) and show an angle no step asked for.
    float PaintRotation(const QRegion& Painted);

private:
    void Repaint();

    QWidget* FGauge;
    QVariantAnimation* FAnimation = nullptr;
    QElapsedTimer FLastFrame;
    std::function<QRegion(float, float)> FDamage;
    float FRotation = 0;
    float FDrawnRotation = 0; // the angle the gauge was last painted at
};
