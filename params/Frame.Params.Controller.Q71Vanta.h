#pragma once

#include "Frame.Params.Controller.Model.h"

// The page of the Q71Vanta (product code 10). Its start group shows the starter cut-off by pressure only
// with the 0-10 bar pressure sensor (parameter 39, option 3) and by speed only with the magnetic pickup
// (parameter 42, option 1). It has no schedules.
class TfraControllerQ71Vanta : public TfraControllerModel {
    Q_OBJECT
public:
    TfraControllerQ71Vanta(QWidget* Parent, const TController_Version& Version);
};
