#include "Params.File.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Identification blocks: register 0 the identification code, 2 the firmware date code, 11 the mark of
// the extended block.
TController_Version Identification(std::uint16_t Code, std::uint16_t Firmware, bool Extended) {
    std::vector<std::uint16_t> Registers(19, 0);
    Registers[0] = Code;
    Registers[2] = Firmware;
    if (Extended)
        Registers[11] = 12345;
    return TController_Version(Registers);
}

QByteArray Bytes(std::initializer_list<int> Values) {
    QByteArray Result;
    for (int Value : Values)
        Result.append(static_cast<char>(Value));
    return Result;
}

const std::vector<std::uint16_t> Parameters{10, 20, 30};

TEST(ParamsFileHeader, ChosenByTheIdentification) {
    EXPECT_EQ(ParamsFileHeaderOf(Identification(720, 0, false)), TParamsFileHeader::Short);
    EXPECT_EQ(ParamsFileHeaderOf(Identification(810, 7000, true)), TParamsFileHeader::Extended);
    EXPECT_EQ(ParamsFileHeaderOf(Identification(810, 6842, true)), TParamsFileHeader::None);
    EXPECT_EQ(ParamsFileHeaderOf(Identification(720, 9000, true)), TParamsFileHeader::None);
    EXPECT_EQ(ParamsFileHeaderOf(TController_Version()), TParamsFileHeader::Short);
}

TEST(ParamsBuildParamsFile, ShortHeaderHoldsProductAndSerial) {
    EXPECT_EQ(BuildParamsFile(Identification(720, 0, false), 1, 1234, Parameters),
              Bytes({0x01, 0x00, 0xD2, 0x04, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00}));
}

TEST(ParamsBuildParamsFile, ExtendedHeaderHoldsMarkProductAndFirmware) {
    EXPECT_EQ(BuildParamsFile(Identification(810, 7000, true), 12, 1234, Parameters),
              Bytes({0xAA, 0xAA, 0x0C, 0x00, 0x58, 0x1B, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00}));
}

TEST(ParamsBuildParamsFile, OlderExtendedFirmwareHasNoHeader) {
    EXPECT_EQ(BuildParamsFile(Identification(810, 6000, true), 12, 1234, Parameters),
              Bytes({0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00}));
}

TEST(ParamsReadParamsFile, EveryHeaderFormRoundTrips) {
    const std::vector<std::uint16_t> Words{0, 1, 0xFFFF, 0x8000, 0x00FF};
    for (const TController_Version& Version :
         {Identification(720, 0, false), Identification(810, 7000, true), Identification(810, 100, true)}) {
        const QByteArray File = BuildParamsFile(Version, 12, 77, Words);
        EXPECT_EQ(ReadParamsFile(File, Version, 12, Words.size()), Words);
    }
}

TEST(ParamsReadParamsFile, ShortHeaderComparesTheProductButNotTheSerial) {
    const TController_Version Version = Identification(720, 0, false);
    const QByteArray File = Bytes({0x01, 0x00, 0xD2, 0x04, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00});
    EXPECT_EQ(ReadParamsFile(File, Version, 1, 3), Parameters);
    EXPECT_EQ(ReadParamsFile(File, Version, 7, 3), std::nullopt);
}

TEST(ParamsReadParamsFile, ATrailingOddByteIsIgnored) {
    const QByteArray File = Bytes({0x01, 0x00, 0xD2, 0x04, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x99});
    EXPECT_EQ(ReadParamsFile(File, Identification(720, 0, false), 1, 3), Parameters);
}

TEST(ParamsReadParamsFile, ExtraWordsAreIgnored) {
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
        {"headerless too long", Older, Bytes({0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00}), 12},
        {"headerless too short", Older, Bytes({0x0A, 0x00, 0x14, 0x00}), 12},
        {"headerless odd byte", Older, Bytes({0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x00}), 12},
        {"headerless with a mark", Older, Bytes({0xAA, 0xAA, 0x14, 0x00, 0x1E, 0x00}), 12},
        {"extended file into headerless", Older, BuildParamsFile(Extended, 12, 0, Parameters), 12},
    };
    for (const TRejectCase& Case : Cases)
        EXPECT_EQ(ReadParamsFile(Case.File, Case.Version, Case.Product, 3), std::nullopt) << Case.Name;
}

TEST(ParamsFileType, FiltersAndExtensionsByProductCode) {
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
    EXPECT_EQ(ParamsDefaultFolder("/home/u/Documents", 1),
              QStringLiteral("/home/u/Documents/Zelk/Telvaro/Q71JAX/"));
    EXPECT_EQ(ParamsDefaultFolder("/home/u/Documents", 13),
              QStringLiteral("/home/u/Documents/Zelk/Telvaro/Q71MIRK_300/"));
}

} // namespace
