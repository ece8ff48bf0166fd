// statusshot: the status tab of a controller, rendered offscreen to a PNG through the real screens, after
// the answers of a simulator fixture (and the timed steps of a simulator script):
//   statusshot FIXTURE [SCRIPT] OUT.png [--size WxH] [--until MS]
#include "Ctlsim.Fixture.h"
#include "Ctlsim.Script.h"
#include "Statusshot.Replay.h"
#include "Statusshot.Screens.h"
#include "Telvaro.Resources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

int Fail(const QString& Why) {
    std::fprintf(stderr, "statusshot: %s\n", qPrintable(Why));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitTelvaroResources();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Renders the status tab of a simulator fixture's controller to a PNG, offscreen, through "
        "the program's own status screens, after the answers of the connection (and the timed "
        "steps of a simulator script; steps that wait for a write never fire)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FIXTURE"), QStringLiteral("ctlsim fixture file"));
    parser.addPositionalArgument(QStringLiteral("SCRIPT"), QStringLiteral("ctlsim script file (optional)"),
                                 QStringLiteral("[SCRIPT]"));
    parser.addPositionalArgument(QStringLiteral("OUT.png"), QStringLiteral("the picture to write"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("size of the status tab (default 1100x780, the tab of the "
                                                 "window at its starting size)"),
                                  QStringLiteral("WxH"), QStringLiteral("1100x780"));
    const QCommandLineOption until(
        QStringLiteral("until"),
        QStringLiteral("how long the connection runs, in ms (default: 1500 ms after "
                       "the script's last timed step, and at least 3000)"),
        QStringLiteral("MS"));
    parser.addOption(size);
    parser.addOption(until);
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    const QString fixturePath = args.front();
    const QString outPath = args.back();
    std::string error;
    auto image = ctlsim::LoadFixture(fixturePath.toStdString(), error);
    if (!image)
        return Fail(QString::fromStdString(error));
    std::optional<ctlsim::TScript> script;
    if (args.size() == 3) {
        script = ctlsim::LoadScript(args[1].toStdString(), error);
        if (!script)
            return Fail(QString::fromStdString(error));
    }
    const QStringList dimensions = parser.value(size).split(QLatin1Char('x'));
    const int width = dimensions.size() == 2 ? dimensions[0].toInt() : 0;
    const int height = dimensions.size() == 2 ? dimensions[1].toInt() : 0;
    if (width < 100 || height < 100)
        return Fail(QStringLiteral("bad --size \"%1\" (WxH, each at least 100)").arg(parser.value(size)));
    std::int64_t untilMs =
        std::max<std::int64_t>(3000, script ? statusshot::TReplay::LastTimedStepMs(*script) + 1500 : 0);
    if (parser.isSet(until)) {
        bool ok = false;
        untilMs = parser.value(until).toLongLong(&ok);
        if (!ok || untilMs < 0)
            return Fail(QStringLiteral("bad --until \"%1\"").arg(parser.value(until)));
    }

    // The status tab: the page the main window gives the screen, at the size it has in the window.
    QWidget page;
    page.setObjectName(QStringLiteral("TabItemStatus"));
    page.resize(width, height);
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    statusshot::TReplay replay(std::move(*image), std::move(script));
    if (!replay.Run(untilMs, statusshot::MakeScreen, &page))
        return Fail(replay.Error());
    layout->addWidget(replay.Screen()->Widget());
    page.show();
    QApplication::processEvents();
    if (!page.grab().toImage().save(outPath))
        return Fail(QStringLiteral("cannot write %1").arg(outPath));
    std::printf("statusshot: %s after %d answers (product code %u) -> %s\n", qPrintable(fixturePath),
                replay.Answers(), replay.Registers().Get_Product_Code(), qPrintable(outPath));
    return 0;
}
