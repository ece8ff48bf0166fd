#pragma once

#include "Frame.Params.Controller.Model.h"

// The page of the Q71Jax (product codes 1, 7 and 11). The fuel group exists only with the extended
// identification block; without it parameter 59 is the engine type.
class TfraControllerJax : public TfraControllerModel {
    Q_OBJECT
public:
    TfraControllerJax(QWidget* Parent, const TController_Version& Version);
};
