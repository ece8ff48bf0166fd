/*
 * Tests the parameter-file layer. It picks a header kind from a controller's identification
 * registers, writes the header and then the parameter words as little-endian 16-bit values, and
 * reads a file back only for a matching controller. It also checks the file-dialog filters, the
 * default folder and the import rules for each product code. Identification builds the 19-register
 * block that every test passes to ParamsFileHeaderOf, BuildParamsFile and ReadParamsFile, so the
 * header kind always comes from the same three inputs: code, firmware and the extended mark. Byte
 * tables spell out the exact layout on disk.
 */
#include "Params.File.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Identification blocks: register 0 the identification code, 2 the firmware date code, 11 the mark of
// the extended block.
TController_Version Identification(std::uint16_t Code, std::uint16_t Firmware, bool Extended) {
    // Nineteen zeroed registers. Only registers 0, 2 and, for an extended block, 11 are filled, so
    // each test controls exactly the inputs the header choice reads.
    std::vector<std::uint16_t> Registers(19, 0);
    Registers[0] = Code;
    Registers[2] = Firmware;
    // The mark value is fixed, so extended identifications in these tests differ only in code and
    // firmware.
    if (Extended)
        Registers[11] = 12345;
    return TController_Version(Registers);
}

// Turns a list of byte values into a QByteArray. Each int is narrowed to char, so values from 0x80
// to 0xFF keep their byte pattern.
QByteArray Bytes(std::initializer_list<int> Values) {
    QByteArray Result;
    for (int Value : Values)
        Result.append(static_cast<char>(Value));
    return Result;
}

// The parameter words behind the byte tables below: 10, 20 and 30 appear on disk as 0A 00, 14 00
// and 1E 00, low byte first.
const std::vector<std::uint16_t> Parameters{10, 20, 30};

// Without the extended mark the header is Short. With the mark, code 810 at firmware 7000 gets
// Extended, while the same code at 6842 and code 720 at 9000 fall back to Own, so both the code
// and the firmware decide. A default-constructed version also gives Short.
TEST(ParamsFileHeader, ChosenByTheIdentification) {
    EXPECT_EQ(ParamsFileHeaderOf(Identification(720, 0, false)), TParamsFileHeader::Short);
    EXPECT_EQ(ParamsFileHeaderOf(Identification(810, 7000, true)), TParamsFileHeader::Extended);
    EXPECT_EQ(ParamsFileHeaderOf(Identification(810, 6842, true)), TParamsFileHeader::Own);
    EXPECT_EQ(ParamsFileHeaderOf(Identification(720, 9000, true)), TParamsFileHeader::Own);
    EXPECT_EQ(ParamsFileHeaderOf(TController_Version()), TParamsFileHeader::Short);
}

TEST(ParamsBuildParamsFile, ShortHeaderHoldsProductAndSerial) {
    // A short header is two words, product then serial: product 1 as 01 00 and serial 1234 =
    // 0x04D2 as D2 04, followed by the three parameters.
    EXPECT_EQ(BuildParamsFile(Identification(720, 0, false), 1, 1234, Parameters),
              Bytes({0x01, 0x00, 0xD2, 0x04, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00}));
}

TEST(ParamsBuildParamsFile, ExtendedHeaderHoldsMarkProductAndFirmware) {
    // An extended header is three words: the AA AA mark, product 12 as 0C 00 and firmware 7000 =
    // 0x1B58 as 58 1B. The serial 1234 is passed in but does not appear in the file.
    EXPECT_EQ(BuildParamsFile(Identification(810, 7000, true), 12, 1234, Parameters),
              Bytes({0xAA, 0xAA, 0x0C, 0x00, 0x58, 0x1B, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00}));
}

// An Orvane 200 (identification 201, firmware 10899 = 0x2A93, product 15): the firmware test never
// accepts its code, and its file carries our own header in the same shape.
TEST(ParamsBuildParamsFile, FirmwareTheFuelTestRefusesGetsOurOwnHeaderOfTheSameShape) {
    // The layout matches the Extended test word for word, with product 15 as 0F 00 and the
    // firmware low byte first as 93 2A, and the serial again left out.
    EXPECT_EQ(BuildParamsFile(Identification(201, 10899, true), 15, 1234, Parameters),
              Bytes({0xAA, 0xAA, 0x0F, 0x00, 0x93, 0x2A, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00}));
}

// Every model's file kind, as the simulator's controllers identify themselves: its own file comes back
// whole, and every controller of another model or of another file kind refuses it.
struct TModelFile {
    const char* Name;
    TProductCode Product;
    std::uint16_t Code;
    std::uint16_t Firmware;
    bool Extended;
    TParamsFileHeader Header;
};

// Each row gives a name for failure messages, the product code the file is built and read with,
// the identification code, firmware and extended flag, and the header kind ParamsFileHeaderOf must
// pick. A product can appear under several header kinds: product 11 appears as Short and Own, and
// product 12 as Short, Extended and Own.
const TModelFile ModelFiles[] = {
    {"q71jax", 1, 720, 9327, false, TParamsFileHeader::Short},
    {"q71jax_11", 11, 720, 9327, false, TParamsFileHeader::Short},
    {"q71jax_ext", 11, 720, 9327, true, TParamsFileHeader::Own},
    {"q71jaxe_quor", 6, 810, 9300, false, TParamsFileHeader::Short},
    {"q71jaxe", 12, 810, 9574, false, TParamsFileHeader::Short},
    {"q71jaxe_ext", 12, 810, 10462, true, TParamsFileHeader::Extended},
    {"q71jaxe_ext older firmware", 12, 810, 6000, true, TParamsFileHeader::Own},
    {"q71mirk", 5, 300, 9120, false, TParamsFileHeader::Short},
    {"q71mirk300_ext", 13, 300, 10200, true, TParamsFileHeader::Extended},
    {"q71mirk300_vanta", 14, 300, 9611, false, TParamsFileHeader::Short},
    {"q71vanta", 10, 300, 9803, false, TParamsFileHeader::Short},
    {"orvane200_2", 9, 201, 8981, false, TParamsFileHeader::Short},
    {"orvane200", 15, 201, 10899, true, TParamsFileHeader::Own},
    {"orvane_zuvix", 302, 302, 9900, true, TParamsFileHeader::Extended},
};

TEST(ParamsReadParamsFile, EveryModelsFileComesBackAndNoOtherControllerTakesIt) {
    // The edge words 0, 1, 0xFFFF, 0x8000 and 0x00FF catch byte-order and sign errors in the round
    // trip.
    const std::vector<std::uint16_t> Words{0, 1, 0xFFFF, 0x8000, 0x00FF};
    for (const TModelFile& Model : ModelFiles) {
        const TController_Version Version = Identification(Model.Code, Model.Firmware, Model.Extended);
        // A failing ASSERT ends the whole test, because the size check below depends on the header
        // kind in the table.
        ASSERT_EQ(ParamsFileHeaderOf(Version), Model.Header) << Model.Name;
        const QByteArray File = BuildParamsFile(Version, Model.Product, 77, Words);
        const auto HeaderWords = static_cast<qsizetype>(ParamsFileHeaderWords(Model.Header));
        // The length is two bytes per header word plus two per parameter word. For a Short header
        // with these five words that is 2*(2+5) = 14 bytes.
        EXPECT_EQ(File.size(), 2 * (HeaderWords + static_cast<qsizetype>(Words.size()))) << Model.Name;
        EXPECT_EQ(ReadParamsFile(File, Version, Model.Product, Words.size()), Words) << Model.Name;
        for (const TModelFile& Other : ModelFiles) {
            // A reader with the same product and header kind is expected to accept the file, so
            // only pairs that differ in product or header kind must refuse it. For example,
            // q71jax_11 and q71jax_ext share product 11 but differ in kind, so each must refuse
            // the other's file.
            if (Other.Product == Model.Product && Other.Header == Model.Header)
                continue;
            const TController_Version OtherVersion =
                Identification(Other.Code, Other.Firmware, Other.Extended);
            EXPECT_EQ(ReadParamsFile(File, OtherVersion, Other.Product, Words.size()), std::nullopt)
                << Model.Name << " into " << Other.Name;
        }
    }
}

TEST(ParamsReadParamsFile, ShortHeaderComparesTheProductButNotTheSerial) {
    const TController_Version Version = Identification(720, 0, false);
    const QByteArray File = Bytes({0x01, 0x00, 0xD2, 0x04, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00});
    // The serial 1234 in the file is never compared, since the reader is not even given one.
    // Product 7 against the file's product 1 is refused.
    EXPECT_EQ(ReadParamsFile(File, Version, 1, 3), Parameters);
    EXPECT_EQ(ReadParamsFile(File, Version, 7, 3), std::nullopt);
}

TEST(ParamsReadParamsFile, ATrailingOddByteIsIgnored) {
    // Eleven bytes: a complete short file followed by 0x99. The leftover half word is dropped
    // rather than causing a refusal.
    const QByteArray File = Bytes({0x01, 0x00, 0xD2, 0x04, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x99});
    EXPECT_EQ(ReadParamsFile(File, Identification(720, 0, false), 1, 3), Parameters);
}

TEST(ParamsReadParamsFile, ExtraWordsAreIgnored) {
    // A fourth word, 0x0028, beyond the three requested parameters is simply not returned for a
    // Short header. In the own-header cases below, an extra word or byte makes the file invalid.
    const QByteArray File = Bytes({0x01, 0x00, 0xD2, 0x04, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00});
    EXPECT_EQ(ReadParamsFile(File, Identification(720, 0, false), 1, 3), Parameters);
}

struct TRejectCase {
    const char* Name;
    TController_Version Version;
    QByteArray File;
    TProductCode Product;
};

TEST(ParamsReadParamsFile, RejectsFilesOfOtherControllersAndShortFilesWhole) {
    const TController_Version Short = Identification(720, 0, false);
    const TController_Version Extended = Identification(810, 7000, true);
    const TController_Version Older = Identification(810, 100, true);
    // Every case must give nullopt when 3 parameters are expected. Short files are refused when
    // they end anywhere short, including on a half word. The extended cases show that the mark,
    // the product and the firmware are each checked. "firmware without fuel" carries 0x1ABA =
    // 6842, the firmware that the first test shows leads to Own. The Older identification,
    // firmware 100, needs an own header with firmware 0x0064 = 100 and exactly the expected
    // length.
    const TRejectCase Cases[] = {
        {"empty", Short, QByteArray(), 1},
        {"one byte", Extended, Bytes({0xAA}), 12},
        {"short header only", Short, Bytes({0x01, 0x00, 0xD2, 0x04}), 1},
        {"one parameter missing", Short, Bytes({0x01, 0x00, 0xD2, 0x04, 0x0A, 0x00, 0x14, 0x00}), 1},
        {"odd byte short of a word", Short, Bytes({0x01, 0x00, 0xD2, 0x04, 0x0A, 0x00, 0x14, 0x00, 0x1E}), 1},
        {"other product", Short, BuildParamsFile(Short, 7, 0, Parameters), 1},
        {"no mark", Extended, Bytes({0xAB, 0xAA, 0x0C, 0x00, 0x58, 0x1B, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00}),
         12},
        {"other model", Extended, BuildParamsFile(Extended, 6, 0, Parameters), 12},
        {"firmware without fuel", Extended,
         Bytes({0xAA, 0xAA, 0x0C, 0x00, 0xBA, 0x1A, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00}), 12},
        {"extended short of parameters", Extended,
         Bytes({0xAA, 0xAA, 0x0C, 0x00, 0x58, 0x1B, 0x0A, 0x00, 0x14, 0x00}), 12},
        // Files of the controllers whose firmware the fuel test refuses: without our header nothing
        // names their model, so a headerless file is refused, and ours must be exactly as long.
        {"headerless", Older, Bytes({0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00}), 12},
        {"own header, other model", Older, BuildParamsFile(Older, 15, 0, Parameters), 12},
        {"own header, one word more", Older,
         Bytes({0xAA, 0xAA, 0x0C, 0x00, 0x64, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00}), 12},
        {"own header, odd byte", Older,
         Bytes({0xAA, 0xAA, 0x0C, 0x00, 0x64, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x00}), 12},
        {"own header, short", Older, Bytes({0xAA, 0xAA, 0x0C, 0x00, 0x64, 0x00, 0x0A, 0x00, 0x14, 0x00}), 12},
        {"extended file into own", Older, BuildParamsFile(Extended, 12, 0, Parameters), 12},
    };
    for (const TRejectCase& Case : Cases)
        EXPECT_EQ(ReadParamsFile(Case.File, Case.Version, Case.Product, 3), std::nullopt) << Case.Name;
}

TEST(ParamsFileType, FiltersAndExtensionsByProductCode) {
    // Gives the save filter, open filter and default extension for each product code. Product 7
    // shares product 1's entry, and 302 is the only code shown whose save and open filters differ.
    // An unknown code such as 3 gives empty strings.
    const struct {
        TProductCode Product;
        const char* Save;
        const char* Open;
        const char* Extension;
    } Cases[] = {
        {1, "Arquivos Q71Jax (*.q71jax)", "Arquivos Q71Jax (*.q71jax)", "q71jax"},
        {7, "Arquivos Q71Jax (*.q71jax)", "Arquivos Q71Jax (*.q71jax)", "q71jax"},
        {6, "Arquivos Q71Jaxe (*.q71jaxe)", "Arquivos Q71Jaxe (*.q71jaxe)", "q71jaxe"},
        {5, "Arquivos Q71Mirk (*.q71mirk)", "Arquivos Q71Mirk (*.q71mirk)", "q71mirk"},
        {9, "Arquivos Q71Orvane (*.q71orvane)", "Arquivos Q71Orvane (*.q71orvane)", "q71orvane"},
        {10, "Arquivos Q71Vanta (*.q71vanta)", "Arquivos Q71Vanta (*.q71vanta)", "q71vanta"},
        {13, "Arquivos Q71Mirk 300 (*.q71mirk300 *.q71mirk_300)",
         "Arquivos Q71Mirk 300 (*.q71mirk300 *.q71mirk_300)", "q71mirk_300"},
        {14, "Arquivos Q71Mirk 300 Vanta (*.q71mirk300 *.q71mirk_300_vanta)",
         "Arquivos Q71Mirk 300 Vanta (*.q71mirk300 *.q71mirk_300_vanta)", "q71mirk_300_vanta"},
        {15, "Arquivos Q71Orvane (*.q71orvane201)", "Arquivos Q71Orvane (*.q71orvane201)", "q71orvane201"},
        {302, "Arquivos Q71Orvane (*.q71orvanezuvix)", "Arquivos Q71OrvaneZuvix (*.q71orvanezuvix)",
         "q71orvanezuvix"},
        {3, "", "", ""},
    };
    for (const auto& Case : Cases) {
        const TParamsFileType Type = ParamsFileTypeOf(Case.Product);
        EXPECT_EQ(Type.SaveFilter, QString::fromUtf8(Case.Save)) << Case.Product;
        EXPECT_EQ(Type.OpenFilter, QString::fromUtf8(Case.Open)) << Case.Product;
        EXPECT_EQ(Type.Extension, QString::fromUtf8(Case.Extension)) << Case.Product;
    }
}

TEST(ParamsDefaultFolder, EndsInTheExtensionInCapitals) {
    // The folder is the documents path, a fixed two-level subfolder, then the product's extension
    // in capitals with a trailing slash. Product 13's extension q71mirk_300 becomes Q71MIRK_300.
    EXPECT_EQ(ParamsDefaultFolder("/home/u/Documents", 1),
              QStringLiteral("/home/u/Documents/Zelk/Telvaro/Q71JAX/"));
    EXPECT_EQ(ParamsDefaultFolder("/home/u/Documents", 13),
              QStringLiteral("/home/u/Documents/Zelk/Telvaro/Q71MIRK_300/"));
}

// Limits that contradict each other admit no value: any word but the controller's own keeps it, also a
// number, and the line says why.
TEST(ParamsImportedWord, LimitsThatAdmitNoValueKeepTheControllersValue) {
    // A Min of 600 above a Max of 100 admits no word. So 480 is refused and the controller's value
    // of 300 is kept, in both the Number and the Time view, while 300 itself is reported as Taken.
    TRegistersProperty Property;
    Property.Product = 1;
    Property.Min = 600;
    Property.Max = 100;
    Property.Value = 300;
    for (const TWordView View : {TWordView::Number, TWordView::Time}) {
        const TImportedWord Imported = ImportedWordOf(Property, 480, View);
        EXPECT_EQ(Imported.Kind, TImportedWord::ControllerValueKept);
        EXPECT_EQ(Imported.Reason, TImportedWord::NoValueAdmitted);
        EXPECT_EQ(Imported.Word, 300);
        EXPECT_EQ(ImportedWordOf(Property, 300, View).Kind, TImportedWord::Taken);
    }
    // The explanatory line names the parameter and the reason, and in the Time view it shows the
    // kept word 300 as 05:00.
    EXPECT_EQ(
        ImportedWordLine(QStringLiteral("Início"), Property, TWordView::Time, 480,
                         ImportedWordOf(Property, 480, TWordView::Time)),
        QStringLiteral("\n- Início: o mínimo do controlador está acima do máximo e nenhum valor cabe nos "
                       "limites; foi mantido o valor do controlador, 05:00."));
}

} // namespace
