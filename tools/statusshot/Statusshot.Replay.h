#pragma once

#include "App.Connection.h"
#include "Controller.Version.h"
#include "Ctlsim.Script.h"
#include "FakeController.h"
#include "ManualScheduler.h"
#include "Provolt.Controller.Registers.h"
#include "Status.Screen.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace statusshot {

// Makes the screen of a controller, given its identification and its first status record after setup,
// under Parent.
using TScreenFactory = std::function<std::unique_ptr<IStatusScreen>(
    const TController_Version& Version, const TControllerRegisters& Registers, QWidget* Parent)>;

// A connection to a controller whose registers are a fixture image, run by the program's own connection
// core on a manual clock against the fake controller, so its requests, their timing and the routing of
// the answers are the program's. The screen is fed what the main window feeds it. The script's timed
// steps (counted from the first request) change the image before the answer to the first request that
// comes after them; steps waiting for a write never fire.
class TReplay {
public:
    TReplay(std::vector<std::uint16_t> Image, std::optional<ctlsim::TScript> Script);
    ~TReplay();

    TReplay(const TReplay&) = delete;
    TReplay& operator=(const TReplay&) = delete;

    // Connects and runs until UntilMs after connecting, and at least until the screen has been made;
    // false, with Error(), when the connection ends or no screen comes.
    bool Run(std::int64_t UntilMs, const TScreenFactory& Factory, QWidget* Parent);
    // Runs the connection on until Done holds or LimitMs have passed; returns Done.
    bool RunUntil(const std::function<bool()>& Done, int LimitMs);

    QString Error() const { return FError; }
    IStatusScreen* Screen() const { return FScreen.get(); }
    const TControllerRegisters& Registers() const { return FConnection.ControllerRegisters(); }
    const TController_Version& Version() const { return FConnection.ControllerVersion(); }
    // Requests the controller has been sent, and their log ("3 19001 30").
    int Answers() const { return static_cast<int>(FController.Requests.size()); }
    std::vector<std::string> Log() const { return FController.Log(); }

    // Gives the screen the last status answer once more (after its animations have been run to their
    // end, so that they start again from where the screen stands).
    void RepeatLastStatusAnswer();

    // The last time a timed step of the script falls due (its first round when it repeats); 0 without.
    static std::int64_t LastTimedStepMs(const ctlsim::TScript& Script);

private:
    void ApplyScript(std::int64_t NowMs);
    void ShowStatus(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                    const TInstallationProperties& Installation);

    TManualScheduler FClock;
    TFakeController FController;
    TShellConnection FConnection{FClock};
    std::optional<ctlsim::TScriptRunner> FScript;
    TScreenFactory FFactory;
    QWidget* FParent = nullptr;
    std::unique_ptr<IStatusScreen> FScreen;
    std::vector<std::uint16_t> FLastStatus;
    QString FError;
    bool FEnded = false;
};

} // namespace statusshot
