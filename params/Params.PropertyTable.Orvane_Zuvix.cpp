/*
 * Orvane Zuvix table: one row list for both outcomes. Parameters 29 and 72 show their minimum as
 * disabled, and the inputs 30 to 42, every third parameter, are input registers.
 */
#include "Params.PropertyTable.Orvane_Zuvix.h"

namespace {

constexpr TParamSet MinAsDisabled{29, 72};
constexpr TParamSet InputRegister{30, 33, 36, 39, 42};

// Parameters 29 and 72 also carry seconds, so a word equal to the property's minimum shows as
// Desabilitado and any other word as a number in s. Parameter 98 has scale 1 and step 50, so raw
// 150 shows 150 ms and the editor moves by 50. Parameter 91 starts its list at raw 5.
constexpr TPropertyRow Rows[] = {
    {{1, 3, 5, 8, 89, 96}, {.Unit = "V"}},
    {{2, 4, 6, 9, 11, 13, 16, 23, 25, Range(27, 29), 32, 35, 38, 41, 44, 54, 58, 63, 71, 72, 82, 95, 100},
     {.Unit = "s"}},
    {{7, 10, 14, 17, 24, 59, 64, 73}, {.List = 16}},
    {{12, 15}, {.Unit = "Hz", .Scale = 0.1, .Step = 0.1}},
    {{18, 20}, {.List = 14}},
    {{19, 21}, {.List = 13}},
    {{22}, {.Unit = "A", .Scale = 10, .Step = 10}},
    {{30, 33, 36, 39, 42}, {.List = 38}},
    {{31, 34, 37, 40, 43}, {.List = 4}},
    {{Range(48, 51)}, {.List = 46}},
    {{55}, {.List = 7}},
    {{56, 57}, {.Unit = "ºC"}},
    {{60}, {.List = 9}},
    {{61, 62}, {.Unit = "bar", .Scale = 0.01, .Step = 0.01}},
    {{65}, {.List = 6}},
    {{67, 68}, {.Unit = "rpm"}},
    {{69}, {.List = 2}},
    {{70}, {.Unit = "horas"}},
    {{74, 76, 78, 81, 99}, {.Unit = "%"}},
    {{75}, {.List = 18}},
    {{77}, {.List = 17}},
    {{79}, {.List = 19}},
    {{80, 90}, {.Unit = "kW"}},
    {{83}, {.List = 20}},
    {{84}, {.List = 27}},
    {{86, 87}, {.Unit = "/ 5A", .Scale = 5, .Step = 5}},
    {{88}, {.Unit = "V", .Scale = 10, .Step = 10}},
    {{91}, {.List = 5, .FirstOptionValue = 5}},
    {{92}, {.List = 23}},
    {{93}, {.List = 24}},
    {{94}, {.List = 22}},
    {{97}, {.Unit = "graus"}},
    {{98}, {.Unit = "ms", .Scale = 1, .Step = 50}},
    {{104}, {.List = 30}},
    {{108}, {.List = 33}},
    {{111}, {.List = 34}},
};

constexpr TPropertyRows Table[] = {Rows};

} // namespace

const TPageProperties& OrvaneZuvixProperties() {
    static constexpr TPageProperties Properties{
        .MinAsDisabled = MinAsDisabled,
        .InputRegister = InputRegister,
        .Plain = Table,
        .Extended = Table,
    };
    return Properties;
}
