#pragma once

#include "Frame.Params.Controller.Model.h"

// The page of the Orvane 200 (product code 15): its throttle group is the stop time ("Parada").
class TfraControllerOrvane200_Boia : public TfraControllerModel {
    Q_OBJECT
public:
    TfraControllerOrvane200_Boia(QWidget* Parent, const TController_Version& Version);
};
