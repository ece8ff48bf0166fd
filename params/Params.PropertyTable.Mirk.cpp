/*
 * Mirk table: one row list serves both the plain and extended outcomes, no parameter shows its
 * minimum as disabled, and parameter 24 is the only input register.
 */
#include "Params.PropertyTable.Mirk.h"

namespace {

constexpr TParamSet MinAsDisabled{};
constexpr TParamSet InputRegister{24};

// Parameter 24 takes list 35 and is also an input register, so ShownWord reads its word as a
// position in that full list, counting from 0.
constexpr TPropertyRow Rows[] = {
    {{1, 3, 6, 8}, {.Unit = "V"}},
    {{2, 4, 5, 7, 9, 10, 12, 14, 18, 19, Range(21, 23), 26, 28, 30, 32, 36, 43}, {.Unit = "s"}},
    {{11, 13}, {.Unit = "Hz", .Scale = 0.1, .Step = 0.1}},
    {{15}, {.List = 1}},
    {{16}, {.Unit = "/ 5A", .Scale = 5, .Step = 5}},
    {{17}, {.Unit = "A", .Scale = 10, .Step = 10}},
    {{24}, {.List = 35}},
    {{25, 27, 29}, {.List = 4}},
    {{31}, {.List = 40}},
    {{33}, {.List = 7}},
    {{34, 35}, {.Unit = "ºC"}},
    {{37}, {.List = 6}},
    {{39, 40}, {.Unit = "rpm"}},
    {{41}, {.List = 2}},
    {{42}, {.Unit = "horas"}},
    {{53}, {.List = 29}},
};

constexpr TPropertyRows Table[] = {Rows};

} // namespace

const TPageProperties& MirkProperties() {
    static constexpr TPageProperties Properties{
        .MinAsDisabled = MinAsDisabled,
        .InputRegister = InputRegister,
        .Plain = Table,
        .Extended = Table,
    };
    return Properties;
}
