#pragma once

#include <QComboBox>

// The option combo of every register editor. Scrolling the page must never change a value, so the wheel
// acts only on a combo that has the focus, and never on one whose DontUseMouseWheel is set (the
// auxiliary-input function combos); otherwise the wheel event goes on to the scroll area.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* Parent = nullptr);

    bool DontUseMouseWheel() const { return FDontUseMouseWheel; }
    void SetDontUseMouseWheel(bool Value) { FDontUseMouseWheel = Value; }

protected:
    void wheelEvent(QWheelEvent* Event) override;

private:
    bool FDontUseMouseWheel = false;
};
