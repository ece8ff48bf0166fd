#pragma once

#include "Frame.Params.Group.Base.h"

// The maintenance alert; its interval shows only with the alert on. Until a value arrives only the
// alert choice shows.
class TfraGroupMaintainance : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupMaintainance(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
