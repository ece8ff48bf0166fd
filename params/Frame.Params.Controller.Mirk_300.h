#pragma once

#include "Frame.Params.Controller.Model.h"

// The page of the Q71Mirk 300 and its Vanta variant (product codes 13 and 14). The fuel group exists
// only with the extended identification block.
class TfraControllerMirk_300 : public TfraControllerModel {
    Q_OBJECT
public:
    TfraControllerMirk_300(QWidget* Parent, const TController_Version& Version);
};
