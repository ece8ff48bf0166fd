#pragma once

#include "Frame.Params.Group.Base.h"

// Mains and generator breaker types and their confirmation.
class TfraGroupCircuitBreaker : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupCircuitBreaker(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
