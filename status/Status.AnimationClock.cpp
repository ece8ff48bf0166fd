#include "Status.AnimationClock.h"

TAnimationClock::TAnimationClock(QObject* Parent) : QAnimationDriver(Parent) {
    FTick.setTimerType(Qt::CoarseTimer);
    FTick.setInterval(FrameIntervalMs);
    connect(&FTick, &QTimer::timeout, this, [this] { advance(); });
    FClock.start();
}

qint64 TAnimationClock::elapsed() const {
    return FClock.elapsed();
}

void TAnimationClock::start() {
    FTick.start();
    QAnimationDriver::start();
}

void TAnimationClock::stop() {
    FTick.stop();
    QAnimationDriver::stop();
}

void UseAnimationClock() {
    // Never freed: freeing it would hand the animations back to Qt's own timer while the application is
    // being taken down.
    static TAnimationClock* clock = [] {
        auto* installed = new TAnimationClock;
        installed->install();
        return installed;
    }();
    (void)clock;
}
