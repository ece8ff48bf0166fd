#pragma once

#include "Frame.Params.Controller.Model.h"

// The page of the Q71Jaxe and its Quor variant (product codes 6 and 12). The fuel group exists only with
// the extended identification block. A controller whose block ends before the holidays (fewer than 79
// parameters with editors: a block under 116 words, or under 118 with the extended block) has none.
class TfraControllerJaxeQuor : public TfraControllerModel {
    Q_OBJECT
public:
    TfraControllerJaxeQuor(QWidget* Parent, const TController_Version& Version);
};
