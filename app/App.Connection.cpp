#include "App.Connection.h"

#include "Controller.Models.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint16_t RegVersion = 20401;
constexpr std::uint16_t RegStatus = 19001;
constexpr std::uint16_t RegCommand = OperatingCommandRegister;
constexpr std::uint16_t RegParamsMax = 2201;
constexpr std::uint16_t RegParamsMin = 1201;
constexpr std::uint16_t RegParams = 301;
constexpr std::uint16_t RegModelBlock = 20001;
constexpr std::uint16_t RegModelBlockLow = 1;
constexpr std::uint16_t RegClock = 901;
constexpr std::uint16_t VersionCount = 19;
constexpr std::uint16_t StatusSmallCount = 30;

constexpr std::int64_t UsPerMs = 1000;

// Every parameter block is read whole, in one request.
bool IsReadableParamsCount(std::uint16_t Count) {
    return Count >= 1 && Count <= TZelkModbusClient::MaxReadCount;
}

} // namespace

namespace ShellTexts {
const QString NoAnswer = QStringLiteral("Não há resposta do controlador");
const QString LineFailure = QStringLiteral("Ocorreu uma falha na comunicação e a conexão será fechada.");
const QString ReadBackMismatch = QStringLiteral("Leitura incorreta");
const QString WriteNotConfirmed = QStringLiteral(
    "O controlador não confirmou a gravação. Os parâmetros serão lidos novamente para conferir.");
const QString UnservedProduct = QStringLiteral("O controlador conectado (código de produto %1) não é "
                                               "atendido por este programa. A conexão foi fechada.");
const QString ReadRefused =
    QStringLiteral("O controlador recusou a leitura do registrador %1 (%2). A conexão foi fechada.");
const QString ParamsCountInvalid = QStringLiteral(
    "O controlador informou um número de parâmetros inválido: %1 (o válido é de 1 a %2). A conexão foi "
    "fechada.");
const QString ParamsTooManyToWrite = QStringLiteral(
    "Os %1 parâmetros não cabem em uma gravação (no máximo %2). Nada foi enviado ao controlador.");
const QString Waiting = QStringLiteral("Aguarde...");
const QString ReadingParameters = QStringLiteral("Lendo parâmetros");
const QString NoAnswerLine = QStringLiteral("Porta %1, %2 bps, endereço %3.");
const QString NoAnswerAddressLine = QStringLiteral("Endereço %1.");
const QString ReadBackMismatchLine = QStringLiteral("Parâmetros que diferem do que foi enviado: %1.");
// "2 de 6" stays on one line when the overlay's square wraps the text.
const QString Retrying = QStringLiteral("Tentativa %1\u00A0de\u00A0%2");

QString ModbusExceptionName(std::uint8_t Code) {
    switch (Code) {
    case 1:
        return QStringLiteral("função não suportada");
    case 2:
        return QStringLiteral("endereço de dados inválido");
    case 3:
        return QStringLiteral("valor de dados inválido");
    case 4:
        return QStringLiteral("falha no dispositivo");
    case 5:
        return QStringLiteral("pedido reconhecido, ainda em processamento");
    case 6:
        return QStringLiteral("dispositivo ocupado");
    case 8:
        return QStringLiteral("erro de paridade de memória");
    case 10:
        return QStringLiteral("caminho de gateway indisponível");
    case 11:
        return QStringLiteral("o dispositivo de destino do gateway não respondeu");
    default:
        return QStringLiteral("exceção %1").arg(int{Code});
    }
}
} // namespace ShellTexts

// ---------------------------------------------------------------------------------------------------------
// Answer hand-over

TThreadedMsgEvent::TThreadedMsgEvent(IShellScheduler& Scheduler, TDispatch Dispatch)
    : FScheduler(Scheduler), FDispatch(std::move(Dispatch)) {}

void TThreadedMsgEvent::Start() {
    FTerminated = false;
}

void TThreadedMsgEvent::AddModBusAnswer(TModBusAnswer Answer) {
    if (FTerminated)
        return;
    FModBusAnswerQueue.push_back(std::move(Answer));
    PostHandOver();
}

void TThreadedMsgEvent::Terminate() {
    FTerminated = true;
    FModBusAnswerQueue.clear();
    // A hand-over already posted belongs to the old generation and does nothing when it runs.
    ++FGeneration;
    FHandOverPending = false;
}

void TThreadedMsgEvent::PostHandOver() {
    if (FHandOverPending || FDispatching || FModBusAnswerQueue.empty())
        return;
    FHandOverPending = true;
    FScheduler.Post([this, alive = std::weak_ptr<int>(FAlive), generation = FGeneration] {
        if (alive.expired() || generation != FGeneration)
            return;
        FHandOverPending = false;
        DispatchModBusAnswer();
    });
}

void TThreadedMsgEvent::DispatchModBusAnswer() {
    if (FDispatching || FTerminated || FModBusAnswerQueue.empty())
        return;
    TModBusAnswer answer = std::move(FModBusAnswerQueue.front());
    FModBusAnswerQueue.pop_front();
    FDispatching = true;
    const auto alive = std::weak_ptr<int>(FAlive);
    try {
        FDispatch(answer);
    } catch (...) {
        // The dispatcher counts a failed answer itself; nothing may escape into the event loop.
    }
    if (alive.expired())
        return;
    FDispatching = false;
    PostHandOver();
}

// ---------------------------------------------------------------------------------------------------------
// Connection

TShellConnection::TShellConnection(IShellScheduler& Scheduler, TShellTimings Timings)
    : FScheduler(Scheduler), FTimings(Timings),
      ZelkModbusClient1(nullptr, TZelkModbusClient::TWatcher::Manual,
                        [&Scheduler] { return Scheduler.NowUs(); }),
      FCurrentThread(Scheduler, [this](const TModBusAnswer& Answer) { DispatchModBusAnswer(Answer); }) {
    ZelkModbusClient1.setObjectName(QStringLiteral("ZelkModbusClient1"));
    ZelkModbusClient1.SetServerAddress(1);
    ZelkModbusClient1.SetTimeOutInMiliSeconds(50);
    ZelkModbusClient1.SendListProcedure = [this](const std::vector<std::uint8_t>& List) {
        ZelkModbusClient1SendListProcedure(List);
    };
    ZelkModbusClient1.OnReadHoldingRegisters = [this](TZelkModbusClient*, std::uint16_t Start,
                                                      const TRegisterMap& Registers) {
        ZelkModbusClient1ReadHoldingRegisters(Start, Registers);
    };
    ZelkModbusClient1.OnWriteSingleRegister = [this](TZelkModbusClient*, std::uint16_t Reg,
                                                     std::uint16_t Value) {
        ZelkModbusClient1WriteSingleRegister(Reg, Value);
    };
    ZelkModbusClient1.OnWriteSingleRegisterException = [this](TZelkModbusClient*, TServerException,
                                                              const std::string& Text) {
        ZelkModbusClient1WriteSingleRegisterException(Text);
    };
    ZelkModbusClient1.OnWriteMultipleRegister = [this](TZelkModbusClient*, std::uint16_t Start,
                                                       std::uint16_t Count) {
        ZelkModbusClient1WriteMultipleRegister(Start, Count);
    };
    ZelkModbusClient1.OnReadHoldingRegistersException = [this](TZelkModbusClient*, TServerException Code,
                                                               const std::string&) {
        ZelkModbusClient1ReadException(static_cast<std::uint8_t>(Code));
    };
    ZelkModbusClient1.OnWriteMultipleRegisterException = [this](TZelkModbusClient*, TServerException,
                                                                const std::string& Text) {
        ZelkModbusClient1WriteMultipleException(Text);
    };
    ZelkModbusClient1.OnNoAnswer = [this](TZelkModbusClient*) { ZelkModbusClient1NoAnswer(); };

    Timer1 = FScheduler.NewTimer([this] { Timer1Timer(); });
    tmrTimeoutLoading = FScheduler.NewTimer([this] { tmrTimeoutLoadingTimer(); });
    FAfterWriteWait = FScheduler.NewTimer([this] { AfterWriteWaitTimer(); });
    FDrainTimer = FScheduler.NewTimer([this] { SendNextHeld(); });
    FClientWatcher = FScheduler.NewTimer([this] {
        ZelkModbusClient1.ServiceClocks();
        ArmClientWatcher();
    });
}

TShellConnection::~TShellConnection() {
    FCurrentThread.Terminate();
}

void TShellConnection::PostMessage(const QString& Text) {
    FScheduler.Post([this, alive = std::weak_ptr<int>(FAlive), Text] {
        if (!alive.expired() && OnMessage)
            OnMessage(Text);
    });
}

// ---------------------------------------------------------------------------------------------------------
// Connecting and disconnecting

void TShellConnection::Connect(IByteChannel& Channel) {
    if (FChannel)
        Disconnect();
    FChannel = &Channel;
    ZelkModbusClient1.ResetLine();
    FOutstanding.reset();
    FHeld.clear();
    FHoldAfterWrite = false;
    FDraining = false;
    FPollDeferred = false;
    FSendTList.clear();
    FReadBackDue = false;
    FPendingUpload.reset();
    FControllerVersion = {};
    FControllerRegisters = {};
    FInstallation = {};
    FParams_Lenght_In_Words = 0;
    FCommunication_Attempts = 0;
    FHasMinAndMaxValues = false;
    FHasCheckedPassword = false;
    FHasValidPassword = false;
    FScreensCreated = false;
    FCurrentThread.Start();
    FConnectionState = CS_OFFLINE;
    NextConnectionState();
}

void TShellConnection::Disconnect() {
    const bool wasConnected = FChannel != nullptr;
    ResetCommunicationAttempts();
    FConnectionState = CS_OFFLINE;
    FCurrentThread.Terminate();
    Timer1->Stop();
    FAfterWriteWait->Stop();
    FDrainTimer->Stop();
    FClientWatcher->Stop();
    ZelkModbusClient1.ResetLine();
    FOutstanding.reset();
    FHeld.clear();
    FHoldAfterWrite = false;
    FDraining = false;
    FPollDeferred = false;
    FSendTList.clear();
    FReadBackDue = false;
    FPendingUpload.reset();
    // Hidden with the connection, so the watchdog cannot end a later one.
    StopLoadingOverlay();
    FHasCheckedPassword = false;
    FHasValidPassword = false;
    FScreensCreated = false;
    IByteChannel* channel = std::exchange(FChannel, nullptr);
    if (channel)
        channel->Close();
    if (wasConnected && OnDisconnected)
        OnDisconnected();
}

void TShellConnection::EndConnection(const QString& Message) {
    Disconnect();
    PostMessage(Message);
}

void TShellConnection::LineFailed() {
    // A vanished adapter raises one error after another until the port is closed: once is enough.
    if (!FChannel)
        return;
    EndConnection(ShellTexts::LineFailure);
}

void TShellConnection::NoAnswerDisconnect() {
    EndConnection(NoAnswerText());
}

void TShellConnection::SetLineDescription(const QString& Port, qint32 BaudRate) {
    FLinePort = Port;
    FLineBaudRate = BaudRate;
}

QString TShellConnection::NoAnswerText() const {
    const int address = ServerAddress();
    const QString line = FLinePort.isEmpty()
                             ? ShellTexts::NoAnswerAddressLine.arg(address)
                             : ShellTexts::NoAnswerLine.arg(FLinePort).arg(FLineBaudRate).arg(address);
    return ShellTexts::NoAnswer + QLatin1Char('\n') + line;
}

// Names the first few parameters whose value read back is not the one sent: "12 (Name)".
QString TShellConnection::ReadBackMismatchText(const std::vector<std::uint16_t>& Values) const {
    constexpr int Named = 5;
    QStringList names;
    int more = 0;
    for (std::size_t i = 0; i < std::max(Values.size(), FSendTList.size()); ++i) {
        if (i < Values.size() && i < FSendTList.size() && Values[i] == FSendTList[i])
            continue;
        if (names.size() == Named) {
            ++more;
            continue;
        }
        const QString name = ParameterName ? ParameterName(i) : QString();
        names << (name.isEmpty() ? QString::number(i + 1) : QStringLiteral("%1 (%2)").arg(i + 1).arg(name));
    }
    QString list = names.join(QStringLiteral(", "));
    if (more > 0)
        list += QStringLiteral(" e mais %1").arg(more);
    return ShellTexts::ReadBackMismatch + QLatin1Char('\n') + ShellTexts::ReadBackMismatchLine.arg(list);
}

void TShellConnection::ResetCommunicationAttempts() {
    if (std::exchange(FCommunication_Attempts, 0) > 0 && OnRetrying)
        OnRetrying(0, FTimings.FailuresToDisconnect);
}

// ---------------------------------------------------------------------------------------------------------
// Polling

void TShellConnection::NextConnectionState() {
    if (FConnectionState < CS_GET_STATUS_SMALL)
        FConnectionState = static_cast<TConnectionState>(FConnectionState + 1);
    RestartPolling();
}

void TShellConnection::RestartPolling() {
    if (FConnectionState == CS_OFFLINE)
        return;
    UpdatePollingTimer();
}

void TShellConnection::SetPollingPaused(bool Paused) {
    FPollingPaused = Paused;
    RestartPolling();
}

// The tab pauses the status polling only: a read the user asked for (the values again) is repeated
// until it is answered, whatever tab is shown.
bool TShellConnection::PollingRuns() const {
    const bool statusPolling =
        FConnectionState == CS_GET_STATUS_SMALL || FConnectionState == CS_GET_STATUS_COMPLETE;
    return FChannel != nullptr && FConnectionState != CS_OFFLINE && !(FPollingPaused && statusPolling);
}

void TShellConnection::UpdatePollingTimer() {
    if (!PollingRuns())
        Timer1->Stop();
    // A running timer keeps its period: the quarter second counts from the answer, not from its processing.
    else if (!Timer1->IsActive())
        Timer1->Start(FTimings.PollingIntervalMs);
}

void TShellConnection::Timer1Timer() {
    // The answer to the request on the line re-arms polling; never put a second one beside it.
    if (IsLineBusy() || !PollingRuns())
        return;
    if (!LineIsQuiet()) {
        FPollDeferred = true;
        return;
    }
    PollingStep();
}

// The request of the current state. Everything the step changes is changed before the request goes
// out, since a failing write ends the connection inside Submit.
void TShellConnection::PollingStep() {
    const std::uint16_t n = FParams_Lenght_In_Words;
    switch (FConnectionState) {
    case CS_OFFLINE:
        return;
    case CS_GET_VERSION:
        return Submit({TRequest::Read, RegVersion, VersionCount, {}});
    case CS_GET_STATUS:
        return Submit({TRequest::Read, RegStatus, StatusSmallCount, {}});
    case CS_GET_PARAMS_MAX:
        // Counted from the first request of the maximums: a repeated request must not put the
        // watchdog off again, or a controller that keeps failing the read would hold the overlay forever.
        if (!tmrTimeoutLoading->IsActive())
            StartLoadingOverlay(ShellTexts::Waiting);
        return Submit({TRequest::Read, RegParamsMax, n, {}});
    case CS_GET_PARAMS_MIN:
        return Submit({TRequest::Read, RegParamsMin, n, {}});
    case CS_GET_PARAMS:
    case CS_GET_PARAMS_AGAIN:
        return Submit({TRequest::Read, RegParams, n, {}});
    case CS_GET_STATUS_SMALL:
        FConnectionState = CS_GET_STATUS_COMPLETE;
        return Submit({TRequest::Read, RegStatus, StatusSmallCount, {}});
    case CS_GET_STATUS_COMPLETE: {
        StopLoadingOverlay();
        if (OnOnline)
            OnOnline();
        const TProductCode code = FControllerRegisters.Get_Product_Code();
        const bool extended = FControllerVersion.IsExtendedIdentification();
        // Polling never waits on a tick that sends nothing.
        const TStatusRead read =
            CompleteStatusReadFor(code, extended).value_or(TStatusRead{RegStatus, StatusSmallCount});
        if (!RepeatsOnlyCompleteRead(code, extended))
            FConnectionState = CS_GET_STATUS_SMALL;
        return Submit({TRequest::Read, read.Start, read.Count, {}});
    }
    }
}

void TShellConnection::tmrTimeoutLoadingTimer() {
    StopLoadingOverlay();
    NoAnswerDisconnect();
}

// Shows the overlay afresh and restarts the watchdog.
void TShellConnection::StartLoadingOverlay(const QString& Text) {
    if (OnLoadingOverlay)
        OnLoadingOverlay(true, Text);
    tmrTimeoutLoading->Start(FTimings.LoadingWatchdogMs);
}

void TShellConnection::StopLoadingOverlay() {
    tmrTimeoutLoading->Stop();
    if (OnLoadingOverlay)
        OnLoadingOverlay(false, QString());
}

// ---------------------------------------------------------------------------------------------------------
// The line: one request at a time

bool TShellConnection::IsLineBusy() const {
    return FOutstanding.has_value() || FHoldAfterWrite;
}

void TShellConnection::Submit(TRequest Request) {
    if (!FChannel || FConnectionState == CS_OFFLINE)
        return;
    if (IsLineBusy() || FDraining) {
        FHeld.push_back(std::move(Request));
        LineIsQuiet();
        return;
    }
    SendNow(Request);
}

void TShellConnection::SendNow(const TRequest& Request) {
    FOutstanding = Request;
    switch (Request.Kind) {
    case TRequest::Read:
        ZelkModbusClient1.ReadHoldingRegister(Request.Start, Request.Count);
        break;
    case TRequest::WriteSingle:
        ZelkModbusClient1.WriteSingleRegister(Request.Start, Request.Count);
        break;
    case TRequest::WriteMultiple:
        ZelkModbusClient1.WriteMultipleRegisters(Request.Start, Request.Values);
        break;
    }
    ArmClientWatcher();
}

// The held requests go first, at once; then polling takes the line again on its own tick.
void TShellConnection::SendNextHeld() {
    if (IsLineBusy() || FConnectionState == CS_OFFLINE || !LineIsQuiet())
        return;
    if (FHeld.empty()) {
        // The drain held back a polling tick: it goes out now.
        if (std::exchange(FPollDeferred, false))
            Timer1Timer();
        return;
    }
    TRequest next = std::move(FHeld.front());
    FHeld.pop_front();
    SendNow(next);
}

bool TShellConnection::LineIsQuiet() {
    if (!FDraining)
        return true;
    const std::int64_t quietUs = FScheduler.NowUs() - FQuietSinceUs;
    const std::int64_t limitUs = std::int64_t{TZelkModbusClient::NoAnswerLimitMs} * UsPerMs;
    if (quietUs >= limitUs) {
        FDraining = false;
        return true;
    }
    FDrainTimer->Start(static_cast<int>((limitUs - quietUs + UsPerMs - 1) / UsPerMs));
    return false;
}

void TShellConnection::StartDrain() {
    FDraining = true;
    FQuietSinceUs = FScheduler.NowUs();
    FDrainCountedUs = FQuietSinceUs;
    // Whatever the client holds belongs to the request given up.
    ZelkModbusClient1.ResetLine();
    LineIsQuiet();
}

// Later bytes only move a frame end further away, so the watcher is set again only for an earlier
// deadline; waking early finds nothing due and sets it for the next one.
void TShellConnection::ArmClientWatcher() {
    const auto due = ZelkModbusClient1.NextDueUs();
    if (!due) {
        FClientWatcher->Stop();
        return;
    }
    if (FClientWatcher->IsActive() && *due >= FClientWatcherDueUs)
        return;
    FClientWatcherDueUs = *due;
    const std::int64_t waitUs = std::max<std::int64_t>(0, *due - FScheduler.NowUs());
    FClientWatcher->Start(static_cast<int>((waitUs + UsPerMs - 1) / UsPerMs));
}

void TShellConnection::BytesReceived(std::span<const std::uint8_t> Bytes) {
    if (!FChannel || Bytes.empty())
        return;
    if (FDraining) {
        // A late answer to a request already given up: dropped, and the quiet starts again. A line that
        // never falls quiet (noise, a flood) fails a request for every second it keeps talking.
        const std::int64_t now = FScheduler.NowUs();
        FQuietSinceUs = now;
        if (now - FDrainCountedUs >= std::int64_t{TZelkModbusClient::NoAnswerLimitMs} * UsPerMs) {
            FDrainCountedUs = now;
            if (!CountFailure(TFailure::NoAnswer))
                return;
        }
        LineIsQuiet();
        return;
    }
    FLastByteUs = FScheduler.NowUs();
    for (std::uint8_t byte : Bytes)
        ZelkModbusClient1.PutRxData(byte);
    ArmClientWatcher();
}

bool TShellConnection::CountFailure(TFailure Failure, const QString& RefusalText) {
    ++FCommunication_Attempts;
    if (FCommunication_Attempts < FTimings.FailuresToDisconnect) {
        if (OnRetrying)
            OnRetrying(FCommunication_Attempts + 1, FTimings.FailuresToDisconnect);
        return true;
    }
    StopLoadingOverlay();
    switch (Failure) {
    case TFailure::NoAnswer:
        NoAnswerDisconnect();
        break;
    case TFailure::Refused:
        EndConnection(RefusalText);
        break;
    case TFailure::Unroutable:
        EndConnection(ShellTexts::UnservedProduct.arg(FUnroutableCode));
        break;
    case TFailure::Unhandled:
        // The controller answered and its model is served: naming its code as unserved would mislead.
        EndConnection(ShellTexts::LineFailure);
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Client events

void TShellConnection::ZelkModbusClient1SendListProcedure(const std::vector<std::uint8_t>& List) {
    if (!FChannel)
        return;
    if (!FChannel->Write(List))
        LineFailed();
}

void TShellConnection::ZelkModbusClient1NoAnswer() {
    if (FConnectionState == CS_OFFLINE)
        return;
    // Without a request on the line this was noise: nothing to retry.
    if (!FOutstanding) {
        StartDrain();
        return;
    }
    const TRequest lost = *std::exchange(FOutstanding, std::nullopt);
    StartDrain();
    if (!CountFailure(TFailure::NoAnswer))
        return;
    if (lost.Kind == TRequest::WriteMultiple) {
        AfterWriteMultiple(false);
        return;
    }
    // A lost command is not sent again: it may have been carried out.
    RestartPolling();
    SendNextHeld();
}

void TShellConnection::ZelkModbusClient1ReadHoldingRegisters(std::uint16_t StartReg,
                                                             const TRegisterMap& Registers) {
    if (FConnectionState == CS_OFFLINE)
        return;
    std::vector<std::uint16_t> values;
    values.reserve(Registers.size());
    for (std::size_t i = 0; i < Registers.size(); ++i) {
        const auto it = Registers.find(static_cast<std::uint16_t>(StartReg + i));
        values.push_back(it == Registers.end() ? 0 : it->second);
    }
    // Only the answer to the read on the line is taken; anything else would be filed under the wrong
    // block, so it counts as noise.
    if (!FOutstanding || FOutstanding->Kind != TRequest::Read || FOutstanding->Count != values.size()) {
        ZelkModbusClient1NoAnswer();
        return;
    }
    StartReg = std::exchange(FOutstanding, std::nullopt)->Start;
    if (StartReg == RegCommand)
        StartReg = RegStatus;
    if (FPendingUpload && StartReg == RegParams) {
        // The values read just before a write are not the page's: its edits stay until the read-back.
        ResetCommunicationAttempts();
        FConnectionState = CS_GET_STATUS_SMALL;
        WriteAfterReRead(values);
        return;
    }
    if (FReadBackDue && StartReg == RegParams) {
        FReadBackDue = false;
        ApplyReadBackExceptions(values);
        const bool same = FSendTList == values;
        const QString mismatch = same ? QString() : ReadBackMismatchText(values);
        FSendTList.clear();
        if (!same) {
            StopLoadingOverlay();
            ResetCommunicationAttempts();
            // Polling goes on; the page keeps the values the user wrote.
            FConnectionState = CS_GET_STATUS_SMALL;
            RestartPolling();
            SendNextHeld();
            PostMessage(mismatch);
            return;
        }
    }
    FCurrentThread.AddModBusAnswer({StartReg, std::move(values)});
    RestartPolling();
    SendNextHeld();
}

void TShellConnection::ZelkModbusClient1WriteSingleRegister(std::uint16_t RegAddress,
                                                            std::uint16_t RegValue) {
    if (FConnectionState == CS_OFFLINE)
        return;
    if (!FOutstanding || FOutstanding->Kind != TRequest::WriteSingle || FOutstanding->Start != RegAddress ||
        FOutstanding->Count != RegValue) {
        ZelkModbusClient1NoAnswer();
        return;
    }
    FOutstanding.reset();
    ResetCommunicationAttempts();
    RestartPolling();
    SendNextHeld();
}

void TShellConnection::ZelkModbusClient1WriteSingleRegisterException(
    const std::string& ExceptionDescription) {
    if (FConnectionState == CS_OFFLINE)
        return;
    if (!FOutstanding || FOutstanding->Kind != TRequest::WriteSingle) {
        ZelkModbusClient1NoAnswer();
        return;
    }
    FOutstanding.reset();
    RestartPolling();
    SendNextHeld();
    PostMessage(QString::fromStdString(ExceptionDescription));
}

void TShellConnection::ZelkModbusClient1ReadException(std::uint8_t ExceptionCode) {
    if (FConnectionState == CS_OFFLINE)
        return;
    if (!FOutstanding || FOutstanding->Kind != TRequest::Read) {
        ZelkModbusClient1NoAnswer();
        return;
    }
    const std::uint16_t start = std::exchange(FOutstanding, std::nullopt)->Start;
    // A refusal is retried like a lost answer and counts toward the same limit.
    if (!CountFailure(TFailure::Refused,
                      ShellTexts::ReadRefused.arg(start).arg(ShellTexts::ModbusExceptionName(ExceptionCode))))
        return;
    RestartPolling();
    SendNextHeld();
}

void TShellConnection::ZelkModbusClient1WriteMultipleException(const std::string& ExceptionDescription) {
    if (FConnectionState == CS_OFFLINE)
        return;
    if (!FOutstanding || FOutstanding->Kind != TRequest::WriteMultiple) {
        ZelkModbusClient1NoAnswer();
        return;
    }
    FOutstanding.reset();
    FSendTList.clear();
    FReadBackDue = false;
    // A parameter write goes out under the overlay of the read before it.
    StopLoadingOverlay();
    RestartPolling();
    SendNextHeld();
    PostMessage(QString::fromStdString(ExceptionDescription));
}

void TShellConnection::ZelkModbusClient1WriteMultipleRegister(std::uint16_t StartReg,
                                                              std::uint16_t RegCount) {
    if (FConnectionState == CS_OFFLINE)
        return;
    if (!FOutstanding || FOutstanding->Kind != TRequest::WriteMultiple || FOutstanding->Start != StartReg ||
        FOutstanding->Values.size() != RegCount) {
        ZelkModbusClient1NoAnswer();
        return;
    }
    FOutstanding.reset();
    ResetCommunicationAttempts();
    AfterWriteMultiple(true);
}

// The controller needs a second to store the block; then the values are read again and, after a
// parameter write, compared with those sent. A write without an echo is not taken for a success: the
// user is told, and the same re-read settles whether it landed.
void TShellConnection::AfterWriteMultiple(bool Confirmed) {
    FReadBackDue = !FSendTList.empty();
    if (!Confirmed)
        PostMessage(ShellTexts::WriteNotConfirmed);
    FHoldAfterWrite = true;
    Timer1->Stop();
    StartLoadingOverlay(ShellTexts::ReadingParameters);
    // The second counts from the end of the echo's silence, not from whenever its frame end was noticed
    // and the overlay shown: the controller is given its second, and not a late wake-up's more.
    int waitMs = FTimings.WaitAfterWriteMs;
    if (Confirmed) {
        const std::int64_t dueUs =
            FLastByteUs +
            (std::int64_t{ZelkModbusClient1.TimeOutInMiliSeconds()} + FTimings.WaitAfterWriteMs) * UsPerMs;
        const std::int64_t leftUs = std::max<std::int64_t>(0, dueUs - FScheduler.NowUs());
        waitMs = static_cast<int>(std::min<std::int64_t>((leftUs + UsPerMs - 1) / UsPerMs, waitMs));
    }
    FAfterWriteWait->Start(waitMs);
}

void TShellConnection::AfterWriteWaitTimer() {
    FHoldAfterWrite = false;
    DownloadParameters();
    if (FConnectionState != CS_GET_PARAMS_AGAIN) {
        StopLoadingOverlay();
        FSendTList.clear();
        FReadBackDue = false;
    }
    RestartPolling();
    SendNextHeld();
}

// ---------------------------------------------------------------------------------------------------------
// Answer routing

void TShellConnection::DispatchModBusAnswer(const TModBusAnswer& Answer) {
    // An answer handed over after the connection ended finds no screens: drop it.
    if (FConnectionState == CS_OFFLINE)
        return;
    bool routed = false;
    bool unhandled = false;
    FUnroutableCode = FControllerRegisters.Get_Product_Code();
    try {
        switch (Answer.first) {
        case RegVersion:
            routed = ProcessVersionRegisters(Answer.second);
            break;
        case RegStatus:
            routed = ProcessControllerRegisters(Answer.second);
            break;
        case RegParamsMax:
            routed = ProcessMaxValues(Answer.second);
            break;
        case RegParamsMin:
            routed = ProcessMinValues(Answer.second);
            break;
        case RegParams:
            routed = ProcessParamValues(Answer.second);
            break;
        case RegModelBlock:
        case RegModelBlockLow:
            routed = ProcessStatusRegisters(Answer.second);
            break;
        default:
            break;
        }
    } catch (...) {
        routed = false;
        unhandled = true;
    }
    if (FConnectionState == CS_OFFLINE)
        return;
    if (routed) {
        ResetCommunicationAttempts();
        NextConnectionState();
        return;
    }
    // The state does not advance: the next tick asks again, and the failure counts.
    if (CountFailure(unhandled ? TFailure::Unhandled : TFailure::Unroutable))
        RestartPolling();
}

bool TShellConnection::ProcessVersionRegisters(const std::vector<std::uint16_t>& Values) {
    FControllerVersion = TController_Version::Create(Values);
    if (OnVersion)
        OnVersion(FControllerVersion);
    return true;
}

bool TShellConnection::ProcessControllerRegisters(const std::vector<std::uint16_t>& Values) {
    TControllerRegisters registers = TControllerRegisters::Create(Values);
    const TProductCode code = registers.Get_Product_Code();
    if (!IsServedProductCode(code)) {
        if (FConnectionState == CS_GET_STATUS) {
            EndConnection(ShellTexts::UnservedProduct.arg(code));
            return true;
        }
        // A block that names no model of ours replaces nothing; it is read again.
        FUnroutableCode = code;
        return false;
    }
    const std::uint16_t count = registers.Get_Params_Count().value_or(0);
    if (FConnectionState == CS_GET_STATUS && !IsReadableParamsCount(count)) {
        EndConnection(ShellTexts::ParamsCountInvalid.arg(count).arg(TZelkModbusClient::MaxReadCount));
        return true;
    }
    FControllerRegisters = std::move(registers);
    // The page holds the block read at setup: a later count no read can carry is not taken.
    if (IsReadableParamsCount(count))
        FParams_Lenght_In_Words = count;

    if (FConnectionState == CS_GET_STATUS) {
        if (FScreensCreated)
            return true;
        if (OnCreateScreens && !OnCreateScreens(code))
            return false;
        FScreensCreated = true;
        return true;
    }
    if (OnStatus)
        OnStatus(Values, FControllerRegisters, FInstallation);
    return true;
}

bool TShellConnection::ProcessStatusRegisters(const std::vector<std::uint16_t>& Values) {
    if (OnModelStatus)
        OnModelStatus(Values, FControllerRegisters, FInstallation);
    return true;
}

bool TShellConnection::ProcessMaxValues(const std::vector<std::uint16_t>& Values) {
    FHasMinAndMaxValues = FHasMinAndMaxValues || !Values.empty();
    if (OnParamsMax)
        OnParamsMax(Values);
    return true;
}

bool TShellConnection::ProcessMinValues(const std::vector<std::uint16_t>& Values) {
    FHasMinAndMaxValues = FHasMinAndMaxValues || !Values.empty();
    if (OnParamsMin)
        OnParamsMin(Values);
    return true;
}

bool TShellConnection::ProcessParamValues(const std::vector<std::uint16_t>& Values) {
    FInstallation = TInstallationProperties(FControllerRegisters.Get_Product_Code(), Values);
    if (FConnectionState == CS_GET_PARAMS_AGAIN) {
        FConnectionState = CS_GET_STATUS_SMALL;
        StopLoadingOverlay();
    }
    if (OnParamValues)
        OnParamValues(Values, FInstallation);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Commands, clock, parameter transfer, password

void TShellConnection::SendCommand(TDeviceCommand Command) {
    Submit({TRequest::WriteSingle, GetCommandRegister(Command), static_cast<std::uint16_t>(Command), {}});
}

void TShellConnection::SendDateTime() {
    if (!FChannel)
        return;
    const QDateTime now = FScheduler.LocalDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    std::vector<std::uint16_t> clock{
        static_cast<std::uint16_t>(time.hour()),   static_cast<std::uint16_t>(time.minute()),
        static_cast<std::uint16_t>(time.second()), static_cast<std::uint16_t>(date.day()),
        static_cast<std::uint16_t>(date.month()),  static_cast<std::uint16_t>(date.year() % 100)};
    Submit({TRequest::WriteMultiple, RegClock, static_cast<std::uint16_t>(clock.size()), std::move(clock)});
}

void TShellConnection::DownloadParameters() {
    if (!FChannel || !FHasMinAndMaxValues)
        return;
    FConnectionState = CS_GET_PARAMS_AGAIN;
    StartLoadingOverlay(ShellTexts::ReadingParameters);
    Submit({TRequest::Read, RegParams, FParams_Lenght_In_Words, {}});
}

void TShellConnection::UploadParameters(std::vector<std::uint16_t> Values,
                                        std::vector<std::uint16_t> AsRead) {
    if (!FChannel || Values.empty())
        return;
    if (Values.size() > TZelkModbusClient::MaxWriteCount) {
        PostMessage(
            ShellTexts::ParamsTooManyToWrite.arg(Values.size()).arg(TZelkModbusClient::MaxWriteCount));
        return;
    }
    if (!AsRead.empty() && FHasMinAndMaxValues) {
        FPendingUpload = TPendingUpload{std::move(Values), std::move(AsRead)};
        DownloadParameters();
        return;
    }
    WriteParameters(std::move(Values));
}

// What the user edited is written as edited; what the user left alone is written as the controller holds
// it now, which is what it held when the page read it unless someone changed it there since.
void TShellConnection::WriteAfterReRead(const std::vector<std::uint16_t>& Current) {
    TPendingUpload upload = std::move(*std::exchange(FPendingUpload, std::nullopt));
    std::vector<TControllerChange> changes;
    const std::size_t n = std::min({upload.Values.size(), upload.AsRead.size(), Current.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (Current[i] == upload.AsRead[i] || Current[i] == upload.Values[i])
            continue;
        if (upload.Values[i] == upload.AsRead[i])
            upload.Values[i] = Current[i];
        changes.push_back({static_cast<int>(i + 1), Current[i], upload.Values[i]});
    }
    if (!changes.empty())
        FScheduler.Post([this, alive = std::weak_ptr<int>(FAlive), changes] {
            if (!alive.expired() && OnControllerChanges)
                OnControllerChanges(changes);
        });
    WriteParameters(std::move(upload.Values));
}

void TShellConnection::WriteParameters(std::vector<std::uint16_t> Values) {
    FSendTList = Values;
    FReadBackDue = false;
    Submit(
        {TRequest::WriteMultiple, RegParams, static_cast<std::uint16_t>(Values.size()), std::move(Values)});
}

void TShellConnection::ApplyReadBackExceptions(const std::vector<std::uint16_t>& Values) {
    const auto index = ReadBackExceptionIndex(FControllerRegisters.Get_Product_Code(),
                                              FControllerVersion.IsExtendedIdentification());
    if (index && *index < FSendTList.size() && *index < Values.size())
        FSendTList[*index] = Values[*index];
}

bool TShellConnection::NeedsPassword() const {
    return FChannel != nullptr && !FHasCheckedPassword && FControllerRegisters.Get_Config_Bit(15);
}

bool TShellConnection::PasswordEntered(bool Accepted, const QString& Text) {
    FHasCheckedPassword = true;
    FHasValidPassword = Accepted && FControllerVersion.CheckPassword(Text);
    return FHasValidPassword;
}
