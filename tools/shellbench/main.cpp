// shellbench: runs the real main window offscreen, connects it to a port, waits until it polls the
// status block, then measures for a while: its processor use (all threads), the time the user-interface
// thread spends on each answer (the status record and the screens it updates) and on each repaint of
// the window, its resident memory (sampled with --rss-every; the growth counts from --settle seconds in),
// the processor use of the X server it draws on (--xserver-pid), and, from the simulator's log written
// with --log-answers, the time from each answer's last byte to the next request.
#include "App.Messages.h"
#include "Status.AnimationClock.h"
#include "Telvaro.Resources.h"
#include "uMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

// The time spent on one kind of event of the user-interface thread.
struct TEventTimes {
    std::vector<double> Ms;
    void Add(double ms) { Ms.push_back(ms); }
    void Report(const char* name) const {
        if (Ms.empty()) {
            std::printf("%s-count 0\n", name);
            return;
        }
        std::vector<double> sorted = Ms;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        const double p95 = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
        std::printf("%s-count %zu\n%s-median-ms %.3f\n%s-p95-ms %.3f\n%s-max-ms %.3f\n", name, sorted.size(),
                    name, median, name, p95, name, sorted.back());
    }
};

// Times the events it is asked to: the hand-over of each answer from the answer thread (a queued call
// to the thread's plain context object) and the repaints of the main window.
class TTimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool Measuring = false;
    bool Census = false;
    TEventTimes Answers;
    TEventTimes Repaints;
    // Called at the end of the first repaint measured.
    std::function<void()> OnFirstRepaint;
    // Events delivered while measuring, per receiver class and event type (--census).
    std::map<std::pair<QByteArray, int>, long> Counts;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!Measuring)
            return QApplication::notify(receiver, event);
        if (Census) {
            QByteArray name = receiver->metaObject()->className();
            if (!receiver->objectName().isEmpty())
                name += '/' + receiver->objectName().toUtf8();
            ++Counts[{name, static_cast<int>(event->type())}];
        }
        const bool answer =
            event->type() == QEvent::MetaCall && receiver->metaObject() == &QObject::staticMetaObject;
        const bool repaint = event->type() == QEvent::UpdateRequest && receiver->isWidgetType();
        if (!answer && !repaint)
            return QApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        const bool result = QApplication::notify(receiver, event);
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        (answer ? Answers : Repaints).Add(ms);
        if (repaint && Repaints.Ms.size() == 1 && OnFirstRepaint)
            OnFirstRepaint();
        return result;
    }
};

// Resident memory of this process in kB, from /proc; 0 when it cannot be read.
long ResidentKb() {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

// The controller is promised a quarter of a second after each answer, and the answer ends only after
// 50 ms of silence: anything beyond is the program's own.
constexpr double PromisedGapMs = 250.0 + 50.0;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor time (user + system) of another process, in seconds, from /proc; a negative value when it
// cannot be read.
double ProcessCpuSeconds(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // The command name may hold spaces: the fields are counted after its closing parenthesis.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of the file (utime, stime) are the 12th and 13th after the name.
    if (fields.size() < 13)
        return -1;
    const double ticks = static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong());
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct TLogLine {
    double ms = 0;
    bool answer = false;
};

std::vector<TLogLine> ReadLog(const QString& path) {
    std::vector<TLogLine> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        const double ms = fields.isEmpty() ? 0 : fields[0].toDouble(&ok);
        if (ok)
            lines.push_back({ms, fields.size() > 1 && fields[1] == QLatin1String("answer")});
    }
    return lines;
}

void ReportGaps(const std::vector<TLogLine>& log, std::size_t first, std::size_t last) {
    std::vector<double> added;
    int unanswered = 0;
    for (std::size_t i = std::max<std::size_t>(first, 1); i < last; ++i) {
        if (log[i].answer)
            continue;
        if (log[i - 1].answer)
            added.push_back(log[i].ms - log[i - 1].ms - PromisedGapMs);
        else
            ++unanswered;
    }
    std::printf("gaps %zu\nrequests-after-no-answer %d\n", added.size(), unanswered);
    if (added.empty())
        return;
    std::sort(added.begin(), added.end());
    const double median = added.size() % 2 == 1 ? added[added.size() / 2]
                                                : (added[added.size() / 2 - 1] + added[added.size() / 2]) / 2;
    std::printf("added-min-ms %.3f\nadded-median-ms %.3f\nadded-max-ms %.3f\n", added.front(), median,
                added.back());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads and may write its settings file: keep the user's own out of reach.
    QTemporaryDir config;
    if (!config.isValid()) {
        std::fprintf(stderr, "shellbench: no temporary folder\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    TTimedApplication app(argc, argv);
    InitTelvaroResources();
    // As the program's own start-up does.
    UseAnimationClock();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Polls the simulator with the main window and measures it."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Serial device."), QStringLiteral("path")});
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("How long to measure (default 20)."),
                      QStringLiteral("n"), QStringLiteral("20")});
    parser.addOption({QStringLiteral("log"),
                      QStringLiteral("The simulator's log, written with --log-answers."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("rss-every"),
                      QStringLiteral("Sample the resident memory every n seconds (default: only at the start "
                                     "and the end)."),
                      QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("settle"),
                      QStringLiteral("The memory growth counts from this many seconds after the first "
                                     "repaint measured, once the screens have drawn and filled their caches "
                                     "(default 60)."),
                      QStringLiteral("n"), QStringLiteral("60")});
    parser.addOption(
        {QStringLiteral("xserver-pid"),
         QStringLiteral("Process of the X server the window draws on; its processor use over the "
                        "measured polling is reported beside the program's."),
         QStringLiteral("pid")});
    parser.addOption({QStringLiteral("warmup"),
                      QStringLiteral("Poll this many seconds after setup before measuring, so the status "
                                     "screen is built and has drawn once (default 0)."),
                      QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("census"),
                      QStringLiteral("Count the events delivered while measuring, per receiver and type, "
                                     "per answer.")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("Save a picture of the window at the end."),
                      QStringLiteral("png")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("port"))) {
        std::fprintf(stderr, "shellbench: --port is required\n");
        return 2;
    }
    const int seconds = parser.value(QStringLiteral("seconds")).toInt();
    const int rssEvery = parser.value(QStringLiteral("rss-every")).toInt();
    const int settleSeconds = parser.value(QStringLiteral("settle")).toInt();
    const qint64 xserverPid = parser.value(QStringLiteral("xserver-pid")).toLongLong();
    const QString logPath = parser.value(QStringLiteral("log"));

    int messages = 0;
    SetShowMessageHook([&](QWidget*, const QString& text) {
        ++messages;
        std::fprintf(stderr, "shellbench: the program says \"%s\"\n", qPrintable(text));
    });

    TformMain window;
    QElapsedTimer wall;
    wall.start();
    QObject::connect(
        &window.SerialPort(), &QSerialPort::errorOccurred, &window, [&](QSerialPort::SerialPortError error) {
            if (error != QSerialPort::NoError && error != QSerialPort::UnsupportedOperationError)
                std::fprintf(stderr, "shellbench: serial error %d (%s) at %lld ms\n", static_cast<int>(error),
                             qPrintable(window.SerialPort().errorString()),
                             static_cast<long long>(wall.elapsed()));
        });
    window.show();
    window.SerialSettings().Port = parser.value(QStringLiteral("port"));
    window.actConnectExecute();
    if (!window.SerialPort().isOpen()) {
        std::fprintf(stderr, "shellbench: could not open %s\n", qPrintable(window.SerialSettings().Port));
        return 1;
    }

    // Setup (identification, status, three parameter blocks) is not measured.
    auto polling = [&] {
        return window.ConnectionState() == CS_GET_STATUS_SMALL ||
               window.ConnectionState() == CS_GET_STATUS_COMPLETE;
    };
    QEventLoop setup;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &setup, [&] {
        if (polling() || window.ConnectionState() == CS_OFFLINE)
            setup.quit();
    });
    QTimer::singleShot(20000, &setup, &QEventLoop::quit);
    check.start(20);
    setup.exec();
    check.stop();
    if (!polling()) {
        std::fprintf(stderr, "shellbench: polling did not start\n");
        return 1;
    }

    if (const int warmup = parser.value(QStringLiteral("warmup")).toInt(); warmup > 0) {
        QEventLoop warming;
        QTimer::singleShot(warmup * 1000, &warming, &QEventLoop::quit);
        warming.exec();
    }

    const std::size_t firstLine = logPath.isEmpty() ? 0 : ReadLog(logPath).size();
    const double cpuAtStart = CpuSeconds();
    const double xserverAtStart = ProcessCpuSeconds(xserverPid);
    wall.restart();
    app.Census = parser.isSet(QStringLiteral("census"));
    app.Measuring = true;
    // Under callgrind --collect-atstart=no, only the measured polling is counted.
    CALLGRIND_TOGGLE_COLLECT;
    std::vector<long> rss{ResidentKb()};
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, &sample, [&] {
        rss.push_back(ResidentKb());
        std::printf("rss-at-%llds-kb %ld\n", static_cast<long long>(wall.elapsed() / 1000), rss.back());
        std::fflush(stdout);
    });
    if (rssEvery > 0)
        sample.start(rssEvery * 1000);
    long settledRss = -1;
    app.OnFirstRepaint = [&] {
        QTimer::singleShot(settleSeconds * 1000, &sample, [&] { settledRss = ResidentKb(); });
    };
    // A loop of its own: quitting the application would close the window, which disconnects.
    QEventLoop measure;
    QTimer::singleShot(seconds * 1000, &measure, &QEventLoop::quit);
    measure.exec();
    CALLGRIND_TOGGLE_COLLECT;
    sample.stop();
    app.Measuring = false;
    rss.push_back(ResidentKb());
    const double cpu = CpuSeconds() - cpuAtStart;
    const double xserverAtEnd = ProcessCpuSeconds(xserverPid);
    const double wallSeconds = static_cast<double>(wall.elapsed()) / 1000.0;
    const bool stillPolling = window.ConnectionState() != CS_OFFLINE;

    std::printf("cpu-seconds %.3f\nwall-seconds %.3f\ncpu-percent %.3f\nstill-polling %s\nmessages %d\n", cpu,
                wallSeconds, 100.0 * cpu / wallSeconds, stillPolling ? "yes" : "no", messages);
    if (xserverAtStart >= 0 && xserverAtEnd >= 0) {
        const double xserver = xserverAtEnd - xserverAtStart;
        std::printf("xserver-cpu-seconds %.3f\nxserver-cpu-percent %.3f\ntotal-cpu-percent %.3f\n", xserver,
                    100.0 * xserver / wallSeconds, 100.0 * (cpu + xserver) / wallSeconds);
    }
    app.Answers.Report("answer");
    app.Repaints.Report("repaint");
    if (app.Census) {
        const double answers = std::max<double>(1.0, static_cast<double>(app.Answers.Ms.size()));
        std::vector<std::pair<long, std::pair<QByteArray, int>>> rows;
        for (const auto& [key, count] : app.Counts)
            rows.push_back({count, key});
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [count, key] : rows)
            std::printf("census %8.2f-per-answer %6ld type-%-4d %s\n", static_cast<double>(count) / answers,
                        count, key.second, key.first.constData());
    }
    // The first sample is taken once polling runs, before the screens have drawn everything once (and
    // filled their picture caches and the allocator its pools): the growth counts from the settled
    // sample, and a run too short to settle reports none.
    std::printf("rss-start-kb %ld\nrss-end-kb %ld\nrss-max-kb %ld\n", rss.front(), rss.back(),
                *std::max_element(rss.begin(), rss.end()));
    if (settledRss >= 0)
        std::printf("rss-settled-kb %ld\nrss-growth-kb %ld\n", settledRss, rss.back() - settledRss);
    if (!logPath.isEmpty()) {
        const auto log = ReadLog(logPath);
        ReportGaps(log, firstLine, log.size());
    }
    if (parser.isSet(QStringLiteral("grab")))
        window.grab().save(parser.value(QStringLiteral("grab")));
    window.actDisconnectExecute();
    return stillPolling && messages == 0 ? 0 : 1;
}
