#pragma once

#include "Frame.Params.Group.Base.h"

// The pressure switch input of the Q71Mirk.
class TfraGroupPressurestat : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupPressurestat(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
