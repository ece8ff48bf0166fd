/*
 * Q71Vanta table: one row list for both outcomes, no parameter showing its minimum as disabled,
 * and input registers 24, 26, 28 and 30.
 */
#include "Params.PropertyTable.Q71Vanta.h"

namespace {

constexpr TParamSet MinAsDisabled{};
constexpr TParamSet InputRegister{24, 26, 28, 30};

// Parameters 9 and 11 show Hz at the default scale 1, so the raw word is the shown number.
// Parameters 13 and 14 step by 10 at scale 1, and 52 to 55 share list 4.
constexpr TPropertyRow Rows[] = {
    {{1, 2, 4, 6, 44, 45}, {.Unit = "V"}},
    {{3, 5, 7, 8, 10, 12, 15, 16, 18, Range(21, 23), 25, 27, 29, 31, 34, 38, 41}, {.Unit = "s"}},
    {{9, 11}, {.Unit = "Hz"}},
    {{13}, {.Unit = "/ 5A", .Scale = 1, .Step = 10}},
    {{14}, {.Unit = "A", .Scale = 1, .Step = 10}},
    {{19, 40}, {.Unit = "bar", .Scale = 0.01, .Step = 0.01}},
    {{20}, {.Unit = "rpm"}},
    {{24, 26, 28, 30}, {.List = 37}},
    {{32, 33}, {.List = 44}},
    {{35}, {.List = 8}},
    {{36, 37}, {.Unit = "ºC"}},
    {{39}, {.List = 11}},
    {{42}, {.List = 6}},
    {{46}, {.List = 2}},
    {{47}, {.Unit = "horas"}},
    {{Range(52, 55)}, {.List = 4}},
};

constexpr TPropertyRows Table[] = {Rows};

} // namespace

const TPageProperties& Q71VantaProperties() {
    static constexpr TPageProperties Properties{
        .MinAsDisabled = MinAsDisabled,
        .InputRegister = InputRegister,
        .Plain = Table,
        .Extended = Table,
    };
    return Properties;
}
