/*
 * Converts raw 16-bit parameter words to and from what each editor shows: scaled numbers, option
 * indexes, switches, times and day-month dates. The time and date decoders re-encode their result
 * and give nothing unless the same word comes back. ShownWord joins these conversions, choosing
 * one by editor kind and reading the scale, unit, list, flags and product from the parameter's
 * property.
 */
#include "Params.Registers.Codec.h"

#include <QDate>

#include <cmath>

namespace {
// Raw x 0.1 is not exact in binary; keep what the scale's decimals say.
double RoundToScaleDecimals(double Shown, double Scale) {
    // For scale 0.01 the factor is 100, so the product is rounded to two places.
    const double Factor = std::pow(10.0, ScaleDecimals(Scale));
    return std::round(Shown * Factor) / Factor;
}
} // namespace

int ScaleDecimals(double Scale) {
    // Scales of 1 and more show integers; zero and negative scales also give 0, which keeps log10
    // from seeing a non-positive argument.
    if (Scale >= 1.0 || Scale <= 0.0)
        return 0;
    // log10(1 / 0.01) is 2; lround absorbs log10's small error, and a scale like 0.5 gives
    // lround(0.301), which is 0.
    return static_cast<int>(std::lround(std::log10(1.0 / Scale)));
}

double ScaledValue(std::uint16_t Raw, double Scale) {
    // Raw is widened to double first, so raw 65535 at scale 10 gives 655350 with no integer
    // overflow.
    const double Shown = Raw * Scale;
    if (Scale >= 1.0)
        return Shown;
    return RoundToScaleDecimals(Shown, Scale);
}

QString FormatScaled(std::uint16_t Raw, double Scale, const QLocale& Locale) {
    // A copy, so the caller's locale keeps its own number options.
    QLocale NoGroups = Locale;
    NoGroups.setNumberOptions(NoGroups.numberOptions() | QLocale::OmitGroupSeparator);
    if (Scale >= 1.0)
        return NoGroups.toString(static_cast<qlonglong>(std::llround(ScaledValue(Raw, Scale))));
    // Raw 123 at scale 0.1 gives 12.3, written with the locale's decimal separator, for example
    // 12,3 where that is a comma.
    return NoGroups.toString(ScaledValue(Raw, Scale), 'f', ScaleDecimals(Scale));
}

double SnapToScale(double Shown, double Scale) {
    // No grid exists for zero or negative scales, so the value passes through unchanged.
    if (Scale <= 0.0)
        return Shown;
    if (Scale >= 1.0)
        return std::floor(Shown / Scale + 0.5) * Scale;
    return RoundToScaleDecimals(Shown, Scale);
}

std::optional<std::uint16_t> RawOfScaled(double Shown, double Scale) {
    if (Scale <= 0.0 || !std::isfinite(Shown))
        return std::nullopt;
    // The quotient can land just below an integer, so rounding, not truncation, gives the intended
    // word.
    const double Raw = std::round(Shown / Scale);
    // Words outside 0 to 65535 give nothing; a value that rounds to -0 passes this check and
    // becomes word 0.
    if (Raw < 0.0 || Raw > 65535.0)
        return std::nullopt;
    return static_cast<std::uint16_t>(Raw);
}

QLocale EditorLocale() {
    QLocale Locale;
    // Group separators are rejected on input too, so a number containing one is not read as a
    // larger value.
    Locale.setNumberOptions(Locale.numberOptions() | QLocale::OmitGroupSeparator |
                            QLocale::RejectGroupSeparator);
    return Locale;
}

std::optional<int> ComboIndexOfRaw(std::uint16_t Raw, std::uint16_t List_Index_Start, int ItemCount) {
    // Signed arithmetic, so raw 3 with start 5 gives -2 and then nothing, instead of wrapping to a
    // large index.
    const int Index = static_cast<int>(Raw) - static_cast<int>(List_Index_Start);
    if (Index < 0 || Index >= ItemCount)
        return std::nullopt;
    return Index;
}

std::uint16_t ComboRawOfIndex(int Index, std::uint16_t List_Index_Start) {
    // The inverse of ComboIndexOfRaw: index 2 with start 5 gives raw 7.
    return static_cast<std::uint16_t>(Index + List_Index_Start);
}

std::optional<std::uint16_t> InputComboRawOfText(const QString& Text, const QStringList& FullList) {
    // The first match wins, so duplicated texts all encode as the earliest position; absent text
    // gives -1 and so nothing.
    const qsizetype Position = FullList.indexOf(Text);
    if (Position < 0 || Position > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(Position);
}

std::optional<bool> SwitchOfRaw(std::uint16_t Raw) {
    // A word of 2 or more has no switch position, so ShownWord falls back to the bare number.
    if (Raw > 1)
        return std::nullopt;
    return Raw == 1;
}

std::uint16_t RawOfSwitch(bool On) {
    return On ? 1 : 0;
}

QString SwitchText(bool On) {
    return On ? QStringLiteral("Habilitado") : QStringLiteral("Desabilitado");
}

TTimeLayout TimeLayoutOf(TProductCode Product) {
    return ModelOf(Product).TimeLayout;
}

std::optional<std::uint16_t> EncodeTime(THourMinute Time, TTimeLayout Layout) {
    // Hours must be 0 to 23 and minutes 0 to 59; within those ranges both layouts fit in a word.
    if (Time.Hour < 0 || Time.Hour > 23 || Time.Minute < 0 || Time.Minute > 59)
        return std::nullopt;
    switch (Layout) {
    case TTimeLayout::MinutesSinceMidnight:
        // 08:30 encodes as 8 × 60 + 30 = 510.
        return static_cast<std::uint16_t>(Time.Hour * 60 + Time.Minute);
    case TTimeLayout::Packed:
        // Hour from bit 6 up and minute in the low six bits: 08:30 encodes as 8 × 64 + 30 = 542.
        return static_cast<std::uint16_t>(Time.Hour * 64 + Time.Minute);
    case TTimeLayout::None:
        break;
    }
    // Layout None has no time encoding.
    return std::nullopt;
}

std::optional<THourMinute> DecodeTime(std::uint16_t Raw, TTimeLayout Layout) {
    THourMinute Time;
    switch (Layout) {
    case TTimeLayout::MinutesSinceMidnight:
        // 510 decodes to 8:30; a word of 1440 or more gives an hour above 23, which the check
        // below rejects.
        Time = {Raw / 60, Raw % 60};
        break;
    case TTimeLayout::Packed:
        // Five hour bits and six minute bits; minute fields 60 to 63, hour fields 24 to 31, and
        // any bit from 11 up all fail the check below.
        Time = {(Raw >> 6) & 0x1F, Raw & 0x3F};
        break;
    case TTimeLayout::None:
        return std::nullopt;
    }
    // For example, 542 with bit 11 set also decodes to 8:30, but re-encodes to 542, so it is
    // rejected.
    if (EncodeTime(Time, Layout) != Raw)
        return std::nullopt;
    return Time;
}

QString FormatTime(THourMinute Time) {
    // Zero-padded to two digits each: 8:05 shows as 08:05.
    return QStringLiteral("%1:%2")
        .arg(Time.Hour, 2, 10, QLatin1Char('0'))
        .arg(Time.Minute, 2, 10, QLatin1Char('0'));
}

TDateLayout DateLayoutOf(TProductCode Product) {
    return ModelOf(Product).DateLayout;
}

std::uint16_t EncodeDate(TDayMonth Date, TDateLayout Layout) {
    // Layout A: a set bit 15 means not ticked, the month is in bits 8 to 14, and the day is in the
    // low byte; a ticked 25/12 encodes as 0x0C19.
    if (Layout == TDateLayout::A)
        return static_cast<std::uint16_t>((Date.Ticked ? 0 : 0x8000) | ((Date.Month & 0x7F) << 8) |
                                          (Date.Day & 0xFF));
    // Other layout: a set bit 9 means ticked, the day is in bits 4 to 8, and the month is in bits
    // 0 to 3; a ticked 25/12 encodes as 0x200 | 0x190 | 0xC = 0x39C.
    return static_cast<std::uint16_t>((Date.Ticked ? 0x200 : 0) | ((Date.Day & 0x1F) << 4) |
                                      (Date.Month & 0x0F));
}

std::optional<TDayMonth> DecodeDate(std::uint16_t Raw, TDateLayout Layout, int Year) {
    if (Raw == 0)
        return std::nullopt;
    TDayMonth Date;
    if (Layout == TDateLayout::A)
        Date = {(Raw & 0x8000) == 0, Raw & 0xFF, (Raw >> 8) & 0x7F};
    else
        Date = {(Raw & 0x200) != 0, (Raw >> 4) & 0x1F, Raw & 0x0F};
    // Re-encoding rejects stray bits, such as bits 10 to 15 in the second layout. QDate rejects
    // day 0, month 0 or above 12, and days past the month's end in Year.
    if (EncodeDate(Date, Layout) != Raw || !QDate::isValid(Year, Date.Month, Date.Day))
        return std::nullopt;
    return Date;
}

QString FormatDayMonth(TDayMonth Date) {
    return QStringLiteral("%1/%2")
        .arg(Date.Day, 2, 10, QLatin1Char('0'))
        .arg(Date.Month, 2, 10, QLatin1Char('0'));
}

int DateEditYear() {
    int Year = QDate::currentDate().year();
    // The current year if it is a leap year, otherwise the first leap year after it, so 29/02
    // decodes.
    while (!QDate::isLeapYear(Year))
        ++Year;
    return Year;
}

std::optional<QString> ShownWord(TWordView View, const TRegistersProperty& Property, std::uint16_t Word) {
    switch (View) {
    case TWordView::Number: {
        // Only parameters the page flags read their minimum word as disabled; any other word is
        // shown as a number.
        if (Property.Has_To_USe_Min_As_Disabled && Word == Property.Min)
            return QStringLiteral("Desabilitado");
        const QString Number = FormatScaled(Word, Property.Scale, EditorLocale());
        return Property.Unit.isEmpty() ? Number : Number + QLatin1Char(' ') + Property.Unit;
    }
    case TWordView::Option: {
        if (Property.Input_Register_List.isEmpty())
            return QString::number(Word);
        // An input function's word is its position in the full list.
        const auto Index =
            ComboIndexOfRaw(Word, Property.Is_Input_Register ? std::uint16_t{0} : Property.List_Index_Start,
                            static_cast<int>(Property.Input_Register_List.size()));
        // A word past either end of the list gives nothing, which ShownWordOrNumber turns into the
        // bare number.
        if (!Index)
            return std::nullopt;
        return Property.Input_Register_List[*Index];
    }
    case TWordView::Switch:
        if (const auto On = SwitchOfRaw(Word))
            return SwitchText(*On);
        return std::nullopt;
    case TWordView::Time:
        // The layout comes from the product's model row; layout None never decodes.
        if (const auto Time = DecodeTime(Word, TimeLayoutOf(Property.Product)))
            return FormatTime(*Time);
        return std::nullopt;
    case TWordView::Date: {
        // 0 is an entry never used: the edit shows it as 01/01, not in use.
        const auto Date = Word == 0 ? std::optional<TDayMonth>(TDayMonth{false, 1, 1})
                                    : DecodeDate(Word, DateLayoutOf(Property.Product), DateEditYear());
        if (!Date)
            return std::nullopt;
        // An entry that is not ticked still shows its date, followed by a note that it is not in
        // use.
        return Date->Ticked ? FormatDayMonth(*Date)
                            : QStringLiteral("%1 (desmarcado)").arg(FormatDayMonth(*Date));
    }
    }
    // Reached only for a view value outside the five named ones.
    return std::nullopt;
}

QString ShownWordOrNumber(TWordView View, const TRegistersProperty& Property, std::uint16_t Word) {
    // A word no editor can show becomes its decimal number; for example, packed time word 60 shows
    // as 60.
    return ShownWord(View, Property, Word).value_or(QString::number(Word));
}
