/*
 * Checks how TController_Version turns a block of identification registers into a model name, code
 * text, serial text, firmware date, extended flag, fuel answer and password check. Each test fills
 * a few registers of a zero block, parses it with Create and compares the results. Register 0
 * holds the code, 2 the date, 4 the serial, 9 the password check value, 11 the extended mark and
 * 12 the serial prefix. Short, empty and default-constructed records must read as zero or give
 * empty texts.
 */
#include "Controller.Version.h"
#include "RegisterBlocks.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

// Registers 0 to 18 exist, so 19 is the first index past the end.
constexpr std::size_t IdentificationLength = 19;

// A Length smaller than the default cuts off the registers that a text being checked needs.
TController_Version Identification(std::initializer_list<std::pair<std::size_t, std::uint16_t>> Values,
                                   std::size_t Length = IdentificationLength) {
    return TController_Version::Create(Block(Length, Values));
}

struct NameCase {
    std::uint16_t Code;
    const char* Name;
};

// Unknown codes (15, 0, 811) get an empty name but still a decimal code text. Known names keep
// their trailing space.
TEST(ControllerVersion, ModelNameAndCodeTextByIdentificationCode) {
    const std::vector<NameCase> cases{
        {201, "Orvane "}, {300, "Q71 Mirk "}, {302, "Orvane Zuvix "},
        {720, "Q71Jax "}, {810, "Q71Jaxe "},  {15, ""},
        {0, ""},          {811, ""},
    };
    for (const NameCase& c : cases) {
        const TController_Version version = Identification({{0, c.Code}});
        EXPECT_EQ(version.GetModelName(), QString::fromUtf8(c.Name)) << c.Code;
        EXPECT_EQ(version.GetModelCodeText(), QString::number(c.Code)) << c.Code;
    }
}

struct SerialCase {
    std::uint16_t Code;
    std::uint16_t Serial;
    std::uint16_t Prefix;
    const char* Text;
};

// Code 302 with serial 1234 and prefix 7 gives the code, then "07", then the serial padded to five
// digits as "01234". Prefix 0 drops the prefix digits and prefix 123 keeps all three. Code 201
// expects "200" and no prefix, and code 15 gives no text at all.
TEST(ControllerVersion, SerialTextByIdentificationCode) {
    const std::vector<SerialCase> cases{
        {302, 1234, 7, "Q71O3020701234"},
        {302, 1234, 0, "Q71O30201234"},
        {302, 65535, 123, "Q71O30212365535"},
        {720, 42, 0, "Q7172000042"},
        {201, 5, 9, "Q71O20000005"},
        {300, 12345, 0, "Q7130012345"},
        {810, 65535, 0, "Q7181065535"},
        {810, 0, 0, "Q7181000000"},
        {15, 42, 0, ""},
    };
    for (const SerialCase& c : cases)
        EXPECT_EQ(Identification({{0, c.Code}, {4, c.Serial}, {12, c.Prefix}}).GetSerialText(),
                  QString(c.Text))
            << c.Code << " " << c.Serial << " " << c.Prefix;
}

struct DateCase {
    std::uint16_t Code;
    const char* Text;
};

// Packed 9900 = 19·512 + 5·32 + 12 gives year 19, month 05, day 12. 65535 splits the same way into
// 127, 15, 31.
TEST(ControllerVersion, FirmwareDateTextInBothEncodings) {
    const std::vector<DateCase> cases{
        {9900, "190512"},                     // packed
        {5032, "130917"},                     // count of days
        {6934, "181204"},                     // last count of days
        {6935, "130823"},                     // first packed
        {0, "000000"},    {65535, "1271531"}, // packed year above 99 keeps all its digits
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(Identification({{2, c.Code}}).GetVersionDateText(), QString(c.Text)) << c.Code;
}

// Twelve words is the shortest block that holds register 11, so a block of 11 can never be
// extended.
TEST(ControllerVersion, ExtendedIdentificationNeedsTheMarkInsideTheBlock) {
    EXPECT_TRUE(Identification({{11, 12345}}, 12).IsExtendedIdentification());
    EXPECT_TRUE(Identification({{11, 12345}}).IsExtendedIdentification());
    EXPECT_FALSE(Identification({{11, 12344}}).IsExtendedIdentification());
    EXPECT_FALSE(Identification({}, 11).IsExtendedIdentification());
    EXPECT_FALSE(TController_Version().IsExtendedIdentification());
}

struct FuelCase {
    std::uint16_t Code;
    std::uint16_t Version;
    bool IncludesFuel;
};

// Codes 300 and 810 include fuel from 5033 and 6843 on. 302 includes it for any value, while 720,
// 201 and 15 never do.
TEST(ControllerVersion, FirmwareThatIncludesFuelByIdentificationCode) {
    const std::vector<FuelCase> cases{
        {300, 5032, false}, {300, 5033, true}, {302, 0, true},      {302, 65535, true},  {810, 6842, false},
        {810, 6843, true},  {720, 0, false},   {720, 65535, false}, {201, 65535, false}, {15, 9900, false},
    };
    for (const FuelCase& c : cases)
        EXPECT_EQ(Identification({{0, c.Code}}).Check_Version_that_included_fuel(c.Version), c.IncludesFuel)
            << c.Code << " " << c.Version;
}

// Negative indexes and indexes past the block report no register and read 0.
TEST(ControllerVersion, RegistersReadAsGivenAndZeroBeyondTheBlock) {
    const TController_Version version = Identification({{1, 7}, {2, 9900}, {9, 0xA471}, {18, 0xFFFF}});
    EXPECT_EQ(version.GetRegister(1), 7);
    EXPECT_EQ(version.GetRegister(2), 9900);
    EXPECT_EQ(version.GetRegister(18), 0xFFFF);
    EXPECT_EQ(version.GetPasswordCRC(), 0xA471);
    EXPECT_TRUE(version.HasRegister(18));
    EXPECT_FALSE(version.HasRegister(19));
    EXPECT_EQ(version.GetRegister(19), 0);
    EXPECT_FALSE(version.HasRegister(-1));
    EXPECT_EQ(version.GetRegister(-1), 0);
}

// Unlike an unknown code, a missing register 0 also leaves the code text empty.
TEST(ControllerVersion, EmptyAnswerGivesAnEmptyRecordWithEmptyTexts) {
    const TController_Version version = TController_Version::Create(std::vector<std::uint16_t>{});
    EXPECT_FALSE(version.HasRegister(0));
    EXPECT_EQ(version.GetRegister(1), 0);
    EXPECT_TRUE(version.GetModelCodeText().isEmpty());
    EXPECT_TRUE(version.GetModelName().isEmpty());
    EXPECT_TRUE(version.GetSerialText().isEmpty());
    EXPECT_TRUE(version.GetVersionDateText().isEmpty());
    EXPECT_FALSE(version.Check_Version_that_included_fuel(65535));
}

// Length 3 covers registers 0 to 2. Length 5 reaches the serial at 4 but not the prefix at 12.
TEST(ControllerVersion, ShortBlockGivesOnlyTheTextsItHolds) {
    // Code and date are there, the serial number is not.
    const TController_Version version = Identification({{0, 302}, {2, 9900}}, 3);
    EXPECT_EQ(version.GetModelName(), QString("Orvane Zuvix "));
    EXPECT_EQ(version.GetVersionDateText(), QString("190512"));
    EXPECT_TRUE(version.GetSerialText().isEmpty());
    // A 302 block that ends before the serial prefix reads it as "no prefix".
    EXPECT_EQ(Identification({{0, 302}, {4, 1234}}, 5).GetSerialText(), QString("Q71O30201234"));
}

struct PasswordCase {
    QString Entry;
    bool Valid;
};

// Only the low bytes of the first five characters are checked, so anything after them is ignored.
TEST(ControllerVersion, PasswordMatchesTheCheckValueOnItsFirstFiveCharacters) {
    // 0xA471 is the CRC-16/MODBUS of the bytes "12345".
    const TController_Version version = Identification({{9, 0xA471}});
    const std::vector<PasswordCase> cases{
        {"12345", true},
        {"12345xyz", true},
        {QString("1234") + QChar(0x0135), true}, // counts by the low byte: 0x35 is '5'
        {"12346", false},
        {"1234", false},
        {"", false},
        {"54321", false},
    };
    for (const PasswordCase& c : cases)
        EXPECT_EQ(version.CheckPassword(c.Entry), c.Valid) << c.Entry.toStdString();
}

// A literal zero fifth character does match, so only the entry's length rejects "1234".
TEST(ControllerVersion, ShortPasswordNeverMatches) {
    // 0xB3B1 is the CRC-16/MODBUS of "1234" followed by a zero byte: a four-character entry must not
    // be padded up to five.
    const TController_Version version = Identification({{9, 0xB3B1}});
    EXPECT_FALSE(version.CheckPassword("1234"));
    EXPECT_TRUE(version.CheckPassword(QString("1234") + QChar(0)));
}

// The read value is 0, yet no entry matches: a match needs register 9 to exist, not just an equal
// value.
TEST(ControllerVersion, PasswordNeverMatchesWithoutACheckValue) {
    // A block without register 9 must not behave as a check value of 0 (nor of anything else).
    const TController_Version shortBlock = Identification({}, 9);
    EXPECT_EQ(shortBlock.GetPasswordCRC(), 0);
    for (const char* entry : {"12345", "00000", "abcde", ""})
        EXPECT_FALSE(shortBlock.CheckPassword(QString(entry))) << entry;
    EXPECT_FALSE(TController_Version().CheckPassword("12345"));
}

TEST(ControllerVersion, RecordBeforeAnyAnswerIsEmpty) {
    const TController_Version none;
    EXPECT_FALSE(none.HasRegister(0));
    EXPECT_FALSE(none.IsExtendedIdentification());
}

} // namespace
