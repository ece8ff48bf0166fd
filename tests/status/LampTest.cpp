/*
 * Tests the genset status lamp widget and the lamp strip painter. The widget is black until a
 * state is written, then grey for off and lime for on, and its disc is inset by a tenth of each
 * side. The strip test paints each case directly and through one shared TLampStripLooks, twice,
 * and compares the pixels.
 */
#include "Frame.Genset.Led.h"
#include "Status.Lamp.h"
#include "StatusTestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(Lamp, BlackUntilWrittenThenGreyOrLime) {
    TfraLedZelk lamp;
    // 0xFF000000 is opaque black, the colour before any state is written, distinct from both the
    // off grey and the on lime.
    EXPECT_EQ(lamp.LedColor().rgba(), 0xFF000000);
    lamp.SetLed_State(LED_OFF);
    EXPECT_EQ(lamp.LedColor().rgba(), 0xFF808080);
    lamp.SetLed_State(LED_ON);
    EXPECT_EQ(lamp.LedColor().rgba(), 0xFF00FF00);
    // Writing the same state again must leave the colour and the state unchanged.
    lamp.SetLed_State(LED_ON);
    EXPECT_EQ(lamp.LedColor().rgba(), 0xFF00FF00);
    EXPECT_EQ(lamp.Led_State(), LED_ON);
}

TEST(Lamp, DiscSitsATenthInside) {
    struct TCase {
        QSizeF Size;
        QMarginsF Margins;
    };
    // Left and right margins are a tenth of the width and top and bottom a tenth of the height, so
    // 30x20 gives 3 and 2 and 50x10 gives 5 and 1.
    const TCase cases[] = {
        {{30, 20}, {3, 2, 3, 2}},
        {{16, 16}, {1.6, 1.6, 1.6, 1.6}},
        {{50, 10}, {5, 1, 5, 1}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LedDiscMargins(c.Size), c.Margins);

    // The widget's own margins follow its current size, here the first case after a resize.
    TfraLedZelk lamp;
    lamp.resize(30, 20);
    EXPECT_EQ(lamp.LedMargins(), QMarginsF(3, 2, 3, 2));
}

// A blinking lamp strip is drawn once per look and copied: the copy must paint what drawing the strip
// paints, at the fractions of a pixel it lands on, in each look it takes, the first time and after.
TEST(LampStrip, AKeptLookPaintsWhatDrawingTheStripPaints) {
    struct TCase {
        QRectF Lamp;
        QPoint Shift;
        QRgb Fill;
        bool Glow;
    };
    // Fractional positions and shifted painters land the strip between pixels, and the fourth case
    // repeats the first so a look already asked for is asked for again.
    const TCase cases[] = {
        {{31.5, 0, 10, 3}, {0, 0}, 0xFF00FF00, true},    {{31.5, 0, 10, 3}, {0, 0}, 0xFF808080, false},
        {{5.25, 7.75, 12, 3}, {3, 2}, 0xFF00FF00, true}, {{31.5, 0, 10, 3}, {0, 0}, 0xFF00FF00, true},
        {{20, 10, 10, 3}, {1, 1}, 0xFF808080, true},
    };
    // One looks object serves every case, so each case runs after the earlier looks have been
    // painted.
    TLampStripLooks looks;
    const auto canvas = [] {
        QImage image(60, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0x2B, 0x2B, 0x2B));
        return image;
    };
    for (const TCase& c : cases) {
        QImage drawn = canvas();
        QPainter direct(&drawn);
        direct.translate(c.Shift);
        PaintLampStrip(direct, c.Lamp, QColor::fromRgba(c.Fill), c.Glow);
        direct.end();
        // Two passes cover the first paint of a look and a repeat of it, both against the same
        // direct drawing.
        for (int repaint = 0; repaint < 2; ++repaint) {
            QImage copied = canvas();
            QPainter painter(&copied);
            painter.translate(c.Shift);
            looks.Paint(painter, c.Lamp, QColor::fromRgba(c.Fill), c.Glow);
            painter.end();
            // A largest channel difference of 1 allows for rounding between the copied and the
            // drawn strip.
            EXPECT_LE(LargestDifference(copied, drawn), 1)
                << c.Lamp.x() << ", " << c.Lamp.y() << " repaint " << repaint;
        }
    }
}

} // namespace
