#pragma once

#include "App.Scheduler.h"
#include "Controller.Installation.h"
#include "Controller.Version.h"
#include "Params.Registers.Interf.h"
#include "Provolt.Consts.h"
#include "Provolt.Controller.Registers.h"
#include "uZelkModbusRTUClient.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

enum TConnectionState : std::uint8_t {
    CS_OFFLINE = 0,
    CS_GET_VERSION,
    CS_GET_STATUS,
    CS_GET_PARAMS_MAX,
    CS_GET_PARAMS_MIN,
    CS_GET_PARAMS,
    CS_GET_STATUS_SMALL,
    CS_GET_STATUS_COMPLETE,
    CS_GET_PARAMS_AGAIN,
};

// One read answer: the start register and the values in register order.
using TModBusAnswer = std::pair<std::uint16_t, std::vector<std::uint16_t>>;

// The answer hand-over: keeps the answers in arrival order and hands them, one at a time, to a later
// turn of the owner's event loop. It runs on the owner's thread (a queued hand-over, no thread of its
// own) and lives as long as its owner, so it is never freed while one of its hand-overs runs. Nothing is
// handed over after Terminate, and a hand-over that finds another still running (a modal loop opened by
// a processor) leaves its answer queued until that one has returned.
class TThreadedMsgEvent {
public:
    using TDispatch = std::function<void(const TModBusAnswer&)>;

    TThreadedMsgEvent(IShellScheduler& Scheduler, TDispatch Dispatch);

    TThreadedMsgEvent(const TThreadedMsgEvent&) = delete;
    TThreadedMsgEvent& operator=(const TThreadedMsgEvent&) = delete;

    // Takes answers again after Terminate (a new connection).
    void Start();
    void AddModBusAnswer(TModBusAnswer Answer);
    // Drops what is queued; no answer is handed over from now on, also none already posted.
    void Terminate();

private:
    void PostHandOver();
    void DispatchModBusAnswer();

    IShellScheduler& FScheduler;
    TDispatch FDispatch;
    std::deque<TModBusAnswer> FModBusAnswerQueue;
    std::shared_ptr<int> FAlive = std::make_shared<int>(0);
    std::uint64_t FGeneration = 0;
    bool FHandOverPending = false;
    bool FDispatching = false;
    bool FTerminated = true;
};

// The serial line as the connection core uses it; the main window implements it over its port.
class IByteChannel {
public:
    virtual ~IByteChannel() = default;
    // Writes one whole frame; false when the line failed.
    virtual bool Write(std::span<const std::uint8_t> Bytes) = 0;
    virtual void Close() = 0;
};

// Times of the connection; tests may shorten none of them, they run on a manual clock instead.
struct TShellTimings {
    int PollingIntervalMs = 250;
    int LoadingWatchdogMs = 10000;
    int WaitAfterWriteMs = 1000;
    // Consecutive failed requests that end the connection.
    int FailuresToDisconnect = 6;
};

// The texts the connection shows.
namespace ShellTexts {
extern const QString NoAnswer;
extern const QString LineFailure;
extern const QString ReadBackMismatch;
extern const QString WriteNotConfirmed;
// Arguments: the product code.
extern const QString UnservedProduct;
// Arguments: the refused start register, the exception's name (ModbusExceptionName).
extern const QString ReadRefused;
// Arguments: the parameter count the controller reported, the most one read carries.
extern const QString ParamsCountInvalid;
// Arguments: the number of parameter values, the most one write carries.
extern const QString ParamsTooManyToWrite;
extern const QString Waiting;
extern const QString ReadingParameters;
// The line under "Não há resposta do controlador". Arguments: the port, the speed, the address.
extern const QString NoAnswerLine;
// Arguments: the address.
extern const QString NoAnswerAddressLine;
// The line under "Leitura incorreta". Argument: the parameters that differ.
extern const QString ReadBackMismatchLine;
// The overlay while a request is asked again. Arguments: this attempt, the last attempt.
extern const QString Retrying;
// The name of a Modbus exception code in Portuguese, to go inside a sentence.
QString ModbusExceptionName(std::uint8_t Code);
} // namespace ShellTexts

// The connection to one controller, without widgets: the connection states, polling, the one request on
// the line and those waiting for it, answer matching and routing, the rule of six failures, the loading
// watchdog, commands, the clock, parameter transfer with its read-back check and the password check.
// Time, timers and the serial line are injected. The main window shows what it reports through the
// callbacks below (each called only when assigned) and forwards the user's actions to it.
class TShellConnection {
public:
    TShellConnection(IShellScheduler& Scheduler, TShellTimings Timings = {});
    ~TShellConnection();

    TShellConnection(const TShellConnection&) = delete;
    TShellConnection& operator=(const TShellConnection&) = delete;

    // --- What the view tells the connection

    // The port is open: start with the identification block.
    void Connect(IByteChannel& Channel);
    // Ends the connection (the user, the window closing); closes the channel.
    void Disconnect();
    void BytesReceived(std::span<const std::uint8_t> Bytes);
    // The port reported a failure (the adapter is gone): disconnect once, with its message.
    void LineFailed();
    // Status polling pauses while the parameters tab is shown.
    void SetPollingPaused(bool Paused);
    void SendCommand(TDeviceCommand Command);
    // Writes the PC's date and time to the controller's clock (the user has confirmed).
    void SendDateTime();
    // The line in use, named in the message when the controller does not answer.
    void SetLineDescription(const QString& Port, qint32 BaudRate);
    // Reads the parameter values again under the overlay; nothing before the limits are known.
    void DownloadParameters();
    // Writes the parameter values; the re-read that follows is compared with them. Given the values as
    // the page read them, the block is read again first: a parameter the user did not edit (its value
    // equal to the one read) that has changed on the controller since is written as the controller now
    // holds it, so a send never reverts a change made there.
    void UploadParameters(std::vector<std::uint16_t> Values, std::vector<std::uint16_t> AsRead = {});
    // True when the password must be asked now: protected controller, not asked on this connection.
    bool NeedsPassword() const;
    // The password box was closed; returns whether the password is right (false on cancel).
    bool PasswordEntered(bool Accepted, const QString& Text);

    // --- What the connection reports to the view

    // A message for a modal box; posted, so it is never shown inside a line event.
    std::function<void(const QString& Text)> OnMessage;
    // The loading overlay: shown (modal) with a text, or hidden.
    std::function<void(bool Shown, const QString& Text)> OnLoadingOverlay;
    // A request went unanswered and is asked again: this is attempt `Attempt` of `Limit`; 0 when an answer
    // has come and the asking is over (also when the connection ends).
    std::function<void(int Attempt, int Limit)> OnRetrying;
    // The name of parameter `Index` (0 for the first of the block), to name those a read-back finds
    // different; empty when unknown.
    std::function<QString(std::size_t Index)> ParameterName;
    // Setup is over: the online page is shown.
    std::function<void()> OnOnline;
    // The connection has ended; the view frees the screens of this connection and shows the offline page.
    std::function<void()> OnDisconnected;
    // The identification block was read.
    std::function<void(const TController_Version& Version)> OnVersion;
    // The first status block of a served controller: the view creates the parameters page and chooses
    // the status screen. Returns false when it has no page for it.
    std::function<bool(TProductCode Code)> OnCreateScreens;
    // A later status block at 19001, with the record built from it.
    std::function<void(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                       const TInstallationProperties& Installation)>
        OnStatus;
    // A model status block (at 1 or 20001).
    std::function<void(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                       const TInstallationProperties& Installation)>
        OnModelStatus;
    std::function<void(const std::vector<std::uint16_t>& Values)> OnParamsMax;
    std::function<void(const std::vector<std::uint16_t>& Values)> OnParamsMin;
    // Before a write: the parameters that changed on the controller since the page read them. Those the
    // user had not edited are written as the controller holds them, those the user edited as edited (an
    // edit equal to the controller's new word is no change to tell). Posted.
    std::function<void(const std::vector<TControllerChange>& Changes)> OnControllerChanges;
    // The parameter values read (at setup, by the read button, after a write).
    std::function<void(const std::vector<std::uint16_t>& Values, const TInstallationProperties& Installation)>
        OnParamValues;

    // --- State

    TConnectionState ConnectionState() const { return FConnectionState; }
    bool IsConnected() const { return FChannel != nullptr; }
    const TController_Version& ControllerVersion() const { return FControllerVersion; }
    const TControllerRegisters& ControllerRegisters() const { return FControllerRegisters; }
    const TInstallationProperties& Installation() const { return FInstallation; }
    int CommunicationAttempts() const { return FCommunication_Attempts; }
    std::uint8_t ServerAddress() const { return ZelkModbusClient1.ServerAddress(); }
    void SetServerAddress(std::uint8_t Address) { ZelkModbusClient1.SetServerAddress(Address); }

private:
    struct TRequest {
        enum TKind { Read, WriteSingle, WriteMultiple } Kind;
        std::uint16_t Start;
        std::uint16_t Count; // registers to read; the value for a single write
        std::vector<std::uint16_t> Values;
    };
    // Unhandled: the answer was routed, but the screen or page it feeds failed on it.
    enum class TFailure { NoAnswer, Refused, Unroutable, Unhandled };

    // Polling and the connection state machine.
    void Timer1Timer();
    void PollingStep();
    void tmrTimeoutLoadingTimer();
    void NextConnectionState();
    void RestartPolling();
    void UpdatePollingTimer();
    bool PollingRuns() const;
    void ResetCommunicationAttempts();
    QString NoAnswerText() const;
    QString ReadBackMismatchText(const std::vector<std::uint16_t>& Values) const;
    void StartLoadingOverlay(const QString& Text);
    void StopLoadingOverlay();
    void NoAnswerDisconnect();
    void EndConnection(const QString& Message);
    void PostMessage(const QString& Text);

    // One request on the line at a time; what the user asks for meanwhile waits its turn.
    void Submit(TRequest Request);
    void SendNow(const TRequest& Request);
    void SendNextHeld();
    bool IsLineBusy() const;
    // Whether a request may go out now; when the line is still draining, arms the drain timer.
    bool LineIsQuiet();
    void StartDrain();
    void ArmClientWatcher();
    // Counts one failed request and disconnects at the limit; true when the connection goes on.
    bool CountFailure(TFailure Failure, const QString& RefusalText = {});

    // Client events.
    void ZelkModbusClient1SendListProcedure(const std::vector<std::uint8_t>& List);
    void ZelkModbusClient1ReadHoldingRegisters(std::uint16_t StartReg, const TRegisterMap& Registers);
    void ZelkModbusClient1WriteSingleRegister(std::uint16_t RegAddress, std::uint16_t RegValue);
    void ZelkModbusClient1WriteSingleRegisterException(const std::string& ExceptionDescription);
    void ZelkModbusClient1WriteMultipleRegister(std::uint16_t StartReg, std::uint16_t RegCount);
    void ZelkModbusClient1ReadException(std::uint8_t ExceptionCode);
    void ZelkModbusClient1WriteMultipleException(const std::string& ExceptionDescription);
    void ZelkModbusClient1NoAnswer();
    void AfterWriteMultiple(bool Confirmed);
    void WriteParameters(std::vector<std::uint16_t> Values);
    void WriteAfterReRead(const std::vector<std::uint16_t>& Current);
    void AfterWriteWaitTimer();

    // Answer routing.
    void DispatchModBusAnswer(const TModBusAnswer& Answer);
    bool ProcessVersionRegisters(const std::vector<std::uint16_t>& Values);
    bool ProcessControllerRegisters(const std::vector<std::uint16_t>& Values);
    bool ProcessMaxValues(const std::vector<std::uint16_t>& Values);
    bool ProcessMinValues(const std::vector<std::uint16_t>& Values);
    bool ProcessParamValues(const std::vector<std::uint16_t>& Values);
    bool ProcessStatusRegisters(const std::vector<std::uint16_t>& Values);
    void ApplyReadBackExceptions(const std::vector<std::uint16_t>& Values);

    IShellScheduler& FScheduler;
    TShellTimings FTimings;
    std::shared_ptr<int> FAlive = std::make_shared<int>(0);
    IByteChannel* FChannel = nullptr;

    TController_Version FControllerVersion;
    TControllerRegisters FControllerRegisters;
    TInstallationProperties FInstallation;
    std::uint16_t FParams_Lenght_In_Words = 0;
    TConnectionState FConnectionState = CS_OFFLINE;
    // The values last written; compared with the next read of the values once the write has gone out.
    std::vector<std::uint16_t> FSendTList;
    bool FReadBackDue = false;
    // A parameter write waiting for the values to be read again.
    struct TPendingUpload {
        std::vector<std::uint16_t> Values;
        std::vector<std::uint16_t> AsRead;
    };
    std::optional<TPendingUpload> FPendingUpload;
    TProductCode FUnroutableCode = 0;
    int FCommunication_Attempts = 0;
    QString FLinePort;
    qint32 FLineBaudRate = 0;
    bool FHasValidPassword = false;
    bool FHasCheckedPassword = false;
    bool FHasMinAndMaxValues = false;
    bool FScreensCreated = false;
    bool FPollingPaused = false;

    std::optional<TRequest> FOutstanding;
    std::deque<TRequest> FHeld;
    bool FHoldAfterWrite = false;
    // After a request is given up the line is drained: bytes still arriving are dropped, and nothing is
    // sent until it has been quiet for the no-answer limit.
    bool FDraining = false;
    std::int64_t FQuietSinceUs = 0;
    std::int64_t FDrainCountedUs = 0;
    bool FPollDeferred = false;
    std::int64_t FClientWatcherDueUs = 0;
    // When the last byte of an answer arrived: the wait after a write counts from the echo's end.
    std::int64_t FLastByteUs = 0;

    TZelkModbusClient ZelkModbusClient1;
    TThreadedMsgEvent FCurrentThread;
    std::unique_ptr<IShellTimer> Timer1;
    std::unique_ptr<IShellTimer> tmrTimeoutLoading;
    std::unique_ptr<IShellTimer> FAfterWriteWait;
    std::unique_ptr<IShellTimer> FDrainTimer;
    std::unique_ptr<IShellTimer> FClientWatcher;
};
