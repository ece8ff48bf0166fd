#include "Statusshot.Replay.h"

#include "Controller.Models.h"

#include <algorithm>
#include <cmath>

namespace statusshot {

namespace {
constexpr std::int64_t PollMs = 300;
constexpr std::uint16_t RegVersion = 20401;
constexpr std::uint16_t VersionCount = 19;
constexpr std::uint16_t RegStatus = 19001;
constexpr std::uint16_t StatusSmallCount = 30;
constexpr std::uint16_t RegParams = 301;
constexpr int RegParameterCount = 24;
} // namespace

TReplay::TReplay(std::vector<std::uint16_t> Image, std::optional<ctlsim::TScript> Script)
    : FImage(std::move(Image)) {
    if (Script)
        FScript.emplace(std::move(*Script));
}

std::int64_t TReplay::LastTimedStepMs(const ctlsim::TScript& Script) {
    std::int64_t last = 0;
    for (const ctlsim::TScriptStep& step : Script.steps)
        if (step.trigger == ctlsim::TScriptStep::At)
            last = std::max(last, step.atMs);
    return last;
}

std::vector<std::uint16_t> TReplay::Read(std::uint16_t Start, std::uint16_t Count) const {
    std::vector<std::uint16_t> values(Count, 0);
    for (std::size_t i = 0; i < Count && Start + i < FImage.size(); ++i)
        values[i] = FImage[Start + i];
    return values;
}

void TReplay::ApplyScript(std::int64_t NowMs) {
    if (!FScript)
        return;
    if (!FScript->Started())
        FScript->Start(NowMs);
    for (const ctlsim::TScriptStep* step : FScript->TakeDue(NowMs))
        for (const ctlsim::TAssignment& assignment : step->assignments)
            ctlsim::Apply(assignment, FImage);
}

bool TReplay::Run(std::int64_t UntilMs, const TScreenFactory& Factory, QWidget* Parent) {
    std::int64_t now = 0;
    const auto request = [&](std::uint16_t start, std::uint16_t count) {
        ApplyScript(now);
        now += PollMs;
        ++FAnswers;
        return Read(start, count);
    };

    // Setting up: identification, the status block, the parameter blocks (only their values matter here).
    FVersion = TController_Version::Create(request(RegVersion, VersionCount));
    FRegisters = TControllerRegisters::Create(request(RegStatus, StatusSmallCount));
    const TProductCode code = FRegisters.Get_Product_Code();
    if (!IsServedProductCode(code)) {
        FError = QStringLiteral("product code %1 is not served").arg(code);
        return false;
    }
    const auto parameters =
        static_cast<std::uint16_t>(std::lround(FRegisters.GetRegisterValueByIndex(RegParameterCount)));
    request(2201, parameters);
    request(1201, parameters);
    FInstallation = TInstallationProperties(code, request(RegParams, parameters));

    // Polling: the small read and the complete read take turns, or the complete read alone.
    const bool extended = FVersion.IsExtendedIdentification();
    const auto complete = CompleteStatusReadFor(code, extended);
    const bool onlyComplete = RepeatsOnlyCompleteRead(code, extended);
    bool small = true;
    while (now <= UntilMs || !FScreen) {
        const TStatusRead read = small || !complete ? TStatusRead{RegStatus, StatusSmallCount} : *complete;
        const std::vector<std::uint16_t> values = request(read.Start, read.Count);
        if (read.Start == RegStatus) {
            FRegisters = TControllerRegisters::Create(values);
            if (!FScreen)
                FScreen = Factory(FVersion, FRegisters, Parent);
            if (!FScreen) {
                FError = QStringLiteral("no status screen for product code %1").arg(code);
                return false;
            }
            FScreen->StatusAnswer(values, FRegisters, FVersion, FInstallation);
            FLastStatus = values;
            FScreen->Supervision(FInstallation.Mains_Supervision_Type(), FRegisters.Get_Product_Code());
        } else if (FScreen) {
            FScreen->ModelBlockAnswer(values, FRegisters, FVersion, FInstallation);
        }
        // After the first small read the complete read comes, then the small one again unless the
        // controller repeats only the complete read.
        small = small ? false : !onlyComplete;
    }
    return true;
}

void TReplay::RepeatLastStatusAnswer() {
    if (!FScreen || FLastStatus.empty())
        return;
    FScreen->StatusAnswer(FLastStatus, FRegisters, FVersion, FInstallation);
    FScreen->Supervision(FInstallation.Mains_Supervision_Type(), FRegisters.Get_Product_Code());
}

} // namespace statusshot
