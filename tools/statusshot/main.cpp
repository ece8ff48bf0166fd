// statusshot: the status tab of a controller, rendered offscreen to a PNG through the real screens, after
// the answers of a simulator fixture (and the timed steps of a simulator script):
//   statusshot FIXTURE [SCRIPT] OUT.png [--size WxH] [--until MS] [--pages] [--gauges A,B,C] [--expect
//   TEXT]...
// With --pages a screen of several pages (the gauge screen) is saved once per page, as OUT-PAGE.png, and
// its gauge menu as OUT-menu.png; --gauges chooses what the square gauges show. Each --expect names a
// text a shown widget of the screen must show (on some page), or statusshot fails after saving.
#include "Ctlsim.Fixture.h"
#include "Ctlsim.Script.h"
#include "Status.FaultList.h"
#include "Status.Measure.Display.h"
#include "Status.SevenSegment.h"
#include "Statusshot.Replay.h"
#include "Telvaro.Resources.h"
#include "ZelkSquaredGaugeUnit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// Every menu of a menu's tree, in the order a person opens them, side by side and top-aligned.
QImage MenuPicture(QMenu* Menu) {
    // Breadth-first walk: the list grows while it is read, so each submenu found is appended and
    // visited later, giving the top menu first and deeper levels after it.
    QList<QMenu*> menus{Menu};
    for (qsizetype i = 0; i < menus.size(); ++i)
        for (QAction* action : menus[i]->actions())
            if (action->menu())
                menus.append(action->menu());
    QList<QImage> pictures;
    QSize size;
    for (QMenu* menu : menus) {
        menu->ensurePolished();
        menu->adjustSize();
        pictures.append(menu->grab().toImage());
        // Each picture adds its width plus an 8-pixel gap, and the height is the tallest; menus of
        // 120x200 and 150x90 give 286x200, trailing gap included.
        size = QSize(size.width() + pictures.back().width() + 8,
                     std::max(size.height(), pictures.back().height()));
    }
    // Since each menu adds at least the gap to the width, the size is empty only when every menu
    // has zero height; the null image then tells the caller there is nothing to save.
    if (size.isEmpty())
        return {};
    QImage picture(size, QImage::Format_ARGB32);
    // The white fill shows in the gaps and below shorter menus.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int x = 0;
    for (const QImage& menu : pictures) {
        painter.drawImage(x, 0, menu);
        x += menu.width() + 8;
    }
    return picture;
}

// OUT.png with a suffix before its extension: OUT-home.png.
QString WithSuffix(QString Path, const QString& Suffix) {
    const int dot = Path.lastIndexOf(QLatin1Char('.'));
    // A dot counts only if it lies after the last slash, so "a/b.png" becomes "a/b-home.png" while
    // "out/x.d/result" gets "-home" at its end.
    Path.insert(dot > Path.lastIndexOf(QLatin1Char('/')) ? dot : Path.size(), QLatin1Char('-') + Suffix);
    return Path;
}

// The texts the shown widgets under Root show: labels, buttons, readings, list lines, painted digits and
// gauge captions, each trimmed.
QStringList ShownTexts(QWidget* Root) {
    QStringList texts;
    for (QWidget* widget : Root->findChildren<QWidget*>()) {
        // isVisibleTo(Root) skips widgets hidden under Root, such as other pages, even while Root
        // itself is not yet on screen.
        if (!widget->isVisibleTo(Root))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* reading = qobject_cast<TfraMeasureDisplay*>(widget))
            texts << reading->Text();
        else if (auto* digits = qobject_cast<TfraSevenSegment*>(widget))
            texts << digits->Text();
        else if (auto* gauge = qobject_cast<TZelkSquaredGauge*>(widget))
            texts << gauge->Text();
        else if (auto* list = qobject_cast<TfraFaultList*>(widget))
            for (const TProblemItem& item : list->Items())
                texts << item.Text;
    }
    for (QString& text : texts)
        text = text.trimmed();
    // Texts left blank by trimming are dropped.
    texts.removeAll(QString());
    return texts;
}

// Errors go to stderr with exit code 1; a wrong argument count returns 2 instead.
int Fail(const QString& Why) {
    std::fprintf(stderr, "statusshot: %s\n", qPrintable(Why));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used unless the caller set one; it must be set before QApplication
    // is built, since that is when Qt reads it.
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
    const QCommandLineOption pages(QStringLiteral("pages"),
                                   QStringLiteral("save every page of a screen that has several (the gauge "
                                                  "screen) as OUT-PAGE.png, and its menu as OUT-menu.png"));
    const QCommandLineOption gauges(QStringLiteral("gauges"),
                                    QStringLiteral("the measurement indexes the gauge screen's three square "
                                                   "gauges show, as if saved (default: the defaults)"),
                                    QStringLiteral("A,B,C"));
    parser.addOption(size);
    parser.addOption(until);
    parser.addOption(pages);
    const QCommandLineOption expect(
        QStringLiteral("expect"),
        QStringLiteral("a text a shown widget of the screen must show (a reading, "
                       "a caption, a list line); may be given several times"),
        QStringLiteral("TEXT"));
    parser.addOption(gauges);
    parser.addOption(expect);
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    // Two positionals are FIXTURE and OUT.png; a third sits between them as SCRIPT, so the output
    // is always last and the script is args[1].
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
    // Anything but two parts split on 'x', or a part toInt cannot read (giving 0), falls under 100
    // and is refused.
    const QStringList dimensions = parser.value(size).split(QLatin1Char('x'));
    const int width = dimensions.size() == 2 ? dimensions[0].toInt() : 0;
    const int height = dimensions.size() == 2 ? dimensions[1].toInt() : 0;
    if (width < 100 || height < 100)
        return Fail(QStringLiteral("bad --size \"%1\" (WxH, each at least 100)").arg(parser.value(size)));
    // The default is 1500 ms past the script's last timed step and at least 3000: a last step at
    // 4000 runs to 5500, and no script runs to 3000.
    std::int64_t untilMs =
        std::max<std::int64_t>(3000, script ? statusshot::TReplay::LastTimedStepMs(*script) + 1500 : 0);
    // An explicit --until replaces the default even below 3000; only negative values and
    // non-numbers are refused.
    if (parser.isSet(until)) {
        bool ok = false;
        untilMs = parser.value(until).toLongLong(&ok);
        if (!ok || untilMs < 0)
            return Fail(QStringLiteral("bad --until \"%1\"").arg(parser.value(until)));
    }

    std::optional<TGaugeChoices> choices;
    if (parser.isSet(gauges)) {
        const QStringList given = parser.value(gauges).split(QLatin1Char(','));
        TGaugeChoices parsed{};
        // Exactly three comma-separated integers are needed; the loop stops at the first one toInt
        // cannot read, which clears ok.
        bool ok = given.size() == 3;
        for (int i = 0; ok && i < 3; ++i)
            parsed[static_cast<std::size_t>(i)] = given[i].toInt(&ok);
        if (!ok)
            return Fail(
                QStringLiteral("bad --gauges \"%1\" (three measurement indexes)").arg(parser.value(gauges)));
        choices = parsed;
    }

    // The status tab: the page the main window gives the screen, at the size it has in the window.
    QWidget page;
    page.setObjectName(QStringLiteral("TabItemStatus"));
    page.resize(width, height);
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The image was checked above, so it can be dereferenced and moved into the replay together
    // with the script.
    statusshot::TReplay replay(std::move(*image), std::move(script));
    // Every screen the replay creates gets the parsed choices through the gauge-choice load hook;
    // without --gauges the hooks stay at their defaults.
    const auto factory = [&choices](const TController_Version& Version, const TControllerRegisters& Registers,
                                    QWidget* Parent) {
        TStatusScreenHooks hooks;
        if (choices)
            hooks.OnLoadGaugeChoices = [choices](const QString&) { return choices; };
        return CreateStatusScreen(Version, Registers, Parent, std::move(hooks));
    };
    // The screen is created under page through factory during Run; a failed run reports the
    // replay's error text.
    if (!replay.Run(untilMs, factory, &page))
        return Fail(replay.Error());
    // The screen joins the layout only after the run. The page is then shown and pending events
    // processed so layout and painting are done before any grab.
    layout->addWidget(replay.Screen()->Widget());
    page.show();
    QApplication::processEvents();
    // The replay runs faster than the clock: the needles are shown where the last reading sends them once
    // the swings under way have ended.
    const auto settle = [&page] {
        // Only running single-loop animations are jumped to their end; looping ones are left as
        // they are.
        for (QVariantAnimation* animation : page.findChildren<QVariantAnimation*>())
            if (animation->state() == QAbstractAnimation::Running && animation->loopCount() == 1)
                animation->setCurrentTime(animation->duration());
    };
    settle();
    // Settling both before and after the last status answer is repeated leaves no swing under way
    // when the pictures are taken.
    replay.RepeatLastStatusAnswer();
    settle();
    QApplication::processEvents();
    QStringList written;
    // Several pictures are made only with --pages and a screen that lists pages; otherwise the
    // single OUT.png is written.
    const QStringList screenPages = parser.isSet(pages) ? replay.Screen()->Pages() : QStringList();
    QStringList shown;
    if (screenPages.isEmpty()) {
        if (!page.grab().toImage().save(outPath))
            return Fail(QStringLiteral("cannot write %1").arg(outPath));
        written << outPath;
        shown << ShownTexts(&page);
    }
    // Each page index is shown and saved under its name, and its texts are collected so --expect
    // can match on any page.
    for (int i = 0; i < screenPages.size(); ++i) {
        replay.Screen()->ShowPage(i);
        QApplication::processEvents();
        const QString path = WithSuffix(outPath, screenPages[i]);
        if (!page.grab().toImage().save(path))
            return Fail(QStringLiteral("cannot write %1").arg(path));
        written << path;
        shown << ShownTexts(&page);
    }
    // The menu picture exists only in page mode; a null menu or a null picture saves nothing.
    QMenu* screenMenu = screenPages.isEmpty() ? nullptr : replay.Screen()->Menu();
    if (const QImage menu = screenMenu ? MenuPicture(screenMenu) : QImage(); !menu.isNull()) {
        const QString path = WithSuffix(outPath, QStringLiteral("menu"));
        if (!menu.save(path))
            return Fail(QStringLiteral("cannot write %1").arg(path));
        written << path;
    }
    // Expectations are checked after every picture is written, so a failure still leaves the
    // files; each expected text is trimmed as the shown ones were and must match one exactly.
    for (const QString& text : parser.values(expect))
        if (!shown.contains(text.trimmed()))
            return Fail(QStringLiteral("\"%1\" is not shown; shown: %2")
                            .arg(text, shown.join(QStringLiteral(" | "))));
    // On success one summary line goes to stdout with the fixture, the answer count, the product
    // code and every file written.
    std::printf("statusshot: %s after %d answers (product code %u) -> %s\n", qPrintable(fixturePath),
                replay.Answers(), replay.Registers().Get_Product_Code(),
                qPrintable(written.join(QStringLiteral(", "))));
    return 0;
}
