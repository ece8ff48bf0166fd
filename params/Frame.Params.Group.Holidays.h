#pragma once

#include "Frame.Params.Group.Base.h"

class TfraParamsController;

// The holidays. On the Q71JaxeQuor their parameters move with the extended identification block, so
// the group reads the owning page's identification record.
// The parameter password never locks it.
class TfraGroupHolidays : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupHolidays(TfraParamsController* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
