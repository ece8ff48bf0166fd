#pragma once

#include "Frame.Params.Group.Base.h"

// Engine cooling time before it stops.
class TfraGroupCooling : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupCooling(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
