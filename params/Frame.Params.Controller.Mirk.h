#pragma once

#include "Frame.Params.Controller.Model.h"

// The page of the Q71Mirk (product code 5): one auxiliary input and one output, thermostat and pressure
// switch groups of their own, and the periodic start as its only schedule.
class TfraControllerMirk : public TfraControllerModel {
    Q_OBJECT
public:
    TfraControllerMirk(QWidget* Parent, const TController_Version& Version);
};
