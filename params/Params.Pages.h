#pragma once

#include "Controller.Models.h"
#include "Controller.Version.h"
#include "Provolt.Consts.h"

class QWidget;
class TfraParamsController;

// The parameters page of a product code (its model row names the page class); none for a code that is
// not served. The page carries that code from the start.
TfraParamsController* CreateParamsPage(TProductCode Code, QWidget* Parent,
                                       const TController_Version& Version);

// The name of the page class of a page kind ("TfraControllerJax", ...); empty for None.
const char* ParamsPageClassName(TParamsPageKind Page);
