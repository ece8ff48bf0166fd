#pragma once

#include <QStringList>

// Paths of the pictures compiled into the program. Every one is our own drawing.
namespace TelvaroPictures {
// Default parts of the gauges.
inline constexpr char FrameDefault[] = ":/telvaro/gauge-bezel.svg";
inline constexpr char NeedleDefault[] = ":/telvaro/gauge-needle.svg";
inline constexpr char LogoDefault[] = ":/telvaro/logo.svg";
inline constexpr char ScaleTypeDefault[] = ":/telvaro/scale-linear.svg";
inline constexpr char DialNeedle[] = ":/telvaro/dial-needle.svg";
// The program's own mark, also shown on the offline page.
inline constexpr char ProgramLogo[] = ":/telvaro/logo.svg";
// Double command buttons: engine on/off and breaker close/open.
inline constexpr char EngineStart[] = ":/telvaro/button-engine-start.svg";
inline constexpr char EngineStop[] = ":/telvaro/button-engine-stop.svg";
inline constexpr char BreakerClose[] = ":/telvaro/breaker-close.svg";
inline constexpr char BreakerOpen[] = ":/telvaro/breaker-open.svg";
// Engine readings.
inline constexpr char IconTemperature[] = ":/telvaro/icon-temperature.svg";
inline constexpr char IconBattery[] = ":/telvaro/icon-battery.svg";
inline constexpr char IconEngine[] = ":/telvaro/icon-engine.svg";
inline constexpr char IconOil[] = ":/telvaro/icon-oil.svg";
inline constexpr char IconFuel[] = ":/telvaro/icon-fuel.svg";
// Main window tool bar.
inline constexpr char ToolConnect[] = ":/telvaro/toolbar-connect.svg";
inline constexpr char ToolSettings[] = ":/telvaro/toolbar-settings.svg";
inline constexpr char ToolDisconnect[] = ":/telvaro/toolbar-disconnect.svg";
// The one-line diagram of the status screens: generator, load, mains and the gear that turns on the
// generator while the engine runs (drawn centred, so it can turn about its middle).
inline constexpr char DiagramGenerator[] = ":/telvaro/diagram-generator.svg";
inline constexpr char DiagramLoad[] = ":/telvaro/diagram-load.svg";
inline constexpr char DiagramMains[] = ":/telvaro/diagram-mains.svg";
inline constexpr char DiagramGear[] = ":/telvaro/diagram-gear.svg";
// The gear's five teeth: it looks the same every fifth of a turn.
inline constexpr int DiagramGearTeeth = 5;
// Items of the fault and warning list.
inline constexpr char StatusFault[] = ":/telvaro/status-fault.svg";
inline constexpr char StatusWarning[] = ":/telvaro/status-warning.svg";
// Wordmarks of the controller models, for the logo strip of the status screens.
inline constexpr char LogoQ71Jax[] = ":/telvaro/logo-q71jax.svg";
inline constexpr char LogoQ71Jaxe[] = ":/telvaro/logo-q71jaxe.svg";
inline constexpr char LogoQ71Mirk[] = ":/telvaro/logo-q71mirk.svg";
inline constexpr char LogoQ71Vanta[] = ":/telvaro/logo-q71vanta.svg";
// The gauge screen's alert picture (drawn white, shown crimson or yellow), its clear-faults button and
// its clock button.
inline constexpr char Alert[] = ":/telvaro/alert.svg";
inline constexpr char ClearFaults[] = ":/telvaro/button-clear-faults.svg";
inline constexpr char ClockUpdate[] = ":/telvaro/button-clock.svg";
} // namespace TelvaroPictures

// Registers the compiled-in pictures. A static library's resources are only guaranteed to be
// present once this has run; it is cheap and safe to call more than once.
void InitTelvaroResources();

// Every picture path above, once each.
QStringList AllTelvaroPictures();
