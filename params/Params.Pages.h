#pragma once

#include "Controller.Version.h"
#include "Provolt.Consts.h"

class QWidget;
class TfraParamsController;

// The parameters page of a product code (its model row names the page class); none for a code that is
// not served.
TfraParamsController* CreateParamsPage(TProductCode Code, QWidget* Parent,
                                       const TController_Version& Version);
