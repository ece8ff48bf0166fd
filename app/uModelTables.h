#pragma once

#include "Provolt.Consts.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

class QWidget;
class TController_Version;
class TfraParamsController;
class TfraStatusPanelQ71Base;

// What the shell does differently per controller model, as tables keyed by product code.

// True for the product codes that have a status panel and a parameters page.
bool IsServedProductCode(TProductCode code);

// The complete status read (start register, count) of a product code; none for a code without one.
std::optional<std::pair<std::uint16_t, std::uint16_t>> CompleteStatusReadFor(TProductCode code,
                                                                             bool extended);

// After setup the small and the complete status read take turns, except for these controllers, which
// repeat only the complete read.
bool RepeatsOnlyCompleteRead(TProductCode code, bool extended);

// Whether the gauge screen replaces the status panel, from the identification block's extended mark
// and family code, and the product code.
bool ChoosesGaugeScreen(bool extended, std::uint16_t familyCode, TProductCode code);

// The parameter left out of the read-back comparison (index in the parameter block), if any.
std::optional<std::size_t> ReadBackExceptionIndex(TProductCode code, bool extended);

TfraParamsController* CreateParamsPage(TProductCode code, QWidget* parent,
                                       const TController_Version& version);
TfraStatusPanelQ71Base* CreateStatusPanel(TProductCode code, QWidget* parent);
