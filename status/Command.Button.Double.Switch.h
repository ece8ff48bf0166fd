#pragma once

#include "Command.Button.Double.Base.h"

// Breaker close and open: a switch with an arrow towards closing or towards opening.
class TfraCommandDoubleButtonSwitch : public TfraCommandDoubleButton {
    Q_OBJECT
public:
    explicit TfraCommandDoubleButtonSwitch(QWidget* Parent = nullptr);
};
