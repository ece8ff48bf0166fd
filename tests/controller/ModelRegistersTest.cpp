/*
 * Checks the register records of three model layouts: raw reads through Get_Value, signed reads
 * through Get_Signed_Value, and HasRegister bounds. Each test builds a block, wraps it with Create
 * or the constructor and compares single registers. A shared case table tests the power-factor
 * rule at indexes 42 to 44, whose sign comes from the reactive register three places below.
 */
#include "Controller.Registers.Q71Jaxe.h"
#include "Controller.Registers.Q71Jaxe_Quor.h"
#include "Controller.Registers.Q71Vanta.h"
#include "RegisterBlocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Word is the raw register at Index, and Expected is the signed read.
struct SignedCase {
    const char* Name;
    int Index;
    std::size_t Reactive; // register three below the power factor
    std::uint16_t ReactiveWord;
    std::uint16_t Word;
    std::int16_t Expected;
};

// The Orvane (product code 9) and Q71Jaxe blocks share the power-factor sign rule.
const std::vector<SignedCase> SignedCases{
    {"negative reactive", 42, 39, 0xFFF0, 95, -95},
    {"zero reactive", 42, 39, 0, 95, -95},
    {"positive reactive", 42, 39, 5, 95, 95},
    {"phase V", 43, 40, 0x8000, 87, -87},
    {"phase W", 44, 41, 1, 100, 100},
    {"phase W, reactive zero", 44, 41, 0, 100, -100},
    {"truncated to 16 bits", 42, 39, 0, 0x8000, -32768},
    {"negative word negated", 42, 39, 0xFFFF, 0xFFA1, 95},
    {"below the power factors", 41, 38, 0, 0xFFF6, -10},
    {"above the power factors", 45, 42, 95, 1234, 1234},
    {"above, negative reactive", 45, 42, 0xFFF0, 0xFFF0, -16},
};

// If the reactive word, read as signed, is zero or negative, the word is negated in 16 bits. So
// 0xFFA1 (−95) with reactive 0xFFFF gives 95, and 0x8000 stays −32768. Outside 42 to 44 the word
// is simply read as signed, and Get_Value always stays raw.
template <typename TRecord> void ExpectSignedCases() {
    for (const SignedCase& c : SignedCases) {
        const TRecord record = TRecord::Create(
            Block(60, {{c.Reactive, c.ReactiveWord}, {static_cast<std::size_t>(c.Index), c.Word}}));
        EXPECT_EQ(record.Get_Signed_Value(c.Index), c.Expected) << c.Name;
        EXPECT_EQ(record.Get_Value(c.Index), c.Word) << c.Name;
    }
}

TEST(ModelRegisters, Q71JaxeQuorPowerFactorTakesTheReactiveSign) {
    ExpectSignedCases<TQ71Jaxe_Quor_Registers>();
}

TEST(ModelRegisters, Q71JaxePowerFactorTakesTheReactiveSign) {
    ExpectSignedCases<TQ71Jaxe_Registers>();
}

// 0xFFF6 read as a signed 16-bit value gives −10.
TEST(ModelRegisters, Q71JaxeSignedPowers) {
    const TQ71Jaxe_Registers record =
        TQ71Jaxe_Registers::Create(Block(60, {{19, 0xFFF6}, {24, 25}, {37, 0x8000}}));
    EXPECT_EQ(record.Get_Signed_Value(19), -10);
    EXPECT_EQ(record.Get_Signed_Value(24), 25);
    EXPECT_EQ(record.Get_Value(37), 0x8000);
}

// This layout has registers 0 to 60 and only unsigned reads.
TEST(ModelRegisters, Q71VantaReadsUnsigned) {
    const TQ71Vanta_Registers record =
        TQ71Vanta_Registers::Create(Block(61, {{0, 2301}, {20, 0xFFF6}, {60, 7}}));
    EXPECT_EQ(record.Get_Value(0), 2301);
    EXPECT_EQ(record.Get_Value(20), 0xFFF6);
    EXPECT_EQ(record.Get_Value(60), 7);
    EXPECT_TRUE(record.HasRegister(60));
    EXPECT_FALSE(record.HasRegister(61));
}

// A 41-word block ends at 40. Indexes 42 and 44 therefore read 0 even though reactive register 39
// is present: the sign rule never applies past the end.
TEST(ModelRegisters, ShortBlocksReadZeroBeyondTheirEnd) {
    const std::vector<std::uint16_t> block = Block(41, {{39, 0xFFF0}, {40, 0x1234}});
    const TQ71Jaxe_Quor_Registers quor(block);
    const TQ71Jaxe_Registers jaxe(block);
    const TQ71Vanta_Registers vanta(block);
    for (const int index : {41, 42, 44, 58, 60, -1, 1000}) {
        EXPECT_EQ(quor.Get_Value(index), 0) << index;
        EXPECT_EQ(quor.Get_Signed_Value(index), 0) << index;
        EXPECT_FALSE(quor.HasRegister(index)) << index;
        EXPECT_EQ(jaxe.Get_Value(index), 0) << index;
        EXPECT_EQ(jaxe.Get_Signed_Value(index), 0) << index;
        EXPECT_FALSE(jaxe.HasRegister(index)) << index;
        EXPECT_EQ(vanta.Get_Value(index), 0) << index;
        EXPECT_FALSE(vanta.HasRegister(index)) << index;
    }
    EXPECT_EQ(quor.Get_Value(40), 0x1234);
    EXPECT_TRUE(quor.HasRegister(40));

    const TQ71Jaxe_Quor_Registers empty;
    EXPECT_EQ(empty.Get_Signed_Value(42), 0);
}

} // namespace
