/*
 * Tests TControllerRegisters, the decoded status block, built from a length plus index/value pairs
 * through Block. SmallRead and CompleteRead are the two block lengths used, and most cases use the
 * complete 60. The checks cover product code, LED and status bits, fault and warning lists taken
 * from the text sets, signed and unsigned values, derived apparent powers, register names, clock
 * texts, and configuration and I/O bits. They also check how each reader behaves when the block is
 * short, empty or default-constructed.
 */
#include "Provolt.Controller.Registers.h"
#include "RegisterBlocks.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

namespace {

constexpr std::size_t SmallRead = 30;
constexpr std::size_t CompleteRead = 60;

// The product code sits in register 0. The default length is the complete read, so registers 0 to
// 59 exist unless a test asks for less.
TControllerRegisters Status(std::initializer_list<std::pair<std::size_t, std::uint16_t>> Values,
                            std::size_t Length = CompleteRead) {
    return TControllerRegisters::Create(Block(Length, Values));
}

QStringList Texts(std::initializer_list<const char*> List) {
    QStringList texts;
    for (const char* text : List)
        texts.append(QString::fromUtf8(text));
    return texts;
}

TEST(ControllerRegisters, ProductCodeLedAndStatusWords) {
    // Register 16 carries the LED bits and 17 the controller status, where 0x8000 sets only bit
    // 15.
    const TControllerRegisters record = Status({{0, 302}, {16, 0x0110}, {17, 0x8000}});
    EXPECT_EQ(record.Get_Product_Code(), 302);
    EXPECT_TRUE(record.LEDs_Status().Get_Led_State(LED_GCB_CLOSED));
    EXPECT_TRUE(record.LEDs_Status().Get_Led_State(LED_ENGINE_RUNNING));
    EXPECT_FALSE(record.LEDs_Status().Get_Led_State(LED_MCB_CLOSED));
    EXPECT_TRUE(record.Controller_Status().Get_Status_Bit(15));
    EXPECT_FALSE(record.Controller_Status().Get_Status_Bit(14));
}

struct ListCase {
    const char* Name;
    std::uint16_t ProductCode;
    std::uint16_t High;
    std::uint16_t Low;
    QStringList Expected;
};

TEST(ControllerRegisters, FaultListInBitOrder) {
    const std::vector<ListCase> cases{
        {"bit 16", 1, 0x0001, 0x0000, Texts({"Falha no Pick-up"})},
        {"bits 0, 12, 17", 1, 0x0002, 0x1001,
         Texts({"Chave de Grupo não Fecha", "Baixa Pressão do Óleo", "Alta Temperatura"})},
        {"bits 27 to 31 are not read", 9, 0xF800, 0x0000, QStringList()},
        {"reserved bit is listed", 14, 0x0000, 0x2000, Texts({"RESERVADO"})},
        {"no set: one empty text per bit", 8, 0x0000, 0x0005, Texts({"", ""})},
        {"nothing set", 302, 0, 0, QStringList()},
    };
    // Faults form 32 bits, with register 20 as the high word (bits 16–31) and 21 as the low word.
    // For example, high 0x0002 and low 0x1001 set bits 17, 0 and 12, listed as 0, 12, 17. High
    // 0xF800 sets bits 27–31, which produce nothing.
    for (const ListCase& c : cases)
        EXPECT_EQ(Status({{0, c.ProductCode}, {20, c.High}, {21, c.Low}}).Get_Faults_List(), c.Expected)
            << c.Name;
}

TEST(ControllerRegisters, WarningListInBitOrder) {
    const std::vector<ListCase> cases{
        {"bit 27 is not read", 1, 0x0800, 0x0000, QStringList()},
        {"bits 2, 17, 18", 302, 0x0006, 0x0004,
         Texts({"Perda da J1939", "BARRA VIVA", "Falha de Sincronismo"})},
        {"bit 12 of set D", 12, 0x0000, 0x1000, Texts({"Nível de Combustível baixo"})},
        {"no set", 0, 0x0000, 0x0001, Texts({""})},
    };
    for (const ListCase& c : cases)
        EXPECT_EQ(Status({{0, c.ProductCode}, {18, c.High}, {19, c.Low}}).Get_Warnings_List(), c.Expected)
            << c.Name;
}

struct ValueCase {
    int Index;
    std::uint16_t Word;
    float Value;
};

TEST(ControllerRegisters, PowersReadSignedEverythingElseUnsigned) {
    // Indices 30, 32, 43, 56 and 57 read the word as signed 16-bit, so 0xFFF6 gives −10. Indices
    // 31, 44, 58 and the others read it unsigned, so 0xFFF6 gives 65526.
    const std::vector<ValueCase> cases{
        {32, 0xFFF6, -10.0F},  {44, 0xFFF6, 65526.0F}, {30, 0x8000, -32768.0F}, {31, 0xFFF6, 65526.0F},
        {43, 0xFFFF, -1.0F},   {56, 0xFFF6, -10.0F},   {57, 0xFF9C, -100.0F},   {58, 0xFFF6, 65526.0F},
        {1, 0xFFFF, 65535.0F}, {24, 125, 125.0F},      {59, 7, 7.0F},           {32, 0x7FFF, 32767.0F},
    };
    for (const ValueCase& c : cases) {
        const TControllerRegisters record = Status({{static_cast<std::size_t>(c.Index), c.Word}});
        EXPECT_EQ(record.GetRegisterValueByIndex(c.Index), c.Value) << c.Index;
    }
}

struct ApparentCase {
    std::uint16_t Active;
    std::uint16_t Reactive;
    float Value;
};

TEST(ControllerRegisters, ApparentPowersFromActiveAndReactive) {
    // The result is sqrt(active² + reactive²) of the signed words, rounded. For example, 0xFFFD is
    // −3, so (−3, 4) gives 5; (2, 3) gives 3.61, which rounds to 4; and (1, 1) gives 1.41, which
    // rounds to 1.
    const std::vector<ApparentCase> cases{
        {3, 4, 5.0F}, {0xFFFD, 4, 5.0F}, {1, 1, 1.0F},
        {2, 3, 4.0F}, {0, 0, 0.0F},      {0x8000, 0x8000, 46341.0F}, // both -32768: 46340.95
    };
    // Index 100 + phase takes its active power from 32 + phase and its reactive power from 36 + phase.
    for (const ApparentCase& c : cases) {
        for (std::size_t phase = 0; phase < 4; ++phase) {
            const TControllerRegisters record = Status({{32 + phase, c.Active}, {36 + phase, c.Reactive}});
            EXPECT_EQ(record.GetRegisterValueByIndex(static_cast<int>(100 + phase)), c.Value)
                << c.Active << " " << c.Reactive << " phase " << phase;
        }
    }
    const TControllerRegisters record =
        Status({{32, 3}, {36, 4}, {33, 6}, {37, 8}, {34, 5}, {38, 12}, {35, 0xFFFD}, {39, 4}});
    // Here V comes from (6, 8) = 10, W from (5, 12) = 13, and mains from (−3, 4) = 5.
    EXPECT_EQ(record.Get_Genset_Apparent_Power_U(), 5.0F);
    EXPECT_EQ(record.Get_Genset_Apparent_Power_V(), 10.0F);
    EXPECT_EQ(record.Get_Genset_Apparent_Power_W(), 13.0F);
    EXPECT_EQ(record.Get_Mains_Apparent_Power(), 5.0F);
}

struct NameCase {
    int Index;
    std::uint16_t ProductCode;
    const char* Name;
};

TEST(ControllerRegisters, RegisterNames) {
    // The names of indices 8 to 10 depend on the product code: codes 15 and 302 give generator
    // current, while 1 and 9 give load current. An index with no name, out of range or negative
    // gives an empty string.
    const std::vector<NameCase> cases{
        {2, 1, "Rede R-S"},
        {7, 1, "GMG W-U"},
        {8, 15, "I-GMG U"},
        {9, 302, "I-GMG V"},
        {10, 302, "I-GMG W"},
        {8, 1, "I Carga U"},
        {10, 9, "I Carga W"},
        {11, 1, "Hz GMG"},
        {30, 1, "GMG kW Total"},
        {35, 1, "Rede kW Total"},
        {39, 1, "Rede kVAr Total"},
        {43, 1, "Rede FP Médio"},
        {49, 1, "GMG W-N"},
        {53, 1, "Hz Rede"},
        {57, 1, "GMG FP Médio"},
        {59, 1, "I Rede"},
        {100, 1, "GMG kVA U"},
        {102, 1, "GMG kVA W"},
        {103, 1, "Rede kVA R"},
        {0, 1, ""},
        {12, 1, ""},
        {31, 1, ""},
        {58, 1, ""},
        {60, 1, ""},
        {104, 1, ""},
        {-1, 1, ""},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(Status({{0, c.ProductCode}}).GetRegisterName(c.Index), QString::fromUtf8(c.Name))
            << c.Index;
}

TEST(ControllerRegisters, ConfigurationBitsOnlyWithAConfigurationWord) {
    // 0x8203 sets bits 0, 1, 9 and 15 of register 54, and bits outside 0–15 read false.
    const TControllerRegisters complete = Status({{54, 0x8203}});
    for (const int bit : {0, 1, 9, 15})
        EXPECT_TRUE(complete.Get_Config_Bit(bit)) << bit;
    for (const int bit : {2, 8, 14, 16, -1})
        EXPECT_FALSE(complete.Get_Config_Bit(bit)) << bit;

    // The small read has no configuration word; nor has a block that ends before it.
    for (const std::size_t length : {SmallRead, std::size_t{40}, std::size_t{0}}) {
        // Lengths 30, 40 and 0 all end before register 54, so every bit reads false without that
        // word.
        const TControllerRegisters shortRecord = TControllerRegisters::Create(Block(length));
        for (int bit = 0; bit < 16; ++bit)
            EXPECT_FALSE(shortRecord.Get_Config_Bit(bit)) << length << " " << bit;
    }
}

TEST(ControllerRegisters, InputOutputBits) {
    // 0x2103 sets bits 0, 1, 8 and 13 of register 55.
    const TControllerRegisters record = Status({{55, 0x2103}});
    for (const int bit : {0, 1, 8, 13})
        EXPECT_TRUE(record.Get_Register55_Bit(bit)) << bit;
    for (const int bit : {2, 5, 9, 12, 16})
        EXPECT_FALSE(record.Get_Register55_Bit(bit)) << bit;
    EXPECT_FALSE(Status({}, SmallRead).Get_Register55_Bit(0));
}

struct ClockCase {
    const char* Name;
    std::uint16_t MonthDay;
    std::uint16_t HourYear;
    std::uint16_t SecondMinute;
    const char* Date;
    const char* Time;
};

TEST(ControllerRegisters, DateAndTimeTexts) {
    // Each register packs two bytes: register 25 holds month (high byte) and day (low byte), 26
    // holds hour and year, and 27 holds second and minute. For example, 0x020F, 0x0D13, 0x1E05
    // read as 15/02/19 13:05:30. An invalid date gives "-", and an invalid time gives " - ". Year
    // 4 allows 29 February but year 100 does not, and year 255 prints as 55.
    const std::vector<ClockCase> cases{
        {"example", 0x020F, 0x0D13, 0x1E05, "15/02/19", "13:05:30"},
        {"month and day 0", 0x0000, 0x0D13, 0x1E05, "-", "13:05:30"},
        {"hour 24", 0x020F, 0x1813, 0x1E05, "15/02/19", " - "},
        {"year 0", 0x020F, 0x0D00, 0x0000, "-", "13:00:00"},
        {"29 February of a leap year", 0x021D, 0x0004, 0x0000, "29/02/04", "00:00:00"},
        {"29 February of year 100", 0x021D, 0x0064, 0x0000, "-", "00:00:00"},
        {"31 April", 0x041F, 0x1717, 0x3B3B, "-", "23:59:59"},
        {"month 13", 0x0D01, 0x0017, 0x0000, "-", "00:00:00"},
        {"year 255", 0x0C1F, 0x00FF, 0x0000, "31/12/55", "00:00:00"},
        {"minute 60", 0x0101, 0x0101, 0x003C, "01/01/01", " - "},
        {"second 60", 0x0101, 0x0101, 0x3C00, "01/01/01", " - "},
    };
    for (const ClockCase& c : cases) {
        const TControllerRegisters record =
            Status({{25, c.MonthDay}, {26, c.HourYear}, {27, c.SecondMinute}});
        EXPECT_EQ(record.Get_Date_Text(), QString(c.Date)) << c.Name;
        EXPECT_EQ(record.Get_Time_Text(), QString(c.Time)) << c.Name;
    }
}

TEST(ControllerRegisters, MissingClockRegistersGiveNoMadeUpTime) {
    const auto values = {std::pair<std::size_t, std::uint16_t>{25, 0x020F}, {26, 0x0D13}};
    // A block of 27 ends before register 27, so the date exists but the time does not.
    EXPECT_EQ(TControllerRegisters::Create(Block(27, values)).Get_Date_Text(), QString("15/02/19"));
    EXPECT_EQ(TControllerRegisters::Create(Block(27, values)).Get_Time_Text(), QString(" - "));
    EXPECT_EQ(TControllerRegisters::Create(Block(26)).Get_Date_Text(), QString("-"));
    EXPECT_EQ(TControllerRegisters().Get_Date_Text(), QString("-"));
    EXPECT_EQ(TControllerRegisters().Get_Time_Text(), QString(" - "));
}

struct ProblemCase {
    const char* Name;
    std::uint16_t ProductCode;
    std::uint16_t WarningsLow;
    std::uint16_t FaultsHigh;
    std::uint16_t FaultsLow;
    bool Pressure;
    bool Temperature;
};

TEST(ControllerRegisters, PressureAndTemperatureProblems) {
    // Pressure comes from fault bit 12 or warning bits 8 and 9, and temperature from fault bit 17
    // or warning bits 10 and 11. For code 302 it comes from fault bits 21 and 22. Code 8, which
    // has no text set, reports neither even with every bit raised.
    const std::vector<ProblemCase> cases{
        {"Baixa Pressão do Óleo", 1, 0, 0, 0x1000, true, false},
        {"Alta Temperatura", 1, 0, 0x0002, 0, false, true},
        {"Erro no Sensor de Pressão", 5, 0x0100, 0, 0, true, false},
        {"Erro no Pressostato", 5, 0x0200, 0, 0, true, false},
        {"Sem Sensor de Temperatura", 6, 0x0400, 0, 0, false, true},
        {"Erro no Sensor de Temperatura", 6, 0x0800, 0, 0, false, true},
        {"PERDA SENSOR PRESSAO", 302, 0, 0x0020, 0, true, false},
        {"PERDA SENSOR TEMP", 302, 0, 0x0040, 0, false, true},
        {"both", 9, 0x0400, 0, 0x1000, true, true},
        {"other faults", 1, 0x0001, 0x0001, 0x0003, false, false},
        {"no set", 8, 0xFFFF, 0x07FF, 0xFFFF, false, false},
    };
    for (const ProblemCase& c : cases) {
        const TControllerRegisters record =
            Status({{0, c.ProductCode}, {19, c.WarningsLow}, {20, c.FaultsHigh}, {21, c.FaultsLow}});
        EXPECT_EQ(record.GetHasPressureProblem(), c.Pressure) << c.Name;
        EXPECT_EQ(record.GetHasTemperatureProblem(), c.Temperature) << c.Name;
    }
}

TEST(ControllerRegisters, PresenceTellsAbsentFromZero) {
    // A small read holds registers 0–29. Index 30 onwards, the derived indices 100–103 and
    // out-of-range indices are absent and read 0.
    const TControllerRegisters small = Status({}, SmallRead);
    EXPECT_TRUE(small.HasRegisterValueByIndex(0));
    EXPECT_TRUE(small.HasRegisterValueByIndex(29));
    for (const int index : {30, 44, 58, 59, 100, 101, 102, 103, -1, 60, 99, 104}) {
        EXPECT_FALSE(small.HasRegisterValueByIndex(index)) << index;
        EXPECT_EQ(small.GetRegisterValueByIndex(index), 0.0F) << index;
    }

    const TControllerRegisters complete = Status({});
    for (const int index : {0, 30, 59, 100, 101, 102, 103})
        EXPECT_TRUE(complete.HasRegisterValueByIndex(index)) << index;
    for (const int index : {60, 99, 104, -1})
        EXPECT_FALSE(complete.HasRegisterValueByIndex(index)) << index;

    // The mains apparent power needs register 39, so a block of 39 registers lacks it.
    const TControllerRegisters upTo38 = Status({}, 39);
    EXPECT_TRUE(upTo38.HasRegisterValueByIndex(102));
    EXPECT_FALSE(upTo38.HasRegisterValueByIndex(103));
}

// The named registers the screens read, from the status block of a running set: each where it is, and
// absent (not 0) where the block ends before it.
TEST(ControllerRegisters, NamedReadingsAndTheirAbsence) {
    using Getter = std::optional<std::uint16_t> (TControllerRegisters::*)() const;
    struct Case {
        const char* name;
        Getter get;
        std::size_t index;
        std::uint16_t value;
    };
    // Each case checks a full block, the shortest block that holds the register (index + 1), and a
    // block one register shorter, which must give nullopt.
    const Case cases[] = {
        {"battery", &TControllerRegisters::Get_Battery, 12, 272},
        {"water temperature", &TControllerRegisters::Get_Water_Temperature, 13, 82},
        {"oil pressure", &TControllerRegisters::Get_Oil_Pressure, 14, 420},
        {"engine speed", &TControllerRegisters::Get_Engine_Speed, 15, 1800},
        {"parameter count", &TControllerRegisters::Get_Params_Count, 24, 123},
        {"fuel level", &TControllerRegisters::Get_Fuel_Level, 28, 75},
        {"inputs and outputs", &TControllerRegisters::Get_Inputs_Outputs, 55, 0x0101},
    };
    for (const Case& c : cases) {
        const TControllerRegisters complete = Status({{c.index, c.value}});
        EXPECT_EQ((complete.*c.get)(), std::optional<std::uint16_t>(c.value)) << c.name;
        EXPECT_EQ((Status({{c.index, c.value}}, c.index + 1).*c.get)(), std::optional<std::uint16_t>(c.value))
            << c.name;
        EXPECT_EQ((Status({}, c.index).*c.get)(), std::nullopt) << c.name;
    }
}

TEST(ControllerRegisters, EmptyBlockIsSafe) {
    // Every reader answers with a default here: product code 0, empty lists, LEDs off, value 0 and
    // no problem.
    const TControllerRegisters record = TControllerRegisters::Create(std::vector<std::uint16_t>{});
    EXPECT_EQ(record.Get_Product_Code(), 0);
    EXPECT_TRUE(record.Get_Faults_List().isEmpty());
    EXPECT_TRUE(record.Get_Warnings_List().isEmpty());
    EXPECT_FALSE(record.LEDs_Status().Get_Led_State(LED_AUTO));
    EXPECT_EQ(record.GetRegisterValueByIndex(100), 0.0F);
    EXPECT_FALSE(record.GetHasPressureProblem());
}

TEST(ControllerRegisters, BlockEndingInsideTheFaultWordsListsWhatItHolds) {
    // Register 21 (faults, low word) is missing: bit 16 comes from register 20 alone.
    const TControllerRegisters record = TControllerRegisters::Create(Block(21, {{0, 1}, {20, 0x0001}}));
    EXPECT_EQ(record.Get_Faults_List(), Texts({"Falha no Pick-up"}));
}

TEST(ControllerRegisters, RecordBeforeAnyAnswerIsEmpty) {
    // A default-constructed record has no registers at all, so even index 0 is absent, unlike in a
    // small read.
    const TControllerRegisters none;
    EXPECT_FALSE(none.HasRegisterValueByIndex(0));
    EXPECT_TRUE(none.Get_Faults_List().isEmpty());
}

} // namespace
