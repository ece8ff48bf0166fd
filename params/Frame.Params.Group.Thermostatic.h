#pragma once

#include "Frame.Params.Group.Base.h"

// The thermostat input of the Q71Mirk.
class TfraGroupThermostatic : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupThermostatic(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
