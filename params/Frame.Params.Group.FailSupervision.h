#pragma once

#include "Frame.Params.Group.Base.h"

// The delay before faults are supervised.
class TfraGroupFailSupervision : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupFailSupervision(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
