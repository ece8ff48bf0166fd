#pragma once

#include "Frame.Params.Group.Base.h"

// The low water level; with a level sensor choice its time limit shows only while a sensor is chosen.
// All editors show until the first choice arrives.
class TfraGroupWaterLevel : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupWaterLevel(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
