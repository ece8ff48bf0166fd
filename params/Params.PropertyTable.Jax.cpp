/*
 * Jax property table: with the extended block, the JaxeQuor extended rows alone; without it, those
 * rows, then JaxeQuor's plain changes, then this file's changes, in that order.
 */
#include "Params.PropertyTable.Jax.h"

#include "Params.PropertyTable.Jaxe.h"

namespace {

constexpr TParamSet MinAsDisabled{24, 58};
constexpr TParamSet InputRegister{25, 28, 31, 34, 37};

// Applied last, so these rows replace earlier ones: 12 and 14 step by 1 Hz, 17 and 18 step by 1,
// 49 takes scale 1, and From(80) resets every parameter from 80 up to the defaults.
constexpr TPropertyRow PlainChanges[] = {
    {{12, 14}, {.Unit = "Hz", .Scale = 0.1, .Step = 1}},
    {{17}, {.Unit = "/ 5A", .Scale = 5, .Step = 1}},
    {{18}, {.Unit = "A", .Scale = 10, .Step = 1}},
    {{49}, {.Unit = "bar", .Scale = 1, .Step = 1}},
    {{From(80)}, {}},
};

} // namespace

const TPageProperties& JaxProperties() {
    static const std::array<TPropertyRows, 3> Plain{JaxeQuorExtendedRows(), JaxeQuorPlainChanges(),
                                                    PlainChanges};
    static const std::array<TPropertyRows, 1> Extended{JaxeQuorExtendedRows()};
    static const TPageProperties Properties{
        .MinAsDisabled = MinAsDisabled,
        .InputRegister = InputRegister,
        .Plain = Plain,
        .Extended = Extended,
    };
    return Properties;
}
