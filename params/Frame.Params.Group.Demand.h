#pragma once

#include "Frame.Params.Group.Base.h"

// Demand control of the Orvane Zuvix.
class TfraGroupDemand : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupDemand(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
