/*
 * Lets the wheel change the value only when it is allowed and the combo has focus, which
 * StrongFocus gives only by click or tab.
 */
#include "uFMXTComboBoxNoMouseWheel.h"

#include <QWheelEvent>

TComboBox::TComboBox(QWidget* Parent) : QComboBox(Parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void TComboBox::wheelEvent(QWheelEvent* Event) {
    if (FDontUseMouseWheel || !hasFocus()) {
        Event->ignore();
        return;
    }
    QComboBox::wheelEvent(Event);
}
