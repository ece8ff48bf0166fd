#pragma once

#include "Frame.Params.Controller.Model.h"

// The page of the Orvane 2.00 (product code 9).
class TfraControllerOrvane2 : public TfraControllerModel {
    Q_OBJECT
public:
    TfraControllerOrvane2(QWidget* Parent, const TController_Version& Version);
};
