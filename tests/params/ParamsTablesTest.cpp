/*
 * Checks the tables that turn a page kind, an extended-block flag and a parameter number into a
 * parameter description. Described fills a TRegistersProperty through DescribeParameter, and the
 * parameterised cases compare its unit, scale, step, option list and first option value with
 * hand-picked rows. A second table checks the min-as-disabled and input-register flags under both
 * extended settings. The option-list tests pin how lists are numbered, their sizes and the entries
 * other rules rely on. The last test walks every page's raw rows through PagePropertiesOf and
 * checks that each set of rows can be read unambiguously.
 */
#include "Params.OptionLists.h"
#include "Params.PropertyTable.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>

namespace {

using enum TParamsPageKind;

// Only the ID is set before the call, so every other field of the result comes from
// DescribeParameter for that page and extended flag. The ID is narrowed to 16 bits, so the case
// numbers must stay below 65536.
TRegistersProperty Described(TParamsPageKind Page, bool Extended, int ID) {
    TRegistersProperty Property;
    Property.ID = static_cast<std::uint16_t>(ID);
    DescribeParameter(Page, Extended, Property);
    return Property;
}

// The rows where the tables differ from one another or from what a reader would guess: rows that
// replace earlier rows, first option values, parameters that look alike on two pages.
struct TEdgeCase {
    TParamsPageKind Page;
    bool Extended;
    int ID;
    // An empty string stands for a parameter shown without a unit.
    const char* Unit;
    double Scale;
    double Step;
    // Option-list number; 0 means no list, and OptionList(0) is the empty list, so such cases
    // expect Input_Register_List to be empty.
    int List;
    // Value of the first option, kept in List_Index_Start; 0 for every case without a list.
    int FirstOptionValue;
};

// Names a failing case by page number, extended flag and parameter instead of the raw bytes gtest
// would print otherwise.
void PrintTo(const TEdgeCase& Case, std::ostream* Out) {
    *Out << "page " << static_cast<int>(Case.Page) << (Case.Extended ? " extended" : "") << " parameter "
         << Case.ID;
}

class ParamsTableEdges : public ::testing::TestWithParam<TEdgeCase> {};

// Every field is checked on every case, so a row that only changes the unit still has to leave
// scale, step and list as the case states.
TEST_P(ParamsTableEdges, DescribeTheParameterAsItsPageTableSays) {
    const TEdgeCase& Case = GetParam();
    const TRegistersProperty Property = Described(Case.Page, Case.Extended, Case.ID);
    EXPECT_EQ(Property.Unit, QString::fromUtf8(Case.Unit));
    EXPECT_DOUBLE_EQ(Property.Scale, Case.Scale);
    EXPECT_DOUBLE_EQ(Property.Increment, Case.Step);
    // The whole list is compared, so the texts must match as well as the count.
    EXPECT_EQ(Property.Input_Register_List, OptionList(Case.List));
    EXPECT_EQ(Property.List_Index_Start, Case.FirstOptionValue);
}

// Where the same parameter appears twice with only the extended flag changed, the pair pins which
// rows the extended block replaces; for example Jax 17 steps by 1 without the block and by 5, its
// scale, with it.
INSTANTIATE_TEST_SUITE_P(
    PageTables, ParamsTableEdges,
    ::testing::Values(
        // Without the extended block the Q71Jax steps its scaled numbers by 1; the Q71JaxeQuor does not.
        TEdgeCase{Jax, false, 12, "Hz", 0.1, 1, 0, 0}, TEdgeCase{Jax, true, 12, "Hz", 0.1, 0.1, 0, 0},
        TEdgeCase{JaxeQuor, false, 14, "Hz", 0.1, 0.1, 0, 0}, TEdgeCase{Jax, false, 17, "/ 5A", 5, 1, 0, 0},
        TEdgeCase{Jax, true, 17, "/ 5A", 5, 5, 0, 0}, TEdgeCase{Jax, false, 18, "A", 10, 1, 0, 0},
        TEdgeCase{Jax, false, 49, "bar", 1, 1, 0, 0}, TEdgeCase{JaxeQuor, false, 49, "bar", 0.01, 0.01, 0, 0},
        TEdgeCase{Jax, true, 49, "bar", 0.01, 0.01, 0, 0},
        // 59 is the engine type without the block and a percentage with it; 60 to 65 lose their rows.
        TEdgeCase{Jax, false, 59, "", 1, 1, 25, 0}, TEdgeCase{JaxeQuor, true, 59, "%", 1, 1, 0, 0},
        TEdgeCase{JaxeQuor, true, 65, "", 1, 1, 25, 0}, TEdgeCase{JaxeQuor, false, 65, "", 1, 1, 0, 0},
        TEdgeCase{Jax, false, 60, "", 1, 1, 0, 0}, TEdgeCase{JaxeQuor, false, 61, "", 1, 1, 0, 0},
        TEdgeCase{Jax, true, 21, "", 1, 1, 0, 0}, TEdgeCase{JaxeQuor, false, 52, "", 1, 1, 0, 0},
        TEdgeCase{Jax, true, 66, "", 1, 1, 0, 0}, TEdgeCase{JaxeQuor, true, 71, "", 1, 1, 0, 0},
        // Above 79 the Q71Jax without the block keeps nothing; 79 itself keeps its list.
        TEdgeCase{JaxeQuor, false, 98, "s", 1, 1, 0, 0}, TEdgeCase{JaxeQuor, true, 98, "s", 1, 1, 0, 0},
        TEdgeCase{Jax, true, 98, "s", 1, 1, 0, 0}, TEdgeCase{Jax, false, 98, "", 1, 1, 0, 0},
        TEdgeCase{Jax, false, 99, "", 1, 1, 0, 0}, TEdgeCase{Jax, false, 79, "", 1, 1, 33, 0},
        TEdgeCase{Jax, false, 40, "", 1, 1, 42, 0}, TEdgeCase{JaxeQuor, true, 43, "", 1, 1, 43, 0},
        TEdgeCase{Mirk, false, 20, "", 1, 1, 0, 0}, TEdgeCase{Mirk, false, 38, "", 1, 1, 0, 0},
        TEdgeCase{Mirk, true, 44, "", 1, 1, 0, 0}, TEdgeCase{Mirk, false, 52, "", 1, 1, 0, 0},
        TEdgeCase{Mirk, false, 53, "", 1, 1, 29, 0}, TEdgeCase{Mirk, false, 54, "", 1, 1, 0, 0},
        TEdgeCase{Mirk, false, 11, "Hz", 0.1, 0.1, 0, 0}, TEdgeCase{Mirk, false, 16, "/ 5A", 5, 5, 0, 0},
        TEdgeCase{Mirk, false, 24, "", 1, 1, 35, 0}, TEdgeCase{Mirk, false, 31, "", 1, 1, 40, 0},
        TEdgeCase{Mirk_300, false, 39, "", 1, 1, 40, 0}, TEdgeCase{Mirk_300, true, 41, "", 1, 1, 41, 0},
        TEdgeCase{Mirk_300, false, 54, "", 1, 1, 0, 0}, TEdgeCase{Mirk_300, true, 54, "%", 1, 1, 0, 0},
        TEdgeCase{Mirk_300, false, 59, "", 1, 1, 0, 0}, TEdgeCase{Mirk_300, true, 59, "", 1, 1, 19, 0},
        TEdgeCase{Mirk_300, false, 63, "", 1, 1, 32, 0}, TEdgeCase{Mirk_300, true, 13, "Hz", 0.1, 0.1, 0, 0},
        // The Q71Vanta shows its "Hz" and "/ 5A" unscaled, the latter stepping by 10.
        TEdgeCase{Q71Vanta, false, 9, "Hz", 1, 1, 0, 0}, TEdgeCase{Q71Vanta, false, 13, "/ 5A", 1, 10, 0, 0},
        TEdgeCase{Q71Vanta, true, 14, "A", 1, 10, 0, 0}, TEdgeCase{Q71Vanta, false, 32, "", 1, 1, 44, 0},
        TEdgeCase{Q71Vanta, false, 52, "", 1, 1, 4, 0}, TEdgeCase{Q71Vanta, false, 55, "", 1, 1, 4, 0},
        TEdgeCase{Q71Vanta, false, 24, "", 1, 1, 37, 0},
        // First option values: 1 for the Orvane 2.00 engine, 5 for the mains frequency of the others.
        TEdgeCase{Orvane2, false, 65, "", 1, 1, 26, 1}, TEdgeCase{Orvane2, true, 97, "", 1, 1, 5, 0},
        TEdgeCase{Orvane200_Boia, false, 97, "", 1, 1, 5, 5},
        TEdgeCase{OrvaneZuvix, true, 91, "", 1, 1, 5, 5}, TEdgeCase{Orvane2, false, 13, "/ 5A", 1, 10, 0, 0},
        TEdgeCase{Orvane2, false, 15, "A", 1, 10, 0, 0},
        TEdgeCase{Orvane200_Boia, false, 13, "", 1, 1, 15, 0},
        TEdgeCase{Orvane200_Boia, true, 14, "", 1, 1, 15, 0},
        TEdgeCase{Orvane200_Boia, false, 15, "A", 10, 10, 0, 0},
        TEdgeCase{Orvane2, false, 14, "", 1, 1, 0, 0}, TEdgeCase{Orvane2, false, 40, "", 1, 1, 0, 0},
        TEdgeCase{Orvane200_Boia, false, 40, "", 1, 1, 0, 0},
        TEdgeCase{Orvane2, false, 83, "/ 5A", 5, 25, 0, 0},
        TEdgeCase{Orvane200_Boia, false, 84, "/ 5A", 5, 5, 0, 0},
        TEdgeCase{Orvane2, false, 92, "ciclos", 20, 20, 0, 0},
        TEdgeCase{Orvane200_Boia, false, 92, "ms", 50, 50, 0, 0},
        TEdgeCase{Orvane200_Boia, false, 85, "V", 10, 10, 0, 0},
        TEdgeCase{Orvane2, false, 89, "Hz", 0.01, 1, 0, 0},
        TEdgeCase{OrvaneZuvix, false, 98, "ms", 1, 50, 0, 0},
        TEdgeCase{OrvaneZuvix, false, 26, "", 1, 1, 0, 0}, TEdgeCase{OrvaneZuvix, false, 45, "", 1, 1, 0, 0},
        TEdgeCase{OrvaneZuvix, false, 47, "", 1, 1, 0, 0}, TEdgeCase{OrvaneZuvix, false, 18, "", 1, 1, 14, 0},
        TEdgeCase{OrvaneZuvix, false, 21, "", 1, 1, 13, 0},
        TEdgeCase{OrvaneZuvix, false, 73, "", 1, 1, 16, 0},
        TEdgeCase{OrvaneZuvix, false, 111, "", 1, 1, 34, 0},
        TEdgeCase{OrvaneZuvix, false, 112, "", 1, 1, 0, 0},
        // The common page has no table.
        TEdgeCase{None, false, 12, "", 1, 1, 0, 0}));

// No extended flag: the test runs each case with the block both off and on and expects the same
// flags both times.
struct TFlagCase {
    TParamsPageKind Page;
    int ID;
    bool MinAsDisabled;
    bool InputRegister;
};

void PrintTo(const TFlagCase& Case, std::ostream* Out) {
    *Out << "page " << static_cast<int>(Case.Page) << " parameter " << Case.ID;
}

class ParamsTableFlags : public ::testing::TestWithParam<TFlagCase> {};

TEST_P(ParamsTableFlags, HoldForThePageWithAndWithoutTheExtendedBlock) {
    const TFlagCase& Case = GetParam();
    for (const bool Extended : {false, true}) {
        const TRegistersProperty Property = Described(Case.Page, Extended, Case.ID);
        // Streaming Extended reports which of the two passes failed.
        EXPECT_EQ(Property.Has_To_USe_Min_As_Disabled, Case.MinAsDisabled) << Extended;
        EXPECT_EQ(Property.Is_Input_Register, Case.InputRegister) << Extended;
    }
}

INSTANTIATE_TEST_SUITE_P(
    PageTables, ParamsTableFlags,
    ::testing::Values(TFlagCase{Jax, 24, true, false}, TFlagCase{Jax, 58, true, false},
                      TFlagCase{JaxeQuor, 58, true, false}, TFlagCase{Jax, 25, false, true},
                      TFlagCase{JaxeQuor, 37, false, true}, TFlagCase{Jax, 40, false, false},
                      TFlagCase{Mirk, 24, false, true}, TFlagCase{Mirk, 27, false, false},
                      TFlagCase{Mirk_300, 36, false, true}, TFlagCase{Q71Vanta, 30, false, true},
                      TFlagCase{Q71Vanta, 32, false, false}, TFlagCase{Orvane2, 21, true, false},
                      TFlagCase{Orvane2, 37, false, true}, TFlagCase{Orvane200_Boia, 21, true, false},
                      TFlagCase{Orvane200_Boia, 22, false, true}, TFlagCase{OrvaneZuvix, 29, true, false},
                      TFlagCase{OrvaneZuvix, 72, true, false}, TFlagCase{OrvaneZuvix, 42, false, true},
                      TFlagCase{OrvaneZuvix, 21, false, false}));

// The auxiliary lists are built from the text arrays, so they must stay the same lists in the same
// order; lists 37, 42 and 44 are left to the other tests.
TEST(ParamsOptionLists, AuxiliaryFunctionListsAreTheTextTables) {
    EXPECT_EQ(OptionList(35), ToStringList(Aux_Input_Functions_Q71Mirk));
    EXPECT_EQ(OptionList(36), ToStringList(Aux_Input_Functions_Jax));
    EXPECT_EQ(OptionList(38), ToStringList(Aux_Input_Functions_Orvane_200));
    EXPECT_EQ(OptionList(39), ToStringList(Aux_Input_Functions_Mirk));
    EXPECT_EQ(OptionList(40), ToStringList(Aux_Output_Functions_Mirk_300));
    EXPECT_EQ(OptionList(41), ToStringList(Aux_Output_Functions_Mirk));
    EXPECT_EQ(OptionList(43), ToStringList(Aux_Output_Functions_Jax));
    EXPECT_EQ(OptionList(45), ToStringList(Aux_Output_Functions_Orvane_200));
    EXPECT_EQ(OptionList(46), ToStringList(Aux_Output_Functions_Orvane_Zuvix));
}

// These lists differ only in spacing, punctuation or capitals, so merging two of them would change
// the text shown for one page.
TEST(ParamsOptionLists, NearDuplicatesStayApart) {
    EXPECT_EQ(OptionList(14)[1], QStringLiteral("Disjuntor Pulso On Pulso Off"));
    EXPECT_EQ(OptionList(15)[1], QStringLiteral("Disjuntor Pulso On/Pulso Off"));
    EXPECT_EQ(OptionList(14)[0], OptionList(15)[0]);
    EXPECT_EQ(OptionList(33)[1], QStringLiteral("Segunda à Sexta"));
    EXPECT_EQ(OptionList(34)[1], QStringLiteral("Segunda à sexta"));
    EXPECT_EQ(OptionList(44)[2], QStringLiteral("Aquecedor de vela(preglow)"));
    EXPECT_EQ(OptionList(41)[2], QStringLiteral("Aquecedor de vela (preglow)"));
    // Without the extended block the Q71Jax outputs lack the diesel transfer pump, their last function.
    QStringList Extended = OptionList(43);
    EXPECT_EQ(Extended.takeLast(), QStringLiteral("Bomba de transferência de diesel"));
    // List 42 is list 43 without its last entry; takeLast has already removed that entry from the
    // copy.
    EXPECT_EQ(OptionList(42), Extended);
    // List 29 is the first eight entries of list 30.
    EXPECT_EQ(OptionList(29), OptionList(30).mid(0, 8));
    EXPECT_EQ(OptionList(31).last(), QStringLiteral("Todos os dias"));
    EXPECT_EQ(OptionList(32)[8], QStringLiteral("Segunda, Quarta e Sexta"));
    EXPECT_EQ(OptionList(31)[8], QStringLiteral("Segunda, quarta e sexta"));
}

// Lists are numbered from 1, so list Number is checked against Counts[Number - 1]; the array's
// size is OptionListCount, so adding a list without a count does not compile.
TEST(ParamsOptionLists, CountsAndFirstEntries) {
    constexpr std::array<int, OptionListCount> Counts{
        2, 2, 2,  2, 2, 2, 2, 4,  2,  2, 4, 3,  3,  2,  2,  2,  3,  3,  3,  11, 3,  12, 4,
        2, 7, 14, 7, 8, 8, 9, 11, 11, 4, 5, 10, 15, 11, 13, 14, 10, 11, 11, 12, 21, 15, 16};
    for (int Number = 1; Number <= OptionListCount; ++Number)
        EXPECT_EQ(OptionList(Number).size(), Counts[static_cast<std::size_t>(Number - 1)]) << Number;
    // The auxiliary-input group lets several inputs share "Desativada"; the Throttle rule looks for
    // "Estrangulador" at position 1 of every output list.
    for (int Number = 35; Number <= 39; ++Number)
        EXPECT_EQ(OptionList(Number).first(), QStringLiteral("Desativada")) << Number;
    for (int Number = 40; Number <= 46; ++Number) {
        // endsWith leaves room for text before "Desativada" in the output lists, while the inputs
        // must match exactly.
        EXPECT_TRUE(OptionList(Number)[0].endsWith(QStringLiteral("Desativada"))) << Number;
        EXPECT_EQ(OptionList(Number)[1], QStringLiteral("Estrangulador")) << Number;
    }
    // Both ends just outside the numbering give an empty list rather than failing.
    EXPECT_TRUE(OptionList(0).isEmpty());
    EXPECT_TRUE(OptionList(OptionListCount + 1).isEmpty());
}

// What makes a table readable as rows: within one set of rows no parameter is named twice (only a
// later set replaces), every list exists and every number is shown with a positive scale and step.
TEST(ParamsTableRows, NameEachParameterOnceAndOnlyListsThatExist) {
    // Every page kind except None, which has no table.
    for (const TParamsPageKind Page :
         {Jax, JaxeQuor, Mirk, Mirk_300, Q71Vanta, Orvane2, Orvane200_Boia, OrvaneZuvix}) {
        const TPageProperties& Properties = PagePropertiesOf(Page);
        // ASSERT ends the test at the first page whose table is missing, since the loops below
        // would find nothing to check.
        ASSERT_FALSE(Properties.Plain.empty());
        ASSERT_FALSE(Properties.Extended.empty());
        // Each outcome is a sequence of row sets; a parameter may appear again in a later set,
        // which replaces it, but never twice in the same set.
        for (const auto& Outcome : {Properties.Plain, Properties.Extended}) {
            for (const TPropertyRows Rows : Outcome) {
                // Reset for each set, so repeats are only caught inside one set.
                std::set<int> Named;
                for (const TPropertyRow& Row : Rows) {
                    for (const TParamRange& Range : Row.Parameters.Ranges()) {
                        // The cap at 200 keeps open-ended ranges short; a range from 180 to 65535
                        // is checked only from 180 to 200.
                        for (int I = Range.First; I <= std::min<int>(Range.Last, 200); ++I)
                            EXPECT_TRUE(Named.insert(I).second) << "parameter " << I << " named twice";
                    }
                    const TRowDescription& Description = Row.Description;
                    EXPECT_GT(Description.Scale, 0.0);
                    EXPECT_GT(Description.Step, 0.0);
                    EXPECT_GE(Description.List, 0);
                    EXPECT_LE(Description.List, OptionListCount);
                    // A row without a list must have first option value 0, and a row with a list
                    // must have no unit, since options are shown as text.
                    if (Description.List == 0) {
                        EXPECT_EQ(Description.FirstOptionValue, 0);
                    } else {
                        EXPECT_STREQ(Description.Unit, "");
                    }
                }
            }
        }
    }
}

} // namespace
