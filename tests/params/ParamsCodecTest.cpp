/*
 * Checks the pure conversions between controller register words and what the parameter editors
 * show. It covers scaled numbers under Brazilian and US locales, the word back from a shown or
 * typed value, snapping to the scale, combo indexes, switches, the time and date layouts chosen by
 * product code, and the text ShownWord gives for each editor kind. Most tests run a table of cases
 * through one function. Where an encoder exists, each valid result is encoded back, so decode and
 * encode are checked to agree. std::nullopt marks a word that must be refused rather than shown.
 */
#include "Params.Registers.Codec.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Both locales are built explicitly, so results do not depend on the machine running the tests:
// Brazil uses a comma as decimal mark, the US a point.
const QLocale Brazil(QLocale::Portuguese, QLocale::Brazil);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// One row of the scaled-format table: the register word, the factor it is multiplied by, and the
// text expected under each locale.
struct TScaledCase {
    std::uint16_t Raw;
    double Scale;
    const char* BrazilText;
    const char* EnglishText;
};

class ParamsScaledFormat : public ::testing::TestWithParam<TScaledCase> {};

// For 12345 at 0.1 the expected "1234,5" has no thousands group, so FormatScaled must never insert
// a group separator, even under a locale that groups.
TEST_P(ParamsScaledFormat, ShowsTheScaledValueWithTheLocaleSeparatorAndNoGroups) {
    const TScaledCase& Case = GetParam();
    EXPECT_EQ(FormatScaled(Case.Raw, Case.Scale, Brazil), QString::fromUtf8(Case.BrazilText));
    EXPECT_EQ(FormatScaled(Case.Raw, Case.Scale, English), QString::fromUtf8(Case.EnglishText));
}

// The scales are two decimal ones, one, and whole multiples from 5 to 50; 65535 at scale 1 checks
// the top of the word.
INSTANTIATE_TEST_SUITE_P(
    ParamsScales, ParamsScaledFormat,
    ::testing::Values(TScaledCase{125, 0.1, "12,5", "12.5"}, TScaledCase{125, 0.01, "1,25", "1.25"},
                      TScaledCase{29, 0.01, "0,29", "0.29"}, TScaledCase{40, 5, "200", "200"},
                      TScaledCase{500, 10, "5000", "5000"}, TScaledCase{65535, 1, "65535", "65535"},
                      TScaledCase{12345, 0.1, "1234,5", "1234.5"}, TScaledCase{3, 20, "60", "60"},
                      TScaledCase{7, 50, "350", "350"}));

// Only scales below one give decimals; a whole scale such as 5 or 50 gives zero, so 40 at scale 5
// shows as "200" and not "200.0".
TEST(ParamsScaleDecimals, FollowsTheScale) {
    EXPECT_EQ(ScaleDecimals(0.1), 1);
    EXPECT_EQ(ScaleDecimals(0.01), 2);
    for (double Scale : {1.0, 5.0, 10.0, 20.0, 50.0})
        EXPECT_EQ(ScaleDecimals(Scale), 0) << Scale;
}

// Raw is empty where no 16-bit word can hold the shown value.
struct TRawCase {
    double Shown;
    double Scale;
    std::optional<std::uint16_t> Raw;
};

// 0.29 / 0.01 is not exactly 29 in binary floating point, so RawOfScaled must round to the nearest
// word. 65536, -1, and 655.36 at 0.01 (that is 65536) fall outside 0..65535 and give nothing.
TEST(ParamsRawOfScaled, RoundsNeverTruncatesAndRefusesWhatNoWordHolds) {
    const TRawCase Cases[] = {
        {0.29, 0.01, 29}, {12.5, 0.1, 125}, {1.25, 0.01, 125},  {0.7, 0.1, 7}, {655.35, 0.01, 65535},
        {200, 5, 40},     {5000, 10, 500},  {60, 20, 3},        {350, 50, 7},  {65535, 1, 65535},
        {65536, 1, {}},   {-1, 1, {}},      {655.36, 0.01, {}}, {0, 0.1, 0},
    };
    for (const TRawCase& Case : Cases)
        EXPECT_EQ(RawOfScaled(Case.Shown, Case.Scale), Case.Raw) << Case.Shown << " / " << Case.Scale;
}

// Every seventh word from 0 to 65535 goes to its shown value and back at each scale; ASSERT stops
// at the first failure, so a broken scale does not flood the log.
TEST(ParamsRawOfScaled, EveryWordSurvivesTheRoundTripAtEveryScale) {
    for (double Scale : {0.01, 0.1, 1.0, 5.0, 10.0, 20.0, 50.0})
        for (std::uint32_t Raw = 0; Raw <= 65535; Raw += 7)
            ASSERT_EQ(RawOfScaled(ScaledValue(static_cast<std::uint16_t>(Raw), Scale), Scale), Raw) << Scale;
}

// Values snap to the nearest step, with ties going up: 212 at scale 5 is 42.4 steps and snaps to
// 210, 15 at scale 10 is 1.5 steps and snaps to 20, and 75 at 50 snaps to 100.
TEST(ParamsSnapToScale, TypedValuesGoToTheNearestMultipleOfTheScale) {
    const struct {
        double Typed;
        double Scale;
        double Snapped;
    } Cases[] = {
        {212, 5, 210},      {213, 5, 215},      {215, 5, 215},       {14, 10, 10},  {15, 10, 20},
        {29, 20, 20},       {30, 20, 40},       {74, 50, 50},        {75, 50, 100}, {7, 1, 7},
        {12.54, 0.1, 12.5}, {12.56, 0.1, 12.6}, {1.254, 0.01, 1.25},
    };
    for (const auto& Case : Cases)
        EXPECT_DOUBLE_EQ(SnapToScale(Case.Typed, Case.Scale), Case.Snapped)
            << Case.Typed << " / " << Case.Scale;
}

TEST(ParamsComboIndexOfRaw, SelectsWithinTheListOnly) {
    // List_Index_Start 1 and three options.
    EXPECT_EQ(ComboIndexOfRaw(1, 1, 3), 0);
    EXPECT_EQ(ComboIndexOfRaw(3, 1, 3), 2);
    // The index is the word minus List_Index_Start and must fall within the count: word 0 lies
    // below start 1, word 4 gives index 3 past three options, and an empty list accepts nothing.
    EXPECT_EQ(ComboIndexOfRaw(0, 1, 3), std::nullopt);
    EXPECT_EQ(ComboIndexOfRaw(4, 1, 3), std::nullopt);
    EXPECT_EQ(ComboIndexOfRaw(0, 0, 0), std::nullopt);
    // The inverse adds the start back: index 2 plus start 1 gives word 3.
    EXPECT_EQ(ComboRawOfIndex(2, 1), 3);
    EXPECT_EQ(ComboRawOfIndex(0, 0), 0);
}

// Input functions map by text to the position in the full list, with no start offset; text missing
// from the list gives nothing.
TEST(ParamsInputComboRawOfText, GivesThePositionInTheFullList) {
    const QStringList Full{"Desativada", "Parada de emergência", "Pressostato", "Termostato"};
    EXPECT_EQ(InputComboRawOfText("Termostato", Full), 3);
    EXPECT_EQ(InputComboRawOfText("Desativada", Full), 0);
    EXPECT_EQ(InputComboRawOfText("Outra", Full), std::nullopt);
}

// Any word other than 0 or 1, such as 2 or 0xFFFF, has no switch position and is left for the
// caller to show as a number.
TEST(ParamsSwitch, OnlyZeroAndOneHaveAPosition) {
    EXPECT_EQ(SwitchOfRaw(0), false);
    EXPECT_EQ(SwitchOfRaw(1), true);
    EXPECT_EQ(SwitchOfRaw(2), std::nullopt);
    EXPECT_EQ(SwitchOfRaw(0xFFFF), std::nullopt);
    EXPECT_EQ(RawOfSwitch(true), 1);
    EXPECT_EQ(RawOfSwitch(false), 0);
    EXPECT_EQ(SwitchText(true), QStringLiteral("Habilitado"));
    EXPECT_EQ(SwitchText(false), QStringLiteral("Desabilitado"));
}

// Code 6 alone packs hours and minutes; the listed codes without times get None, so nothing
// decodes for them.
TEST(ParamsTimeLayout, ByProductCode) {
    for (TProductCode Product : {1, 5, 7, 9, 11, 12, 13, 14, 15, 302})
        EXPECT_EQ(TimeLayoutOf(Product), TTimeLayout::MinutesSinceMidnight) << Product;
    EXPECT_EQ(TimeLayoutOf(6), TTimeLayout::Packed);
    for (TProductCode Product : {0, 2, 10, 301})
        EXPECT_EQ(TimeLayoutOf(Product), TTimeLayout::None) << Product;
}

struct TTimeCase {
    std::uint16_t Raw;
    TTimeLayout Layout;
    std::optional<THourMinute> Time;
};

// In minutes since midnight, 305 is 5 * 60 + 5, and words are valid up to 1439 (23:59). Packed
// words hold the hour times 64 plus the minute, so 0x0145 = 325 = 5 * 64 + 5. Minute 60, hour 24,
// and 0x0800 | 0x0145 (hour 37) are refused.
TEST(ParamsDecodeTime, DecodesValidWordsAndRefusesTheOthers) {
    const TTimeCase Cases[] = {
        {305, TTimeLayout::MinutesSinceMidnight, THourMinute{5, 5}},
        {0, TTimeLayout::MinutesSinceMidnight, THourMinute{0, 0}},
        {1439, TTimeLayout::MinutesSinceMidnight, THourMinute{23, 59}},
        {1440, TTimeLayout::MinutesSinceMidnight, std::nullopt},
        {0x0145, TTimeLayout::Packed, THourMinute{5, 5}},
        {23 * 64 + 59, TTimeLayout::Packed, THourMinute{23, 59}},
        {5 * 64 + 60, TTimeLayout::Packed, std::nullopt},
        {24 * 64, TTimeLayout::Packed, std::nullopt},
        {0x0800 | 0x0145, TTimeLayout::Packed, std::nullopt},
        {305, TTimeLayout::None, std::nullopt},
    };
    // Each valid word must also encode back to itself, so a change to either direction alone is
    // caught.
    for (const TTimeCase& Case : Cases) {
        EXPECT_EQ(DecodeTime(Case.Raw, Case.Layout), Case.Time) << Case.Raw;
        if (Case.Time) {
            EXPECT_EQ(EncodeTime(*Case.Time, Case.Layout), Case.Raw) << Case.Raw;
        }
    }
    EXPECT_EQ(FormatTime({5, 5}), QStringLiteral("05:05"));
    // With no time layout nothing can be encoded, whatever the time.
    EXPECT_EQ(EncodeTime({5, 5}, TTimeLayout::None), std::nullopt);
}

// Codes 12, 15 and 302 use layout A; the other listed codes use layout B.
TEST(ParamsDateLayout, ByProductCode) {
    for (TProductCode Product : {12, 15, 302})
        EXPECT_EQ(DateLayoutOf(Product), TDateLayout::A) << Product;
    for (TProductCode Product : {1, 5, 6, 9, 13})
        EXPECT_EQ(DateLayoutOf(Product), TDateLayout::B) << Product;
}

struct TDateCase {
    std::uint16_t Raw;
    TDateLayout Layout;
    int Year;
    std::optional<TDayMonth> Date;
};

// Per these cases, layout A holds the day in the low byte and the month in the next byte, so
// 0x0C19 is 25/12, and 0x8000 gives the same day not in use. Layout B holds the month in the low
// four bits and the day from bit 4, with 0x200 marking it in use, so 0x0391 = 0x200 | (25 << 4) |
// 1.
TEST(ParamsDecodeDate, DecodesValidWordsAndKeepsTheOthersUnshown) {
    const TDateCase Cases[] = {
        {0x0C19, TDateLayout::A, 2026, TDayMonth{true, 25, 12}},
        {0x8C19, TDateLayout::A, 2026, TDayMonth{false, 25, 12}},
        {0x0391, TDateLayout::B, 2026, TDayMonth{true, 25, 1}},
        {0x0191, TDateLayout::B, 2026, TDayMonth{false, 25, 1}},
        {0, TDateLayout::A, 2026, std::nullopt},
        {0, TDateLayout::B, 2026, std::nullopt},
        {0x0019, TDateLayout::A, 2026, std::nullopt},
        {static_cast<std::uint16_t>(0x200 | (29 << 4) | 2), TDateLayout::B, 2026, std::nullopt},
        {static_cast<std::uint16_t>(0x200 | (29 << 4) | 2), TDateLayout::B, 2028, TDayMonth{true, 29, 2}},
        {static_cast<std::uint16_t>(0x0400 | 0x0391), TDateLayout::B, 2026, std::nullopt},
        {0x0D01, TDateLayout::A, 2026, std::nullopt},
    };
    // DecodeDate uses the year for leap days: layout B's 29/02 is refused in 2026 and accepted in
    // 2028. A zero word, month 0, month 13, and a stray 0x400 bit are refused.
    for (const TDateCase& Case : Cases) {
        EXPECT_EQ(DecodeDate(Case.Raw, Case.Layout, Case.Year), Case.Date) << std::hex << Case.Raw;
        if (Case.Date) {
            EXPECT_EQ(EncodeDate(*Case.Date, Case.Layout), Case.Raw) << std::hex << Case.Raw;
        }
    }
    // Day and month are each padded to two digits.
    EXPECT_EQ(FormatDayMonth({true, 25, 1}), QStringLiteral("25/01"));
}

// A word as each kind of editor shows it, in the layouts of product codes 1 (minutes, dates in layout
// B), 6 (packed times) and 12 (dates in layout A); nothing for a word the editor cannot show.
TEST(ParamsShownWord, AsTheEditorShowsItOrNothing) {
    // Builds a bare property for a product code, with an optional option list and start index;
    // every other field keeps its default.
    const auto Of = [](TProductCode Product, QStringList List = {}, std::uint16_t Start = 0) {
        TRegistersProperty Property;
        Property.Product = Product;
        Property.Input_Register_List = std::move(List);
        Property.List_Index_Start = Start;
        return Property;
    };
    // Scale 10 makes word 38 show as 380, with the unit added after a space.
    TRegistersProperty Volts = Of(1);
    Volts.Scale = 10;
    Volts.Unit = QStringLiteral("V");
    TRegistersProperty Delay = Of(1);
    Delay.Unit = QStringLiteral("s");
    Delay.Min = 5;
    // With this flag the minimum word 5 reads "Desabilitado" rather than "5 s"; 6 still shows as a
    // number.
    Delay.Has_To_USe_Min_As_Disabled = true;
    TRegistersProperty Function = Of(1, {"Desativado", "Alarme", "Parada"});
    // As an input function this combo ignores List_Index_Start 1 when showing, so word 0 picks the
    // first text, "Desativado".
    Function.Is_Input_Register = true;
    Function.List_Index_Start = 1;
    const QStringList Phases{"Monofásico", "Bifásico", "Trifásico"};
    // The date rows show that ShownWord, unlike DecodeDate, takes no year, so layout A's 0x021D
    // shows 29/02. A zero word shows as an unused 01/01 instead of nothing. Layout B's 605 is
    // 0x200 | (5 << 4) | 13, month 13, and is refused.
    const struct {
        const char* Name;
        TWordView View;
        TRegistersProperty Property;
        std::uint16_t Word;
        std::optional<const char*> Shown;
    } Cases[] = {
        {"a number with its unit", TWordView::Number, Volts, 38, "380 V"},
        {"a number without a unit", TWordView::Number, Of(1), 65535, "65535"},
        {"the minimum that switches off", TWordView::Number, Delay, 5, "Desabilitado"},
        {"a number above that minimum", TWordView::Number, Delay, 6, "6 s"},
        {"an option from 1", TWordView::Option, Of(1, Phases, 1), 3, "Trifásico"},
        {"below the options", TWordView::Option, Of(1, Phases, 1), 0, std::nullopt},
        {"beyond the options", TWordView::Option, Of(1, Phases, 1), 4, std::nullopt},
        {"an input function by position", TWordView::Option, Function, 0, "Desativado"},
        {"on", TWordView::Switch, Of(1), 1, "Habilitado"},
        {"off", TWordView::Switch, Of(1), 0, "Desabilitado"},
        {"neither", TWordView::Switch, Of(1), 2, std::nullopt},
        {"minutes", TWordView::Time, Of(1), 480, "08:00"},
        {"25:00 in minutes", TWordView::Time, Of(1), 1500, std::nullopt},
        {"packed", TWordView::Time, Of(6), 0x0145, "05:05"},
        {"05:60 packed", TWordView::Time, Of(6), 0x017C, std::nullopt},
        {"a model without times", TWordView::Time, Of(10), 0, std::nullopt},
        {"layout B in use", TWordView::Date, Of(1), 0x0391, "25/01"},
        {"layout B not in use", TWordView::Date, Of(1), 0x0191, "25/01 (desmarcado)"},
        {"layout B month 13", TWordView::Date, Of(6), 605, std::nullopt},
        {"layout B month 0", TWordView::Date, Of(6), 0x0210, std::nullopt},
        {"an unused entry", TWordView::Date, Of(6), 0, "01/01 (desmarcado)"},
        {"layout A in use", TWordView::Date, Of(12), 0x0C19, "25/12"},
        {"layout A 29/02", TWordView::Date, Of(12), 0x021D, "29/02"},
        {"layout A month 13 day 32", TWordView::Date, Of(12), 0x0D20, std::nullopt},
    };
    // ShownWord gives nothing for a word its editor cannot show, and ShownWordOrNumber then falls
    // back to the plain decimal word; for example 4 past three options shows "4".
    for (const auto& Case : Cases) {
        const std::optional<QString> Shown = ShownWord(Case.View, Case.Property, Case.Word);
        EXPECT_EQ(Shown.has_value(), Case.Shown.has_value()) << Case.Name;
        if (Shown && Case.Shown) {
            EXPECT_EQ(*Shown, QString::fromUtf8(*Case.Shown)) << Case.Name;
        }
        EXPECT_EQ(ShownWordOrNumber(Case.View, Case.Property, Case.Word),
                  Case.Shown ? QString::fromUtf8(*Case.Shown) : QString::number(Case.Word))
            << Case.Name;
    }
}

} // namespace
