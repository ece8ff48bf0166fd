/*
 * Tests the square gauge at two levels. One level is the free functions that compute its scale,
 * needle angle, geometry and float tolerance; the other is the TZelkSquaredGauge widget that uses
 * them. The maths tests check label texts, tick counts and the quarter turn from the pivot's left
 * to above it. They also check that labels stay clear of ticks, of each other and of the bezel,
 * using an injected fixed-width measure. The widget tests drive SetValue, SetValueMax and
 * SetTicks, then watch the needle's QVariantAnimation, the box repainted around the needle, and
 * what the screen shows after a swing.
 */
#include "StatusTestSupport.h"
#include "ZelkSquaredGaugeUnit.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Keeps only the label texts, so comparisons ignore boxes, font sizes and visibility.
std::vector<QString> LabelsOf(const TSquareScale& Scale) {
    std::vector<QString> labels;
    for (const TScaleLabel& label : Scale.Labels)
        labels.push_back(label.Text);
    return labels;
}

std::vector<QString> Texts(std::initializer_list<const char*> Items) {
    std::vector<QString> texts;
    for (const char* item : Items)
        texts.push_back(QString::fromLatin1(item));
    return texts;
}

TEST(SquareGaugeMaths, ScaleLabelsDivideTheFullScale) {
    TScopedLocale locale(QLocale::c());
    const QSizeF size(326, 326);
    // Seven ticks over 300 give 6 steps of 50; six ticks give 5 steps of 60.
    EXPECT_EQ(LabelsOf(SquareScale(size, 300, 7)), Texts({"0", "50", "100", "150", "200", "250", "300"}));
    EXPECT_EQ(LabelsOf(SquareScale(size, 300, 6)), Texts({"0", "60", "120", "180", "240", "300"}));
    // 250 / 6 is not exact, so the labels show FormatGeneral's fifteen significant digits.
    EXPECT_EQ(LabelsOf(SquareScale(size, 250, 7)), Texts({"0", "41.6666666666667", "83.3333333333333", "125",
                                                          "166.666666666667", "208.333333333333", "250"}));
    // A zero full scale still gives one label per tick, each "0".
    EXPECT_EQ(LabelsOf(SquareScale(size, 0, 7)), Texts({"0", "0", "0", "0", "0", "0", "0"}));
}

TEST(SquareGaugeMaths, TickCounts) {
    const TSquareScale seven = SquareScale({326, 326}, 300, TicksCount(tkSeven));
    EXPECT_EQ(seven.Major.size(), 7U);
    // 24 minor ticks are 4 in each of the 6 gaps between the 7 majors.
    EXPECT_EQ(seven.Minor.size(), 24U);
    const TSquareScale six = SquareScale({326, 326}, 300, TicksCount(tkSix));
    EXPECT_EQ(six.Labels.size(), 6U);
    EXPECT_EQ(six.Major.size(), 6U);
    // 20 minor ticks are 4 in each of the 5 gaps between the 6 majors.
    EXPECT_EQ(six.Minor.size(), 20U);
}

TEST(SquareGaugeMaths, NeedleAngle) {
    struct TCase {
        float Value;
        float Max;
        float Angle;
    };
    // The angle is 90 * value / max, held between -5 and 92. Examples: 150 of 300 gives 45; 400 of
    // 300 would be 120 and is held at 92; -50 of 300 would be -15 and is held at -5. NaN also
    // gives 92, and a zero full scale keeps 0.
    const TCase cases[] = {
        {150, 300, 45},
        {300, 300, 90},
        {0, 300, 0},
        {400, 300, 92},
        {-50, 300, -5},
        {1200, 2400, 45},
        {0, 0, 0},
        {50, 0, 0}, // zero full scale: needle stays at 0
        {std::numeric_limits<float>::quiet_NaN(), 300, 92},
    };
    for (const TCase& c : cases)
        EXPECT_FLOAT_EQ(SquareNeedleAngle(c.Value, c.Max), c.Angle) << c.Value << " of " << c.Max;
}

TEST(SquareGaugeMaths, SameSingleTolerance) {
    // A difference of 0.02 at 300 passes while 0.001 at zero fails, so the tolerance grows with
    // the size of the values.
    EXPECT_TRUE(SameSingle(300.0F, 300.02F));
    EXPECT_FALSE(SameSingle(300.0F, 300.1F));
    EXPECT_TRUE(SameSingle(0.0F, 0.00005F));
    EXPECT_FALSE(SameSingle(0.0F, 0.001F));
}

TEST(SquareGaugeMaths, GeometryAtHalfSize) {
    // Half the 326 design side. The needle, the font sizes and the label box below are checked at
    // this size.
    const TSquareGaugeGeometry g = SquareGaugeGeometry({163, 163});
    EXPECT_NEAR(g.Needle.width(), 122, 0.1);
    EXPECT_NEAR(g.Needle.height(), 8, 0.05);
    EXPECT_NEAR(g.Needle.x(), 20, 0.1);
    EXPECT_NEAR(g.Needle.y(), 135, 0.1);
    EXPECT_DOUBLE_EQ(g.TitleFontSize, 6);
    EXPECT_DOUBLE_EQ(g.UnitFontSize, 18);
    for (const TScaleLabel& label : SquareScale({163, 163}, 300, 7).Labels)
        EXPECT_EQ(label.Box.size(), QSizeF(62, 28));
}

TEST(SquareGaugeMaths, ScaleRunsFromLeftOfThePivotToAboveIt) {
    const TSquareGaugeGeometry g = SquareGaugeGeometry({326, 326});
    const TSquareScale scale = SquareScale({326, 326}, 300, 7);
    const TScaleTick& first = scale.Major.front();
    const TScaleTick& last = scale.Major.back();
    // The first major tick lies one radius left of the pivot at 0 degrees, and the last one radius
    // above it at 90.
    EXPECT_NEAR(first.Position.x(), g.Pivot.x() - g.Radius, 1e-3);
    EXPECT_NEAR(first.Position.y(), g.Pivot.y(), 1e-3);
    EXPECT_NEAR(first.Angle, 0, 1e-4);
    EXPECT_NEAR(last.Position.x(), g.Pivot.x(), 1e-3);
    EXPECT_NEAR(last.Position.y(), g.Pivot.y() - g.Radius, 1e-3);
    EXPECT_NEAR(last.Angle, 90, 1e-4);
    const QPointF firstLabel = scale.Labels.front().Box.center();
    // The first label's centre is 0.89 of the radius left of the pivot, inside the ring of ticks.
    EXPECT_NEAR(firstLabel.x(), g.Pivot.x() - 0.89 * g.Radius, 1e-3);
}

// A font of fixed widths: every character 0.6 of the pixel size wide, lines 1.15 of it high.
QSizeF FixedMeasure(const QString& Text, int PixelSize) {
    // Example: "10950" at 12 px measures 0.6 * 12 * 5 = 36 wide and 13.8 high.
    return {0.6 * PixelSize * static_cast<double>(Text.size()), 1.15 * PixelSize};
}

// Centres the measured text on the label's box, as the face places it, with the font size
// truncated to whole pixels.
QRectF TextOf(const TScaleLabel& Label) {
    QRectF text(QPointF(), FixedMeasure(Label.Text, static_cast<int>(Label.FontSize)));
    text.moveCenter(Label.Box.center());
    return text;
}

// Each tick as the face draws it: its bar turned about the middle of its outer end.
bool TouchesATick(const TSquareScale& Scale, const QRectF& Text) {
    // Minor ticks are checked as well as major ones, since a label must touch neither.
    for (const auto* ticks : {&Scale.Major, &Scale.Minor}) {
        for (const TScaleTick& tick : *ticks) {
            QTransform turn;
            turn.translate(tick.Position.x(), tick.Position.y());
            turn.rotate(tick.Angle);
            // The bar runs from the tick's position along x for its width and is centred on its
            // height; the turn then maps it into face coordinates.
            const QRectF bar(0, -tick.Size.height() / 2, tick.Size.width(), tick.Size.height());
            if (turn.map(QPolygonF(bar)).intersects(QPolygonF(Text)))
                return true;
        }
    }
    return false;
}

// Long labels ("10950", a 15-digit fraction) are set smaller or some are left out, so that none touches
// another or a tick and all stay on the face; short ones keep their place and size. Small gauges keep
// fewer five-digit labels: the bezel takes the same pixels off a face of any size.
TEST(SquareGaugeMaths, ScaleLabelsKeepClearOfEachOtherAndOfTheTicks) {
    TScopedLocale locale(QLocale::c());
    // Shown is how many labels stay visible; DesignFont is whether the font keeps its design size.
    // Example: 65700 at side 163 keeps only 4 of its 7 labels.
    const struct {
        qreal Side;
        float Max;
        unsigned Ticks;
        std::size_t Shown;
        bool DesignFont;
    } cases[] = {
        {326, 300, 7, 7, true},    {326, 65700, 7, 7, false}, {193, 65700, 7, 7, false},
        {163, 65700, 7, 4, false}, {326, 13200, 6, 6, true},  {240, 600000, 7, 7, false},
        {326, 250, 7, 4, false},   {200, 100, 7, 4, false},
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("%1 of %2 at %3").arg(c.Max).arg(c.Ticks).arg(c.Side);
        const QSizeF size(c.Side, c.Side);
        // Passing FixedMeasure makes the layout independent of the fonts installed on the machine.
        const TSquareScale scale = SquareScale(size, c.Max, c.Ticks, FixedMeasure);
        ASSERT_EQ(scale.Labels.size(), c.Ticks) << name.toStdString();
        // The design font is 18 px at the 326 side, scaled and rounded: side 193 gives
        // round(10.65) = 11, and 163 gives 9.
        const qreal designFont = std::round(18 / 326.0 * c.Side);
        std::vector<QRectF> shown;
        for (const TScaleLabel& label : scale.Labels) {
            EXPECT_EQ(label.FontSize, scale.Labels.front().FontSize) << "one size on a scale";
            EXPECT_LE(label.FontSize, designFont);
            // Shrinking stops at two thirds of the design font, rounded down: 18 allows 12 at the
            // least.
            EXPECT_GE(label.FontSize, std::floor(designFont * 2 / 3));
            if (!label.Shown)
                continue;
            const QRectF text = TextOf(label);
            EXPECT_FALSE(TouchesATick(scale, text)) << name.toStdString() << ": " << label.Text.toStdString();
            // The face is the widget less 15 px on each side, the same as the background margins
            // checked further down.
            EXPECT_TRUE(QRectF(QPointF(15, 15), size - QSizeF(30, 30)).contains(text))
                << name.toStdString() << ": " << label.Text.toStdString() << " off the face";
            for (const QRectF& other : shown)
                EXPECT_FALSE(text.intersects(other))
                    << name.toStdString() << ": " << label.Text.toStdString();
            shown.push_back(text);
        }
        EXPECT_EQ(shown.size(), c.Shown) << name.toStdString();
        // Whatever is dropped, the first and last labels stay shown.
        EXPECT_TRUE(scale.Labels.front().Shown && scale.Labels.back().Shown) << name.toStdString();
        EXPECT_EQ(scale.Labels.front().FontSize == designFont, c.DesignFont) << name.toStdString();
    }
}

// With the face's own font: no two labels of a five-digit scale touch, at the design size and small.
TEST(SquareGaugeMaths, FiveDigitLabelsKeepApartInTheFacesFont) {
    for (const qreal side : {326.0, 200.0}) {
        // Without a measure argument SquareScale measures in the face's own font, and each label's
        // TextSize holds that measured size.
        const TSquareScale scale = SquareScale({side, side}, 65700, 7);
        for (std::size_t i = 0; i < scale.Labels.size(); ++i) {
            EXPECT_TRUE(scale.Labels[i].Shown) << side << ": " << scale.Labels[i].Text.toStdString();
            QRectF a(QPointF(), scale.Labels[i].TextSize);
            a.moveCenter(scale.Labels[i].Box.center());
            EXPECT_FALSE(TouchesATick(scale, a)) << side << ": " << scale.Labels[i].Text.toStdString();
            for (std::size_t j = i + 1; j < scale.Labels.size(); ++j) {
                QRectF b(QPointF(), scale.Labels[j].TextSize);
                b.moveCenter(scale.Labels[j].Box.center());
                EXPECT_FALSE(a.intersects(b)) << side << ": labels " << i << " and " << j;
            }
        }
    }
}

TEST(SquareGauge, ValueSwingsTheNeedleOverThreeSecondsEasedOut) {
    TZelkSquaredGauge gauge;
    EXPECT_FLOAT_EQ(gauge.NeedleRotation(), 0);
    gauge.SetValue(150);
    QVariantAnimation* animation = gauge.NeedleAnimation();
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    // The swing lasts 3000 ms on an OutQuad curve, from the current angle to 45 for half of 300.
    EXPECT_EQ(animation->duration(), 3000);
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::OutQuad);
    EXPECT_FLOAT_EQ(animation->startValue().toFloat(), 0);
    EXPECT_FLOAT_EQ(animation->endValue().toFloat(), 45);
    // FinishAnimation, from the test support, brings the swing to its end value.
    FinishAnimation(animation);
    EXPECT_FLOAT_EQ(gauge.NeedleRotation(), 45);
}

TEST(SquareGauge, ValueDuringASwingIsStoredButTheNeedleFinishesFirst) {
    TZelkSquaredGauge gauge;
    gauge.SetValue(150);
    gauge.NeedleAnimation()->setCurrentTime(1000);
    // A value set mid-swing is stored at once, while the running swing keeps its end of 45.
    gauge.SetValue(300);
    EXPECT_FLOAT_EQ(gauge.Value(), 300);
    EXPECT_FLOAT_EQ(gauge.NeedleAnimation()->endValue().toFloat(), 45);
    FinishAnimation(gauge.NeedleAnimation());
    EXPECT_FLOAT_EQ(gauge.NeedleRotation(), 45);
    // A second SetValue after the finish starts a swing from where the needle stopped, 45, to 90.
    gauge.SetValue(300);
    EXPECT_FLOAT_EQ(gauge.NeedleAnimation()->startValue().toFloat(), 45);
    EXPECT_FLOAT_EQ(gauge.NeedleAnimation()->endValue().toFloat(), 90);
}

TEST(SquareGauge, NewMaximumStopsTheSwingAndSetsTheNeedleAtOnce) {
    TScopedLocale locale(QLocale::c());
    TZelkSquaredGauge gauge;
    gauge.SetValue(150);
    gauge.NeedleAnimation()->setCurrentTime(1000);
    // 300.0F equals the current maximum, so the running swing goes on.
    gauge.SetValueMax(300.0F);
    EXPECT_EQ(gauge.NeedleAnimation()->state(), QAbstractAnimation::Running);

    // A different maximum stops the swing and places the needle at once: 150 of 600 is 22.5
    // degrees. The last label becomes 600.
    gauge.SetValueMax(600);
    EXPECT_NE(gauge.NeedleAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_FLOAT_EQ(gauge.NeedleRotation(), 22.5F);
    EXPECT_EQ(gauge.Scale().Labels.back().Text, QStringLiteral("600"));
}

// A whole repaint between two drawn steps of a swing (a new title at the first answers) draws the needle
// at an angle no step recorded; the next steps must clear it. What the window shows is compared with a
// fresh drawing of the gauge.
TEST(SquareGauge, ASwingLeavesNoTraceOfANeedleDrawnBetweenItsSteps) {
    QWidget window;
    // The window owns the gauge as its child and deletes it.
    auto* gauge = new TZelkSquaredGauge(&window);
    gauge->SetBackgroundColor(0xFF26292D);
    window.resize(gauge->size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QVariantAnimation* swing = gauge->NeedleAnimation();
    gauge->SetValue(300);
    // Pausing hands the swing's time to the test, so steps happen only at the times set below.
    swing->pause();
    swing->setCurrentTime(200);                // a drawn step
    swing->setCurrentTime(900);                // at once after it: too soon to be drawn
    gauge->SetText(QStringLiteral("P-Total")); // the whole gauge drawn: the needle at the second angle
    QCoreApplication::processEvents();
    swing->setCurrentTime(3000);
    QCoreApplication::processEvents();
    ASSERT_FLOAT_EQ(gauge->NeedleRotation(), 90);
    // The screen's pixels are compared with a fresh grab of the gauge; any leftover needle pixels
    // count as differences.
    const QImage shown =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = gauge->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += shown.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "pixels of an old needle left on the dial";
}

TEST(SquareGauge, ZeroMaximumLeavesTheNeedleAtZero) {
    TZelkSquaredGauge gauge;
    gauge.SetValue(100);
    FinishAnimation(gauge.NeedleAnimation());
    // A zero maximum brings the needle back to 0 even after a swing to 100, as the zero full-scale
    // angle case gives.
    gauge.SetValueMax(0);
    EXPECT_FLOAT_EQ(gauge.NeedleRotation(), 0);
}

// A swing repaints only the box around the needle at the angle drawn last and at the new one: every
// pixel the needle's picture covers must lie in it, or the old needle would be left behind as a trace.
TEST(SquareGauge, TheNeedleBoxHoldsEveryPixelOfTheNeedle) {
    TZelkSquaredGauge gauge;
    gauge.resize(240, 240);
    const TSquareGaugeGeometry g = gauge.Geometry();
    // The needle rectangle runs from minus its width to 0, so the pivot is at its right end, as
    // the gauge places it.
    const QRectF needle(-g.Needle.width(), -g.Needle.height() / 2, g.Needle.width(), g.Needle.height());
    // Some angles lie outside the -5 to 92 range the gauge itself uses, so the box must cover any
    // turn.
    for (const float angle :
         {-10.0F, 0.0F, 20.0F, 45.0F, 70.0F, 90.0F, 112.5F, 135.0F, 160.0F, 180.0F, 190.0F}) {
        QImage drawn(gauge.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(g.Pivot);
        painter.rotate(angle);
        gauge.Needle()->Paint(painter, needle);
        painter.end();
        const QRect box = gauge.NeedleBox(angle);
        int covered = 0;
        int outside = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) != 0) {
                    ++covered;
                    outside += box.contains(QPoint(x, y)) ? 0 : 1;
                }
        // More than 200 covered pixels proves the needle was drawn, so a zero outside count means
        // something.
        ASSERT_GT(covered, 200) << "at " << angle << " degrees";
        EXPECT_EQ(outside, 0) << "at " << angle << " degrees";
    }
}

// Setting the same tick count twice must rebuild the scale, not add to it: the minor ticks stay at
// 20.
TEST(SquareGauge, TicksRebuildTheSameScaleEachTime) {
    TScopedLocale locale(QLocale::c());
    TZelkSquaredGauge gauge;
    gauge.SetTicks(tkSix);
    const std::vector<QString> first = LabelsOf(gauge.Scale());
    gauge.SetTicks(tkSix);
    EXPECT_EQ(LabelsOf(gauge.Scale()), first);
    EXPECT_EQ(gauge.Scale().Minor.size(), 20U);
}

TEST(SquareGauge, ResizeKeepsBackgroundMarginsAndLabelBoxes) {
    TZelkSquaredGauge gauge;
    gauge.resize(163, 163);
    // At 163 the background keeps 15 px margins, the same as at the design size, and the label box
    // stays 62 x 28.
    EXPECT_EQ(gauge.BackGround()->Margins(), QMarginsF(15, 15, 15, 15));
    EXPECT_EQ(gauge.Scale().Labels.front().Box.size(), QSizeF(62, 28));
    EXPECT_NEAR(gauge.Geometry().Needle.width(), 122, 0.1);
}

// SetNeedle takes only the margins. The target keeps its own non-null bitmap and its empty fill,
// although the source's bitmap was cleared and its fill set to blue.
TEST(SquareGauge, AssigningANeedleCopiesOnlyItsMargins) {
    TZelkSquaredGauge source;
    TZelkSquaredGauge target;
    source.Needle()->SetMargins(QMarginsF(1, 2, 3, 4));
    source.Needle()->SetBitmap(TPicture());
    source.Needle()->SetFill(QBrush(Qt::blue));
    target.SetNeedle(*source.Needle());
    EXPECT_EQ(target.Needle()->Margins(), QMarginsF(1, 2, 3, 4));
    EXPECT_FALSE(target.Needle()->Bitmap().IsNull());
    EXPECT_EQ(target.Needle()->Fill().style(), Qt::NoBrush);
}

// A new gauge is 326 square, with a 300 full scale, seven ticks, its default texts and pictures,
// and no swing running.
TEST(SquareGauge, StartsWithTheDesignDefaults) {
    TZelkSquaredGauge gauge;
    EXPECT_EQ(gauge.size(), QSize(326, 326));
    EXPECT_FLOAT_EQ(gauge.ValueMax(), 300);
    EXPECT_EQ(gauge.Ticks(), tkSeven);
    EXPECT_EQ(gauge.UnitText(), QStringLiteral("A"));
    EXPECT_EQ(gauge.Text(), QStringLiteral("Zelk Squared Gauge"));
    EXPECT_FALSE(gauge.imgLogo().IsNull());
    EXPECT_FALSE(gauge.imgScaleType().IsNull());
    EXPECT_FALSE(gauge.Frame()->Bitmap().IsNull());
    EXPECT_NE(gauge.NeedleAnimation()->state(), QAbstractAnimation::Running);
}

} // namespace
