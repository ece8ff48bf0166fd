#pragma once

#include "Frame.Params.Group.Base.h"

// Generator transformers and ratings of the Orvane Zuvix.
class TfraGroupGMGConfig : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupGMGConfig(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
