/*
 * Gives a serial line a quick look for a hang-up. LineHasHungUp polls the native handle once,
 * without waiting. TLineWatch repeats that look on its timer between Start and Stop and emits
 * HungUp on each tick that finds the line gone.
 */
#include "App.LineWatch.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

bool LineHasHungUp(TPortHandle Handle) {
#ifdef Q_OS_UNIX
    if (Handle < 0)
        return false;
    // No events asked for: a hang-up and an error are reported whatever is asked.
    pollfd line{Handle, 0, 0};
    // With a single descriptor and a zero timeout, poll returns at once and yields 1 only when
    // that descriptor has events.
    return ::poll(&line, 1, 0) == 1 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#else
    Q_UNUSED(Handle);
    return false;
#endif
}

TLineWatch::TLineWatch(QObject* Parent) : QObject(Parent) {
    FLooks.setInterval(IntervalMs);
    connect(&FLooks, &QTimer::timeout, this, &TLineWatch::LookNow);
}

void TLineWatch::Start(TPortHandle Handle) {
    FHandle = Handle;
    FLooks.start();
}

void TLineWatch::Stop() {
    FLooks.stop();
    FHandle.reset();
}

void TLineWatch::LookNow() {
    if (FHandle && LineHasHungUp(*FHandle))
        emit HungUp();
}
