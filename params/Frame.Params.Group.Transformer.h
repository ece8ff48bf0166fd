#pragma once

#include "Frame.Params.Group.Base.h"

// The voltage transformer of the Q71Vanta.
class TfraGroupTransformer : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupTransformer(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
