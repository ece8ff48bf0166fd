#pragma once

#include "Provolt.Controller.Registers.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWidget>

#include <initializer_list>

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
