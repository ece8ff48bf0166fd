#pragma once

#include "Frame.Params.Group.Base.h"

// The peak-hour schedule.
// The parameter password never locks it.
class TfraGroupPeakShaving : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupPeakShaving(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
