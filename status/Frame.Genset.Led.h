#pragma once

#include <QColor>
#include <QMarginsF>
#include <QWidget>

#include <cstdint>

enum TLedState : std::uint8_t { LED_OFF = 0, LED_ON = 1 };

// Margins of the lit disc inside a lamp of the given size: a tenth of the height at top and
// bottom, a tenth of the width at the sides.
QMarginsF LedDiscMargins(const QSizeF& Size);

// A small round lamp, lit or dark; black until its first state is written.
class TfraLedZelk : public QWidget {
    Q_OBJECT
public:
    explicit TfraLedZelk(QWidget* Parent = nullptr);

    void SetLed_State(TLedState State);
    TLedState Led_State() const { return FLedState; }
    QColor LedColor() const { return FColor; }
    QMarginsF LedMargins() const { return LedDiscMargins(size()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void ShowLedState();

    TLedState FLedState = LED_OFF;
    QColor FColor = Qt::black;
};
