#pragma once

#include "Modbus.CRC16.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Modbus server (slave) address, 1 to 247.
using TServerAddress = std::uint8_t;

// The exception code byte of an exception answer. Codes above 8 are passed on as they came.
enum class TServerException : std::uint8_t {
    seUnknown = 0,
    seIllegalCommand,
    seIllegalDataAddress,
    seIllegalDataValue,
    seServerFailure,
    seAcknowledge,
    seServerBusy,
    seNegativeAcknowledge,
    seMemoryParityError,
};

// English text of an exception code; a code without its own text reads as code 0.
std::string ServerExceptionText(std::uint8_t code);

class TZelkModbusClient;

using TRegisterMap = std::map<std::uint16_t, std::uint16_t>;
using TReadHoldingRegisters =
    std::function<void(TZelkModbusClient* Sender, std::uint16_t StartReg, const TRegisterMap& Registers)>;
using TWriteSingleRegister =
    std::function<void(TZelkModbusClient* Sender, std::uint16_t RegAddress, std::uint16_t RegValue)>;
using TWriteMultipleRegister =
    std::function<void(TZelkModbusClient* Sender, std::uint16_t StartReg, std::uint16_t RegCount)>;
using TServerExceptionEvent = std::function<void(TZelkModbusClient* Sender, TServerException ExceptionType,
                                                 const std::string& ExceptionDescription)>;
using TWriteSingleRegisterException = TServerExceptionEvent;
using TSendByte = std::function<void(std::uint8_t ByteValue)>;
using TSendList = std::function<void(const std::vector<std::uint8_t>& List)>;
using TNotifyEvent = std::function<void(TZelkModbusClient* Sender)>;

struct TModBus_RTU_TX_Frame {
    std::vector<std::uint8_t> FTX_List;

    void BuildReadHoldingRegisters(TServerAddress address, std::uint16_t startReg, std::uint16_t regCount);
    void BuildWriteSingleRegister(TServerAddress address, std::uint16_t regAddr, std::uint16_t regValue);
    void BuildWriteMultipleRegisters(TServerAddress address, std::uint16_t startReg,
                                     std::span<const std::uint16_t> regValues);
    void AppendCRC();
    bool HasRequest() const { return FTX_List.size() >= 4; }
    std::uint16_t StartRegister() const;
};

struct TModBus_RTU_RX_Frame {
    std::vector<std::uint8_t> FRX_List;

    void Add_Data(std::uint8_t data) { FRX_List.push_back(data); }
    void Clear() { FRX_List.clear(); }
    std::uint8_t FunctionCode() const { return FRX_List.size() > 1 ? FRX_List[1] : 0; }
    bool CRCIsValid() const;
};

// Modbus RTU master. It never touches the port: requests leave through the send callbacks, answers
// come in byte by byte through PutRxData and are framed by silence. Everything, the watcher included,
// runs on the thread that owns the client (the user-interface thread).
class TZelkModbusClient : public QObject {
    Q_OBJECT
public:
    // Microseconds on a monotonic clock.
    using TClock = std::function<std::int64_t()>;

    // Timer: a precise timer on the owner's thread wakes the client at its next deadline (the end of a
    // frame's silence, or of the no-answer limit). Manual: nothing wakes it; the owner calls
    // ServiceClocks() at NextDueUs(), as tests and the connection core do with their own clock.
    enum class TWatcher { Timer, Manual };

    static constexpr std::uint32_t NoAnswerLimitMs = 1000;
    // The longest RTU frame. More bytes without a silence between them are noise and are dropped.
    static constexpr std::size_t MaxPendingBytes = 256;
    // The most registers one read answer (function 3) and one write (function 16) can carry. The client
    // builds whatever it is asked for, beyond these too; its owner keeps its requests within them.
    static constexpr std::uint16_t MaxReadCount = 125;
    static constexpr std::uint16_t MaxWriteCount = 123;

    explicit TZelkModbusClient(QObject* owner = nullptr, TWatcher watcher = TWatcher::Timer,
                               TClock clock = {});
    ~TZelkModbusClient() override;

    TZelkModbusClient(const TZelkModbusClient&) = delete;
    TZelkModbusClient& operator=(const TZelkModbusClient&) = delete;

    void PutRxData(std::uint8_t Data);
    void ReadHoldingRegister(std::uint16_t StartReg, std::uint16_t RegCount);
    void WriteSingleRegister(std::uint16_t RegAddr, std::uint16_t RegValue);
    void WriteMultipleRegisters(std::uint16_t StartReg, std::span<const std::uint16_t> RegValues);

    // Frame-end and no-answer processing when their times have come. A failure inside an event handler
    // is absorbed here. A call made from inside an event handler (a nested event loop) does nothing:
    // frames are decoded one at a time.
    void ServiceClocks();
    // When ServiceClocks has work next, on the client's clock; nothing while both clocks are stopped.
    std::optional<std::int64_t> NextDueUs() const;
    // Forgets the bytes queued, the frame being assembled and both clocks: a new connection (or the
    // end of one) starts on a clean line, and a leftover fragment cannot spoil its first answer.
    void ResetLine();
    std::size_t PendingBytes() const { return FQueue.size(); }

    TServerAddress ServerAddress() const { return FServerAddress; }
    void SetServerAddress(TServerAddress value) { FServerAddress = value; }
    std::uint32_t TimeOutInMiliSeconds() const { return FTimeOutInMiliSeconds; }
    void SetTimeOutInMiliSeconds(std::uint32_t value);
    const TModBus_RTU_TX_Frame& LastRequest() const { return FTXFrame; }

    TSendByte SendByteProcedure;
    TSendList SendListProcedure;
    TReadHoldingRegisters OnReadHoldingRegisters;
    TWriteSingleRegister OnWriteSingleRegister;
    TWriteSingleRegisterException OnWriteSingleRegisterException;
    TWriteMultipleRegister OnWriteMultipleRegister;
    TNotifyEvent OnNoAnswer;
    // Exception answers to reads (0x83) and multiple writes (0x90), so an owner waiting for an answer
    // is never left without one.
    TServerExceptionEvent OnReadHoldingRegistersException;
    TServerExceptionEvent OnWriteMultipleRegisterException;

private:
    struct TClockState {
        bool running = false;
        std::int64_t startUs = 0;
    };

    std::int64_t Now() const;
    void Send();
    void FrameEnd();
    void Decode();
    void RaiseNoAnswer();
    void RaiseException(const TServerExceptionEvent& event);
    // Timer watcher: sleeps until the next deadline. Later bytes only move a frame end further away;
    // an early wake-up finds nothing due and sleeps again.
    void RX_Timeout();
    void ArmWatcher();

    std::deque<std::uint8_t> FQueue;
    TModBus_RTU_RX_Frame FRXFrame;
    TModBus_RTU_TX_Frame FTXFrame;
    TServerAddress FServerAddress = 1;
    std::uint32_t FTimeOutInMiliSeconds = 50;
    TClock FClock;
    TClockState FStopWatch;         // silence since the last received byte
    TClockState FStopWatch_Timeout; // time since the last send
    bool FServicing = false;
    bool FHasWatcher = false;
    QTimer FWatcher;
};
