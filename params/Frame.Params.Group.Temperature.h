#pragma once

#include "Frame.Params.Group.Base.h"

// Engine temperature. The limits show only with a temperature sensor chosen; on the Q71Vanta the two
// temperatures need the PT-100 and the time limit any sensor. Until a value arrives only the sensor
// choice shows.
class TfraGroupTemperature : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupTemperature(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
