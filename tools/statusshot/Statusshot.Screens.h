#pragma once

#include "Statusshot.Replay.h"

#include <memory>

class TfraStatusPanelGauge;
class TfraStatusPanelQ71Base;

namespace statusshot {

// The screen the main window would show for this controller (the gauge screen or the model's status
// panel), made under Parent and initialised as the shell initialises it; none for a code without one.
std::unique_ptr<IStatusScreen> MakeScreen(const TController_Version& Version,
                                          const TControllerRegisters& Registers, QWidget* Parent);

// The screens themselves, for whoever looks inside them.
TfraStatusPanelQ71Base* PanelOf(IStatusScreen* Screen);
TfraStatusPanelGauge* GaugeScreenOf(IStatusScreen* Screen);

} // namespace statusshot
