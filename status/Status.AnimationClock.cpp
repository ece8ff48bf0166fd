#include "Status.AnimationClock.h"

TAnimationClock::TAnimationClock(QObject* Parent) : QAnimationDriver(Parent) {
    FTick.setTimerType(Qt::CoarseTimer);
    FTick.setInterval(FrameIntervalMs);
    connect(&FTick, &QTimer::timeout, this, [this] {
        advance();
        emit Ticked();
    });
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

namespace {
TAnimationClock* InstalledClock = nullptr;
} // namespace

TAnimationClock* TAnimationClock::Installed() {
    return InstalledClock;
}

void UseAnimationClock() {
    // Never freed: freeing it would hand the animations back to Qt's own timer while the application is
    // being taken down.
    if (InstalledClock != nullptr)
        return;
    InstalledClock = new TAnimationClock;
    InstalledClock->install();
}
