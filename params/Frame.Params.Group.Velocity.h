#pragma once

#include "Frame.Params.Group.Base.h"

// Engine speed. The speed settings show only with a speed sensor chosen; on the Q71Vanta the magnetic
// pickup also cuts the starter off (the page hears of the choice). Until a value arrives only the
// sensor choice shows.
class TfraGroupVelocity : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupVelocity(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
    // Shows the speed settings by the sensor choice; the pages run it after every change.
    void DoUpdate();
};
