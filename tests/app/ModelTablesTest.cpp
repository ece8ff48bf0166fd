/*
 * Checks the model tables with fixed cases. For each product code and extended flag it checks the
 * complete status read, whether only that read repeats, and whether the code is served. It also
 * checks the gauge-screen choice and the read-back exception index.
 */
#include "uModelTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using Read = std::optional<std::pair<std::uint16_t, std::uint16_t>>;

TEST(ModelTables, CompleteStatusReadByProductCode) {
    struct Case {
        TProductCode code;
        bool extended;
        Read read;
        bool onlyComplete;
    };
    // The same code can answer differently by flag: 14 reads 30 registers plain but 60 extended,
    // and then repeats only the complete read. Code 2 has no read, so it counts as not served.
    const Case cases[] = {
        {1, false, Read{{19001, 30}}, false},  {5, false, Read{{19001, 30}}, false},
        {6, false, Read{{20001, 54}}, false},  {9, false, Read{{20001, 59}}, false},
        {10, false, Read{{1, 61}}, false},     {11, false, Read{{1, 60}}, false},
        {12, true, Read{{19001, 60}}, true},   {14, false, Read{{19001, 30}}, false},
        {14, true, Read{{19001, 60}}, true},   {15, false, Read{{19001, 60}}, true},
        {302, false, Read{{19001, 60}}, true}, {2, false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompleteStatusReadFor(c.code, c.extended), c.read) << c.code << " " << c.extended;
        EXPECT_EQ(RepeatsOnlyCompleteRead(c.code, c.extended), c.onlyComplete) << c.code << " " << c.extended;
        EXPECT_EQ(IsServedProductCode(c.code), c.read.has_value()) << c.code;
    }
}

TEST(ModelTables, GaugeScreenByFamilyAndProductCode) {
    struct Case {
        bool extended;
        std::uint16_t family;
        TProductCode code;
        bool gauge;
    };
    // The gauge screen needs the extended flag, but the flag alone is not enough: family 300 takes
    // it with code 14 but not with code 13.
    const Case cases[] = {
        {false, 720, 1, false}, {true, 720, 1, true},   {true, 200, 15, true}, {true, 300, 14, true},
        {true, 302, 302, true}, {true, 300, 13, false}, {true, 10, 12, false}, {true, 810, 302, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChoosesGaugeScreen(c.extended, c.family, c.code), c.gauge) << c.family << " " << c.code;
}

TEST(ModelTables, ReadBackExceptionOnlyForProductTwelve) {
    // Only code 12 has an exception index, and the index shifts from 86 to 82 when extended.
    EXPECT_EQ(ReadBackExceptionIndex(12, false), std::optional<std::size_t>(86));
    EXPECT_EQ(ReadBackExceptionIndex(12, true), std::optional<std::size_t>(82));
    EXPECT_EQ(ReadBackExceptionIndex(6, false), std::nullopt);
}

} // namespace
