#pragma once

#include "Frame.Params.Group.Base.h"

// Synchronism with the mains; on the Orvane 2.00 and Orvane 200 the settings after the load transition
// show only for a transition other than the first. All editors show until the first choice arrives.
class TfraGroupSynchronism : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupSynchronism(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
