#pragma once

#include "Frame.Params.Group.Base.h"

// Which phases of the mains are supervised.
class TfraGroupSupervision : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupSupervision(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
