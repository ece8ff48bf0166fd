#include "Params.Pages.h"

#include "Controller.Models.h"
#include "Frame.Params.Controller.Base.h"

TfraParamsController* CreateParamsPage(TProductCode Code, QWidget* Parent,
                                       const TController_Version& Version) {
    if (!IsServedProductCode(Code))
        return nullptr;
    // Every served model uses the common page until its own page class exists.
    return new TfraParamsController(Parent, Version);
}
