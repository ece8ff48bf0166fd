/*
 * Implements the scheduler over Qt. Each timer is a precise single-shot QTimer that calls its
 * handler. NowUs reads the steady clock, Post queues a task on FContext, and LocalDateTime takes
 * the test clock when one is set.
 */
#include "App.Scheduler.h"

#include <QTimer>

#include <chrono>

namespace {

class TQtShellTimer final : public IShellTimer {
public:
    explicit TQtShellTimer(std::function<void()> OnTimeout) {
        // A coarse timer may fire 5 % early, and the controller is promised its quarter of a second.
        FTimer.setTimerType(Qt::PreciseTimer);
        FTimer.setSingleShot(true);
        // The handler moves into the lambda, so the timer owns it for its whole life.
        QObject::connect(&FTimer, &QTimer::timeout, [Handler = std::move(OnTimeout)] { Handler(); });
    }
    void Start(int Ms) override { FTimer.start(Ms); }
    void Stop() override { FTimer.stop(); }
    bool IsActive() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

} // namespace

TQtScheduler::TQtScheduler() = default;
TQtScheduler::~TQtScheduler() = default;

std::int64_t TQtScheduler::NowUs() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<IShellTimer> TQtScheduler::NewTimer(std::function<void()> OnTimeout) {
    return std::make_unique<TQtShellTimer>(std::move(OnTimeout));
}

void TQtScheduler::Post(std::function<void()> Task) {
    // The queued call on FContext means the task runs in a later turn of the event loop, never
    // inside Post itself.
    QMetaObject::invokeMethod(&FContext, std::move(Task), Qt::QueuedConnection);
}

QDateTime TQtScheduler::LocalDateTime() const {
    return LocalClock ? LocalClock() : QDateTime::currentDateTime();
}
