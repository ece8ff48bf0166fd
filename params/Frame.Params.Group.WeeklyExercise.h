#pragma once

#include "Frame.Params.Group.Base.h"

// The periodic exercise start.
// The parameter password never locks it.
class TfraGroupWeeklyExercise : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupWeeklyExercise(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
