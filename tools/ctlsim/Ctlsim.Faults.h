#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ctlsim {

// What a request asked for, as the request log records it.
struct TRequest {
    std::uint8_t function = 0;
    std::uint16_t start = 0;
    std::uint16_t countOrValue = 0; // register count (3, 16), or the value written (6)
};

// Chooses requests for a fault. Text form: items separated by commas; an item is "all", or any of
// "fFN" (function FN), "@REG" (start register REG) and "#N", "#N-M", "#N-" (the Nth to Mth request among
// those the item's function and register let through, counted from 1), in that order: "f6", "#3",
// "f3@19001#2-4", "f16#1-".
class TSelector {
public:
    static std::optional<TSelector> Parse(const std::string& text, std::string& error);

    // Counts the request against every item; call it exactly once per request, in order.
    bool Matches(const TRequest& request);

private:
    struct TItem {
        std::optional<std::uint8_t> function;
        std::optional<std::uint16_t> start;
        unsigned first = 1;
        std::optional<unsigned> last;
        unsigned seen = 0;
    };
    std::vector<TItem> FItems;
};

// The faults asked for on the command line.
struct TFaultPlan {
    std::optional<TSelector> silent;
    std::optional<unsigned> silentAfter;                               // answer this many requests, then none
    std::optional<std::pair<std::int64_t, std::int64_t>> silentDuring; // ms since start, both ends included
    std::optional<TSelector> badCrc;
    std::optional<TSelector> truncate;
    std::size_t truncateLength = 3;
    std::optional<TSelector> stray;
    std::vector<std::uint8_t> strayBytes{0x00, 0xFF};
    int strayGapMs = 0;
    std::optional<TSelector> exception;
    std::uint8_t exceptionCode = 2;
    std::optional<TSelector> late;
    int lateMs = 1500;
    bool pace = false;
    std::optional<std::uint16_t> corruptWrite;
    // Every answer leaves this long after its request (a slow controller); a late answer takes lateMs
    // instead.
    int latencyMs = 0;
};

// The faults chosen for one request.
struct TFaultChoice {
    bool silent = false;
    bool badCrc = false;
    bool truncate = false;
    bool stray = false;
    bool exception = false;
    bool late = false;
    bool corruptWrite = false;

    // Names of the chosen faults separated by blanks, empty when none; the request log shows them.
    std::string Tags() const;
};

// `number` counts the requests from 1; `elapsedMs` is the time since the simulator started.
TFaultChoice ChooseFaults(TFaultPlan& plan, const TRequest& request, unsigned number, std::int64_t elapsedMs);

// The answer as it goes on the line: the clean answer with the byte-level faults applied.
std::vector<std::uint8_t> DamageAnswer(const TFaultPlan& plan, const TFaultChoice& choice,
                                       std::vector<std::uint8_t> answer);

} // namespace ctlsim
