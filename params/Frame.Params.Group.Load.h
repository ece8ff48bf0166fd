#pragma once

#include "Frame.Params.Group.Base.h"

// Load current transformer and overload limits.
class TfraGroupLoad : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupLoad(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
