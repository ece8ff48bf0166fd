// statusbench: how long the status screen of a fixture's controller takes from an answer to its pixels:
// each answer of a connection (the program's own connection core on a manual clock against the fake
// controller) is handed to the real screen, shown offscreen at the tab's size, and timed until the
// screen has painted what it changed.
// With --idle S it then leaves the screen alone for S seconds (its animations running) and reports the
// processor time that costs.
//   statusbench FIXTURE [SCRIPT] [--answers N] [--size WxH] [--idle S]
#include "Ctlsim.Fixture.h"
#include "Ctlsim.Script.h"
#include "Status.AnimationClock.h"
#include "Statusshot.Replay.h"
#include "Telvaro.Resources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The real screen, each answer timed from the hand-over to the end of the paint it causes.
class TTimedScreen final : public IStatusScreen {
public:
    TTimedScreen(std::unique_ptr<IStatusScreen> Screen, std::vector<double>& Times)
        : FScreen(std::move(Screen)), FTimes(Times) {}
    QWidget* Widget() const override { return FScreen->Widget(); }
    void StatusAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                      const TController_Version& Version,
                      const IInstallationProperties& Installation) override {
        Time([&] { FScreen->StatusAnswer(Values, Registers, Version, Installation); });
    }
    void ModelBlockAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                          const TController_Version& Version,
                          const IInstallationProperties& Installation) override {
        Time([&] { FScreen->ModelBlockAnswer(Values, Registers, Version, Installation); });
    }
    void Supervision(TMainsSupervisionType Type, TProductCode Code) override {
        FScreen->Supervision(Type, Code);
        QApplication::processEvents();
    }

private:
    template <typename Call> void Time(Call call) {
        QElapsedTimer clock;
        clock.start();
        call();
        // The paint of what changed runs from the event loop, as in the program.
        QApplication::processEvents();
        FTimes.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    std::unique_ptr<IStatusScreen> FScreen;
    std::vector<double>& FTimes;
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    const std::size_t n = Values.size();
    return n % 2 == 1 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
}

int Fail(const QString& Why) {
    std::fprintf(stderr, "statusbench: %s\n", qPrintable(Why));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitTelvaroResources();
    // The animations step on the program's own clock, as its start-up sets it.
    UseAnimationClock();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Times the status screen of a simulator fixture's controller from each answer to its pixels."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FIXTURE"), QStringLiteral("ctlsim fixture file"));
    parser.addPositionalArgument(QStringLiteral("SCRIPT"), QStringLiteral("ctlsim script file (optional)"),
                                 QStringLiteral("[SCRIPT]"));
    const QCommandLineOption answers(QStringLiteral("answers"),
                                     QStringLiteral("answers to time after the first (default 400)"),
                                     QStringLiteral("N"), QStringLiteral("400"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("size of the status tab (default 1100x780)"),
                                  QStringLiteral("WxH"), QStringLiteral("1100x780"));
    const QCommandLineOption idle(
        QStringLiteral("idle"),
        QStringLiteral("seconds to leave the screen alone afterwards, measuring the "
                       "processor time its animations take (default 0)"),
        QStringLiteral("S"), QStringLiteral("0"));
    parser.addOption(answers);
    parser.addOption(size);
    parser.addOption(idle);
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty() || args.size() > 2) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    std::string error;
    auto image = ctlsim::LoadFixture(args[0].toStdString(), error);
    if (!image)
        return Fail(QString::fromStdString(error));
    std::optional<ctlsim::TScript> script;
    if (args.size() == 2) {
        script = ctlsim::LoadScript(args[1].toStdString(), error);
        if (!script)
            return Fail(QString::fromStdString(error));
    }
    const int count = parser.value(answers).toInt();
    const QStringList dimensions = parser.value(size).split(QLatin1Char('x'));
    if (count < 1 || dimensions.size() != 2)
        return Fail(QStringLiteral("bad --answers or --size"));

    QWidget page;
    page.resize(dimensions[0].toInt(), dimensions[1].toInt());
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    page.show();
    std::vector<double> times;
    const auto factory = [&](const TController_Version& Version, const TControllerRegisters& Registers,
                             QWidget* Parent) -> std::unique_ptr<IStatusScreen> {
        auto screen = CreateStatusScreen(Version, Registers, Parent, {});
        if (!screen)
            return nullptr;
        layout->addWidget(screen->Widget());
        screen->Widget()->show();
        QApplication::processEvents();
        return std::make_unique<TTimedScreen>(std::move(screen), times);
    };
    statusshot::TReplay replay(std::move(*image), std::move(script));
    if (!replay.Run(0, factory, &page))
        return Fail(replay.Error());
    // One answer about every 320 ms of the connection's clock.
    const auto wanted = static_cast<std::size_t>(count) + 1;
    if (!replay.RunUntil([&] { return times.size() >= wanted; }, 1000 * (count + 10)))
        return Fail(replay.Error().isEmpty() ? QStringLiteral("too few answers") : replay.Error());
    // The first answer lays the screen out and shows it: reported on its own.
    const double first = times.front();
    times.erase(times.begin());
    if (times.empty())
        return Fail(QStringLiteral("too few answers"));
    std::printf("answers %zu\nfirst-ms %.3f\nupdate-median-ms %.3f\nupdate-max-ms %.3f\n", times.size(),
                first, Median(times), *std::max_element(times.begin(), times.end()));
    const int idleSeconds = parser.value(idle).toInt();
    if (idleSeconds > 0) {
        const double before = CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(idleSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        std::printf("idle-cpu-percent %.3f\n",
                    100.0 * (CpuSeconds() - before) / (static_cast<double>(wall.elapsed()) / 1000.0));
    }
    return 0;
}
