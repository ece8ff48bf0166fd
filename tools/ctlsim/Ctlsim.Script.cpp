/*
 * Parses script text into steps, merges scripts, applies assignments to a register image and runs
 * steps against a supplied clock. ParseScript splits each line into tokens and drives a
 * TLineParser over them, keeping a step only when it carries assignments. TScriptRunner keeps
 * pointers into its own copy of the steps. The "at" steps are sorted and walked with an index that
 * wraps once per repeat period. Steps fired by reads or writes wait in a pending list with their
 * due time. TakeDue merges both kinds into one list ordered by time.
 */
#include "Ctlsim.Script.h"

#include "Ctlsim.Fixture.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ctlsim {

namespace {

// This parser keeps the fixture parser's rules: signs are refused, base 0 reads 0x hex and a
// leading 0 as octal, and the whole token must be consumed.
std::optional<unsigned long> ParseNumber(const std::string& token) {
    if (token.empty() || token[0] == '-' || token[0] == '+')
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(token.c_str(), &end, 0);
    if (errno != 0 || end == token.c_str() || *end != '\0')
        return std::nullopt;
    return value;
}

// A cursor over one line's tokens. A failing method writes its reason into the caller's string and
// returns false, so calls chain with && and stop at the first failure with that failure's message.
class TLineParser {
public:
    TLineParser(std::vector<std::string> tokens, std::string& error)
        : FTokens(std::move(tokens)), FError(error) {}

    bool AtEnd() const { return FNext >= FTokens.size(); }
    // Advances only on an exact match, so an optional word costs nothing when it is absent.
    bool Accept(const char* word) {
        if (AtEnd() || FTokens[FNext] != word)
            return false;
        ++FNext;
        return true;
    }
    bool Expect(const char* word) {
        if (Accept(word))
            return true;
        return Missing(std::string("\"") + word + "\"");
    }
    // Found appends what stood at the cursor, as in: expected "every", found "each".
    bool Missing(const std::string& expected) { return Fail("expected " + expected + Found()); }
    // A time in milliseconds, with an optional "ms" after it.
    bool Milliseconds(std::int64_t& target) {
        const auto value = AtEnd() ? std::nullopt : ParseNumber(FTokens[FNext]);
        // The upper bound is one day in milliseconds.
        if (!value || *value > 86'400'000UL)
            return Fail("expected a time in ms (0 to 86400000)" + Found());
        ++FNext;
        // The unit is optional, so "at 500 ms set ..." and "at 500 set ..." mean the same.
        Accept("ms");
        target = static_cast<std::int64_t>(*value);
        return true;
    }
    // "REG=VALUE": a register of the simulator and a 16-bit value.
    bool Pair(std::uint16_t& reg, std::uint16_t& value) {
        if (AtEnd())
            return Fail("expected REGISTER=VALUE at the end of the line");
        // The pair must be one token with no blanks: "19017 = 1" fails. Each half goes through
        // ParseNumber, so "0x4A49=0x10" works.
        const std::string token = FTokens[FNext];
        const auto equals = token.find('=');
        const auto regNumber =
            equals == std::string::npos ? std::nullopt : ParseNumber(token.substr(0, equals));
        const auto valueNumber =
            equals == std::string::npos ? std::nullopt : ParseNumber(token.substr(equals + 1));
        if (!regNumber || !valueNumber)
            return Fail("expected REGISTER=VALUE, found \"" + token + "\"");
        if (*regNumber > LastRegister)
            return Fail("register " + std::to_string(*regNumber) + " is beyond " +
                        std::to_string(LastRegister));
        if (*valueNumber > 0xFFFF)
            return Fail("value " + std::to_string(*valueNumber) + " does not fit 16 bits");
        ++FNext;
        reg = static_cast<std::uint16_t>(*regNumber);
        value = static_cast<std::uint16_t>(*valueNumber);
        return true;
    }
    bool Action(std::vector<TAssignment>& assignments) {
        TAssignment::TKind kind = TAssignment::Set;
        if (Accept("set"))
            kind = TAssignment::Set;
        else if (Accept("setbits"))
            kind = TAssignment::SetBits;
        else if (Accept("clearbits"))
            kind = TAssignment::ClearBits;
        else
            return Missing("\"set\", \"setbits\" or \"clearbits\"");
        // The loop runs at least once and then consumes every remaining token, so an action needs
        // at least one pair and nothing may follow the pairs. A bare "set" fails with "at the end
        // of the line".
        do {
            TAssignment assignment{kind, 0, 0};
            if (!Pair(assignment.reg, assignment.value))
                return false;
            assignments.push_back(assignment);
        } while (!AtEnd());
        return true;
    }
    bool Fail(const std::string& why) {
        FError = why;
        return false;
    }

private:
    std::string Found() const {
        return AtEnd() ? " at the end of the line" : ", found \"" + FTokens[FNext] + "\"";
    }

    std::vector<std::string> FTokens;
    std::size_t FNext = 0;
    std::string& FError;
};

} // namespace

std::optional<TScript> ParseScript(const std::string& text, const std::string& origin, std::string& error) {
    TScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string word; words >> word;)
            tokens.push_back(word);
        if (tokens.empty())
            continue;
        // The parser's message lands here and only reaches the caller, prefixed with origin and
        // line, on failure.
        std::string why;
        TLineParser parser(std::move(tokens), why);
        TScriptStep step;
        step.line = lineNumber;
        bool ok = false;
        if (parser.Accept("repeat")) {
            std::int64_t period = 0;
            ok = parser.Expect("every") && parser.Milliseconds(period);
            if (ok && period == 0)
                ok = parser.Fail("the repeat period must be above 0 ms");
            if (ok && script.repeatMs)
                ok = parser.Fail("a second \"repeat\"");
            if (ok && !parser.AtEnd())
                ok = parser.Fail("unexpected words after the period");
            if (ok)
                script.repeatMs = period;
        } else if (parser.Accept("at")) {
            step.trigger = TScriptStep::At;
            ok = parser.Milliseconds(step.atMs) && parser.Action(step.assignments);
        } else if (parser.Accept("on")) {
            // The trigger starts as At, so it is still At only when neither "write" nor "read"
            // followed, which is how the next line detects that case.
            if (parser.Accept("write"))
                step.trigger = TScriptStep::OnWrite;
            else if (parser.Accept("read"))
                step.trigger = TScriptStep::OnRead;
            ok = step.trigger != TScriptStep::At ? parser.Pair(step.watchReg, step.watchValue)
                                                 : parser.Missing("\"write\" or \"read\"");
            // Without "after", afterMs stays 0 and the step falls due at the moment of the access
            // itself.
            if (ok && parser.Accept("after"))
                ok = parser.Milliseconds(step.afterMs);
            ok = ok && parser.Action(step.assignments);
        } else {
            parser.Fail("a step starts with \"at\", \"on write\", \"on read\" or \"repeat every\"");
        }
        if (!ok) {
            error = origin + ":" + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        }
        // A "repeat" line leaves the assignments empty, so it adds no step; every other line that
        // parses has at least one assignment.
        if (!step.assignments.empty())
            script.steps.push_back(std::move(step));
    }
    // This check runs after the whole file because "repeat" may come after the "at" lines: "at
    // 1000 ..." followed by "repeat every 1000" fails at the "at" line's number.
    if (script.repeatMs) {
        for (const TScriptStep& step : script.steps) {
            if (step.trigger == TScriptStep::At && step.atMs >= *script.repeatMs) {
                error = origin + ":" + std::to_string(step.line) + ": at " + std::to_string(step.atMs) +
                        " ms is not before the repeat period of " + std::to_string(*script.repeatMs) + " ms";
                return std::nullopt;
            }
        }
    }
    return script;
}

std::optional<TScript> LoadScript(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseScript(text.str(), path, error);
}

bool MergeScript(TScript& into, TScript other, std::string& error) {
    if (into.repeatMs && other.repeatMs) {
        error = "only one script may \"repeat\"";
        return false;
    }
    const std::optional<std::int64_t> period = into.repeatMs ? into.repeatMs : other.repeatMs;
    // Steps of both scripts are checked against the single period, since a script without "repeat"
    // may hold "at" times past the other's period. `into` is untouched when this check fails.
    for (const TScript* script : {&into, &other})
        for (const TScriptStep& step : script->steps)
            if (period && step.trigger == TScriptStep::At && step.atMs >= *period) {
                error = "at " + std::to_string(step.atMs) + " ms is not before the repeat period of " +
                        std::to_string(*period) + " ms";
                return false;
            }
    into.repeatMs = period;
    for (TScriptStep& step : other.steps)
        into.steps.push_back(std::move(step));
    return true;
}

// A register past the span is skipped without notice.
void Apply(const TAssignment& assignment, std::span<std::uint16_t> image) {
    if (assignment.reg >= image.size())
        return;
    std::uint16_t& word = image[assignment.reg];
    switch (assignment.kind) {
    case TAssignment::Set:
        word = assignment.value;
        break;
    case TAssignment::SetBits:
        word = static_cast<std::uint16_t>(word | assignment.value);
        break;
    case TAssignment::ClearBits:
        // The complement is taken in int and cast back: word 0x00FF with mask 0x000F gives 0x00F0.
        word = static_cast<std::uint16_t>(word & ~assignment.value);
        break;
    }
}

TScriptRunner::TScriptRunner(TScript script) : FScript(std::move(script)) {
    for (const TScriptStep& step : FScript.steps)
        if (step.trigger == TScriptStep::At)
            FTimed.push_back(&step);
    // The stable sort keeps steps with equal times in step order, which after a merge puts
    // `into`'s steps before the added ones.
    std::stable_sort(FTimed.begin(), FTimed.end(),
                     [](const TScriptStep* a, const TScriptStep* b) { return a->atMs < b->atMs; });
}

void TScriptRunner::Start(std::int64_t nowMs) {
    FStarted = true;
    FCycleStartMs = nowMs;
    FNextTimed = 0;
}

void TScriptRunner::OnWrite(std::uint16_t reg, std::uint16_t value, std::int64_t nowMs) {
    Fire(TScriptStep::OnWrite, reg, value, nowMs);
}

void TScriptRunner::OnRead(std::uint16_t reg, std::uint16_t value, std::int64_t nowMs) {
    Fire(TScriptStep::OnRead, reg, value, nowMs);
}

// Every step matching trigger, register and value is queued, so one access may queue several.
// FOrder keeps their queuing order for equal due times.
void TScriptRunner::Fire(TScriptStep::TTrigger trigger, std::uint16_t reg, std::uint16_t value,
                         std::int64_t nowMs) {
    for (const TScriptStep& step : FScript.steps)
        if (step.trigger == trigger && step.watchReg == reg && step.watchValue == value)
            FPending.push_back({nowMs + step.afterMs, FOrder++, &step});
}

// After the cycle's last step, a repeating script's next time is the first step of the next cycle.
// With cycle start 0, period 1000 and steps at 200 and 700, the time after 700 is 1200. A script
// without "repeat" has nothing left after its last timed step.
std::optional<std::int64_t> TScriptRunner::NextTimedMs() const {
    if (!FStarted || FTimed.empty())
        return std::nullopt;
    if (FNextTimed < FTimed.size())
        return FCycleStartMs + FTimed[FNextTimed]->atMs;
    if (FScript.repeatMs)
        return FCycleStartMs + *FScript.repeatMs + FTimed.front()->atMs;
    return std::nullopt;
}

// The earliest of the next timed step and every pending step.
std::optional<std::int64_t> TScriptRunner::NextDueMs() const {
    std::optional<std::int64_t> next = NextTimedMs();
    for (const TPending& pending : FPending)
        if (!next || pending.dueMs < *next)
            next = pending.dueMs;
    return next;
}

std::vector<const TScriptStep*> TScriptRunner::TakeDue(std::int64_t nowMs) {
    struct TDue {
        std::int64_t dueMs;
        std::uint64_t order;
        const TScriptStep* step;
    };
    std::vector<TDue> due;
    // Timed steps first among equals: a write that fires a step at the same moment comes after them.
    std::uint64_t timedOrder = 0;
    // One call can cover several cycles. With the example above and nowMs 2500, it takes the steps
    // at 200, 700, 1200, 1700 and 2200.
    for (auto next = NextTimedMs(); next && *next <= nowMs; next = NextTimedMs()) {
        // The index reaches the end with a value returned only when a period exists, so repeatMs
        // is set here.
        if (FNextTimed == FTimed.size()) {
            FCycleStartMs += *FScript.repeatMs;
            FNextTimed = 0;
        }
        due.push_back({*next, timedOrder++, FTimed[FNextTimed++]});
    }
    // The stable partition keeps the due steps at the front in their queued order, and the later
    // ones stay pending.
    const auto firstLater = std::stable_partition(FPending.begin(), FPending.end(),
                                                  [nowMs](const TPending& p) { return p.dueMs <= nowMs; });
    for (auto it = FPending.begin(); it != firstLater; ++it)
        due.push_back({it->dueMs, timedOrder + it->order, it->step});
    FPending.erase(FPending.begin(), firstLater);
    // Due time decides first, so a pending step due at 1100 runs before a timed step at 1200.
    std::stable_sort(due.begin(), due.end(), [](const TDue& a, const TDue& b) {
        return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
    });
    std::vector<const TScriptStep*> steps;
    steps.reserve(due.size());
    for (const TDue& d : due)
        steps.push_back(d.step);
    return steps;
}

} // namespace ctlsim
