#include "Frame.Genset.Led.h"

#include <gtest/gtest.h>

namespace {

TEST(Lamp, BlackUntilWrittenThenGreyOrLime) {
    TfraLedZelk lamp;
    EXPECT_EQ(lamp.LedColor().rgba(), 0xFF000000);
    lamp.SetLed_State(LED_OFF);
    EXPECT_EQ(lamp.LedColor().rgba(), 0xFF808080);
    lamp.SetLed_State(LED_ON);
    EXPECT_EQ(lamp.LedColor().rgba(), 0xFF00FF00);
    lamp.SetLed_State(LED_ON);
    EXPECT_EQ(lamp.LedColor().rgba(), 0xFF00FF00);
    EXPECT_EQ(lamp.Led_State(), LED_ON);
}

TEST(Lamp, DiscSitsATenthInside) {
    struct TCase {
        QSizeF Size;
        QMarginsF Margins;
    };
    const TCase cases[] = {
        {{30, 20}, {3, 2, 3, 2}},
        {{16, 16}, {1.6, 1.6, 1.6, 1.6}},
        {{50, 10}, {5, 1, 5, 1}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LedDiscMargins(c.Size), c.Margins);

    TfraLedZelk lamp;
    lamp.resize(30, 20);
    EXPECT_EQ(lamp.LedMargins(), QMarginsF(3, 2, 3, 2));
}

} // namespace
