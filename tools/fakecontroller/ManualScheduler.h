#pragma once

#include "App.Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// A scheduler whose clock moves only when the test says so. RunFor(ms) runs, in time order, the posted
// tasks, the timers and the events the test has placed (answers on their way), so seconds of line
// traffic take microseconds and always happen in the same order.
class TManualScheduler final : public IShellScheduler {
public:
    ~TManualScheduler() override {
        for (TTimer* timer : FTimers)
            timer->FOwner = nullptr;
    }

    std::int64_t NowUs() const override { return FNowUs; }
    std::int64_t NowMs() const { return FNowUs / 1000; }

    std::unique_ptr<IShellTimer> NewTimer(std::function<void()> OnTimeout) override {
        return std::make_unique<TTimer>(*this, std::move(OnTimeout));
    }
    void Post(std::function<void()> Task) override { FPosted.push_back(std::move(Task)); }
    QDateTime LocalDateTime() const override { return Local; }

    // Runs Task when the clock reaches DueUs.
    void At(std::int64_t DueUs, std::function<void()> Task) {
        FEvents.push_back({DueUs, FSequence++, std::move(Task)});
    }

    // Called from a task: that task takes Ms. The clock moves on at once, and whatever fell due meanwhile
    // runs late, as behind an event loop kept busy.
    void Stall(int Ms) { FNowUs += std::int64_t{Ms} * 1000; }

    void RunFor(int Ms) { RunUntil(FNowUs + std::int64_t{Ms} * 1000); }
    // Runs until Condition holds (checked after every step) or LimitMs have passed; returns Condition.
    template <typename C> bool RunUntilTrue(C Condition, int LimitMs) {
        const std::int64_t end = FNowUs + std::int64_t{LimitMs} * 1000;
        while (!Condition()) {
            if (!Step(end))
                return Condition();
        }
        return true;
    }
    void RunUntil(std::int64_t EndUs) {
        while (Step(EndUs)) {
        }
    }

    QDateTime Local;

private:
    class TTimer final : public IShellTimer {
    public:
        TTimer(TManualScheduler& Owner, std::function<void()> OnTimeout)
            : FOwner(&Owner), FOnTimeout(std::move(OnTimeout)) {
            Owner.FTimers.push_back(this);
        }
        ~TTimer() override {
            if (FOwner)
                std::erase(FOwner->FTimers, this);
        }
        void Start(int Ms) override {
            FActive = true;
            FDueUs = FOwner->FNowUs + std::int64_t{Ms} * 1000;
            FSequence = FOwner->FSequence++;
        }
        void Stop() override { FActive = false; }
        bool IsActive() const override { return FActive; }

        TManualScheduler* FOwner;
        std::function<void()> FOnTimeout;
        bool FActive = false;
        std::int64_t FDueUs = 0;
        std::uint64_t FSequence = 0;
    };
    struct TEvent {
        std::int64_t DueUs;
        std::uint64_t Sequence;
        std::function<void()> Task;
    };

    // One thing: a posted task, else the earliest timer or event due by EndUs; false when none is left.
    bool Step(std::int64_t EndUs) {
        CountStepAtThisInstant();
        if (!FPosted.empty()) {
            auto task = std::move(FPosted.front());
            FPosted.pop_front();
            task();
            return true;
        }
        TTimer* timer = nullptr;
        for (TTimer* candidate : FTimers)
            if (candidate->FActive && candidate->FDueUs <= EndUs &&
                (!timer || std::pair(candidate->FDueUs, candidate->FSequence) <
                               std::pair(timer->FDueUs, timer->FSequence)))
                timer = candidate;
        auto event = std::min_element(FEvents.begin(), FEvents.end(), [](const TEvent& a, const TEvent& b) {
            return std::pair(a.DueUs, a.Sequence) < std::pair(b.DueUs, b.Sequence);
        });
        const bool eventDue = event != FEvents.end() && event->DueUs <= EndUs;
        if (timer && (!eventDue || std::pair(timer->FDueUs, timer->FSequence) <
                                       std::pair(event->DueUs, event->Sequence))) {
            FNowUs = std::max(FNowUs, timer->FDueUs);
            timer->FActive = false;
            timer->FOnTimeout();
            return true;
        }
        if (eventDue) {
            FNowUs = std::max(FNowUs, event->DueUs);
            auto task = std::move(event->Task);
            FEvents.erase(event);
            task();
            return true;
        }
        FNowUs = std::max(FNowUs, EndUs);
        return false;
    }

    // A task or timer that keeps scheduling itself with no delay would spin here for ever, the clock
    // never moving; far more steps at one instant than any real sequence takes end the test instead.
    void CountStepAtThisInstant() {
        if (FNowUs != FStepsInstantUs) {
            FStepsInstantUs = FNowUs;
            FStepsAtInstant = 0;
        }
        if (++FStepsAtInstant > MaxStepsAtOneInstant) {
            std::fprintf(stderr, "TManualScheduler: more than %d steps at %lld us without the clock moving\n",
                         MaxStepsAtOneInstant, static_cast<long long>(FNowUs));
            std::abort();
        }
    }

    static constexpr int MaxStepsAtOneInstant = 100'000;
    std::int64_t FNowUs = 1'000'000'000;
    std::int64_t FStepsInstantUs = 0;
    int FStepsAtInstant = 0;
    std::uint64_t FSequence = 0;
    std::deque<std::function<void()>> FPosted;
    std::vector<TTimer*> FTimers;
    std::vector<TEvent> FEvents;
};
