/*
 * Decodes one status block. Each value is read by index, unsigned or, for a fixed set of indexes,
 * signed, while indexes 100 to 103 are apparent powers computed from an active and a reactive
 * register. The constructor decodes the LED and status words and turns the set bits of the fault
 * and warning words into texts for the block's product code; the pressure and temperature checks
 * then search those texts by substring. The optional getters and the date and time texts tell a
 * register the read did not reach from one holding 0; the other getters read it as 0.
 */
#include "Provolt.Controller.Registers.h"

#include "Controller.Models.h"

#include <QDate>
#include <QTime>

#include <cmath>

namespace {

constexpr int RegBattery = 12;
constexpr int RegWaterTemperature = 13;
constexpr int RegOilPressure = 14;
constexpr int RegEngineSpeed = 15;
constexpr int RegLeds = 16;
constexpr int RegStatus = 17;
constexpr int RegWarningsHigh = 18;
constexpr int RegWarningsLow = 19;
constexpr int RegFaultsHigh = 20;
constexpr int RegFaultsLow = 21;
constexpr int RegParamsCount = 24;
constexpr int RegMonthDay = 25;
constexpr int RegHourYear = 26;
constexpr int RegSecondMinute = 27;
constexpr int RegFuelLevel = 28;
constexpr int RegConfiguration = 54;
constexpr int RegInputsOutputs = 55;

// Indexes 100 to 103 are not registers of the block; they stand for apparent powers computed on
// reading: generator phases U to W, then the mains.
constexpr int IndexGensetApparentU = 100;
constexpr int IndexGensetApparentV = 101;
constexpr int IndexGensetApparentW = 102;
constexpr int IndexMainsApparent = 103;

// Active and reactive power registers behind each computed apparent power (indexes 100 to 103).
struct TPowerPair {
    int Active;
    int Reactive;
};
// Ordered by index from 100: index 100 takes registers 32 and 36, up to index 103, which takes 35
// and 39.
constexpr std::array<TPowerPair, 4> ApparentPowerSources{{{32, 36}, {33, 37}, {34, 38}, {35, 39}}};

// The registers an index's apparent power is computed from; none for an index that is a register.
const TPowerPair* ApparentPowerSourceOf(int Index) {
    if (Index < IndexGensetApparentU || Index > IndexMainsApparent)
        return nullptr;
    return &ApparentPowerSources[static_cast<std::size_t>(Index - IndexGensetApparentU)];
}

struct TRegisterName {
    int Index;
    const char* Name;
};

// An index that is neither listed here nor 8 to 10 has no name and gives an empty string.
constexpr std::array<TRegisterName, 34> RegisterNames{{
    {2, "Rede R-S"},      {3, "Rede S-T"},     {4, "Rede T-R"},    {5, "GMG U-V"},
    {6, "GMG V-W"},       {7, "GMG W-U"},      {11, "Hz GMG"},     {30, "GMG kW Total"},
    {32, "GMG kW U"},     {33, "GMG kW V"},    {34, "GMG kW W"},   {35, "Rede kW Total"},
    {36, "GMG kVAr U"},   {37, "GMG kVAr V"},  {38, "GMG kVAr W"}, {39, "Rede kVAr Total"},
    {40, "GMG FP U"},     {41, "GMG FP V"},    {42, "GMG FP W"},   {43, "Rede FP Médio"},
    {44, "Rede R-N"},     {45, "Rede S-N"},    {46, "Rede T-N"},   {47, "GMG U-N"},
    {48, "GMG V-N"},      {49, "GMG W-N"},     {53, "Hz Rede"},    {56, "GMG kVAr Total"},
    {57, "GMG FP Médio"}, {59, "I Rede"},      {100, "GMG kVA U"}, {101, "GMG kVA V"},
    {102, "GMG kVA W"},   {103, "Rede kVA R"},
}};

constexpr int FirstCurrentIndex = 8;
constexpr std::array<const char*, 3> LoadCurrentNames{"I Carga U", "I Carga V", "I Carga W"};
constexpr std::array<const char*, 3> GensetCurrentNames{"I-GMG U", "I-GMG V", "I-GMG W"};

// These indexes are read as two's-complement words: 65535 at index 36 gives -1, while at index 44
// it gives 65535.
bool IsSignedIndex(int Index) {
    return Index == 30 || (Index >= 32 && Index <= 43) || Index == 56 || Index == 57;
}

std::uint8_t HighByte(std::uint16_t Word) {
    return static_cast<std::uint8_t>(Word >> 8);
}

std::uint8_t LowByte(std::uint16_t Word) {
    return static_cast<std::uint8_t>(Word & 0xFF);
}

// Only bits 0 to 26 are looked at, lowest first; a word 0x00010004 lists the texts of bits 2 and
// 16 in that order.
QStringList ActiveTexts(std::uint32_t Bits, const TBitTexts& Texts) {
    QStringList list;
    for (int bit = 0; bit < FaultAndWarningBitCount; ++bit)
        if (((Bits >> bit) & 1U) != 0)
            list.append(Texts[static_cast<std::size_t>(bit)]);
    return list;
}

// A bit number outside 0 to 15 gives false, so no shift by 16 or more is done.
bool WordBit(std::uint16_t Word, int Bit) {
    return Bit >= 0 && Bit < 16 && ((Word >> Bit) & 1U) != 0;
}

} // namespace

TControllerRegisters::TControllerRegisters(std::span<const std::uint16_t> Registers_Array)
    : FRegisters_Array(Registers_Array) {
    // Missing registers 16 and 17 read as 0, so a short block still yields LED and status objects.
    FLeds_Status = TControllerLeds::Create(FRegisters_Array.At(RegLeds));
    FController_Status = TControllerStatus::Create(FRegisters_Array.At(RegStatus));

    // Each 32-bit word is the high register shifted up 16 bits and OR'd with the low one: high 1
    // and low 4 give 0x00010004.
    const auto faults =
        (std::uint32_t{FRegisters_Array.At(RegFaultsHigh)} << 16) | FRegisters_Array.At(RegFaultsLow);
    // The warning word pairs registers 18 and 19 the same way; a list left unbuilt stays empty.
    const auto warnings =
        (std::uint32_t{FRegisters_Array.At(RegWarningsHigh)} << 16) | FRegisters_Array.At(RegWarningsLow);
    // Rebuilt on every status answer, and usually with nothing to report: the text tables are made
    // only for a word that has a bit set.
    if (faults != 0)
        FFaults_List = ActiveTexts(faults, GetFaultTexts(Get_Product_Code()));
    if (warnings != 0)
        FWarnings_List = ActiveTexts(warnings, GetAlertTexts(Get_Product_Code()));
}

float TControllerRegisters::GetRegisterValueByIndex(int Index) const {
    if (const TPowerPair* pair = ApparentPowerSourceOf(Index)) {
        const double active = static_cast<std::int16_t>(FRegisters_Array.At(pair->Active));
        const double reactive = static_cast<std::int16_t>(FRegisters_Array.At(pair->Reactive));
        // Apparent power is the rounded length of the signed active-reactive pair: active 30 and
        // reactive -40 give 50, and 10 and 10 give 14.14, rounded to 14.
        return static_cast<float>(std::nearbyint(std::sqrt(active * active + reactive * reactive)));
    }
    const std::uint16_t word = FRegisters_Array.At(Index);
    if (IsSignedIndex(Index))
        return static_cast<std::int16_t>(word);
    return word;
}

bool TControllerRegisters::HasRegisterValueByIndex(int Index) const {
    // A computed index counts as present only when both of its source registers are.
    if (const TPowerPair* pair = ApparentPowerSourceOf(Index))
        return FRegisters_Array.Has(pair->Active) && FRegisters_Array.Has(pair->Reactive);
    return FRegisters_Array.Has(Index);
}

QString TControllerRegisters::GetRegisterName(int Index) const {
    if (Index >= FirstCurrentIndex && Index < FirstCurrentIndex + 3) {
        // These models measure the generator current where the others measure the load current.
        const bool gensetCurrent = ModelOf(Get_Product_Code()).StatusHasGensetCurrents;
        const auto phase = static_cast<std::size_t>(Index - FirstCurrentIndex);
        return QString::fromUtf8(gensetCurrent ? GensetCurrentNames[phase] : LoadCurrentNames[phase]);
    }
    for (const TRegisterName& name : RegisterNames)
        if (name.Index == Index)
            return QString::fromUtf8(name.Name);
    return {};
}

// The small read (30 registers) ends before the configuration word, which then reads as 0.
bool TControllerRegisters::Get_Config_Bit(int Bit) const {
    return WordBit(FRegisters_Array.At(RegConfiguration), Bit);
}

// The optional getters below go through here, so a register beyond the block gives nullopt instead
// of 0.
std::optional<std::uint16_t> TControllerRegisters::WordAt(int Index) const {
    if (!FRegisters_Array.Has(Index))
        return std::nullopt;
    return FRegisters_Array.At(Index);
}

std::optional<std::uint16_t> TControllerRegisters::Get_Battery() const {
    return WordAt(RegBattery);
}

std::optional<std::uint16_t> TControllerRegisters::Get_Water_Temperature() const {
    return WordAt(RegWaterTemperature);
}

std::optional<std::uint16_t> TControllerRegisters::Get_Oil_Pressure() const {
    return WordAt(RegOilPressure);
}

std::optional<std::uint16_t> TControllerRegisters::Get_Engine_Speed() const {
    return WordAt(RegEngineSpeed);
}

std::optional<std::uint16_t> TControllerRegisters::Get_Params_Count() const {
    return WordAt(RegParamsCount);
}

std::optional<std::uint16_t> TControllerRegisters::Get_Fuel_Level() const {
    return WordAt(RegFuelLevel);
}

std::optional<std::uint16_t> TControllerRegisters::Get_Inputs_Outputs() const {
    return WordAt(RegInputsOutputs);
}

bool TControllerRegisters::Get_Register55_Bit(int Bit) const {
    // A missing register 55 reads as 0, so every bit is false.
    return WordBit(FRegisters_Array.At(RegInputsOutputs), Bit);
}

QString TControllerRegisters::Get_Date_Text() const {
    if (!FRegisters_Array.Has(RegMonthDay) || !FRegisters_Array.Has(RegHourYear))
        return QStringLiteral("-");
    // Register 26 holds the hour in its high byte and the year in its low byte, and register 25
    // holds the month high and the day low; month 3, day 15 and year byte 24 give "15/03/24".
    const int year = LowByte(FRegisters_Array.At(RegHourYear));
    const int month = HighByte(FRegisters_Array.At(RegMonthDay));
    const int day = LowByte(FRegisters_Array.At(RegMonthDay));
    // The year byte is taken as a year of the common era as it stands; year 0 does not exist.
    if (year == 0 || !QDate::isValid(year, month, day))
        return QStringLiteral("-");
    return QString::asprintf("%.2d/%.2d/%.2d", day, month, year % 100);
}

QString TControllerRegisters::Get_Time_Text() const {
    if (!FRegisters_Array.Has(RegHourYear) || !FRegisters_Array.Has(RegSecondMinute))
        return QStringLiteral(" - ");
    // Register 27 holds the second in its high byte and the minute in its low byte. An hour of 24
    // or more, or a minute or second of 60 or more, fails QTime::isValid and gives " - ", spaced
    // unlike the date's "-".
    const int hour = HighByte(FRegisters_Array.At(RegHourYear));
    const int minute = LowByte(FRegisters_Array.At(RegSecondMinute));
    const int second = HighByte(FRegisters_Array.At(RegSecondMinute));
    if (!QTime::isValid(hour, minute, second))
        return QStringLiteral(" - ");
    return QString::asprintf("%.2d:%.2d:%.2d", hour, minute, second);
}

bool TControllerRegisters::HasProblemText(const QString& Needle) const {
    // Warnings are searched before faults, case-insensitively, stopping at the first text that
    // contains the needle.
    for (const QStringList* list : {&FWarnings_List, &FFaults_List})
        for (const QString& text : *list)
            if (text.contains(Needle, Qt::CaseInsensitive))
                return true;
    return false;
}

bool TControllerRegisters::GetHasPressureProblem() const {
    // Among the table texts, "press" matches "Baixa Pressão do Óleo", "Erro no Pressostato" and
    // "PERDA SENSOR PRESSAO", among others.
    return HasProblemText(QStringLiteral("press"));
}

bool TControllerRegisters::GetHasTemperatureProblem() const {
    // "temp" matches "Alta Temperatura", the temperature sensor texts and "PERDA SENSOR TEMP".
    return HasProblemText(QStringLiteral("temp"));
}

float TControllerRegisters::Get_Genset_Apparent_Power_U() const {
    // The four apparent-power getters read the computed indexes 100 to 103.
    return GetRegisterValueByIndex(IndexGensetApparentU);
}

float TControllerRegisters::Get_Genset_Apparent_Power_V() const {
    return GetRegisterValueByIndex(IndexGensetApparentV);
}

float TControllerRegisters::Get_Genset_Apparent_Power_W() const {
    return GetRegisterValueByIndex(IndexGensetApparentW);
}

float TControllerRegisters::Get_Mains_Apparent_Power() const {
    return GetRegisterValueByIndex(IndexMainsApparent);
}
