/*
 * Tests how the status panel turns readings into text and layout. It covers FormatMeasure's units
 * and decimals for each measure type, the widest text each type can produce, and the font size
 * FitLabel picks for one cell or shares across a row of cells. It also covers the measure column's
 * three or four displays and icon readings built from raw values. The last tests check the icon
 * row, which decides which sensors take a place in its grid. Tests that produce numbers pin the C
 * locale through TScopedLocale so decimals use a dot.
 */
#include "Status.FitLabel.h"
#include "Status.Icon.OneLabelBelow.h"
#include "Status.Measure.Display.h"
#include "Status.Measure.ThreeValues.h"
#include "Status.Panel.Icons.h"
#include "StatusTestSupport.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <limits>

namespace {

// Displays are numbered 1 to 4, matching how Display is called throughout.
QString Shown(const TfraStatusMeasureThreeValues& Column, int Number) {
    return Column.Display(Number)->Text();
}

// Visibility of displays 1 to 4 in order, so each test compares the whole pattern at once.
std::vector<bool> Visible(const TfraStatusMeasureThreeValues& Column) {
    return {!Column.Display(1)->isHidden(), !Column.Display(2)->isHidden(), !Column.Display(3)->isHidden(),
            !Column.Display(4)->isHidden()};
}

TEST(MeasureColumn, UnitsAndDecimalsPerType) {
    TScopedLocale locale(QLocale::c());
    struct TCase {
        TMeasureType Type;
        float Value;
        const char* Text;
    };
    // Voltages and currents round to whole units (380.6 gives 381 V), power takes one decimal
    // (12.34 gives 12.3 kW), frequency keeps one decimal even for 60, and power factor takes two
    // decimals followed by two spaces.
    const TCase cases[] = {
        {Mains_Line_Neutral, 220.4F, "220 V"}, {Mains_Line_Line, 380.6F, "381 V"},
        {Genset_Line_Neutral, 127, "127 V"},   {Genset_Line_Line, 440, "440 V"},
        {Load_Line_Neutral, 41, "41 A"},       {Power_True, 12.34F, "12.3 kW"},
        {Power_Reactive, 8.4F, "8.4 kVAr"},    {Power_Apparent, 12.3F, "12.3 kVA"},
        {Power_Factor, 0.95F, "0.95  "},       {Frequency, 60, "60.0 Hz"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatMeasure(c.Value, c.Type), QString::fromLatin1(c.Text)) << int(c.Type);
}

TEST(MeasureColumn, WidestTextOfEachTypeFromItsRegistersLimits) {
    TScopedLocale locale(QLocale::c());
    // 65535 is the largest 16-bit unsigned value and 6553.5 is that value at one decimal. -3276.8
    // and -327.68 are the signed minimum -32768 at one and two decimals.
    const struct {
        TMeasureType Type;
        const char* Widest;
    } cases[] = {
        {Genset_Line_Line, "65535 V"}, {Load_Line_Neutral, "65535 A"},   {Frequency, "6553.5 Hz"},
        {Power_True, "-3276.8 kW"},    {Power_Reactive, "-3276.8 kVAr"}, {Power_Apparent, "6553.5 kVA"},
        {Power_Factor, "-327.68  "}, // as a column of three shows it; "327.68 c" is narrower
    };
    for (const auto& c : cases)
        EXPECT_EQ(WidestMeasureText(c.Type), QString::fromLatin1(c.Widest)) << c.Widest;
}

// The largest size at which a text stays whole in its room, and no larger: a reading in a narrow cell is
// drawn smaller, one that fits keeps its own size.
TEST(FitLabel, LargestSizeAtWhichTheTextStaysWhole) {
    // 16 pixels is both the font's own size and the largest size passed to the fitting functions.
    QFont font;
    font.setPixelSize(16);
    const struct {
        const char* Text;
        QSize Room;
        int Flags;
    } cases[] = {
        {"60.0 Hz", {200, 22}, Qt::AlignRight},
        {"-3276.8 kVAr", {70, 22}, Qt::AlignRight},
        {"-150.0 kVAr", {60, 22}, Qt::AlignRight},
        {"Fator Potência", {60, 32}, Qt::AlignHCenter | Qt::TextWordWrap},
        {"Sensor não configurado", {150, 54}, Qt::AlignLeft},
    };
    // Each found size must fit in width and height. Unless it is already the maximum of 16, one
    // pixel more must overflow one of them, which proves it is the largest size that fits.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        const int size = FittingPixelSize(font, text, c.Room, c.Flags, 16, TfraFitLabel::SmallestPixelSize);
        // Measures the box Qt lays the text out in at a given pixel size with the case's flags, so
        // word wrap shows up as extra height rather than width.
        const auto needed = [&](int Pixels) {
            QFont sized = font;
            sized.setPixelSize(Pixels);
            return QFontMetrics(sized).boundingRect(QRect(QPoint(), c.Room), c.Flags, text).size();
        };
        EXPECT_LE(needed(size).width(), c.Room.width()) << c.Text;
        EXPECT_LE(needed(size).height(), c.Room.height()) << c.Text;
        if (size < 16) {
            const QSize larger = needed(size + 1);
            EXPECT_TRUE(larger.width() > c.Room.width() || larger.height() > c.Room.height()) << c.Text;
        }
    }
    // A text that already fits at the top size keeps that size.
    EXPECT_EQ(FittingPixelSize(font, QStringLiteral("60.0 Hz"), {200, 22}, Qt::AlignRight, 16, 7), 16);
    // A 2x2 room fits nothing, so the lower bound passed in, 7, is returned.
    EXPECT_EQ(FittingPixelSize(font, QStringLiteral("65535 A"), {2, 2}, Qt::AlignRight, 16, 7), 7)
        << "nowhere to fit: the smallest";
}

// The cells of a table read side by side share one size: the largest at which every cell's text stays
// whole, so a reading that fits is set as small as the one that needs it most.
TEST(FitLabel, OneSizeForCellsReadSideBySide) {
    QFont font;
    font.setPixelSize(16);
    const auto needed = [&](const TFitText& Cell, int Pixels) {
        QFont sized = font;
        sized.setPixelSize(Pixels);
        return QFontMetrics(sized).boundingRect(QRect(QPoint(), Cell.Room), Qt::AlignRight, Cell.Text).size();
    };
    const auto fits = [&](const TFitText& Cell, int Pixels) {
        const QSize size = needed(Cell, Pixels);
        return size.width() <= Cell.Room.width() && size.height() <= Cell.Room.height();
    };
    // In the first table 13800 V in a 52-pixel cell needs a smaller size, and 7967 V is set at
    // that size too; in the third both texts fit at 16.
    const std::vector<std::vector<TFitText>> tables{
        {{QStringLiteral("7967 V"), {80, 22}}, {QStringLiteral("13800 V"), {52, 22}}},
        {{QStringLiteral("1200.0 kW"), {84, 22}}, {QStringLiteral("-1234.5 kVAr"), {84, 22}}},
        {{QStringLiteral("60.0 Hz"), {200, 22}}, {QStringLiteral("52 A"), {200, 22}}},
    };
    for (const auto& table : tables) {
        const int size =
            SharedFittingPixelSize(font, table, Qt::AlignRight, 16, TfraFitLabel::SmallestPixelSize);
        // At the maximum there is no larger size to test, so the check starts true. Otherwise some
        // cell must fail at size + 1.
        bool oneNeedsIt = size == 16;
        for (const TFitText& cell : table) {
            EXPECT_TRUE(fits(cell, size)) << cell.Text.toStdString() << " at " << size;
            oneNeedsIt = oneNeedsIt || !fits(cell, size + 1);
        }
        EXPECT_TRUE(oneNeedsIt) << "no larger size fits them all: " << size;
    }
    EXPECT_LT(SharedFittingPixelSize(font, tables[0], Qt::AlignRight, 16, 7), 16) << "13800 V needs less";
    EXPECT_EQ(SharedFittingPixelSize(font, tables[2], Qt::AlignRight, 16, 7), 16);
}

// A fresh column shows dashes on three displays with the fourth hidden, and the fourth already
// carries the average power factor hint.
TEST(MeasureColumn, StartsWithThreeDashedDisplays) {
    TfraStatusMeasureThreeValues column;
    EXPECT_EQ(Visible(column), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(Shown(column, 1), QStringLiteral("---"));
    EXPECT_EQ(column.Display(4)->toolTip(), QStringLiteral("Fator de potência médio"));
}

// Frequency leaves only display 1 visible, both through the three-value Update and through the
// four-value one after ShowFour.
TEST(MeasureColumn, FrequencyShowsOneValue) {
    TScopedLocale locale(QLocale::c());
    TfraStatusMeasureThreeValues three;
    three.Update(60, 59.9F, 60.1F, Frequency);
    EXPECT_EQ(Visible(three), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Shown(three, 1), QStringLiteral("60.0 Hz"));

    TfraStatusMeasureThreeValues four;
    four.ShowFour();
    four.Update(50, 0, 0, 0, Frequency);
    EXPECT_EQ(Visible(four), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Shown(four, 1), QStringLiteral("50.0 Hz"));
}

// For line-to-line mains voltage the ShowOne choice stands: only display 1 is visible, yet all
// three texts are written, with display 3 holding 222 V. ShowThree later reveals them.
TEST(MeasureColumn, OtherTypesKeepTheVisibilityTheOwnerChose) {
    TScopedLocale locale(QLocale::c());
    TfraStatusMeasureThreeValues column;
    column.ShowOne();
    column.Update(220, 221, 222, Mains_Line_Line);
    EXPECT_EQ(Visible(column), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Shown(column, 3), QStringLiteral("222 V"));
    column.ShowThree();
    EXPECT_EQ(Visible(column), (std::vector<bool>{true, true, true, false}));
}

// Negative power factors show their magnitude followed by " c", so -0.93 reads 0.93 c. Zero and
// positive values take two spaces, which gives every text the same width. The four-value Update
// makes all four displays visible.
TEST(MeasureColumn, CapacitivePowerFactorReadsWithC) {
    TScopedLocale locale(QLocale::c());
    TfraStatusMeasureThreeValues column;
    column.Update(0.95F, -0.93F, 0.0F, -0.5F, Power_Factor);
    EXPECT_EQ(Visible(column), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Shown(column, 1), QStringLiteral("0.95  "));
    EXPECT_EQ(Shown(column, 2), QStringLiteral("0.93 c"));
    EXPECT_EQ(Shown(column, 3), QStringLiteral("0.00  "));
    EXPECT_EQ(Shown(column, 4), QStringLiteral("0.50 c"));
    EXPECT_EQ(column.Display(4)->toolTip(), QStringLiteral("Fator de potência médio"));
}

// The fourth display's hint follows the power type. After the loop, Load_Line_Neutral leaves it
// reading the apparent-total hint.
TEST(MeasureColumn, FourValueHintsByType) {
    TfraStatusMeasureThreeValues column;
    const std::pair<TMeasureType, const char*> hints[] = {
        {Power_True, "Potência ativa total"},
        {Power_Reactive, "Potência reativa total"},
        {Power_Apparent, "Potência aparente total"},
    };
    for (const auto& [type, hint] : hints) {
        column.Update(1, 2, 3, 6, type);
        EXPECT_EQ(column.Display(4)->toolTip(), QString::fromUtf8(hint));
    }
    column.Update(1, 2, 3, 6, Load_Line_Neutral);
    EXPECT_EQ(column.Display(4)->toolTip(), QStringLiteral("Potência aparente total"));
}

// Unlike Update with Power_Factor, UpdateTotal keeps a negative factor's minus sign with no " c"
// (-0.5 gives -0.50). UpdateApparentTotal then leaves only display 1 visible.
TEST(MeasureColumn, TotalsKeepTheSignAndApparentTotalShowsOne) {
    TScopedLocale locale(QLocale::c());
    TfraStatusMeasureThreeValues column;
    column.UpdateTotal(36.2F, 8.4F, 37.1F, -0.5F);
    EXPECT_EQ(Visible(column), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Shown(column, 1), QStringLiteral("36.2 kW"));
    EXPECT_EQ(Shown(column, 2), QStringLiteral("8.4 kVAr"));
    EXPECT_EQ(Shown(column, 3), QStringLiteral("37.1 kVA"));
    EXPECT_EQ(Shown(column, 4), QStringLiteral("-0.50  "));
    column.UpdateApparentTotal(12.3F);
    EXPECT_EQ(Visible(column), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Shown(column, 1), QStringLiteral("12.3 kVA"));
}

TEST(IconReading, RawValuesScaledOrRefused) {
    TScopedLocale locale(QLocale::c());
    struct TCase {
        float Value;
        TDisplayType Type;
        bool Enabled;
        const char* Text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Battery is scaled by a tenth (125 gives 12.5 V) and oil pressure by a hundredth with two
    // decimals (350 gives 3.50 bar). Temperature, speed and fuel stay whole. Values over a type's
    // limit, such as 1201 for oil or 351 for temperature, and NaN read ----, while a disabled
    // sensor reads Desativado whatever its value.
    const TCase cases[] = {
        {125, Battery, true, "12.5 V"},
        {350, Oil_Pressure, true, "3.50 bar"},
        {1200, Oil_Pressure, true, "12.00 bar"},
        {1201, Oil_Pressure, true, "----"},
        {350, Temperature, true, "350 ºC"},
        {351, Temperature, true, "----"},
        {40000, Velocity, true, "----"},
        {40000, Battery, true, "----"},
        {32767, Fuel, true, "32767 %"},
        {nan, Battery, true, "----"},
        {1800, Velocity, true, "1800 rpm"},
        {64, Fuel, false, "Desativado"},
        {40000, Temperature, false, "Desativado"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IconReadingText(c.Value, c.Type, c.Enabled), QString::fromUtf8(c.Text)) << c.Value;

    TfraStatusIconOneLabelBelow icon;
    icon.Update(125, Battery, true);
    EXPECT_EQ(icon.Text(), QStringLiteral("12.5 V"));
}

// Builds one sample with every sensor enabled; only the product code and whether fuel is fitted
// vary between calls.
TStatusPanelValues PanelValues(TProductCode Product, bool HasFuel) {
    TStatusPanelValues values;
    values.Water_Temp = 82;
    values.Oil_Pressure = 350;
    values.Battery = 125;
    values.Fuel = 64;
    values.Motor_rpm = 1800;
    values.Product_ID = Product;
    values.Is_Water_Enabled = true;
    values.Is_Oil_Enabled = true;
    values.Is_Fuel_Enabled = true;
    values.Has_Fuel = HasFuel;
    return values;
}

// For product 5 oil pressure stays out of the grid, and fuel joins and shows only when Has_Fuel is
// set. The row is 126 pixels per icon in the grid, so it is 3 icons wide without fuel and 4 with
// it.
TEST(IconsRow, OilLeavesForGoodFuelFollowsTheSensor) {
    TScopedLocale locale(QLocale::c());
    TfraStatusPanelIcons row;
    row.Update(PanelValues(5, false));
    EXPECT_FALSE(row.IsInGrid(row.fraStatusOil_Pressure()));
    EXPECT_FALSE(row.IsInGrid(row.fraStatusFuel()));
    EXPECT_TRUE(row.fraStatusFuel()->isHidden());
    EXPECT_EQ(row.width(), 3 * 126);
    EXPECT_EQ(row.fraStatusWater_Temp()->Text(), QStringLiteral("82 ºC"));
    EXPECT_EQ(row.fraStatusBattery()->Text(), QStringLiteral("12.5 V"));
    EXPECT_EQ(row.fraStatusMotor_rpm()->Text(), QStringLiteral("1800 rpm"));

    row.Update(PanelValues(5, true));
    EXPECT_TRUE(row.IsInGrid(row.fraStatusFuel()));
    EXPECT_FALSE(row.fraStatusFuel()->isHidden());
    EXPECT_FALSE(row.IsInGrid(row.fraStatusOil_Pressure()));
    EXPECT_EQ(row.width(), 4 * 126);
    EXPECT_EQ(row.fraStatusFuel()->Text(), QStringLiteral("64 %"));
}

// For these product codes oil pressure stays in the grid, so with fuel all five icons make the row
// 5 * 126 wide.
TEST(IconsRow, OilStaysForTheModelsThatReportIt) {
    for (const TProductCode product : {9, 10, 15, 302}) {
        TfraStatusPanelIcons row;
        row.Update(PanelValues(product, true));
        EXPECT_TRUE(row.IsInGrid(row.fraStatusOil_Pressure())) << product;
        EXPECT_EQ(row.width(), 5 * 126);
    }
}

// Product 9 keeps oil pressure in the row, so all three disabled sensors can be checked together.
TEST(IconsRow, DisabledSensorsReadDesativado) {
    TfraStatusPanelIcons row;
    TStatusPanelValues values = PanelValues(9, true);
    values.Is_Fuel_Enabled = false;
    values.Is_Water_Enabled = false;
    values.Is_Oil_Enabled = false;
    row.Update(values);
    EXPECT_EQ(row.fraStatusFuel()->Text(), QStringLiteral("Desativado"));
    EXPECT_EQ(row.fraStatusWater_Temp()->Text(), QStringLiteral("Desativado"));
    EXPECT_EQ(row.fraStatusOil_Pressure()->Text(), QStringLiteral("Desativado"));
}

} // namespace
