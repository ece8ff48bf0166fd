#pragma once

#include "Provolt.Consts.h"
#include "Provolt.Controller.Registers.h"
#include "Status.Lamp.h"
#include "Status.Picture.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QTimer;

enum TButtonType : std::uint8_t { BT_MOTOR = 0, BT_GENSET = 1, BT_MAINS = 2 };

// What one status answer allows on a double button.
struct TDoubleButtonState {
    bool Activate = false;
    bool Deactivate = false;
    bool Blink = false;
    bool Led = false;
    bool operator==(const TDoubleButtonState&) const = default;
};

// The enable rules: which half may be pressed, whether the lamp blinks and its steady state, from
// the LED word. Interlock keeps a breaker from closing onto the other closed breaker.
TDoubleButtonState DoubleButtonState(TButtonType BtnType, TControllerLeds Leds, bool Interlock);

// One half of a double button: a rounded key with a picture on it.
class TCommandHalf : public QWidget {
    Q_OBJECT
public:
    explicit TCommandHalf(QWidget* Parent);

    void SetTag(std::uint16_t Tag) { FTag = Tag; }
    std::uint16_t Tag() const { return FTag; }
    void SetPicture(const TPicture& Picture, TImageWrapMode Mode);
    void SetOnClick(std::function<void(TCommandHalf&)> OnClick) { FOnClick = std::move(OnClick); }
    // Allowed halves take clicks and show the hand cursor; the others fade, refuse clicks and show the
    // not-allowed cursor. A refused half stays enabled: over a disabled widget the window would show
    // the cursor of its nearest enabled parent instead.
    void SetAllowed(bool Allowed);
    bool IsAllowed() const { return FAllowed; }
    qreal Opacity() const { return FOpacity; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    std::uint16_t FTag = 0;
    TPicture FPicture;
    TImageWrapMode FWrapMode = TImageWrapMode::Fit;
    std::function<void(TCommandHalf&)> FOnClick;
    qreal FOpacity = 1.0;
    bool FHover = false;
    bool FPressed = false;
    bool FAllowed = true;
    // The key as last painted, and what it was painted for: the lamp's blinking above it repaints its
    // top edge at every blink, and a copy costs less than the key and its picture.
    QPixmap FLook;
    bool FLookHover = false;
    qreal FLookOpacity = -1;
};

// A pair of buttons, activate on the left and deactivate on the right, for the engine and the two
// breakers, with a lamp that blinks while the controller reports the operation busy.
class TfraCommandDoubleButton : public QWidget {
    Q_OBJECT
public:
    explicit TfraCommandDoubleButton(QWidget* Parent = nullptr);

    void Init(TButtonType BtnType, const QString& Caption, TNotifyCommand OnLeftClick,
              TNotifyCommand OnRightClick, TDeviceCommand ActivateCommand, TDeviceCommand DeactivateCommand);
    void Update_Jaxe_Quor(TControllerLeds Leds);
    void Update_Q71_Vanta(TControllerLeds Leds, bool Is_Orvane);

    // Called by the blink timer every 250 ms; public so that the blinking can be driven directly.
    void BlinkTimerTick();

    TButtonType BtnType() const { return FBtnType; }
    QString Caption() const;
    bool IsLedOn() const { return FLedOn; }
    QColor LedColor() const;
    const QTimer* BlinkTimer() const { return FTimer; }
    TCommandHalf* ActivateHalf() const { return lytActivate; }
    TCommandHalf* DeactivateHalf() const { return lytDeactivate; }

    QSize sizeHint() const override;

protected:
    void SetPictures(const TPicture& Activate, const TPicture& Deactivate, TImageWrapMode Mode);
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void Apply(TControllerLeds Leds, bool Interlock);
    void UpdateBlinkTimer();
    void SetLed(bool On);
    void ToggleLed();
    void rctnglBtnActivateClick(TCommandHalf& Sender);
    void rctnglBtnDeactivateClick(TCommandHalf& Sender);
    QRectF LedRect() const;

    TCommandHalf* lytActivate = nullptr;
    TCommandHalf* lytDeactivate = nullptr;
    QLabel* lblButton = nullptr;
    QTimer* FTimer = nullptr;
    TButtonType FBtnType = BT_MOTOR;
    TNotifyCommand FBtnLeftClick;
    TNotifyCommand FBtnRightClick;
    bool FLedOn = false;
    // The controller reports the operation busy; the lamp blinks while the button is visible.
    bool FBlinking = false;
    TLampStripLooks FLampLooks;
};
