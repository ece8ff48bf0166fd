/*
 * Mirk 300 table: without the extended block, the extended rows apply and then the plain changes
 * replace them for the parameters those name. The five inputs 24 to 36, every third parameter, are
 * input registers, and no parameter shows its minimum as disabled.
 */
#include "Params.PropertyTable.Mirk_300.h"

namespace {

constexpr TParamSet MinAsDisabled{};
constexpr TParamSet InputRegister{24, 27, 30, 33, 36};

constexpr TPropertyRow ExtendedRows[] = {
    {{1, 3, 6, 8}, {.Unit = "V"}},
    {{2, 4, 5, 7, 9, 10, 12, 14, 18, 19, Range(21, 23), 26, 29, 32, 35, 38, 42, 46, 53}, {.Unit = "s"}},
    {{11, 13}, {.Unit = "Hz", .Scale = 0.1, .Step = 0.1}},
    {{15}, {.List = 1}},
    {{16}, {.Unit = "/ 5A", .Scale = 5, .Step = 5}},
    {{17}, {.Unit = "A", .Scale = 10, .Step = 10}},
    {{24, 27, 30, 33, 36}, {.List = 39}},
    {{25, 28, 31, 34, 37}, {.List = 4}},
    {{Range(39, 41)}, {.List = 41}},
    {{43}, {.List = 7}},
    {{44, 45}, {.Unit = "ºC"}},
    {{47}, {.List = 6}},
    {{49, 50}, {.Unit = "rpm"}},
    {{51}, {.List = 2}},
    {{52}, {.Unit = "horas"}},
    {{54, 56, 58}, {.Unit = "%"}},
    {{55}, {.List = 18}},
    {{57}, {.List = 17}},
    {{59}, {.List = 19}},
    {{63}, {.List = 32}},
    {{71, 74}, {.List = 33}},
};

// Without the block, 39 to 41 switch from list 41 to list 40. Parameters 54 to 59 fall back to
// defaults, losing the percent units of 54, 56 and 58 and lists 18, 17 and 19.
constexpr TPropertyRow PlainChanges[] = {
    {{Range(39, 41)}, {.List = 40}},
    {{Range(54, 59)}, {}},
};

constexpr TPropertyRows Plain[] = {ExtendedRows, PlainChanges};
constexpr TPropertyRows Extended[] = {ExtendedRows};

} // namespace

const TPageProperties& Mirk_300Properties() {
    static constexpr TPageProperties Properties{
        .MinAsDisabled = MinAsDisabled,
        .InputRegister = InputRegister,
        .Plain = Plain,
        .Extended = Extended,
    };
    return Properties;
}
