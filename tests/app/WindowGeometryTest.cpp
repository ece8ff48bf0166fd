#include "App.WindowGeometry.h"

#include <gtest/gtest.h>

#include <QMainWindow>

TEST(FirstWindowGeometry, TheDesignSizeWhereItFitsElseMaximised) {
    const QSize design(1100, 860);
    const struct {
        QRect Available;
        bool Maximised;
    } cases[] = {
        {{0, 0, 1920, 1040}, false},                              // a desktop screen under its panel
        {{0, 27, 1920, 1173}, false},                             // 1920x1200 with a top bar
        {{1920, 0, 1600, 900}, false},                            // the second screen of two
        {{0, 0, 1116, 900}, false},                               // just fits with the frame
        {{0, 0, 1366, 728}, true},                                // the usual laptop
        {{0, 0, 1093, 582}, true},                                // the same at a scale of 1.25
        {{0, 0, 1280, 800}, true},                                // 1920x1200 at a scale of 1.5
        {{0, 0, 1024, 700}, true},     {{0, 0, 1115, 900}, true}, // one pixel too narrow for the frame
    };
    for (const auto& c : cases) {
        const TFirstWindowGeometry first = FirstWindowGeometry(design, c.Available);
        EXPECT_EQ(first.Maximised, c.Maximised) << c.Available.width() << "x" << c.Available.height();
        // Never beyond the screen, also when it is no longer maximised.
        EXPECT_TRUE(c.Available.contains(first.Geometry))
            << c.Available.width() << "x" << c.Available.height();
        EXPECT_EQ(first.Geometry.center(), c.Available.center());
        if (!c.Maximised) {
            EXPECT_EQ(first.Geometry.size(), design);
        }
    }
}

TEST(FirstWindowGeometry, AWindowOpensMaximisedOnALaptopAndAtItsSizeOnADesktop) {
    QMainWindow laptop;
    ApplyFirstWindowGeometry(laptop, MainWindowDesignSize, QRect(0, 0, 1366, 728));
    EXPECT_TRUE(laptop.windowState().testFlag(Qt::WindowMaximized));

    QMainWindow desktop;
    ApplyFirstWindowGeometry(desktop, MainWindowDesignSize, QRect(0, 0, 1920, 1040));
    EXPECT_FALSE(desktop.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(desktop.size(), QSize(1100, 860));
    EXPECT_EQ(desktop.geometry().topLeft(), QPoint(410, 90));
}
