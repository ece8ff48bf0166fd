/*
 * Holds the JaxeQuor table and lends its two row lists to the Jax table. With the extended
 * identification block only ExtendedRows apply. Without it, PlainChanges follow and replace those
 * rows for the parameters they name. The minimum-as-disabled and input-register sets hold for the
 * whole page in both cases.
 */
#include "Params.PropertyTable.Jaxe.h"

namespace {

constexpr TParamSet MinAsDisabled{24, 58};
constexpr TParamSet InputRegister{25, 28, 31, 34, 37};

constexpr TPropertyRow ExtendedRows[] = {
    {{1, 3, 6, 8}, {.Unit = "V"}},
    {{2, 4, 5, 7, 9, 10, 13, 15, 19, 20, Range(22, 24), 27, 30, 33, 36, 39, 44, 48, 50, 57, 58, 98},
     {.Unit = "s"}},
    {{11}, {.List = 12}},
    {{12, 14}, {.Unit = "Hz", .Scale = 0.1, .Step = 0.1}},
    {{16}, {.List = 1}},
    {{17}, {.Unit = "/ 5A", .Scale = 5, .Step = 5}},
    {{18}, {.Unit = "A", .Scale = 10, .Step = 10}},
    {{25, 28, 31, 34, 37}, {.List = 36}},
    {{26, 29, 32, 35, 38}, {.List = 4}},
    {{Range(40, 43)}, {.List = 43}},
    {{45}, {.List = 7}},
    {{46, 47}, {.Unit = "ºC"}},
    {{49, 99}, {.Unit = "bar", .Scale = 0.01, .Step = 0.01}},
    {{51}, {.List = 6}},
    {{53, 54}, {.Unit = "rpm"}},
    {{55}, {.List = 2}},
    {{56}, {.Unit = "horas"}},
    {{59, 61, 63, 96, 97}, {.Unit = "%"}},
    {{60}, {.List = 18}},
    {{62}, {.List = 17}},
    {{64}, {.List = 19}},
    {{65}, {.List = 25}},
    {{72}, {.List = 31}},
    {{76, 79}, {.List = 33}},
};

// Without the block, 40 to 43 take list 42 instead of 43, and 59 becomes list 25 instead of a
// percent. Parameters 60 to 65 fall back to defaults, losing the percents of 61 and 63 and the
// lists of 60, 62, 64 and 65.
constexpr TPropertyRow PlainChanges[] = {
    {{Range(40, 43)}, {.List = 42}},
    {{59}, {.List = 25}},
    {{Range(60, 65)}, {}},
};

constexpr TPropertyRows Plain[] = {ExtendedRows, PlainChanges};
constexpr TPropertyRows Extended[] = {ExtendedRows};

} // namespace

// Exposed so the Jax table can start from these rows; the spans point into this file's constant
// arrays, which exist for the whole run.
TPropertyRows JaxeQuorExtendedRows() {
    return ExtendedRows;
}

TPropertyRows JaxeQuorPlainChanges() {
    return PlainChanges;
}

const TPageProperties& JaxeQuorProperties() {
    static constexpr TPageProperties Properties{
        .MinAsDisabled = MinAsDisabled,
        .InputRegister = InputRegister,
        .Plain = Plain,
        .Extended = Extended,
    };
    return Properties;
}
