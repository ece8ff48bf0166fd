/*
 * Checks that FormatReading and FormatGeneral use the decimal separator of the default locale.
 * Each case runs under the C locale and under Brazilian Portuguese, with TScopedLocale setting
 * each in turn.
 */
#include "Status.Reading.h"
#include "StatusTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each case gives the input and the expected text under a point locale and under a comma locale.
struct TReadingCase {
    double Value;
    int Decimals;
    const char* Unit;
    const char* Point;
    const char* Comma;
};

TEST(Reading, FixedDecimalsBlankAndUnitWithTheLocaleSeparator) {
    // A unit of a single space still gets the blank before it, so that text ends in two spaces.
    // The 1234567.25 case shows no group separator in either locale.
    const TReadingCase cases[] = {
        {12.5, 1, "V", "12.5 V", "12,5 V"},
        {220.4, 0, "V", "220 V", "220 V"},
        {0.95, 2, " ", "0.95  ", "0,95  "},
        {1234567.25, 1, "kW", "1234567.2 kW", "1234567,2 kW"}, // never a group separator
        {-3.14159, 2, "kVAr", "-3.14 kVAr", "-3,14 kVAr"},
        {60.0, 1, "Hz", "60.0 Hz", "60,0 Hz"},
    };
    for (const TReadingCase& c : cases) {
        {
            // The inner scope ends the C locale before the Portuguese one is set.
            TScopedLocale locale(QLocale::c());
            EXPECT_EQ(FormatReading(c.Value, c.Decimals, QString::fromUtf8(c.Unit)),
                      QString::fromUtf8(c.Point));
        }
        TScopedLocale locale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        EXPECT_EQ(FormatReading(c.Value, c.Decimals, QString::fromUtf8(c.Unit)), QString::fromUtf8(c.Comma));
    }
}

TEST(Reading, GeneralFormatKeepsFifteenSignificantDigits) {
    TScopedLocale locale(QLocale::c());
    // 250 / 6 = 41.666…, shown to fifteen significant digits with the last rounded up to 7; 250 /
    // 6 * 3 gives 125, shown with no decimals.
    EXPECT_EQ(FormatGeneral(250.0 / 6 * 1), QStringLiteral("41.6666666666667"));
    EXPECT_EQ(FormatGeneral(250.0 / 6 * 3), QStringLiteral("125"));
    EXPECT_EQ(FormatGeneral(0.5), QStringLiteral("0.5"));
    TScopedLocale comma(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(FormatGeneral(250.0 / 6 * 4), QStringLiteral("166,666666666667"));
}

} // namespace
