// The fault and warning list: which lines a status record gives, in which order, and a list that is
// rebuilt only when those lines change.
#include "Status.FaultList.h"

#include "Telvaro.Resources.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <array>

namespace {

using Kind = TProblemKind;

// Builds a record from a 30-word block: product code in word 0, warnings in words 18 and 19,
// faults in words 20 and 21. Each 32-bit mask is split high word first, so for Faults = 1 << 16
// word 20 is 1 and word 21 is 0.
TControllerRegisters RecordOf(std::uint16_t ProductCode, std::uint32_t Faults, std::uint32_t Warnings) {
    std::array<std::uint16_t, 30> block{};
    block[0] = ProductCode;
    block[18] = static_cast<std::uint16_t>(Warnings >> 16);
    block[19] = static_cast<std::uint16_t>(Warnings & 0xFFFF);
    block[20] = static_cast<std::uint16_t>(Faults >> 16);
    block[21] = static_cast<std::uint16_t>(Faults & 0xFFFF);
    return TControllerRegisters::Create(block);
}

// One parameterised case, holding the record's inputs and the exact ordered list BuildFaultList
// must return for them.
struct TListCase {
    const char* Name;
    std::uint16_t ProductCode;
    std::uint32_t Faults;
    std::uint32_t Warnings;
    TProblemList Expected;
};

// Lets gtest print a case by its name alone instead of dumping its bytes.
void PrintTo(const TListCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class FaultListOf : public ::testing::TestWithParam<TListCase> {};

TEST_P(FaultListOf, TheRecord) {
    const TListCase& c = GetParam();
    EXPECT_EQ(BuildFaultList(RecordOf(c.ProductCode, c.Faults, c.Warnings)), c.Expected);
}

// The last argument names each case after its Name field, so the names must stay unique and usable
// as test names.
INSTANTIATE_TEST_SUITE_P(
    Records, FaultListOf,
    ::testing::Values(TListCase{"Nothing", 1, 0, 0, {}},
                      TListCase{"HighWordFault", 1, 1U << 16, 0, {{"Falha no Pick-up", Kind::Fault}}},
                      // Warnings are listed after the faults whatever their bits, each group in bit order.
                      TListCase{"FaultsBeforeWarnings",
                                12,
                                (1U << 13) | (1U << 1),
                                (1U << 12) | 1U,
                                {{"Parada de Emergência", Kind::Fault},
                                 {"Sem Combustível", Kind::Fault},
                                 {"Chave de Grupo não Abre", Kind::Warning},
                                 {"Nível de Combustível baixo", Kind::Warning}}},
                      TListCase{"OnlyWarnings", 302, 0, 1U << 17, {{"BARRA VIVA", Kind::Warning}}},
                      // Bits 27 and above are not the controller's.
                      TListCase{"BitsBeyondTheTables", 5, 1U << 27, 1U << 31, {}},
                      // A model without texts still lists one (blank) line per active bit.
                      TListCase{
                          "ModelWithoutTexts", 8, 1U, 1U << 3, {{"", Kind::Fault}, {"", Kind::Warning}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Makes Count numbered lines in which every third one, starting at index 0, is a warning: Lines(3)
// gives a warning, then two faults.
TProblemList Lines(int Count, const QString& Prefix = QStringLiteral("Falha ")) {
    TProblemList items;
    for (int i = 0; i < Count; ++i)
        items.push_back({Prefix + QString::number(i), i % 3 == 0 ? Kind::Warning : Kind::Fault});
    return items;
}

TEST(FaultListView, ShowsOneLinePerItemWithoutSelection) {
    TfraFaultList list;
    EXPECT_EQ(list.objectName(), QStringLiteral("lstbx_faults_warnings"));
    // SetItems returns whether the shown lines changed; going from none to three lines is a
    // change, and so is clearing them again below.
    EXPECT_TRUE(list.SetItems(Lines(3)));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("Falha 1"));
    EXPECT_FALSE(list.item(0)->flags().testFlag(Qt::ItemIsSelectable));
    // Each row is exactly one item height plus the top margin tall.
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(),
              TfraFaultList::ItemHeight + TfraFaultList::ItemTopMargin);
    EXPECT_TRUE(list.SetItems({}));
    EXPECT_EQ(list.count(), 0);
}

TEST(FaultListView, KeepsTheUsersScrollWhileTheLinesStayTheSame) {
    TfraFaultList list;
    // At 121 pixels high the twelve lines cannot all fit, so the scroll bar gets a range;
    // processEvents lets the shown list lay out before that range is read.
    list.resize(300, 121);
    list.show();
    ASSERT_TRUE(list.SetItems(Lines(12)));
    QApplication::processEvents();
    QScrollBar* bar = list.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    // An equal list returns false, and the bottom scroll position survives the call.
    EXPECT_FALSE(list.SetItems(Lines(12)));
    EXPECT_EQ(bar->value(), bar->maximum());
    // A line that changes its kind is a change too.
    TProblemList changed = Lines(12);
    // Index 4 is a fault in Lines(12), since 4 is not a multiple of 3, so making it a warning
    // changes only the kind.
    changed[4].Kind = Kind::Warning;
    EXPECT_TRUE(list.SetItems(changed));
    EXPECT_EQ(list.Items(), changed);
}

TEST(FaultListView, EachKindHasItsPicture) {
    InitTelvaroResources();
    // Each kind's picture is matched by its source against the resource constants, and the warning
    // picture must also load as a non-null picture.
    EXPECT_EQ(TfraFaultList::PictureOf(Kind::Fault).Source(),
              QString::fromLatin1(TelvaroPictures::StatusFault));
    EXPECT_EQ(TfraFaultList::PictureOf(Kind::Warning).Source(),
              QString::fromLatin1(TelvaroPictures::StatusWarning));
    EXPECT_FALSE(TfraFaultList::PictureOf(Kind::Warning).IsNull());
}

} // namespace
