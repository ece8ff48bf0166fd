#pragma once

#include <QDateTime>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

// A one-shot timer of the connection core.
class IShellTimer {
public:
    virtual ~IShellTimer() = default;
    // Fires once, `Ms` from now; a running timer is started afresh.
    virtual void Start(int Ms) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

// Time as the connection core sees it: a monotonic clock, one-shot timers, hand-overs to a later turn
// of the event loop, and the PC's date and time. The program uses TQtScheduler; tests drive a manual
// one and so run seconds of line traffic in microseconds.
class IShellScheduler {
public:
    virtual ~IShellScheduler() = default;
    // Microseconds on a monotonic clock.
    virtual std::int64_t NowUs() const = 0;
    virtual std::unique_ptr<IShellTimer> NewTimer(std::function<void()> OnTimeout) = 0;
    // Runs Task once on this thread after the current event has returned; tasks run in the order posted.
    virtual void Post(std::function<void()> Task) = 0;
    // The PC's local date and time, for the controller's clock.
    virtual QDateTime LocalDateTime() const = 0;
};

// Precise Qt timers, the steady clock and queued calls on the thread that creates it.
class TQtScheduler final : public IShellScheduler {
public:
    TQtScheduler();
    ~TQtScheduler() override;

    std::int64_t NowUs() const override;
    std::unique_ptr<IShellTimer> NewTimer(std::function<void()> OnTimeout) override;
    void Post(std::function<void()> Task) override;
    QDateTime LocalDateTime() const override;

    // Tests fix the PC's clock here.
    std::function<QDateTime()> LocalClock;

private:
    // Posted tasks die with it, so none runs after the scheduler is gone.
    QObject FContext;
};
