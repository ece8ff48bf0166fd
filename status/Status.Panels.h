#pragma once

#include "Provolt.Consts.h"

class QWidget;
class TfraStatusPanelQ71Base;

// The status panel of a product code (its model row names the panel class); none for a code that is not
// served.
TfraStatusPanelQ71Base* CreateStatusPanel(TProductCode Code, QWidget* Parent);
