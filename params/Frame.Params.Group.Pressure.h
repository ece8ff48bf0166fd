#pragma once

#include "Frame.Params.Group.Base.h"

// Oil pressure. The limits show only with a pressure sensor chosen; on the Q71Vanta the low-pressure
// limit needs the 0-10 bar sensor, which also cuts the starter off (the page hears of the choice).
// Until a value arrives only the sensor choice shows.
class TfraGroupPressure : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupPressure(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
