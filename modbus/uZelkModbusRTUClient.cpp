/*
 * Builds Modbus RTU request frames, frames the answers by line silence and hands each decoded
 * answer to the owner's callbacks. A request method builds FTXFrame, and Send pushes it out and
 * starts the no-answer clock. PutRxData queues each received byte and restarts the silence clock.
 * ServiceClocks, called by the timer or by the owner, runs FrameEnd once the silence reaches
 * FTimeOutInMiliSeconds; FrameEnd checks the CRC, and Decode then dispatches on the function code.
 * If nothing comes back within NoAnswerLimitMs, ServiceClocks raises OnNoAnswer instead. The byte
 * queue, the two clocks and the FServicing guard are shared by all these steps, so every path ends
 * by re-arming the watcher.
 */
#include "uZelkModbusRTUClient.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace {

// Indexed by exception code; code 0 and any code above 8 both read the first entry.
constexpr std::array<const char*, 9> ExceptionTexts = {
    "Unknown exception code", "Illegal command",      "Illegal data address",
    "Illegal data value",     "Server failure",       "Acknowledge",
    "Server is busy",         "Negative acknowledge", "Memory parity error",
};

// Register words go on the wire high byte first.
void AppendWord(std::vector<std::uint8_t>& list, std::uint16_t value) {
    list.push_back(static_cast<std::uint8_t>(value >> 8));
    list.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// Reads the big-endian word at index and index + 1; callers check the length before calling.
std::uint16_t WordAt(const std::vector<std::uint8_t>& list, std::size_t index) {
    return static_cast<std::uint16_t>((list[index] << 8) | list[index + 1]);
}

// Default clock: it is monotonic, so line silences are measured without wall-clock jumps.
std::int64_t SteadyMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Runs the frame-end cleanup even when an event handler throws.
template <typename F> struct TScopeExit {
    F f;
    ~TScopeExit() { f(); }
};
template <typename F> TScopeExit(F) -> TScopeExit<F>;

} // namespace

// For example, code 2 gives "Illegal data address", while code 12 falls back to the text of code
// 0.
std::string ServerExceptionText(std::uint8_t code) {
    return ExceptionTexts[code < ExceptionTexts.size() ? code : 0];
}

// The CRC goes low byte first, unlike the register words, so a CRC run over the whole frame comes
// out 0.
void TModBus_RTU_TX_Frame::AppendCRC() {
    const std::uint16_t crc = TCRC16::Generate_CRC(&FTX_List);
    FTX_List.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    FTX_List.push_back(static_cast<std::uint8_t>(crc >> 8));
}

void TModBus_RTU_TX_Frame::BuildReadHoldingRegisters(TServerAddress address, std::uint16_t startReg,
                                                     std::uint16_t regCount) {
    // Function 3. The frame is address, 3, start (2 bytes), count (2 bytes) and CRC (2 bytes): 8
    // bytes in all.
    FTX_List = {address, 3};
    AppendWord(FTX_List, startReg);
    AppendWord(FTX_List, regCount);
    AppendCRC();
}

void TModBus_RTU_TX_Frame::BuildWriteSingleRegister(TServerAddress address, std::uint16_t regAddr,
                                                    std::uint16_t regValue) {
    // Function 6. The controller's answer echoes the address and value in the same layout.
    FTX_List = {address, 6};
    AppendWord(FTX_List, regAddr);
    AppendWord(FTX_List, regValue);
    AppendCRC();
}

void TModBus_RTU_TX_Frame::BuildWriteMultipleRegisters(TServerAddress address, std::uint16_t startReg,
                                                       std::span<const std::uint16_t> regValues) {
    // Function 16: address, 16, start, count and byte count, then the values and the CRC.
    FTX_List = {address, 16};
    AppendWord(FTX_List, startReg);
    AppendWord(FTX_List, static_cast<std::uint16_t>(regValues.size()));
    // Only the low eight bits fit: 128 values give a byte count of 0, as the wire format dictates.
    FTX_List.push_back(static_cast<std::uint8_t>(regValues.size() * 2));
    for (std::uint16_t value : regValues)
        AppendWord(FTX_List, value);
    AppendCRC();
}

// In every request built here, bytes 2 and 3 hold the start register, right after the address and
// function code.
std::uint16_t TModBus_RTU_TX_Frame::StartRegister() const {
    return HasRequest() ? WordAt(FTX_List, 2) : 0;
}

// The emptiness check comes first because Generate_CRC throws on an empty buffer.
bool TModBus_RTU_RX_Frame::CRCIsValid() const {
    return !FRX_List.empty() && TCRC16::Generate_CRC(&FRX_List) == 0;
}

// An empty clock falls back to the steady clock.
TZelkModbusClient::TZelkModbusClient(QObject* owner, TWatcher watcher, TClock clock)
    : QObject(owner), FClock(clock ? std::move(clock) : TClock(SteadyMicroseconds)) {
    // With the Manual watcher no timer is connected, FHasWatcher stays false, and ArmWatcher
    // returns at once.
    if (watcher == TWatcher::Timer) {
        // The timer sleeps on the steady clock, so it needs the steady clock for its deadlines too.
        FClock = SteadyMicroseconds;
        FHasWatcher = true;
        FWatcher.setTimerType(Qt::PreciseTimer);
        FWatcher.setSingleShot(true);
        connect(&FWatcher, &QTimer::timeout, this, [this] { RX_Timeout(); });
    }
}

TZelkModbusClient::~TZelkModbusClient() = default;

std::int64_t TZelkModbusClient::Now() const {
    return FClock();
}

// A changed silence time moves the pending frame-end deadline, so the timer is set again.
void TZelkModbusClient::SetTimeOutInMiliSeconds(std::uint32_t value) {
    FTimeOutInMiliSeconds = value;
    ArmWatcher();
}

void TZelkModbusClient::PutRxData(std::uint8_t Data) {
    // One frame's worth at most: a flood on the line must not grow without bound. The frame it ends in
    // fails its check either way.
    if (FQueue.size() < MaxPendingBytes)
        FQueue.push_back(Data);
    // Only the first byte after a silence arms the timer. Later bytes push the deadline further
    // out, and an early wake-up simply re-arms.
    const bool firstOfFrame = !FStopWatch.running;
    FStopWatch = {true, Now()};
    if (firstOfFrame)
        ArmWatcher();
}

// Each request replaces the previous one. An answer is always filed under the last request built,
// whichever request it answers.
void TZelkModbusClient::ReadHoldingRegister(std::uint16_t StartReg, std::uint16_t RegCount) {
    FTXFrame.BuildReadHoldingRegisters(FServerAddress, StartReg, RegCount);
    Send();
}

void TZelkModbusClient::WriteSingleRegister(std::uint16_t RegAddr, std::uint16_t RegValue) {
    FTXFrame.BuildWriteSingleRegister(FServerAddress, RegAddr, RegValue);
    Send();
}

void TZelkModbusClient::WriteMultipleRegisters(std::uint16_t StartReg,
                                               std::span<const std::uint16_t> RegValues) {
    FTXFrame.BuildWriteMultipleRegisters(FServerAddress, StartReg, RegValues);
    Send();
}

// The list callback is preferred. In byte mode the no-answer clock restarts after every byte, so
// the limit counts from the last byte sent. With no callback set, nothing is sent and no clock
// starts.
void TZelkModbusClient::Send() {
    if (SendListProcedure) {
        SendListProcedure(FTXFrame.FTX_List);
        FStopWatch_Timeout = {true, Now()};
    } else if (SendByteProcedure) {
        // Copy first: a callback may build another request while we walk this one.
        const std::vector<std::uint8_t> bytes = FTXFrame.FTX_List;
        for (std::uint8_t byte : bytes) {
            SendByteProcedure(byte);
            FStopWatch_Timeout = {true, Now()};
        }
    } else {
        return;
    }
    ArmWatcher();
}

// Example: silence began at 1 000 000 µs with a 50 ms timeout, giving 1 050 000; the send was at 1
// 020 000, giving 2 020 000. The earlier one, 1 050 000, is returned.
std::optional<std::int64_t> TZelkModbusClient::NextDueUs() const {
    std::optional<std::int64_t> due;
    if (FStopWatch.running)
        due = FStopWatch.startUs + static_cast<std::int64_t>(FTimeOutInMiliSeconds) * 1000;
    if (FStopWatch_Timeout.running) {
        const std::int64_t answerDue = FStopWatch_Timeout.startUs + std::int64_t{NoAnswerLimitMs} * 1000;
        due = due ? std::min(*due, answerDue) : answerDue;
    }
    return due;
}

// Both clocks are now stopped, so the timer is stopped directly rather than through ArmWatcher.
void TZelkModbusClient::ResetLine() {
    FQueue.clear();
    FRXFrame.Clear();
    FStopWatch.running = false;
    FStopWatch_Timeout.running = false;
    if (FHasWatcher)
        FWatcher.stop();
}

// While FServicing is set, ArmWatcher does nothing. The scope exit clears the flag and arms the
// timer once, after every handler has run.
void TZelkModbusClient::ServiceClocks() {
    if (FServicing)
        return;
    FServicing = true;
    TScopeExit done{[this] {
        FServicing = false;
        ArmWatcher();
    }};
    const std::int64_t now = Now();
    // Integer division truncates: 49 999 µs counts as 49 ms, which is not yet due at a 50 ms
    // timeout.
    const bool frameDue = FStopWatch.running && (now - FStopWatch.startUs) / 1000 >=
                                                    static_cast<std::int64_t>(FTimeOutInMiliSeconds);
    if (frameDue) {
        try {
            FrameEnd();
        } catch (...) {
            // A handler's failure must not stop framing; FrameEnd has already cleaned up.
        }
    }

    // Checked after the frame, so an answer that ended in time has already stopped this clock
    // inside FrameEnd.
    const bool answerDue = FStopWatch_Timeout.running && (now - FStopWatch_Timeout.startUs) / 1000 >=
                                                             static_cast<std::int64_t>(NoAnswerLimitMs);
    if (answerDue) {
        // Stopped before the handler runs: a handler that sends a new request restarts the clock,
        // and that restart must not be cleared afterwards.
        FStopWatch_Timeout.running = false;
        try {
            RaiseNoAnswer();
        } catch (...) {
        }
    }
}

void TZelkModbusClient::FrameEnd() {
    TScopeExit cleanup{[this] {
        FRXFrame.Clear();
        FStopWatch.running = false;
    }};
    // A fragment shorter than any answer stays queued and leads the next frame.
    if (FQueue.size() < 4)
        return;
    // Any frame of 4 bytes or more ends the wait for an answer, even a corrupt one; a bad CRC is
    // then reported as no answer.
    FStopWatch_Timeout.running = false;
    FRXFrame.FRX_List.assign(FQueue.begin(), FQueue.end());
    FQueue.clear();
    if (!FRXFrame.CRCIsValid()) {
        RaiseNoAnswer();
        return;
    }
    Decode();
}

void TZelkModbusClient::Decode() {
    const auto& rx = FRXFrame.FRX_List;
    const std::size_t size = rx.size();
    // Without a request there is nothing to file the answer under.
    if (!FTXFrame.HasRequest()) {
        RaiseNoAnswer();
        return;
    }
    switch (FRXFrame.FunctionCode()) {
    case 0x03: {
        // Example with 2 registers: address, 3, byte count 4, 4 data bytes and 2 CRC bytes make 9
        // bytes, and 3 + 4 + 2 = 9 passes the check.
        const std::size_t byteCount = size >= 5 ? rx[2] : 0;
        if (size < 5 || 3 + byteCount + 2 > size) {
            RaiseNoAnswer();
            return;
        }
        const std::uint16_t startReg = FTXFrame.StartRegister();
        TRegisterMap registers;
        // The answer carries no register address, so the keys count up from the last request's
        // start register. With an odd byte count, the last byte is dropped.
        for (std::size_t i = 0; i < byteCount / 2; ++i)
            registers[static_cast<std::uint16_t>(startReg + i)] = WordAt(rx, 3 + 2 * i);
        if (OnReadHoldingRegisters)
            OnReadHoldingRegisters(this, startReg, registers);
        return;
    }
    case 0x06:
        if (size < 6) {
            RaiseNoAnswer();
        } else if (OnWriteSingleRegister) {
            // The echo gives the register address and the value written.
            OnWriteSingleRegister(this, WordAt(rx, 2), WordAt(rx, 4));
        }
        return;
    case 0x10:
        if (size < 6) {
            RaiseNoAnswer();
        } else if (OnWriteMultipleRegister) {
            // The answer gives the start register and the count written.
            OnWriteMultipleRegister(this, WordAt(rx, 2), WordAt(rx, 4));
        }
        return;
    // Exception answers come with the request's function code plus the high bit.
    case 0x83:
        RaiseException(OnReadHoldingRegistersException);
        return;
    case 0x86:
        RaiseException(OnWriteSingleRegisterException);
        return;
    case 0x90:
        RaiseException(OnWriteMultipleRegisterException);
        return;
    default:
        RaiseNoAnswer();
        return;
    }
}

void TZelkModbusClient::RaiseException(const TServerExceptionEvent& event) {
    // An exception answer has 5 bytes: address, function, code and the two CRC bytes.
    if (FRXFrame.FRX_List.size() < 5) {
        RaiseNoAnswer();
        return;
    }
    const std::uint8_t code = FRXFrame.FRX_List[2];
    if (event)
        event(this, static_cast<TServerException>(code), ServerExceptionText(code));
}

void TZelkModbusClient::RaiseNoAnswer() {
    if (OnNoAnswer)
        OnNoAnswer(this);
}

void TZelkModbusClient::RX_Timeout() {
    ServiceClocks();
}

void TZelkModbusClient::ArmWatcher() {
    if (!FHasWatcher || FServicing)
        return;
    const auto due = NextDueUs();
    if (!due) {
        FWatcher.stop();
        return;
    }
    // Rounded up to whole milliseconds, so the timer never wakes before the deadline it is set for.
    const std::int64_t waitUs = std::max<std::int64_t>(0, *due - Now());
    const int waitMs = static_cast<int>((waitUs + 999) / 1000);
    // The timer restarts only if it would otherwise wake later than needed; an earlier wake-up
    // already set is kept.
    if (!FWatcher.isActive() || FWatcher.remainingTime() > waitMs)
        FWatcher.start(waitMs);
}
