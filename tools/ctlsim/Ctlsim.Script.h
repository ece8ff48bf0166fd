#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ctlsim {

// A script of register changes, so that a test or a demo can make the simulated controller start its
// engine, move its breakers or raise a fault while the program watches. One step per line:
//
//   at T [ms] ACTION                              T ms after the first request the simulator receives
//   on write REG=VALUE [after D [ms]] ACTION      whenever a write (function 6 or 16) stores VALUE in
//                                                 REG, at once or D ms later
//   on read REG=VALUE [after D [ms]] ACTION       whenever a read (function 3) answers VALUE for REG, once
//                                                 that answer is built or D ms later
//   repeat every P [ms]                           the "at" steps run again every P ms (P above every T)
//
// ACTION is "set REG=VALUE ...", "setbits REG=MASK ..." (those bits on) or "clearbits REG=MASK ..."
// (those bits off), one or more pairs. Registers are holding-register addresses as the requests carry
// them (19017 is the LED word); numbers are decimal or 0x hex; '#' starts a comment.

struct TAssignment {
    enum TKind : std::uint8_t { Set, SetBits, ClearBits };
    TKind kind = Set;
    std::uint16_t reg = 0;
    std::uint16_t value = 0;
    friend bool operator==(const TAssignment&, const TAssignment&) = default;
};

struct TScriptStep {
    enum TTrigger : std::uint8_t { At, OnWrite, OnRead };
    TTrigger trigger = At;
    std::int64_t atMs = 0;      // At: time from the first request
    std::uint16_t watchReg = 0; // OnWrite, OnRead: the register and the value that fire the step
    std::uint16_t watchValue = 0;
    std::int64_t afterMs = 0; // OnWrite, OnRead: delay after the write or the read
    std::vector<TAssignment> assignments;
    int line = 0;
};

struct TScript {
    std::vector<TScriptStep> steps;
    std::optional<std::int64_t> repeatMs;
};

// On failure returns nothing and says why, with the line number, in `error`.
std::optional<TScript> ParseScript(const std::string& text, const std::string& origin, std::string& error);
std::optional<TScript> LoadScript(const std::string& path, std::string& error);

// Adds the steps of another script (the steps of one file keep their order; a script with a "repeat"
// may be added to one without); false, with the reason in `error`, when both repeat.
bool MergeScript(TScript& into, TScript other, std::string& error);

// Applies one assignment to a register image (index = register address); a register beyond it is left.
void Apply(const TAssignment& assignment, std::span<std::uint16_t> image);

// Runs a script against a clock it is given (milliseconds of any origin), so that it is tested without
// waiting. The "at" steps count from Start.
class TScriptRunner {
public:
    explicit TScriptRunner(TScript script);

    bool Started() const { return FStarted; }
    void Start(std::int64_t nowMs);
    // A write stored `value` in `reg`: queues the steps it fires.
    void OnWrite(std::uint16_t reg, std::uint16_t value, std::int64_t nowMs);
    // A read answered `value` for `reg`: queues the steps it fires.
    void OnRead(std::uint16_t reg, std::uint16_t value, std::int64_t nowMs);
    // The steps due at nowMs, oldest first, each once; their assignments are to be applied in order.
    std::vector<const TScriptStep*> TakeDue(std::int64_t nowMs);
    // When the next step falls due; nothing when no step is left.
    std::optional<std::int64_t> NextDueMs() const;

private:
    struct TPending {
        std::int64_t dueMs;
        std::uint64_t order;
        const TScriptStep* step;
    };
    std::optional<std::int64_t> NextTimedMs() const;
    void Fire(TScriptStep::TTrigger trigger, std::uint16_t reg, std::uint16_t value, std::int64_t nowMs);

    TScript FScript;
    std::vector<const TScriptStep*> FTimed; // "at" steps by time, then by line
    bool FStarted = false;
    std::size_t FNextTimed = 0;
    std::int64_t FCycleStartMs = 0;
    std::vector<TPending> FPending; // fired "on write" and "on read" steps
    std::uint64_t FOrder = 0;
};

} // namespace ctlsim
