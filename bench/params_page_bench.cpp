// How long the largest parameters page (the Orvane Zuvix's: 24 groups, 115 editors) takes to build and
// to take one read of the values, with the blocks of its simulator fixture. Targets: build under 150 ms,
// a read under 20 ms.
#include "Ctlsim.Fixture.h"
#include "Frame.Params.Controller.Base.h"
#include "Params.Pages.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using TWords = std::vector<std::uint16_t>;

struct TController {
    TWords Identification;
    TWords Values;
    TWords Minimums;
    TWords Maximums;
};

TController Fixture() {
    std::string Error;
    const auto Image = ctlsim::LoadFixture(TELVARO_CTLSIM_FIXTURES "/orvane_zuvix.txt", Error);
    if (!Image) {
        std::fprintf(stderr, "params_page_bench: %s\n", Error.c_str());
        std::exit(1);
    }
    const auto Slice = [&](std::size_t First, std::size_t Count) {
        return TWords(Image->begin() + static_cast<std::ptrdiff_t>(First),
                      Image->begin() + static_cast<std::ptrdiff_t>(First + Count));
    };
    const std::size_t Count = (*Image)[19001 + 24];
    return {Slice(20401, 19), Slice(301, Count), Slice(1201, Count), Slice(2201, Count)};
}

const TController& Controller() {
    static const TController Loaded = Fixture();
    return Loaded;
}

std::unique_ptr<TfraParamsController> MakePage() {
    std::unique_ptr<TfraParamsController> Page(
        CreateParamsPage(PC_ORVANE_ZUVIX, nullptr, TController_Version(Controller().Identification)));
    // Shown, as on the parameters tab while the user reads the values again.
    Page->resize(1100, 700);
    Page->show();
    QApplication::processEvents();
    return Page;
}

void ReadLimits(TfraParamsController& Page) {
    Page.SetRegMaxList(Controller().Maximums);
    Page.SetRegMinList(Controller().Minimums);
}

// The fixture's values, or every value one step off where its limits allow: each read changes every
// editor.
TWords Values(bool Shifted) {
    TWords Words = Controller().Values;
    if (Shifted) {
        for (std::size_t I = 0; I < Words.size(); ++I) {
            if (Words[I] < Controller().Maximums[I])
                ++Words[I];
            else if (Words[I] > Controller().Minimums[I])
                --Words[I];
        }
    }
    return Words;
}

void BM_PageConstruction(benchmark::State& State) {
    for (auto _ : State) {
        // Until the page is on screen, laid out and painted.
        auto Page = MakePage();
        benchmark::DoNotOptimize(Page.get());
        State.PauseTiming();
        Page.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_PageConstruction)->Unit(benchmark::kMillisecond);

void BM_FirstValuePush(benchmark::State& State) {
    for (auto _ : State) {
        State.PauseTiming();
        auto Page = MakePage();
        ReadLimits(*Page);
        auto Words = Values(false);
        State.ResumeTiming();
        Page->SetRegValuesList(std::move(Words));
        QApplication::processEvents();
        State.PauseTiming();
        Page.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_FirstValuePush)->Unit(benchmark::kMillisecond);

void BM_ValuePush(benchmark::State& State) {
    auto Page = MakePage();
    ReadLimits(*Page);
    Page->SetRegValuesList(Values(false));
    bool Shifted = true;
    for (auto _ : State) {
        State.PauseTiming();
        auto Words = Values(Shifted);
        Shifted = !Shifted;
        State.ResumeTiming();
        Page->SetRegValuesList(std::move(Words));
        // The layout and the painting that follow the new values count too.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ValuePush)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
