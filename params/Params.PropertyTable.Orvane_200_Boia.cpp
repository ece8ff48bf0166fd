/*
 * Orvane 200 table: one row list used with and without the extended block. Parameter 21 shows its
 * minimum as disabled, and the six inputs 22 to 37, every third parameter, are input registers.
 */
#include "Params.PropertyTable.Orvane_200_Boia.h"

namespace {

constexpr TParamSet MinAsDisabled{21};
constexpr TParamSet InputRegister{22, 25, 28, 31, 34, 37};

// Scale multiplies the raw word. For 92 at scale 50, raw 3 shows as 150 ms. For 89 and 91 at scale
// 0.01, raw 5000 shows as 50.00 Hz, while the editor steps by 1 Hz. Row 97 starts list 5 at value
// 5, so raw 5 selects its first option and raw 4 lies outside it.
constexpr TPropertyRow Rows[] = {
    {{1, 2, 4, 6, 86, 88}, {.Unit = "V"}},
    {{3, 5, 7, 8, 10, 12, 16, 17, Range(19, 21), 24, 27, 30, 33, 36, 39, 47, 51, 55, 62, 64, 93, 95, 99},
     {.Unit = "s"}},
    {{9, 11}, {.Unit = "Hz", .Scale = 0.1, .Step = 0.1}},
    {{13, 14}, {.List = 15}},
    {{15}, {.Unit = "A", .Scale = 10, .Step = 10}},
    {{22, 25, 28, 31, 34, 37}, {.List = 38}},
    {{23, 26, 29, 32, 35, 38}, {.List = 4}},
    {{Range(41, 46)}, {.List = 45}},
    {{48}, {.List = 7}},
    {{49, 50}, {.Unit = "ºC"}},
    {{52}, {.List = 10}},
    {{53, 54}, {.Unit = "bar", .Scale = 0.01, .Step = 0.01}},
    {{56}, {.List = 6}},
    {{58, 59}, {.Unit = "rpm"}},
    {{60}, {.List = 2}},
    {{61}, {.Unit = "horas"}},
    {{63}, {.List = 3}},
    {{65}, {.List = 28}},
    {{71}, {.List = 30}},
    {{75}, {.List = 33}},
    {{78}, {.List = 34}},
    {{83, 84}, {.Unit = "/ 5A", .Scale = 5, .Step = 5}},
    {{85}, {.Unit = "V", .Scale = 10, .Step = 10}},
    {{87}, {.List = 21}},
    {{89, 91}, {.Unit = "Hz", .Scale = 0.01, .Step = 1}},
    {{90}, {.Unit = "graus"}},
    {{92}, {.Unit = "ms", .Scale = 50, .Step = 50}},
    {{94}, {.Unit = "kW"}},
    {{97}, {.List = 5, .FirstOptionValue = 5}},
    {{98, 101, 103, 105}, {.Unit = "%"}},
    {{102}, {.List = 18}},
    {{104}, {.List = 17}},
};

constexpr TPropertyRows Table[] = {Rows};

} // namespace

const TPageProperties& Orvane200_BoiaProperties() {
    static constexpr TPageProperties Properties{
        .MinAsDisabled = MinAsDisabled,
        .InputRegister = InputRegister,
        .Plain = Table,
        .Extended = Table,
    };
    return Properties;
}
