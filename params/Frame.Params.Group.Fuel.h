#pragma once

#include "Frame.Params.Group.Base.h"

// Fuel level limits and their actions.
class TfraGroupFuel : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupFuel(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
