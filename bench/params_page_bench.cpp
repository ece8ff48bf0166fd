// How long the parameters page takes to build with 125 parameters and to take one read of the values.
#include "Frame.Params.Controller.Plain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int ParameterCount = 125;

TController_Version Identification() {
    std::vector<std::uint16_t> Registers(19, 0);
    Registers[0] = 720;
    return TController_Version(Registers);
}

std::vector<std::uint16_t> Words(std::uint16_t Shift) {
    std::vector<std::uint16_t> Values(ParameterCount);
    for (int I = 0; I < ParameterCount; ++I) {
        switch ((I + 1) % 5) {
        case 1:
            Values[I] = static_cast<std::uint16_t>(100 + I + Shift);
            break;
        case 2:
            Values[I] = static_cast<std::uint16_t>(1 + (I + Shift) % 3);
            break;
        case 3:
            Values[I] = static_cast<std::uint16_t>((I + Shift) % 2);
            break;
        case 4:
            Values[I] = static_cast<std::uint16_t>(300 + I + Shift);
            break;
        default:
            Values[I] = static_cast<std::uint16_t>(0x0200 | (((I + Shift) % 28 + 1) << 4) | 3);
            break;
        }
    }
    return Values;
}

std::unique_ptr<TfraControllerPlain> MakePage() {
    auto Page = std::make_unique<TfraControllerPlain>(nullptr, Identification(), ParameterCount);
    Page->resize(1000, 700);
    Page->ResizeFrames();
    return Page;
}

void ReadLimits(TfraControllerPlain& Page) {
    Page.SetRegMaxList(std::vector<std::uint16_t>(ParameterCount, 0xFFFF));
    Page.SetRegMinList(std::vector<std::uint16_t>(ParameterCount, 0));
}

void BM_PageConstruction(benchmark::State& State) {
    for (auto _ : State) {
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
        auto Values = Words(0);
        State.ResumeTiming();
        Page->SetRegValuesList(std::move(Values));
        State.PauseTiming();
        Page.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_FirstValuePush)->Unit(benchmark::kMillisecond);

void BM_ValuePush(benchmark::State& State) {
    auto Page = MakePage();
    ReadLimits(*Page);
    Page->SetRegValuesList(Words(0));
    std::uint16_t Shift = 1;
    for (auto _ : State) {
        State.PauseTiming();
        auto Values = Words(Shift++);
        State.ResumeTiming();
        Page->SetRegValuesList(std::move(Values));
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
