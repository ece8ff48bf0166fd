#pragma once

#include "Frame.Params.Group.Base.h"

// The throttle (or stop) time.
class TfraGroupThrottle : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupThrottle(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
