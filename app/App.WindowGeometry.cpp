/*
 * Picks a window's first geometry: the design size centred on the free area when it fits with the
 * frame allowance, otherwise a smaller centred rectangle flagged as maximised.
 */
#include "App.WindowGeometry.h"

#include <QWidget>

TFirstWindowGeometry FirstWindowGeometry(QSize design, QRect available) {
    const QSize room = available.size() - WindowFrameAllowance;
    const bool fits = design.width() <= room.width() && design.height() <= room.height();
    // Design 1100x860 on a 1366x728 free area leaves room of 1350x688, giving size 1100x688 and
    // Maximised true.
    const QSize size = fits ? design : design.boundedTo(room).expandedTo(QSize(1, 1));
    QRect geometry(QPoint(), size);
    geometry.moveCenter(available.center());
    return {geometry, !fits};
}

void ApplyFirstWindowGeometry(QWidget& window, QSize design, QRect available) {
    const TFirstWindowGeometry first = FirstWindowGeometry(design, available);
    window.setGeometry(first.Geometry);
    if (first.Maximised)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}
