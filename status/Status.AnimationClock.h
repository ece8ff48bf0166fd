#pragma once

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QTimer>

// The clock of every animation of the user-interface thread: 20 steps a second on a coarse timer instead
// of one per screen refresh. The status screens' needles, pulses and spinners look as smooth at that
// rate, their steps fall together into one repaint, and the program wakes less than half as often
// while they run.
class TAnimationClock : public QAnimationDriver {
    Q_OBJECT
public:
    static constexpr int FrameIntervalMs = 50;

    explicit TAnimationClock(QObject* Parent = nullptr);
    qint64 elapsed() const override;

    // The clock UseAnimationClock installed, or none (tests that do not install it).
    static TAnimationClock* Installed();

signals:
    // After each step of the animations: a picture that paces itself can draw its frame in the same
    // repaint while the clock runs.
    void Ticked();

protected:
    void start() override;
    void stop() override;

private:
    QTimer FTick;
    QElapsedTimer FClock;
};

// Installs the clock for the calling thread's animations, once; later calls do nothing.
void UseAnimationClock();
