#pragma once

#include "Frame.Params.Group.Base.h"

class TfraParamsController;

// The engine type. On the Q71Jax and Q71JaxeQuor its parameter moves with the extended identification
// block, so the group reads the owning page's identification record.
class TfraGroupMotor : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupMotor(TfraParamsController* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
