/*
 * Drives a fixture-backed connection on a manual clock and routes its answers to a status screen.
 * The constructor wires the fake controller and the connection's callbacks: each request first
 * applies any due script steps, and status answers reach the screen, which is made on the first
 * one. Run must come first, because it stores the factory and parent, connects, and runs the clock
 * until a screen exists. RunUntil then drives the clock further. Every callback shares FScreen,
 * FError and FEnded, and both loops stop early on an error or a disconnect.
 */
#include "Statusshot.Replay.h"

#include <algorithm>

namespace statusshot {

TReplay::TReplay(std::vector<std::uint16_t> Image, std::optional<ctlsim::TScript> Script)
    : FController(FClock, std::move(Image)) {
    if (Script)
        FScript.emplace(std::move(*Script));
    FController.Attach(FConnection);
    // The script steps due at the request's time change the image before the answer is built, so
    // the answer carries the changed values.
    FController.Rule = [this](const TFakeController::TRequest& Request, std::size_t) {
        ApplyScript(Request.Ms);
        return TFakeController::TReply{};
    };
    FConnection.OnMessage = [this](const QString& Text) {
        // Only the first message is kept, so Error() reports the cause rather than whatever
        // followed it.
        if (FError.isEmpty())
            FError = Text;
    };
    FConnection.OnDisconnected = [this] { FEnded = true; };
    // The parameters page is not drawn here; the status screen is all there is.
    FConnection.OnCreateScreens = [](TProductCode) { return true; };
    FConnection.OnStatus =
        [this](const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
               const TInstallationProperties& Installation) { ShowStatus(Values, Registers, Installation); };
    FConnection.OnModelStatus = [this](const std::vector<std::uint16_t>& Values,
                                       const TControllerRegisters& Registers,
                                       const TInstallationProperties& Installation) {
        if (FScreen)
            FScreen->ModelBlockAnswer(Values, Registers, Version(), Installation);
    };
    FConnection.OnParamValues = [this](const std::vector<std::uint16_t>&,
                                       const TInstallationProperties& Installation) {
        if (FScreen)
            FScreen->Supervision(Installation.Mains_Supervision_Type(), Registers().Get_Product_Code());
    };
}

TReplay::~TReplay() {
    // Cleared first so that the disconnect below does not call back into a replay that is being
    // destroyed.
    FConnection.OnDisconnected = nullptr;
    FConnection.Disconnect();
}

std::int64_t TReplay::LastTimedStepMs(const ctlsim::TScript& Script) {
    std::int64_t last = 0;
    for (const ctlsim::TScriptStep& step : Script.steps)
        if (step.trigger == ctlsim::TScriptStep::At)
            last = std::max(last, step.atMs);
    return last;
}

void TReplay::ApplyScript(std::int64_t NowMs) {
    if (!FScript)
        return;
    // Timed steps count from the first request seen, so the script starts at that request's time.
    if (!FScript->Started())
        FScript->Start(NowMs);
    for (const ctlsim::TScriptStep* step : FScript->TakeDue(NowMs))
        for (const ctlsim::TAssignment& assignment : step->assignments)
            ctlsim::Apply(assignment, FController.Image);
}

// As the main window: the screen is made on the first status answer after setup, then every status
// answer is followed by the mains supervision.
void TReplay::ShowStatus(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                         const TInstallationProperties& Installation) {
    // The factory is tried once: a null screen sets FError, and the non-empty error keeps later
    // answers from retrying.
    if (!FScreen && FError.isEmpty()) {
        FScreen = FFactory(Version(), Registers, FParent);
        if (!FScreen)
            FError = QStringLiteral("no status screen for product code %1").arg(Registers.Get_Product_Code());
    }
    if (!FScreen)
        return;
    FScreen->StatusAnswer(Values, Registers, Version(), Installation);
    FScreen->Supervision(Installation.Mains_Supervision_Type(), Registers.Get_Product_Code());
    // Kept for RepeatLastStatusAnswer.
    FLastStatus = Values;
}

bool TReplay::Run(std::int64_t UntilMs, const TScreenFactory& Factory, QWidget* Parent) {
    FFactory = Factory;
    FParent = Parent;
    FConnection.Connect(FController);
    FClock.RunUntil(FClock.NowUs() + UntilMs * 1000);
    // Setup takes its time: a screen is always shown.
    RunUntil([this] { return FScreen != nullptr; }, 10000);
    if (!FError.isEmpty())
        return false;
    // The screen can still be missing without an error when the 10000 ms limit passed first.
    if (!FScreen || FEnded) {
        FError = QStringLiteral("the connection ended before a status screen was shown");
        return false;
    }
    return true;
}

bool TReplay::RunUntil(const std::function<bool()>& Done, int LimitMs) {
    // The final Done() makes a stop caused by an error, a disconnect or the limit return false
    // unless Done also holds.
    return FClock.RunUntilTrue([&] { return Done() || FEnded || !FError.isEmpty(); }, LimitMs) && Done();
}

void TReplay::RepeatLastStatusAnswer() {
    if (!FScreen || FLastStatus.empty())
        return;
    // The registers are rebuilt from the stored record, so they match FLastStatus.
    const TControllerRegisters registers = TControllerRegisters::Create(FLastStatus);
    const TInstallationProperties& installation = FConnection.Installation();
    FScreen->StatusAnswer(FLastStatus, registers, Version(), installation);
    FScreen->Supervision(installation.Mains_Supervision_Type(), registers.Get_Product_Code());
}

} // namespace statusshot
