#pragma once

#include "Frame.Params.Controller.Model.h"

// The page of the Orvane Zuvix (product code 302), the largest: its throttle group is the stop time
// ("Parada").
class TfraControllerOrvaneZuvix : public TfraControllerModel {
    Q_OBJECT
public:
    TfraControllerOrvaneZuvix(QWidget* Parent, const TController_Version& Version);
};
