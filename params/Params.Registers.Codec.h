#pragma once

#include "Controller.Models.h"
#include "Params.Registers.Interf.h"
#include "Provolt.Consts.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Conversions between a raw parameter word and what its editor shows. The editors are thin views over
// these functions, so every rule here is tested without a display.

// Number of decimals a scale below 1 shows (1 for 0.1, 2 for 0.01); 0 for scales of 1 and more.
int ScaleDecimals(double Scale);

// The shown value of a raw word: raw x scale.
double ScaledValue(std::uint16_t Raw, double Scale);

// The shown value as text: integer for scales of 1 and more, else with the scale's decimals, the
// locale's decimal separator and never a group separator.
QString FormatScaled(std::uint16_t Raw, double Scale, const QLocale& Locale);

// A shown value brought to what the editor can hold: for scales of 1 and more the nearest multiple of
// the scale (halves go up), for decimal scales the nearest step of the scale.
double SnapToScale(double Shown, double Scale);

// The raw word of a shown value, rounded (0.29 with scale 0.01 is 29); nothing when it does not fit
// a word.
std::optional<std::uint16_t> RawOfScaled(double Shown, double Scale);

// The locale the editors show and read numbers with: the program's (the system's unless set otherwise),
// never writing nor reading a group separator.
QLocale EditorLocale();

// Option combo. The item a raw word selects, or nothing when the word lies outside the list.
std::optional<int> ComboIndexOfRaw(std::uint16_t Raw, std::uint16_t List_Index_Start, int ItemCount);
std::uint16_t ComboRawOfIndex(int Index, std::uint16_t List_Index_Start);
// Input-function combos return the position of the chosen text in the full list.
std::optional<std::uint16_t> InputComboRawOfText(const QString& Text, const QStringList& FullList);

// Switch: only 0 and 1 have a position.
std::optional<bool> SwitchOfRaw(std::uint16_t Raw);
std::uint16_t RawOfSwitch(bool On);
QString SwitchText(bool On);

// Time of day, whose word layout depends on the product code (its model row).
TTimeLayout TimeLayoutOf(TProductCode Product);
struct THourMinute {
    int Hour = 0;
    int Minute = 0;
    bool operator==(const THourMinute&) const = default;
};
// Nothing when the word does not encode a valid time in the layout (or the layout has none); a word is
// decoded only when encoding the result gives the same word back.
std::optional<THourMinute> DecodeTime(std::uint16_t Raw, TTimeLayout Layout);
std::optional<std::uint16_t> EncodeTime(THourMinute Time, TTimeLayout Layout);
QString FormatTime(THourMinute Time);

// Day-and-month date with a "used" tick, whose word layout depends on the product code (its model row).
TDateLayout DateLayoutOf(TProductCode Product);
struct TDayMonth {
    bool Ticked = false;
    int Day = 1;
    int Month = 1;
    bool operator==(const TDayMonth&) const = default;
};
// Nothing when the word is 0 (an unused entry), carries bits outside the layout, or names no date of
// the given year.
std::optional<TDayMonth> DecodeDate(std::uint16_t Raw, TDateLayout Layout, int Year);
std::uint16_t EncodeDate(TDayMonth Date, TDateLayout Layout);
QString FormatDayMonth(TDayMonth Date);
// The year the date edits count in: a leap year, so that 29/02 is a day like the others (an entry is a
// day and a month, in use every year).
int DateEditYear();

// The five editors, by how they show a word.
enum class TWordView : std::uint8_t { Number, Option, Switch, Time, Date };

// A word as an editor of that kind shows it: the scaled number with its unit (or "Desabilitado" for a
// minimum that switches the function off), the option's text, "Habilitado", 08:00, 25/12 (an entry not
// in use says so); nothing when the word names nothing the editor can show.
std::optional<QString> ShownWord(TWordView View, const TRegistersProperty& Property, std::uint16_t Word);
// The same, falling back to the word's number, as the configured column shows a word it cannot decode.
QString ShownWordOrNumber(TWordView View, const TRegistersProperty& Property, std::uint16_t Word);
