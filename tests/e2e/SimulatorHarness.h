#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

// The controller simulator (ctlsim) on one end of a private socat pty pair; the program under test opens
// the other end. Every harness has its own pair, so tests using it can run in parallel. Everything it
// started is stopped by Stop() and by the destructor.
class SimulatorHarness {
public:
    // One line of the simulator's request log.
    struct Request {
        qint64 ms = 0;          // since the simulator started, when the request had come in
        int function = 0;       // 3, 6, 16, ...
        int start = 0;          // start register
        int countOrValue = 0;   // register count, or the value written by function 6
        QStringList faults;     // faults the simulator applied to this request ("silent", "bad-crc", ...)
        double answeredMs = -1; // on the same clock, when the answer's last byte was written; -1: none
    };

    SimulatorHarness();
    ~SimulatorHarness();

    SimulatorHarness(const SimulatorHarness&) = delete;
    SimulatorHarness& operator=(const SimulatorHarness&) = delete;

    // Starts the pair and the simulator with `fixture` (a file name in the fixtures folder, or a path) and
    // extra ctlsim options such as {"--silent", "#1"}. Returns false, with ErrorText(), on failure.
    bool Start(const QString& fixture, const QStringList& options = {});
    void Stop();

    // The device path the program under test opens (the pty itself, not a link).
    QString ProgramPort() const { return FProgramPort; }
    QString LogPath() const;
    QString ErrorText() const { return FError; }

    // The request log as it stands now. The simulator writes a request's line before it answers, and
    // notes the answer once its last byte is written. Its times are the simulator's, so the spacing of
    // the program's requests is judged there, apart from how late the test itself gets to look.
    std::vector<Request> Requests() const;

    // Ends the pty pair, as when the serial adapter is pulled out; the simulator waits for its line.
    // The links go first, so the simulator can never reopen a pty another test's pair has been given.
    void Unplug();
    // A new pair at the same paths in this harness's own folder (the program's end gets a new device
    // path); returns once the simulator serves it again, with its registers as they were.
    bool Replug();

    // When the simulator applied the step on line `line` of its script, on its log's clock; -1 while it
    // has not. Tests wait for this report, since the script's clock starts with the program's first
    // request and a busy machine moves that start.
    qint64 ScriptLineMs(int line);
    bool ScriptLineRan(int line) { return ScriptLineMs(line) >= 0; }

    // Writes a script of the test's own (ctlsim's --script format) into a folder that lives as long as
    // the harness; its path for --script, empty when it cannot be written.
    QString WriteScript(const QByteArray& text);

    static QString FixturePath(const QString& fixture);
    // A script of the scripts folder (tools/ctlsim/scripts), or a path, for the option --script.
    static QString ScriptPath(const QString& script);
    // Registers 0 to 21000 as the fixture file gives them; empty when it cannot be read.
    static std::vector<std::uint16_t> FixtureImage(const QString& fixture);

private:
    bool StartPair();
    bool WaitForServing(int servingLines);
    void RemoveLinks();
    static void EndProcess(QProcess& Process);

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<QTemporaryDir> FScripts;
    int FScriptCount = 0;
    QProcess FSocat;
    QProcess FSimulator;
    QString FProgramPort;
    QString FError;
    QByteArray FSimulatorSaid; // all the simulator has printed since Start
};

// How long a test waits for something the program or the simulator is bound to do: only a hung process
// takes this long, however busy the machine. The program's own periods are judged in the simulator's
// request log, and exactly on the manual clock of the core tests.
constexpr int HungMs = 60000;

// Runs the Qt event loop until `condition` holds or `timeoutMs` has passed; returns the condition.
template <typename Condition> bool WaitUntil(Condition condition, int timeoutMs = HungMs) {
    QElapsedTimer clock;
    clock.start();
    // The tick wakes the loop to look at the condition and the clock even when nothing else happens.
    QTimer tick;
    tick.start(5);
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the Qt event loop for `ms`: a window in which something must not happen. Never a wait for
// something to happen, which is WaitUntil's.
inline void ObserveFor(int ms) {
    WaitUntil([] { return false; }, ms);
}
