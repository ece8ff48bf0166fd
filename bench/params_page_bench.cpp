// The parameters page of every model as the program handles it, with the blocks of the model's simulator
// fixture: the page is built hidden when the first status block names the controller, takes the
// maximums, the minimums and the values while still hidden, and is laid out and painted at the first
// visit of the parameters tab. Each phase is timed apart (counters build-ms, push-ms, show-ms, averaged
// over the iterations); the figures are printed beside their targets at the end, and the program exits
// with 1 when one is missed. Targets: build and first show together under 150 ms, the values pushed
// under 20 ms. Run it under the X server the program would draw on (bench/params_page.sh starts Xvfb);
// without a display it draws offscreen.
#include "Ctlsim.Fixture.h"
#include "Frame.Params.Controller.Base.h"
#include "Params.Pages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using TWords = std::vector<std::uint16_t>;

constexpr double BuildAndShowTargetMs = 150;
constexpr double PushTargetMs = 20;

// One model's fixture, one per page the program builds.
constexpr const char* Fixtures[] = {
    "q71jax.txt",         "q71mirk_params.txt",   "q71jaxe_quor.txt", "orvane200_2.txt",
    "q71vanta.txt",       "q71jax_11.txt",        "q71jaxe.txt",      "q71jaxe_ext.txt",
    "q71mirk300_ext.txt", "q71mirk300_vanta.txt", "orvane200.txt",    "orvane_zuvix.txt",
};

struct TController {
    TProductCode Code = 0;
    TWords Identification;
    TWords Values;
    TWords Minimums;
    TWords Maximums;
};

TController Load(const std::string& Fixture) {
    std::string Error;
    const auto Image = ctlsim::LoadFixture(std::string(TELVARO_CTLSIM_FIXTURES "/") + Fixture, Error);
    if (!Image) {
        std::fprintf(stderr, "params_page_bench: %s\n", Error.c_str());
        std::exit(1);
    }
    const auto Slice = [&](std::size_t First, std::size_t Count) {
        return TWords(Image->begin() + static_cast<std::ptrdiff_t>(First),
                      Image->begin() + static_cast<std::ptrdiff_t>(First + Count));
    };
    const std::size_t Count = (*Image)[19001 + 24];
    return {static_cast<TProductCode>((*Image)[19001]), Slice(20401, 19), Slice(301, Count),
            Slice(1201, Count), Slice(2201, Count)};
}

// Notes the first paint of the page.
class TPaintWatch : public QObject {
public:
    bool Painted = false;
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint)
            Painted = true;
        return false;
    }
};

double MsSince(const QElapsedTimer& Clock) {
    return static_cast<double>(Clock.nsecsElapsed()) / 1e6;
}

void BM_ProgramRoad(benchmark::State& State, const TController& Controller) {
    double Build = 0, Push = 0, Show = 0;
    for (auto _ : State) {
        // The parameters tab of the window, not shown yet.
        QWidget Tab;
        Tab.resize(1100, 780);
        auto* Layout = new QVBoxLayout(&Tab);
        Layout->setContentsMargins(0, 0, 0, 0);

        QElapsedTimer Clock;
        Clock.start();
        TfraParamsController* Page =
            CreateParamsPage(Controller.Code, &Tab, TController_Version(Controller.Identification));
        if (Page == nullptr) {
            State.SkipWithError("no page for this product code");
            return;
        }
        Layout->addWidget(Page);
        const double Built = MsSince(Clock);

        Clock.restart();
        Page->SetRegMaxList(Controller.Maximums);
        Page->SetRegMinList(Controller.Minimums);
        Page->SetRegValuesList(Controller.Values);
        QApplication::processEvents();
        const double Pushed = MsSince(Clock);

        TPaintWatch Watch;
        Page->installEventFilter(&Watch);
        Clock.restart();
        Tab.show();
        for (int Turn = 0; !Watch.Painted && Turn < 1000; ++Turn)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double Shown = MsSince(Clock);
        Page->removeEventFilter(&Watch);

        State.SetIterationTime((Built + Pushed + Shown) / 1000.0);
        Build += Built;
        Push += Pushed;
        Show += Shown;
    }
    State.counters["build-ms"] = benchmark::Counter(Build, benchmark::Counter::kAvgIterations);
    State.counters["push-ms"] = benchmark::Counter(Push, benchmark::Counter::kAvgIterations);
    State.counters["show-ms"] = benchmark::Counter(Show, benchmark::Counter::kAvgIterations);
}

// Prints as the console does, and keeps each fixture's phases for the targets.
class TTargetReporter : public benchmark::ConsoleReporter {
public:
    struct TFigures {
        std::string Name;
        double Build, Push, Show;
    };
    std::vector<TFigures> Figures;

    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            if (R.error_occurred || R.run_type != Run::RT_Iteration)
                continue;
            const auto Counter = [&](const char* Name) {
                const auto It = R.counters.find(Name);
                return It == R.counters.end() ? 0.0 : static_cast<double>(It->second);
            };
            std::string Name = R.benchmark_name();
            if (const auto Suffix = Name.find("/manual_time"); Suffix != std::string::npos)
                Name.erase(Suffix);
            Figures.push_back({Name, Counter("build-ms"), Counter("push-ms"), Counter("show-ms")});
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    static std::vector<TController> Controllers;
    Controllers.reserve(std::size(Fixtures));
    for (const char* Fixture : Fixtures) {
        Controllers.push_back(Load(Fixture));
        benchmark::RegisterBenchmark((std::string("ProgramRoad/") + Fixture).c_str(), BM_ProgramRoad,
                                     Controllers.back())
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    TTargetReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();

    bool Missed = false;
    std::printf(
        "\nPer fixture: build hidden + first show (target: < %.0f ms), values pushed (target: < %.0f ms)\n",
        BuildAndShowTargetMs, PushTargetMs);
    for (const auto& F : Reporter.Figures) {
        const bool ShowMissed = F.Build + F.Show >= BuildAndShowTargetMs;
        const bool PushMissed = F.Push >= PushTargetMs;
        Missed = Missed || ShowMissed || PushMissed;
        std::printf("  %-34s build %6.1f + show %6.1f = %6.1f ms %s; push %5.1f ms %s\n", F.Name.c_str(),
                    F.Build, F.Show, F.Build + F.Show, ShowMissed ? "MISSED" : "met", F.Push,
                    PushMissed ? "MISSED" : "met");
    }
    return Missed ? 1 : 0;
}
