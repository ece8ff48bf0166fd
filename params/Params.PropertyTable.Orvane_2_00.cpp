/*
 * Orvane 2.00 table: one row list for both outcomes. It has the same flags as Orvane 200:
 * parameter 21 shows its minimum as disabled, and the inputs 22 to 37, every third parameter, are
 * input registers.
 */
#include "Params.PropertyTable.Orvane_2_00.h"

namespace {

constexpr TParamSet MinAsDisabled{21};
constexpr TParamSet InputRegister{22, 25, 28, 31, 34, 37};

// Unlike Orvane 200, 13 and 15 keep scale 1 with step 10, 83 and 84 step by 25 at scale 5, and 92
// counts cycles at scale 20. Row 65 starts its list at value 1, so raw 1 is its first option and
// raw 0 falls outside the list.
constexpr TPropertyRow Rows[] = {
    {{1, 2, 4, 6, 85, 86, 88}, {.Unit = "V"}},
    {{3, 5, 7, 8, 10, 12, 16, 17, Range(19, 21), 24, 27, 30, 33, 36, 39, 47, 51, 55, 62, 64, 93, 99},
     {.Unit = "s"}},
    {{9, 11}, {.Unit = "Hz", .Scale = 0.1, .Step = 0.1}},
    {{13}, {.Unit = "/ 5A", .Scale = 1, .Step = 10}},
    {{15}, {.Unit = "A", .Scale = 1, .Step = 10}},
    {{22, 25, 28, 31, 34, 37}, {.List = 38}},
    {{23, 26, 29, 32, 35, 38}, {.List = 4}},
    {{Range(41, 46)}, {.List = 45}},
    {{48}, {.List = 7}},
    {{49, 50}, {.Unit = "ºC"}},
    {{52}, {.List = 9}},
    {{53, 54}, {.Unit = "bar", .Scale = 0.01, .Step = 0.01}},
    {{56}, {.List = 6}},
    {{58, 59}, {.Unit = "rpm"}},
    {{60}, {.List = 2}},
    {{61}, {.Unit = "horas"}},
    {{63}, {.List = 3}},
    {{65}, {.List = 26, .FirstOptionValue = 1}},
    {{71}, {.List = 30}},
    {{75}, {.List = 33}},
    {{78}, {.List = 34}},
    {{83, 84}, {.Unit = "/ 5A", .Scale = 5, .Step = 25}},
    {{87}, {.List = 21}},
    {{89, 91}, {.Unit = "Hz", .Scale = 0.01, .Step = 1}},
    {{90}, {.Unit = "graus"}},
    {{92}, {.Unit = "ciclos", .Scale = 20, .Step = 20}},
    {{94}, {.Unit = "kW"}},
    {{97}, {.List = 5}},
    {{98}, {.Unit = "%"}},
};

constexpr TPropertyRows Table[] = {Rows};

} // namespace

const TPageProperties& Orvane2Properties() {
    static constexpr TPageProperties Properties{
        .MinAsDisabled = MinAsDisabled,
        .InputRegister = InputRegister,
        .Plain = Table,
        .Extended = Table,
    };
    return Properties;
}
