/*
 * Decides which faults the simulator applies to each request, then damages the answer bytes to
 * match. A selector is parsed from comma-separated items, and each item keeps a running count of
 * the requests that fit its function and start filters, so results depend on every request passing
 * through once and in order. ChooseFaults asks every selector of a plan about each request and
 * adds the plan's silent-after and silent-window rules; DamageAnswer then spoils the finished
 * answer.
 */
#include "Ctlsim.Faults.h"

#include <cctype>
#include <cstdlib>

namespace ctlsim {

namespace {

// Reads decimal digits at `pos`; nothing when there are none or the number is too large.
std::optional<unsigned long> ReadNumber(const std::string& text, std::size_t& pos) {
    // A limit of nine digits keeps the value under 10^9, which fits any unsigned long, so strtoul
    // cannot overflow. Longer runs fail even though pos has already moved past them.
    const std::size_t begin = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) != 0)
        ++pos;
    if (pos == begin || pos - begin > 9)
        return std::nullopt;
    return std::strtoul(text.substr(begin, pos - begin).c_str(), nullptr, 10);
}

} // namespace

// An item is "all", or up to three parts in this order. "f" is followed by a function from 1 to
// 127, "@" by a start register from 0 to 65535, and "#" by the first chosen request counted from
// 1, optionally with "-" and a last one. For example, "f3@100#2-4" picks the 2nd to 4th function-3
// request at 100, "#5" only the 5th, and "#5-" the 5th onward.
std::optional<TSelector> TSelector::Parse(const std::string& text, std::string& error) {
    TSelector selector;
    std::size_t itemBegin = 0;
    // Using <= lets an empty text, or a trailing comma, produce an empty item, which is refused.
    // After the last item, itemBegin becomes size+1 and the loop ends.
    while (itemBegin <= text.size()) {
        std::size_t itemEnd = text.find(',', itemBegin);
        if (itemEnd == std::string::npos)
            itemEnd = text.size();
        const std::string item = text.substr(itemBegin, itemEnd - itemBegin);
        itemBegin = itemEnd + 1;
        auto fail = [&] {
            error = "bad request selector item \"" + item + "\" in \"" + text + "\"";
            return std::nullopt;
        };
        TItem parsed;
        if (item == "all") {
            selector.FItems.push_back(parsed);
            continue;
        }
        if (item.empty())
            return fail();
        std::size_t pos = 0;
        if (pos < item.size() && item[pos] == 'f') {
            ++pos;
            const auto function = ReadNumber(item, pos);
            if (!function || *function == 0 || *function > 127)
                return fail();
            parsed.function = static_cast<std::uint8_t>(*function);
        }
        if (pos < item.size() && item[pos] == '@') {
            ++pos;
            const auto start = ReadNumber(item, pos);
            if (!start || *start > 0xFFFF)
                return fail();
            parsed.start = static_cast<std::uint16_t>(*start);
        }
        if (pos < item.size() && item[pos] == '#') {
            ++pos;
            const auto first = ReadNumber(item, pos);
            if (!first || *first == 0)
                return fail();
            parsed.first = static_cast<unsigned>(*first);
            parsed.last = parsed.first;
            if (pos < item.size() && item[pos] == '-') {
                ++pos;
                parsed.last.reset();
                if (pos < item.size()) {
                    const auto last = ReadNumber(item, pos);
                    // A range such as "#5-3" is refused.
                    if (!last || *last < parsed.first)
                        return fail();
                    parsed.last = static_cast<unsigned>(*last);
                }
            }
        }
        // Anything left over is refused here, such as parts out of order in "@1f3".
        if (pos != item.size())
            return fail();
        selector.FItems.push_back(parsed);
    }
    return selector;
}

// Every item whose filters fit counts the request, even when its range does not choose it. The
// request is chosen if any item's count lies in that item's range.
bool TSelector::Matches(const TRequest& request) {
    bool chosen = false;
    for (TItem& item : FItems) {
        if (item.function && *item.function != request.function)
            continue;
        if (item.start && *item.start != request.start)
            continue;
        ++item.seen;
        if (item.seen >= item.first && (!item.last || item.seen <= *item.last))
            chosen = true;
    }
    return chosen;
}

std::string TFaultChoice::Tags() const {
    std::string tags;
    auto add = [&](bool on, const char* name) {
        if (!on)
            return;
        if (!tags.empty())
            tags += ' ';
        tags += name;
    };
    add(silent, "silent");
    add(late, "late");
    add(exception, "exception");
    add(stray, "stray");
    add(truncate, "truncate");
    add(badCrc, "bad-crc");
    add(corruptWrite, "corrupt-write");
    return tags;
}

// With silentAfter 10, request 11 and every later one get no answer. The silentDuring window
// includes both of its ends.
TFaultChoice ChooseFaults(TFaultPlan& plan, const TRequest& request, unsigned number,
                          std::int64_t elapsedMs) {
    // Every selector sees every request, so that each counts the requests it was written for.
    auto matches = [&](std::optional<TSelector>& selector) { return selector && selector->Matches(request); };
    TFaultChoice choice;
    choice.silent = matches(plan.silent);
    choice.badCrc = matches(plan.badCrc);
    choice.truncate = matches(plan.truncate);
    choice.stray = matches(plan.stray);
    choice.exception = matches(plan.exception);
    choice.late = matches(plan.late);
    if (plan.silentAfter && number > *plan.silentAfter)
        choice.silent = true;
    if (plan.silentDuring && elapsedMs >= plan.silentDuring->first && elapsedMs <= plan.silentDuring->second)
        choice.silent = true;
    if (choice.silent) {
        // A controller that does not answer did not take the request in either.
        choice = TFaultChoice{};
        choice.silent = true;
        return choice;
    }
    // A write of 3 registers from 19017 covers 19017 to 19019. corruptWrite is chosen only when
    // its register is among those, and only when no exception answer was chosen.
    choice.corruptWrite = !choice.exception && plan.corruptWrite && request.function == 16 &&
                          *plan.corruptWrite >= request.start &&
                          *plan.corruptWrite < request.start + request.countOrValue;
    return choice;
}

std::vector<std::uint8_t> DamageAnswer(const TFaultPlan& plan, const TFaultChoice& choice,
                                       std::vector<std::uint8_t> answer) {
    // The last byte is flipped before truncation, so a truncation that shortens the answer also
    // cuts off the flipped byte.
    if (choice.badCrc && !answer.empty())
        answer.back() ^= 0xFF;
    if (choice.truncate && answer.size() > plan.truncateLength)
        answer.resize(plan.truncateLength);
    return answer;
}

} // namespace ctlsim
