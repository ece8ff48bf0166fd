#include "Status.Panels.h"

#include "Controller.Models.h"
#include "Status.Panel.Q71.Base.h"

TfraStatusPanelQ71Base* CreateStatusPanel(TProductCode Code, QWidget* Parent) {
    if (!IsServedProductCode(Code))
        return nullptr;
    // Every served model uses the common panel until its own panel class exists.
    return new TfraStatusPanelQ71Base(Parent);
}
