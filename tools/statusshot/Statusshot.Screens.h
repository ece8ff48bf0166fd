#pragma once

#include "Status.Gauges.Square.h"
#include "Statusshot.Replay.h"

#include <memory>
#include <optional>

class TfraStatusPanelGauge;
class TfraStatusPanelQ71Base;

namespace statusshot {

// The screen the main window would show for this controller (the gauge screen or the model's status
// panel), made under Parent and initialised as the shell initialises it; none for a code without one.
std::unique_ptr<IStatusScreen> MakeScreen(const TController_Version& Version,
                                          const TControllerRegisters& Registers, QWidget* Parent);
// The same, the gauge screen's square gauges showing Gauges as if a settings file held them.
std::unique_ptr<IStatusScreen> MakeScreenWithGauges(const TController_Version& Version,
                                                    const TControllerRegisters& Registers, QWidget* Parent,
                                                    const std::optional<TGaugeChoices>& Gauges);

// The screens themselves, for whoever looks inside them.
TfraStatusPanelQ71Base* PanelOf(IStatusScreen* Screen);
TfraStatusPanelGauge* GaugeScreenOf(IStatusScreen* Screen);

} // namespace statusshot
