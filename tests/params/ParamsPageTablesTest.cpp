/*
 * Checks that every served controller code builds a parameter page whose descriptions cover a full
 * block, carry that controller's own product code and survive a second value read. It also runs
 * the paramdump tool as a separate process and checks its JSON output and how it refuses bad
 * arguments. ReadPage creates a page from an identification built by Identification, then feeds it
 * max, min and value lists in that order. TableEnd checks beforehand that a block of BlockLength
 * words reaches every parameter the tables name. Dump and the last test drive the tool through
 * QProcess.
 */
#include "Controller.Models.h"
#include "Frame.Params.Controller.Base.h"
#include "Frame.Params.Reg.Combo.h"
#include "Params.Pages.h"
#include "Params.PropertyTable.h"
#include "Params.Registers.Codec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using TWords = std::vector<std::uint16_t>;

// As many parameters as paramdump gives a page: past the end of every table.
constexpr std::size_t BlockLength = 125;

TController_Version Identification(bool Extended) {
    // Register 0 is always 720. Only the extended variant sets register 11 to a nonzero value, so
    // that is the one difference between the two identifications each code is tested with.
    std::vector<std::uint16_t> Registers(19, 0);
    Registers[0] = 720;
    if (Extended)
        Registers[11] = 12345;
    return TController_Version(Registers);
}

std::unique_ptr<TfraParamsController> ReadPage(TProductCode Code, bool Extended, const TWords& Values) {
    // The page has no parent. A null result, meaning a code without a page, is returned as is and
    // left for the caller to assert on.
    std::unique_ptr<TfraParamsController> Page(CreateParamsPage(Code, nullptr, Identification(Extended)));
    if (Page) {
        // The max and min lists are set before the values, each as long as Values, spanning the
        // whole 16-bit range.
        Page->SetRegMaxList(TWords(Values.size(), 0xFFFF));
        Page->SetRegMinList(TWords(Values.size(), 0));
        Page->SetRegValuesList(Values);
    }
    return Page;
}

// The highest parameter a page's rows name one by one.
int TableEnd(const TPageProperties& Properties) {
    // A range ending at 0xFFFF is open-ended and is skipped. For example, ranges 1–40 and
    // 90–0xFFFF give 40.
    int End = 0;
    for (const auto& Outcome : {Properties.Plain, Properties.Extended}) {
        for (const TPropertyRows Rows : Outcome) {
            for (const TPropertyRow& Row : Rows) {
                for (const TParamRange& Range : Row.Parameters.Ranges()) {
                    if (Range.Last != 0xFFFF)
                        End = std::max<int>(End, Range.Last);
                }
            }
        }
    }
    return End;
}

// One parameter of the suite: a controller code plus which identification variant to build.
struct TPageCase {
    TProductCode Code;
    bool Extended;
};

// gtest calls this to show a case in failure messages instead of raw bytes.
void PrintTo(const TPageCase& Case, std::ostream* Out) {
    *Out << "product code " << Case.Code << (Case.Extended ? " extended" : "");
}

class ParamsPageDescriptions : public ::testing::TestWithParam<TPageCase> {};

TEST_P(ParamsPageDescriptions, DescribeEveryParameterOnceForTheControllerCode) {
    const auto [Code, Extended] = GetParam();
    const TParamsPageKind Kind = ModelOf(Code).Page;
    // This runs first, so that a block of BlockLength words reaches every parameter the tables
    // describe.
    ASSERT_LE(TableEnd(PagePropertiesOf(Kind)), static_cast<int>(BlockLength));
    const auto Page = ReadPage(Code, Extended, TWords(BlockLength, 0));
    ASSERT_TRUE(Page);
    EXPECT_EQ(Page->PageKind(), Kind);

    const std::vector<TRegistersProperty>& Properties = Page->RegPropertyList();
    // One description per word read, none merged or dropped.
    ASSERT_EQ(Properties.size(), BlockLength);
    for (std::size_t Position = 0; Position < Properties.size(); ++Position) {
        const TRegistersProperty& Property = Properties[Position];
        SCOPED_TRACE(testing::Message() << "parameter " << Position + 1);
        // IDs are 1-based: position 0 holds parameter 1.
        EXPECT_EQ(Property.ID, Position + 1);
        // Codes that share a page (7 and 11, 6, 14) are described for their own code: their times and
        // dates are stored as the controller stores them.
        EXPECT_EQ(Property.Product, Code);
        EXPECT_GT(Property.Scale, 0.0);
        EXPECT_GT(Property.Increment, 0.0);
        // A nonzero list start index only makes sense with an options list to index into.
        if (Property.List_Index_Start != 0) {
            EXPECT_FALSE(Property.Input_Register_List.isEmpty());
        }
        if (Property.Is_Input_Register) {
            ASSERT_FALSE(Property.Input_Register_List.isEmpty());
            // For an input-register parameter, the first option is the disabled choice.
            EXPECT_EQ(Property.Input_Register_List.first(), QStringLiteral("Desativada"));
        }
    }
    // Every option editor the page's groups create offers the options of its description.
    for (const TfraRegCombo* Combo : Page->findChildren<TfraRegCombo*>()) {
        // Each option editor's object name encodes its parameter ID. IDs past the block have no
        // description to compare, and the description index is ID minus 1.
        const std::optional<int> ID = RegisterEditorID(Combo->objectName());
        ASSERT_TRUE(ID) << Combo->objectName().toStdString();
        if (static_cast<std::size_t>(*ID) <= BlockLength) {
            EXPECT_FALSE(Properties[static_cast<std::size_t>(*ID - 1)].Input_Register_List.isEmpty()) << *ID;
        }
    }

    // A second read refreshes the values only.
    const std::vector<TRegistersProperty> First = Properties;
    // The second read sets every value to 3. Only Value may change; unit, options and scale must
    // stay as the first read built them.
    Page->SetRegValuesList(TWords(BlockLength, 3));
    ASSERT_EQ(Page->RegPropertyList().size(), BlockLength);
    for (std::size_t Position = 0; Position < BlockLength; ++Position) {
        // A copy of the first description with only Value replaced, so the remaining fields are
        // compared against the originals.
        TRegistersProperty Expected = First[Position];
        Expected.Value = 3;
        const TRegistersProperty& Read = Page->RegPropertyList()[Position];
        EXPECT_EQ(Read.Value, Expected.Value);
        EXPECT_EQ(Read.Unit, Expected.Unit);
        EXPECT_EQ(Read.Input_Register_List, Expected.Input_Register_List);
        EXPECT_EQ(Read.Scale, Expected.Scale);
    }
}

// Each served model row yields two cases, plain then extended. For example, two served rows give
// four cases.
std::vector<TPageCase> ServedCodes() {
    std::vector<TPageCase> Cases;
    for (const TModelRow& Row : ModelRows()) {
        if (Row.Served()) {
            Cases.push_back({Row.Code, false});
            Cases.push_back({Row.Code, true});
        }
    }
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(EveryServedCode, ParamsPageDescriptions, ::testing::ValuesIn(ServedCodes()),
                         [](const testing::TestParamInfo<TPageCase>& Info) {
                             // Builds names such as Code7Plain and Code7Extended, using only
                             // letters and digits as gtest requires.
                             return "Code" + std::to_string(Info.param.Code) +
                                    (Info.param.Extended ? "Extended" : "Plain");
                         });

// A code-6 controller stores its times packed, unlike code 12 whose page it shares: its descriptions
// carry code 6 from the page's creation, also when its block only reaches a parameter on a later read.
TEST(ParamsPageDescriptions6, CarryTheControllerCodeFromTheStart) {
    // The page is created from an empty block, so the product code must already be set before any
    // parameter exists.
    const auto Page = ReadPage(PC_Q71JAXE_QUOR, false, TWords{});
    ASSERT_TRUE(Page);
    EXPECT_EQ(Page->Product_ID(), PC_Q71JAXE_QUOR);
    // A later read of 80 words reaches parameter 73, at index 72, which must still carry code 6.
    Page->SetRegMaxList(TWords(80, 0xFFFF));
    Page->SetRegMinList(TWords(80, 0));
    Page->SetRegValuesList(TWords(80, 0));
    ASSERT_EQ(Page->RegPropertyList().size(), 80u);
    EXPECT_EQ(Page->RegPropertyList()[72].Product, PC_Q71JAXE_QUOR);
    EXPECT_EQ(TimeLayoutOf(Page->RegPropertyList()[72].Product), TTimeLayout::Packed);
}

QJsonObject Dump(const QStringList& Arguments, QByteArray* Raw = nullptr) {
    // A timeout after 60 seconds or a nonzero exit returns an empty object, so later lookups give
    // defaults and the expectations fail. Output that is not a JSON object also parses to an empty
    // object.
    QProcess Process;
    Process.start(QStringLiteral(TELVARO_PARAMDUMP_PATH), Arguments);
    if (!Process.waitForFinished(60000) || Process.exitCode() != 0)
        return {};
    const QByteArray Output = Process.readAllStandardOutput();
    // When asked, the caller gets the unparsed bytes for checks on field order and formatting.
    if (Raw != nullptr)
        *Raw = Output;
    return QJsonDocument::fromJson(Output).object();
}

TEST(Paramdump, PrintsTheSharedPageWithTheTablesStep) {
    QByteArray Raw;
    const QJsonObject Jax7 = Dump({QStringLiteral("7")}, &Raw);
    EXPECT_EQ(Jax7.value("page").toString(), QStringLiteral("TfraControllerJax"));
    EXPECT_EQ(Jax7.value("product").toInt(), 7);
    // The default of true makes a missing "extended" key fail the check.
    EXPECT_FALSE(Jax7.value("extended").toBool(true));
    const QJsonArray Parameters = Jax7.value("parameters").toArray();
    ASSERT_EQ(Parameters.size(), static_cast<qsizetype>(BlockLength));
    // The editor would step by 5; the table says 1.
    const QJsonObject P17 = Parameters[16].toObject();
    EXPECT_EQ(P17.value("index").toInt(), 17);
    EXPECT_EQ(P17.value("unit").toString(), QStringLiteral("/ 5A"));
    EXPECT_EQ(P17.value("scale").toDouble(), 5);
    EXPECT_EQ(P17.value("step").toDouble(), 1);
    // The fields in the order support reads them.
    EXPECT_TRUE(
        Raw.startsWith("{\n  \"page\": \"TfraControllerJax\",\n  \"product\": 7,\n  \"extended\": false,\n"
                       "  \"parameters\": [\n    {\"index\": 1, \"unit\": \"V\", \"scale\": 1, \"step\": 1, "
                       "\"options\": [], \"first_option_value\": 0, \"min_as_disabled\": false, "
                       "\"input_register\": false},\n"))
        << Raw.left(300).toStdString();

    // The flag must switch the output to the extended descriptions of code 14's shared page.
    const QJsonObject Mirk14 = Dump({QStringLiteral("14"), QStringLiteral("--extended")});
    EXPECT_EQ(Mirk14.value("page").toString(), QStringLiteral("TfraControllerMirk_300"));
    EXPECT_TRUE(Mirk14.value("extended").toBool());
    // Index 38 is parameter 39, which has 11 options.
    const QJsonObject P39 = Mirk14.value("parameters").toArray()[38].toObject();
    EXPECT_EQ(P39.value("options").toArray().size(), 11);
    EXPECT_EQ(P39.value("options").toArray()[2].toString(), QStringLiteral("Aquecedor de vela (preglow)"));

    const QJsonObject Orvane200 = Dump({QStringLiteral("15")});
    // Index 96 is parameter 97, whose options start at value 5 rather than 0.
    const QJsonObject P97 = Orvane200.value("parameters").toArray()[96].toObject();
    EXPECT_EQ(P97.value("first_option_value").toInt(), 5);
    EXPECT_EQ(P97.value("options").toArray()[0].toString(), QStringLiteral("50 Hz"));
}

TEST(Paramdump, RefusesCodesWithoutAPageAndBadArguments) {
    // In order: a code with no page, no arguments, a non-number, two codes, a misspelled flag, and
    // a number above 65535.
    for (const QStringList& Arguments :
         {QStringList{"8"}, QStringList{}, QStringList{"x"}, QStringList{"1", "2"},
          QStringList{"1", "--extend"}, QStringList{"70000"}}) {
        QProcess Process;
        Process.start(QStringLiteral(TELVARO_PARAMDUMP_PATH), Arguments);
        // ASSERT stops the test if a run hangs, rather than reading the exit code of an unfinished
        // process.
        ASSERT_TRUE(Process.waitForFinished(60000));
        EXPECT_EQ(Process.exitCode(), 2) << Arguments.join(' ').toStdString();
        // A refusal must write nothing to standard output, so no partial JSON is ever printed.
        EXPECT_TRUE(Process.readAllStandardOutput().isEmpty());
    }
}

} // namespace
