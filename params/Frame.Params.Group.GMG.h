#pragma once

#include "Frame.Params.Group.Base.h"

// Generator voltage and frequency limits.
class TfraGroupGMG : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupGMG(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
