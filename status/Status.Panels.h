#pragma once

#include "Controller.Models.h"
#include "Provolt.Consts.h"

#include <QString>

class QWidget;
class TfraStatusPanelQ71Base;
struct TStatusPanelDescriptor;

// The status panel of a product code (its model row names the panel class); none for a code that is not
// served.
TfraStatusPanelQ71Base* CreateStatusPanel(TProductCode Code, QWidget* Parent);

// What each panel class is made of: the code its diagram is laid out for, its wordmark, its design size.
const TStatusPanelDescriptor& StatusPanelDescriptor(TStatusPanelKind Kind);

// The picture of a model's wordmark (empty for none), and the name it shows.
QString ModelLogoPicture(TModelLogo Logo);
QString ModelLogoName(TModelLogo Logo);
