#pragma once

#include "Frame.Params.Group.Base.h"

// The working-hour schedule.
// The parameter password never locks it.
class TfraGroupWorkingSchedule : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupWorkingSchedule(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
