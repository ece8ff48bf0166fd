#pragma once

#include "Controller.Installation.h"
#include "Controller.Version.h"
#include "Frame.Params.Controller.Base.h"
#include "Provolt.Consts.h"
#include "Provolt.Controller.Registers.h"
#include "Status.Panel.Q71.Base.h"
#include "uSettings.h"
#include "uZelkModbusRTUClient.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QWidget;
class TfraStatusPanelGauge;
class TZelkksLoadingIndicator;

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

// The answer thread: keeps the answers in arrival order and hands them, one at a time, to the
// user-interface thread, waiting until each has been processed there.
class TThreadedMsgEvent {
public:
    using TDispatch = std::function<void(const TModBusAnswer&)>;

    // `dispatch` runs on the thread that creates this object.
    explicit TThreadedMsgEvent(TDispatch dispatch);
    ~TThreadedMsgEvent();

    TThreadedMsgEvent(const TThreadedMsgEvent&) = delete;
    TThreadedMsgEvent& operator=(const TThreadedMsgEvent&) = delete;

    void AddModBusAnswer(TModBusAnswer answer);
    // Tells the thread to end and drops what is queued; the destructor waits for the end.
    void Terminate();

private:
    void Execute();
    void DispatchModBusAnswer();

    TDispatch FDispatch;
    QObject FContext; // lives on the user-interface thread; hand-overs posted to it die with it
    std::mutex FLock;
    std::condition_variable FWake;
    std::deque<TModBusAnswer> FModBusAnswerQueue;
    bool FHandOverPending = false;
    bool FTerminated = false;
    std::thread FThread;
};

// The main window: serial port, Modbus client, connection state machine and the routing of every
// answer to the screens and the parameters page.
class TformMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TformMain(QWidget* parent = nullptr);
    ~TformMain() override;

    // The clock the controller is set to; tests fix it.
    std::function<QDateTime()> ClockSource = [] { return QDateTime::currentDateTime(); };
    // Makes the parameters page of a product code; tests put a page of their own here.
    std::function<TfraParamsController*(TProductCode, QWidget*, const TController_Version&)>
        ParamsPageFactory;

    TConnectionState ConnectionState() const { return FConnectionState; }
    QSerialPort& SerialPort() { return ComPort1; }
    TfraParamsController* ParamsPage() const { return FFrameParamsController; }
    TfraStatusPanelQ71Base* StatusPanel() const { return fraStatusPanel; }
    TfraStatusPanelGauge* GaugeScreen() const { return fraStatusPanelGauge; }
    QTabWidget* OnlineTabs() const { return TabControlOnline; }
    bool IsOnlinePageShown() const;
    // The serial line used at the next connect (the settings dialog changes it too).
    TSerialSettings& SerialSettings() { return FSerialSettings; }

    // Actions, as the tool bar and the tests run them.
    void actConnectExecute();
    void actDisconnectExecute();
    void actConfigExecute();
    void actSendDateTimeExecute();

    // Commands from the status screens.
    void OnCommand(TDeviceCommand Command);
    void OnDateTime();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct TRequest {
        enum TKind { Read, WriteSingle, WriteMultiple } Kind;
        std::uint16_t Start;
        std::uint16_t Count; // registers to read; the value for a single write
        std::vector<std::uint16_t> Values;
    };

    void BuildWindow();
    void ReadSettings();
    void UpdateActions();

    // Polling and the connection state machine.
    void Timer1Timer();
    void tmrTimeoutLoadingTimer();
    void TabControlOnlineChange();
    void NextConnectionState();
    void RestartPolling();
    void UpdatePollingTimer();
    void ResetCommunicationAttempts() { FCommunication_Attempts = 0; }
    void StartLoadingOverlay(const QString& text);
    void StopLoadingOverlay();
    void NoAnswerDisconnect();
    void ShowMessageLater(const QString& text);
    void ShowOnlinePage(bool online);

    // One request on the line at a time; what the user asks for meanwhile waits its turn.
    void Submit(TRequest request);
    void SendNow(const TRequest& request);
    void EndOutstanding();
    void SendNextHeld();
    bool IsLineBusy() const { return FOutstanding.has_value() || FHoldAfterWrite; }

    // Serial port and client events.
    void ComPort1RxChar();
    void ComPort1Error(QSerialPort::SerialPortError error);
    void LineFailureDisconnect();
    void ZelkModbusClient1SendListProcedure(const std::vector<std::uint8_t>& List);
    void ZelkModbusClient1ReadHoldingRegisters(std::uint16_t StartReg, const TRegisterMap& Registers);
    void ZelkModbusClient1WriteSingleRegister(std::uint16_t RegAddress, std::uint16_t RegValue);
    void ZelkModbusClient1WriteSingleRegisterException(const std::string& ExceptionDescription);
    void ZelkModbusClient1WriteMultipleRegister(std::uint16_t StartReg, std::uint16_t RegCount);
    void ZelkModbusClient1ReadException();
    void ZelkModbusClient1WriteMultipleException(const std::string& ExceptionDescription);
    void ZelkModbusClient1NoAnswer();

    // Answer routing.
    void DispatchModBusAnswer(const TModBusAnswer& answer);
    void ProcessVersionRegisters(const std::vector<std::uint16_t>& values);
    void ProcessControllerRegisters(const std::vector<std::uint16_t>& values);
    void ProcessMaxValues(const std::vector<std::uint16_t>& values);
    void ProcessMinValues(const std::vector<std::uint16_t>& values);
    void ProcessParamValues(const std::vector<std::uint16_t>& values);
    void ProcessStatusRegisters(const std::vector<std::uint16_t>& values);
    void SelectStatusPage();
    void FreeConnectionScreens();

    // Writes, parameter transfer and password.
    void SendCommand(TDeviceCommand Command);
    void DownloadParameters();
    void UploadParameters();
    void ApplyReadBackExceptions(const std::vector<std::uint16_t>& values);
    void AskPassword();

    QString FIniFilePath;
    // The records of this connection and the installation its parameters describe, handed to the screens.
    TController_Version FControllerVersion;
    TControllerRegisters FControllerRegisters;
    TInstallationProperties FInstallation;
    TSerialSettings FSerialSettings;
    std::uint16_t FParams_Lenght_In_Words = 0;
    QPointer<TfraParamsController> FFrameParamsController;
    std::unique_ptr<TThreadedMsgEvent> FCurrentThread;
    // Answer threads told to end from inside their own hand-over; freed once it has returned.
    std::vector<std::unique_ptr<TThreadedMsgEvent>> FRetiredThreads;
    TConnectionState FConnectionState = CS_OFFLINE;
    std::vector<std::uint16_t> FSendTList;
    QPointer<TfraStatusPanelQ71Base> fraStatusPanel;
    int FCommunication_Attempts = 0;
    bool FHasValidPassword = false;
    bool FHasCheckedPassword = false;
    bool FGaugeScreenChosen = false;

    std::optional<TRequest> FOutstanding;
    std::deque<TRequest> FHeld;
    bool FHoldAfterWrite = false;
    bool FSerialFailureHandled = false;

    QToolBar* ToolBar1 = nullptr;
    QAction* actConnect = nullptr;
    QAction* actConfig = nullptr;
    QAction* actDisconnect = nullptr;
    QAction* actSendDateTime = nullptr;
    QStackedWidget* TabControlOffline = nullptr;
    QWidget* TabItemOffline = nullptr;
    QWidget* TabItemOnline = nullptr;
    QTabWidget* TabControlOnline = nullptr;
    QWidget* TabItemStatus = nullptr;
    QWidget* TabItemNewStatus = nullptr;
    QWidget* TabItemParams = nullptr;
    QWidget* TabItemMainAdjusts = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblProductValue = nullptr;
    QLabel* lblSerialNumberValue = nullptr;
    TfraStatusPanelGauge* fraStatusPanelGauge = nullptr;
    TZelkksLoadingIndicator* ksLoadingIndicator1 = nullptr;

    QTimer Timer1;
    QTimer tmrTimeoutLoading;
    QTimer FAfterWriteWait;
    QSerialPort ComPort1;
    TZelkModbusClient* ZelkModbusClient1 = nullptr;
};
