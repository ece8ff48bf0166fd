// The gauge screen's own pieces: the seven-segment display of the hour meter, the pulse of its alert
// and status pictures, and the needle that does not swing to where it already stands.
#include "Status.Gauge.NeedleSwing.h"
#include "Status.Paint.h"
#include "Status.PulsingPicture.h"
#include "Status.SevenSegment.h"
#include "StatusTestSupport.h"
#include "Telvaro.Resources.h"
#include "ZelkSquaredGaugeUnit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

TEST(SevenSegment, DigitsLightTheirSegments) {
    // a b c d e f g as bits 0 to 6.
    const std::uint8_t expected[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(SevenSegmentMask(digit), expected[digit]) << digit;
    EXPECT_EQ(SevenSegmentMask(-1), 0);
    EXPECT_EQ(SevenSegmentMask(10), 0);
}

TEST(SevenSegment, PlacesShowTheValueWithBlankLeadingPlaces) {
    struct Case {
        std::uint32_t value;
        int places;
        std::vector<int> digits;
    };
    const Case cases[] = {
        {0, 6, {-1, -1, -1, -1, -1, 0}},
        {18, 6, {-1, -1, -1, -1, 1, 8}},
        {999999, 6, {9, 9, 9, 9, 9, 9}},
        {1193046, 6, {9, 9, 9, 9, 9, 9}}, // more than the places hold: all nines
        {7, 1, {7}},
        {12, 1, {9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SevenSegmentDigits(c.value, c.places), c.digits) << c.value;
}

TEST(SevenSegment, ShowsAtMostItsMaximumAndRepaintsOnlyOnChange) {
    TfraSevenSegment display;
    display.SetDigitCount(6);
    display.SetMaximum(999999);
    display.SetValue(1234567);
    EXPECT_EQ(display.Text(), QStringLiteral("999999"));
    display.SetValue(18);
    EXPECT_EQ(display.Text(), QStringLiteral("    18"));
    display.resize(display.sizeHint());
    EXPECT_FALSE(display.grab().isNull());
}

TEST(Pulse, GoesOutAndBackBetweenItsMargins) {
    struct Case {
        std::int64_t ms;
        double margin;
    };
    // Amplitude 3 over 300 ms each way: -3 at the start, +3 at 300 ms, -3 again at 600 ms.
    const Case cases[] = {{0, -3}, {150, 0}, {300, 3}, {450, 0}, {600, -3}, {750, 0}, {1050, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(PulseMargin(c.ms, 300, 3), c.margin, 1e-9) << c.ms;
    EXPECT_NEAR(PulseMargin(93, 187.5, 5), -5 + 10 * 93 / 187.5, 1e-9);
}

TEST(Pulse, PictureStandsAtItsOwnSizeWhenThePulseStops) {
    InitTelvaroResources();
    TfraPulsingPicture picture;
    picture.SetPicture(TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::Alert)));
    picture.SetPulseShape(5, 187.5);
    picture.SetPulsing(true);
    picture.PulseAnimation()->setCurrentTime(187);
    EXPECT_GT(picture.Margin(), 4.9);
    picture.SetPulsing(false);
    EXPECT_EQ(picture.Margin(), 0);
    picture.resize(80, 80);
    EXPECT_FALSE(picture.grab().isNull());
}

// Over whole periods and past them, the picture's margin on its pulse's own clock (the time of the
// animation that runs it) follows the designed triangle: largest at the start of each period, smallest
// half a period later, linear between; and each loop of that animation is one whole pulse, out and back.
// For the shape a picture starts with and for one it is given.
TEST(Pulse, ThePictureFollowsTheTriangleOverWholePeriods) {
    struct TCase {
        double Amplitude;
        double HalfPeriodMs;
        bool Given;
    };
    for (const TCase& c : {TCase{3, 300, false}, TCase{5, 187.5, true}}) {
        TfraPulsingPicture picture;
        if (c.Given)
            picture.SetPulseShape(c.Amplitude, c.HalfPeriodMs);
        picture.SetPulsing(true);
        const double period = 2 * c.HalfPeriodMs;
        for (int ms = 0; ms <= 2.25 * period; ms += 25) {
            picture.PulseAnimation()->setCurrentTime(ms);
            const double phase = std::fmod(ms, period) / period;
            EXPECT_NEAR(picture.Margin(), c.Amplitude * (1 - 4 * std::fabs(phase - 0.5)), 1e-9)
                << "half period " << c.HalfPeriodMs << ", " << ms << " ms";
            EXPECT_EQ(picture.PulseAnimation()->currentLoop(), static_cast<int>(ms / period))
                << "half period " << c.HalfPeriodMs << ", " << ms << " ms";
        }
    }
}

TEST(Pulse, AFrameIsTheMarginToTheNearestHalfPixel) {
    const std::pair<double, double> cases[] = {{0, 0},     {0.2, 0},   {0.26, 0.5}, {2.74, 2.5},
                                               {-4.9, -5}, {-0.24, 0}, {5, 5},      {-2.8, -3}};
    for (const auto& [margin, frame] : cases)
        EXPECT_DOUBLE_EQ(PulseFrameMargin(margin), frame) << margin;
}

// The frames of a pulse are kept: a picture whose look changed after it was painted must paint as a
// picture given that look from the start does, whatever the change.
TEST(Pulse, AChangedPictureShowsItsNewLookAtOnce) {
    InitTelvaroResources();
    const TPicture alert = TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::Alert));
    const TPicture oil = TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::IconOil));
    struct TCase {
        const char* Change;
        std::function<void(TfraPulsingPicture&)> Apply;
    };
    const TCase cases[] = {
        {"tint", [](TfraPulsingPicture& p) { p.SetTint(0xFFDC143C); }},
        {"size", [](TfraPulsingPicture& p) { p.resize(54, 60); }},
        {"disabled", [](TfraPulsingPicture& p) { p.setEnabled(false); }},
        {"picture", [&oil](TfraPulsingPicture& p) { p.SetPicture(oil); }},
        {"pulse shape", [](TfraPulsingPicture& p) { p.SetPulseShape(2, 300); }},
    };
    for (const TCase& c : cases) {
        const auto made = [&alert](bool Changed, const TCase& Case) {
            auto picture = std::make_unique<TfraPulsingPicture>();
            picture->SetPicture(alert);
            picture->SetPulseShape(5, 187.5);
            picture->resize(80, 80);
            if (Changed)
                Case.Apply(*picture);
            return picture;
        };
        auto used = made(false, c);
        const QImage before = used->grab().toImage();
        c.Apply(*used);
        const QImage after = used->grab().toImage();
        EXPECT_NE(after, before) << c.Change;
        EXPECT_EQ(after, made(true, c)->grab().toImage()) << c.Change;
    }
}

TEST(PaintInBands, CoversTheRegionInBandsOfFewRows) {
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRegion region = QRegion(10, 20, 100, 170) + QRegion(200, 50, 30, 30);
    QRegion painted;
    int bands = 0;
    PaintInBands(painter, region, [&] {
        ++bands;
        const QRegion clip = painter.clipRegion();
        EXPECT_LE(clip.boundingRect().height(), PaintBandRows);
        EXPECT_TRUE((painted & clip).isEmpty()) << "bands do not overlap";
        painted += clip;
        painter.fillRect(image.rect(), Qt::red);
    });
    painter.end();
    EXPECT_EQ(bands, 3); // rows 20 to 189
    EXPECT_EQ(painted, region);
    EXPECT_EQ(image.pixelColor(15, 25), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(150, 25).alpha(), 0) << "nothing outside the region";
}

// The face under the needle is kept between frames: what changes it must show at the next paint.
TEST(SquareGaugeFace, IsDrawnAgainWhenItsTextsScaleOrSizeChange) {
    TZelkSquaredGauge gauge;
    gauge.resize(200, 200);
    const QImage first = gauge.grab().toImage();
    EXPECT_EQ(gauge.grab().toImage(), first);
    gauge.SetUnitText(QStringLiteral("kW"));
    const QImage unit = gauge.grab().toImage();
    EXPECT_NE(unit, first);
    gauge.SetValueMax(600);
    const QImage scale = gauge.grab().toImage();
    EXPECT_NE(scale, unit);
    gauge.SetText(QStringLiteral("GMG U-V"));
    EXPECT_NE(gauge.grab().toImage(), scale);
    gauge.resize(180, 180);
    EXPECT_EQ(gauge.grab().size(), QSize(180, 180));
}

// On a background of its own the face is kept with that background under it: it must look as the gauge
// does over a parent of that colour, and a new colour must show at once.
TEST(SquareGaugeFace, OnItsOwnBackgroundLooksAsOverAParentOfThatColour) {
    const auto over = [](QColor Colour) {
        TZelkSquaredGauge gauge;
        gauge.resize(200, 200);
        QPalette palette = gauge.palette();
        palette.setColor(QPalette::Window, Colour);
        gauge.setPalette(palette);
        return gauge.grab().toImage();
    };
    TZelkSquaredGauge gauge;
    gauge.resize(200, 200);
    gauge.SetBackgroundColor(0xFF1E1E1E);
    EXPECT_LE(LargestDifference(gauge.grab().toImage(), over(QColor(0x1E, 0x1E, 0x1E))), 1);
    gauge.SetBackgroundColor(0xFF3050A0);
    EXPECT_LE(LargestDifference(gauge.grab().toImage(), over(QColor(0x30, 0x50, 0xA0))), 1);
}

TEST(NeedleSwing, ANeedleAtItsAngleDoesNotSwing) {
    TZelkSquaredGauge gauge;
    gauge.SetValue(0);
    EXPECT_NE(gauge.NeedleAnimation()->state(), QAbstractAnimation::Running)
        << "a value the needle already shows costs no frames";
    gauge.SetValue(150);
    EXPECT_EQ(gauge.NeedleAnimation()->state(), QAbstractAnimation::Running);
    gauge.NeedleAnimation()->setCurrentTime(gauge.NeedleAnimation()->duration());
    gauge.SetValue(150);
    EXPECT_NE(gauge.NeedleAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_FLOAT_EQ(gauge.NeedleRotation(), 45);
}

// A paint between two drawn steps (a new title draws the whole gauge) must show the needle where the
// damage of the steps expects it: at the angle of the last step drawn, which the next step clears.
TEST(NeedleSwing, APaintBetweenStepsShowsTheAngleTheNextStepClears) {
    QWidget gauge;
    TNeedleSwing swing(&gauge, QEasingCurve::Linear);
    std::vector<std::pair<float, float>> damaged;
    swing.SetDamage([&damaged](float From, float To) {
        damaged.emplace_back(From, To);
        return QRegion(0, 0, 10, 10);
    });
    swing.SwingTo(90);
    swing.Animation()->pause();
    swing.Animation()->setCurrentTime(500);
    swing.Animation()->setCurrentTime(1500); // too soon after the last to be drawn
    ASSERT_FALSE(damaged.empty());
    const float Drawn = damaged.back().second;
    EXPECT_LT(Drawn, 45) << "the step at 1500 ms came too soon to be drawn";
    EXPECT_FLOAT_EQ(swing.Rotation(), Drawn) << "painted where the last drawn step left it";
    damaged.clear();
    swing.Animation()->setCurrentTime(3000);
    ASSERT_FALSE(damaged.empty());
    EXPECT_FLOAT_EQ(damaged.back().first, Drawn) << "from where the needle was painted";
    EXPECT_FLOAT_EQ(damaged.back().second, 90);
}

} // namespace
