/*
 * Turns the identification block into texts and checks. The identification code picks a row of a
 * small table for the model name and serial prefix, the firmware date word is decoded from one of
 * two encodings, and an entered password is checked against the CRC-16 in register 9. Text getters
 * return an empty string when a register they need is missing. The identification code, with a
 * firmware version, also decides Check_Version_that_included_fuel.
 */
#include "Controller.Version.h"

#include "Modbus.CRC16.h"

#include <array>

namespace {

constexpr int RegIdentificationCode = 0;
constexpr int RegFirmwareDate = 2;
constexpr int RegSerialNumber = 4;
constexpr int RegExtendedMark = 11;
constexpr int RegSerialPrefix = 12;

constexpr std::uint16_t ExtendedMark = 12345;

// Date codes up to this one count days; later firmware packs year, month and day into the word.
constexpr std::uint16_t LastDayCountDate = 6934;

constexpr int PasswordLength = 5;

constexpr std::uint16_t OrvaneZuvixCode = 302;

// Texts of the identification codes the program knows. Each name ends with a blank so that the
// identification code can follow it.
struct TModelTexts {
    std::uint16_t Code;
    const char* Name;
    const char* SerialPrefix;
};

// Looked up by code only; an identification code not listed here gets no name and no serial text.
constexpr std::array<TModelTexts, 5> Models{{
    {201, "Orvane ", "Q71O200"},
    {300, "Q71 Mirk ", "Q71300"},
    {OrvaneZuvixCode, "Orvane Zuvix ", "Q71O302"},
    {720, "Q71Jax ", "Q71720"},
    {810, "Q71Jaxe ", "Q71810"},
}};

const TModelTexts* ModelOf(const TRegisterBlock& Registers) {
    if (!Registers.Has(RegIdentificationCode))
        return nullptr;
    for (const TModelTexts& model : Models)
        if (model.Code == Registers.At(RegIdentificationCode))
            return &model;
    return nullptr;
}

// A number with at least the given count of digits, zeros in front.
QString ZeroPadded(unsigned Value, int Digits) {
    // The width is a minimum: 7 with two digits gives "07", while 123 with two digits stays "123".
    return QStringLiteral("%1").arg(Value, Digits, 10, QLatin1Char('0'));
}

} // namespace

bool TController_Version::IsExtendedIdentification() const {
    return FRegisters.Has(RegExtendedMark) && FRegisters.At(RegExtendedMark) == ExtendedMark;
}

QString TController_Version::GetModelCodeText() const {
    if (!FRegisters.Has(RegIdentificationCode))
        return {};
    return QString::number(FRegisters.At(RegIdentificationCode));
}

QString TController_Version::GetModelName() const {
    const TModelTexts* model = ModelOf(FRegisters);
    return model != nullptr ? QString::fromUtf8(model->Name) : QString();
}

QString TController_Version::GetSerialText() const {
    const TModelTexts* model = ModelOf(FRegisters);
    if (model == nullptr || !FRegisters.Has(RegSerialNumber))
        return {};
    QString text = QString::fromUtf8(model->SerialPrefix);
    // Only the Orvane Zuvix carries a second serial prefix, and only when it is not 0.
    const std::uint16_t prefix = FRegisters.At(RegSerialPrefix);
    if (model->Code == OrvaneZuvixCode && prefix != 0)
        text += ZeroPadded(prefix, 2);
    return text + ZeroPadded(FRegisters.At(RegSerialNumber), 5);
}

QString TController_Version::GetVersionDateText() const {
    if (!FRegisters.Has(RegFirmwareDate))
        return {};
    const unsigned v = FRegisters.At(RegFirmwareDate);
    unsigned year = 0;
    unsigned month = 0;
    unsigned day = 0;
    // Packed form: year from bit 9 up, month in bits 5 to 8, day in bits 0 to 4; 12399 gives year
    // 24, month 3, day 15, so "240315".
    if (v > LastDayCountDate) {
        year = v >> 9;
        month = (v >> 5) & 15U;
        day = v & 31U;
    } else {
        // Day-count form: 6934 gives year 18 and remainder 364, so month 12 and day 4, giving
        // "181204".
        year = v / 365;
        month = (v % 365) / 30;
        day = (v % 365) % 30;
    }
    return ZeroPadded(year, 2) + ZeroPadded(month, 2) + ZeroPadded(day, 2);
}

bool TController_Version::CheckPassword(const QString& Password) const {
    if (!FRegisters.Has(RegPasswordCRC) || Password.size() < PasswordLength)
        return false;
    std::array<std::uint8_t, PasswordLength> bytes{};
    for (int i = 0; i < PasswordLength; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(Password.at(i).unicode() & 0xFF);
    // The CRC-16 of the five bytes must equal register 9's word exactly.
    return TCRC16::Generate_CRC(std::span<const std::uint8_t>(bytes)) == GetPasswordCRC();
}

bool TController_Version::Check_Version_that_included_fuel(std::uint16_t Version) const {
    // A block without register 0 reads it as 0 and falls to the default, so no version counts as
    // including fuel.
    switch (FRegisters.At(RegIdentificationCode)) {
    case 300:
        return Version > 5032;
    case OrvaneZuvixCode:
        return true;
    case 810:
        return Version > 6842;
    default:
        return false;
    }
}
