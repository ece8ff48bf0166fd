#pragma once

#include "Controller.Installation.h"
#include "Controller.Version.h"
#include "Ctlsim.Script.h"
#include "Provolt.Controller.Registers.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

namespace statusshot {

// A status screen as the shell drives it: created on the first status answer after the connection is
// set up, then given every answer. One implementation per screen (status panel, gauge screen).
class IStatusScreen {
public:
    virtual ~IStatusScreen() = default;
    virtual QWidget* Widget() = 0;
    // An answer at 19001; the record has just been built from it.
    virtual void StatusAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                              const TController_Version& Version,
                              const IInstallationProperties& Installation) = 0;
    // An answer of the model's own block; the record is the one of the last status answer.
    virtual void ModelBlockAnswer(const std::vector<std::uint16_t>& Values,
                                  const TControllerRegisters& Registers, const TController_Version& Version,
                                  const IInstallationProperties& Installation) = 0;
    virtual void Supervision(TMainsSupervisionType Type, TProductCode Code) = 0;
    // The pages a screen shows one at a time (the gauge screen's); none for a screen of one page.
    virtual QStringList Pages() const { return {}; }
    virtual void ShowPage(int Index) { (void)Index; }
    // The screen's menu; none for a screen without one.
    virtual QMenu* Menu() const { return nullptr; }
};

// Makes the screen of a controller, given its identification and its first status record, under Parent.
using TScreenFactory = std::function<std::unique_ptr<IStatusScreen>(
    const TController_Version& Version, const TControllerRegisters& Registers, QWidget* Parent)>;

// Replays a connection to a controller whose registers are a fixture image, on a clock of its own: the
// requests the shell sends, a poll every 300 ms (250 ms after each answer and the silence that ends it),
// and the script's timed steps applied before each request that comes after them.
class TReplay {
public:
    TReplay(std::vector<std::uint16_t> Image, std::optional<ctlsim::TScript> Script);

    // Runs until UntilMs of the connection, feeding the screen; false, with Error(), when the
    // controller is not one the program serves.
    bool Run(std::int64_t UntilMs, const TScreenFactory& Factory, QWidget* Parent);

    QString Error() const { return FError; }
    IStatusScreen* Screen() const { return FScreen.get(); }
    const TControllerRegisters& Registers() const { return FRegisters; }
    const TController_Version& Version() const { return FVersion; }
    int Answers() const { return FAnswers; }

    // Gives the screen the last status answer once more (after its animations have been run to their
    // end, so that they start again from where the screen stands).
    void RepeatLastStatusAnswer();

    // The last time a timed step of the script falls due (its first round when it repeats); 0 without.
    static std::int64_t LastTimedStepMs(const ctlsim::TScript& Script);

private:
    std::vector<std::uint16_t> Read(std::uint16_t Start, std::uint16_t Count) const;
    void ApplyScript(std::int64_t NowMs);

    std::vector<std::uint16_t> FImage;
    std::optional<ctlsim::TScriptRunner> FScript;
    TController_Version FVersion;
    TControllerRegisters FRegisters;
    TInstallationProperties FInstallation;
    std::vector<std::uint16_t> FLastStatus;
    std::unique_ptr<IStatusScreen> FScreen;
    QString FError;
    int FAnswers = 0;
};

} // namespace statusshot
