#pragma once

#include "Provolt.Consts.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

// A single command button with a lamp strip. A click hands the button's command code to the
// panel's callback; the button itself never writes to the controller.
class TfraCommandButton : public QWidget {
    Q_OBJECT
public:
    explicit TfraCommandButton(QWidget* Parent = nullptr);

    void Init(const QString& Caption, TDeviceCommand Command, TNotifyCommand OnClick);
    void Update(bool Led_State);

    bool IsLedOn() const { return FLedOn; }
    QColor LedColor() const;
    // Half while pressed, a quarter while disabled (as a refused half of a double button).
    qreal ButtonOpacity() const;
    QString Caption() const;
    TDeviceCommand Command() const { return FCommand; }
    // Where the lamp strip is drawn, and the room of the caption below it.
    QRectF LedRect() const;
    QRectF CaptionRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void rctnglButtonClick();
    void rctnglButtonMouseDown();
    void rctnglButtonMouseLeave();
    QRectF ButtonRect() const;

    QLabel* lblButton = nullptr;
    TNotifyCommand FOnClick;
    TDeviceCommand FCommand = DC_AUTO;
    bool FLedOn = false;
    bool FHover = false;
    bool FPressed = false;
    qreal FOpacity = 1.0;
};
