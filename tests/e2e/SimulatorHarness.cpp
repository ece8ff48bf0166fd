/*
 * Runs the controller simulator behind a socat pty pair and hands the test the other end of the
 * pair as its serial port. Start clears any earlier run, makes a fresh temporary folder for the
 * pty links and the request log, starts socat, then starts the simulator on the controller link
 * and waits for its serving line. Unplug and Replug restart only socat, so the simulator keeps its
 * registers. Simulator output builds up in FSimulatorSaid across waits: Replug counts the serving
 * lines already in it, and ScriptLineMs searches it. Requests reparses the whole log file on every
 * call.
 */
#include "SimulatorHarness.h"

#include <csignal>
#include <sys/prctl.h>

#include "Ctlsim.Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// A test that dies must not leave socat or the simulator behind, holding the test runner's pipes open.
void EndWithTheTest(QProcess& process) {
    // The modifier runs in the child before exec, so the kernel sends SIGTERM to socat or the
    // simulator once its parent dies.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// One limit covers every process start and each whole wait for output.
constexpr int StartTimeoutMs = HungMs;
const QByteArray ServingText = QByteArrayLiteral("ctlsim: serving");

// Reads the process's current channel until `text` has appeared `count` times in all it has said.
bool WaitForOutput(QProcess& process, QByteArray& seen, const QByteArray& text, int count) {
    QElapsedTimer clock;
    clock.start();
    // The limit is shared by all reads in one call, not granted per read. Text already in `seen`
    // counts toward `count`, which is how Replug waits for just one more serving line.
    while (seen.count(text) < count) {
        const int left = StartTimeoutMs - static_cast<int>(clock.elapsed());
        if (left <= 0 || process.state() != QProcess::Running)
            return false;
        // A timed-out read leaves `left` at or below zero on the next pass, which ends the loop
        // with false.
        if (process.waitForReadyRead(left))
            seen += process.readAll();
    }
    return true;
}

} // namespace

SimulatorHarness::SimulatorHarness() = default;

SimulatorHarness::~SimulatorHarness() {
    Stop();
}

QString SimulatorHarness::FixturePath(const QString& fixture) {
    if (QFileInfo(fixture).isAbsolute())
        return fixture;
    return QDir(QStringLiteral(TELVARO_CTLSIM_FIXTURES)).filePath(fixture);
}

QString SimulatorHarness::WriteScript(const QByteArray& text) {
    // The script folder is made on first use and is separate from FDir, so scripts outlive a
    // restart by Start.
    if (!FScripts)
        FScripts = std::make_unique<QTemporaryDir>();
    if (!FScripts->isValid())
        return {};
    // The rising counter gives script1.txt, script2.txt and so on, so no script overwrites an
    // earlier one. A short write returns an empty path.
    const QString path = FScripts->filePath(QStringLiteral("script%1.txt").arg(++FScriptCount));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

QString SimulatorHarness::ScriptPath(const QString& script) {
    if (QFileInfo(script).isAbsolute())
        return script;
    return QDir(QStringLiteral(TELVARO_CTLSIM_SCRIPTS)).filePath(script);
}

std::vector<std::uint16_t> SimulatorHarness::FixtureImage(const QString& fixture) {
    std::string error;
    // The load error is dropped, so an empty image is the only sign of failure.
    auto image = ctlsim::LoadFixture(FixturePath(fixture).toStdString(), error);
    return image ? std::move(*image) : std::vector<std::uint16_t>{};
}

QString SimulatorHarness::LogPath() const {
    // Before the first Start there is no folder, and Requests then finds no file and returns
    // nothing.
    return FDir ? FDir->filePath(QStringLiteral("requests.log")) : QString();
}

bool SimulatorHarness::StartPair() {
    const QString controllerEnd = FDir->filePath(QStringLiteral("controller"));
    const QString programEnd = FDir->filePath(QStringLiteral("program"));
    RemoveLinks();
    EndWithTheTest(FSocat);
    // With -d -d, socat reports progress on stderr, so that channel is the one WaitForOutput
    // reads.
    FSocat.setReadChannel(QProcess::StandardError);
    FSocat.start(QStringLiteral("socat"), {QStringLiteral("-d"), QStringLiteral("-d"),
                                           QStringLiteral("pty,raw,echo=0,link=") + controllerEnd,
                                           QStringLiteral("pty,raw,echo=0,link=") + programEnd});
    QByteArray said;
    // socat creates both links before it reports its transfer loop.
    if (!FSocat.waitForStarted(StartTimeoutMs) ||
        !WaitForOutput(FSocat, said, QByteArrayLiteral("starting data transfer loop"), 1)) {
        FError = QStringLiteral("socat did not start: ") + QString::fromLocal8Bit(said + FSocat.readAll());
        return false;
    }
    // The client opens the pty device itself, not the link, so the link is resolved here.
    FProgramPort = QFileInfo(programEnd).symLinkTarget();
    if (FProgramPort.isEmpty()) {
        FError = QStringLiteral("socat made no link at ") + programEnd;
        return false;
    }
    return true;
}

bool SimulatorHarness::WaitForServing(int servingLines) {
    if (WaitForOutput(FSimulator, FSimulatorSaid, ServingText, servingLines))
        return true;
    FError = QStringLiteral("ctlsim is not serving: ") + QString::fromLocal8Bit(FSimulatorSaid);
    return false;
}

bool SimulatorHarness::Start(const QString& fixture, const QStringList& options) {
    // Replacing FDir destroys the earlier temporary folder, so each run starts with an empty log.
    Stop();
    FError.clear();
    FSimulatorSaid.clear();
    FDir = std::make_unique<QTemporaryDir>();
    if (!FDir->isValid()) {
        FError = QStringLiteral("no temporary folder");
        return false;
    }
    if (!StartPair())
        return false;
    EndWithTheTest(FSimulator);
    // The simulator's stderr goes to the test's own output. Stdout stays captured for the serving
    // lines.
    FSimulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FSimulator.start(QStringLiteral(TELVARO_CTLSIM_PATH),
                     QStringList{QStringLiteral("--device"), FDir->filePath(QStringLiteral("controller")),
                                 QStringLiteral("--fixture"), FixturePath(fixture), QStringLiteral("--log"),
                                 LogPath(), QStringLiteral("--log-answers")} +
                         options);
    if (!FSimulator.waitForStarted(StartTimeoutMs)) {
        FError = QStringLiteral("ctlsim did not start: ") + FSimulator.errorString();
        return false;
    }
    return WaitForServing(1);
}

// SIGTERM first: the simulator and socat clean up after themselves when asked.
void SimulatorHarness::EndProcess(QProcess& Process) {
    if (Process.state() == QProcess::NotRunning)
        return;
    Process.terminate();
    // A process that ignores SIGTERM for 3 s is killed, and the harness then waits up to 3 s more.
    if (!Process.waitForFinished(3000)) {
        Process.kill();
        Process.waitForFinished(3000);
    }
}

// The links go before the pair ends: a link left behind names a pty number the system hands to the
// next pair opened, often another test's, and the simulator opens whatever its link names.
void SimulatorHarness::RemoveLinks() {
    if (!FDir)
        return;
    QFile::remove(FDir->filePath(QStringLiteral("controller")));
    QFile::remove(FDir->filePath(QStringLiteral("program")));
}

void SimulatorHarness::Stop() {
    RemoveLinks();
    EndProcess(FSimulator);
    EndProcess(FSocat);
    FProgramPort.clear();
}

// The simulator keeps running on its link path and is expected to reopen it once a new pair
// exists.
void SimulatorHarness::Unplug() {
    RemoveLinks();
    EndProcess(FSocat);
    FProgramPort.clear();
}

bool SimulatorHarness::Replug() {
    if (!FDir || FSimulator.state() != QProcess::Running) {
        FError = QStringLiteral("the simulator is not running");
        return false;
    }
    Unplug();
    if (!StartPair())
        return false;
    // For example, with one serving line already seen, this waits for a second.
    return WaitForServing(static_cast<int>(FSimulatorSaid.count(ServingText)) + 1);
}

qint64 SimulatorHarness::ScriptLineMs(int line) {
    // Output that arrived since the last wait is added first, so later script lines can be found.
    FSimulatorSaid += FSimulator.readAllStandardOutput();
    const QByteArray said = QStringLiteral("ctlsim: script line %1 at ").arg(line).toLatin1();
    const qsizetype at = FSimulatorSaid.indexOf(said);
    if (at < 0)
        return -1;
    const qsizetype from = at + said.size();
    const qsizetype end = FSimulatorSaid.indexOf(' ', from);
    return end < 0 ? -1 : FSimulatorSaid.mid(from, end - from).toLongLong();
}

std::vector<SimulatorHarness::Request> SimulatorHarness::Requests() const {
    std::vector<Request> requests;
    QFile file(LogPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return requests;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A three-field answer line attaches its time to the request above it. One that comes
        // before any request falls through and is skipped as too short.
        if (fields.size() == 3 && fields[1] == QStringLiteral("answer") && !requests.empty()) {
            requests.back().answeredMs = fields[0].toDouble();
            continue;
        }
        if (fields.size() < 4)
            continue;
        Request request;
        // Times may be fractional in the log and are truncated to whole milliseconds.
        request.ms = static_cast<qint64>(fields[0].toDouble());
        request.function = fields[1].toInt();
        request.start = fields[2].toInt();
        request.countOrValue = fields[3].toInt();
        // Any fields after the fourth name the faults the simulator applied to that request.
        request.faults = fields.mid(4);
        requests.push_back(request);
    }
    return requests;
}
