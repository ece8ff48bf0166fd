#pragma once

#include "Frame.Params.Group.Base.h"

// The function of each auxiliary output. The page shows the throttle group only while an output
// has the throttle function.
class TfraGroupAuxiliarOutputs : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupAuxiliarOutputs(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
