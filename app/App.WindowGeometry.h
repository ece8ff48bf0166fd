#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The main window's size as designed; the first size on screens that hold it.
inline constexpr QSize MainWindowDesignSize(1100, 860);
// What the window manager adds around a window (title bar, borders) before the window has been shown
// and its real frame is known.
inline constexpr QSize WindowFrameAllowance(16, 40);

struct TFirstWindowGeometry {
    // The window's own area: centred on the screen, or, when maximised, the size it returns to.
    QRect Geometry;
    bool Maximised = false;
};

// The first geometry of a window designed at `design` on a screen whose free area (without panels and
// docks) is `available`: the design size when it fits with its frame, else maximised, so nothing opens
// beyond the screen's edge.
TFirstWindowGeometry FirstWindowGeometry(QSize design, QRect available);

// Gives a window that has not been shown yet its first geometry.
void ApplyFirstWindowGeometry(QWidget& window, QSize design, QRect available);
