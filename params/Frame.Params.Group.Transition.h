#pragma once

#include "Frame.Params.Group.Base.h"

// The transfer time between mains and generator.
class TfraGroupTransition : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupTransition(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
