/*
 * Registers the compiled-in picture resource at most once and gathers the picture paths from the
 * header into one list.
 */
#include "Telvaro.Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPictureResource() {
    Q_INIT_RESOURCE(telvaro_pictures);
}

void InitTelvaroResources() {
    // A function-local static runs its initializer only once, even when first reached from several
    // threads, so later calls do nothing.
    static const bool done = [] {
        InitPictureResource();
        return true;
    }();
    (void)done;
}

QStringList AllTelvaroPictures() {
    using namespace TelvaroPictures;
    // LogoDefault is left out because it has the same path as ProgramLogo, so each path appears
    // once.
    return {FrameDefault, NeedleDefault, ScaleTypeDefault, DialNeedle,      ProgramLogo,    EngineStart,
            EngineStop,   BreakerClose,  BreakerOpen,      IconTemperature, IconBattery,    IconEngine,
            IconOil,      IconFuel,      ToolConnect,      ToolSettings,    ToolDisconnect, DiagramGenerator,
            DiagramLoad,  DiagramMains,  DiagramGear,      StatusFault,     StatusWarning,  LogoQ71Jax,
            LogoQ71Jaxe,  LogoQ71Mirk,   LogoQ71Vanta,     Alert,           ClearFaults,    ClockUpdate};
}
