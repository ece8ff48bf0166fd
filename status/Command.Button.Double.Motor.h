#pragma once

#include "Command.Button.Double.Base.h"

// Engine start and stop: a power-on bar and a power-off ring.
class TfraCommandDoubleButtonMotor : public TfraCommandDoubleButton {
    Q_OBJECT
public:
    explicit TfraCommandDoubleButtonMotor(QWidget* Parent = nullptr);
};
