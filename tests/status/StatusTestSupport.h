#pragma once

#include "Provolt.Controller.Registers.h"

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>

inline TControllerLeds LedsOf(std::initializer_list<TLedBit> Bits) {
    std::uint16_t word = 0;
    for (TLedBit bit : Bits)
        word = static_cast<std::uint16_t>(word | (1U << bit));
    return TControllerLeds::Create(word);
}

// A left click in the middle of the widget, delivered as Qt delivers it (disabled widgets refuse).
inline void ClickCentre(QWidget* Widget) {
    const QPointF at = QRectF(Widget->rect()).center();
    const QPointF global = Widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Widget, &release);
}

// The largest difference of one channel of one pixel between two images; the largest int when their
// sizes differ. A picture kept and copied may round a blend one step apart from one drawn directly.
inline int LargestDifference(const QImage& A, const QImage& B) {
    if (A.size() != B.size())
        return std::numeric_limits<int>::max();
    const QImage a = A.convertToFormat(QImage::Format_ARGB32);
    const QImage b = B.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

inline void FinishAnimation(QVariantAnimation* Animation) {
    if (Animation->state() == QAbstractAnimation::Running)
        Animation->setCurrentTime(Animation->duration());
}

// Sets a default locale for the life of a test and puts the previous one back.
class TScopedLocale {
public:
    explicit TScopedLocale(const QLocale& Locale) : FPrevious(QLocale()) { QLocale::setDefault(Locale); }
    ~TScopedLocale() { QLocale::setDefault(FPrevious); }
    TScopedLocale(const TScopedLocale&) = delete;
    TScopedLocale& operator=(const TScopedLocale&) = delete;

private:
    QLocale FPrevious;
};
