#include "uMain.h"

#include "Controller.Models.h"
#include "Controller.Version.h"
#include "Frame.Params.Controller.Base.h"
#include "Params.Pages.h"
#include "Provolt.Controller.Registers.h"
#include "Status.Panel.Gauges.h"
#include "Status.Panel.Q71.Base.h"
#include "Status.Panels.h"
#include "Telvaro.Resources.h"
#include "uMessages.h"
#include "uSettings.h"
#include "ufrmConfig.h"
#include "zelk.ksLoadingIndicator.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int PollingIntervalMs = 250;
constexpr int LoadingWatchdogMs = 10000;
constexpr int WaitAfterWriteMs = 1000;
constexpr int MaxCommunicationAttempts = 5;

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

const QString NoAnswerText = QStringLiteral("Não há resposta do controlador");
const QString LineFailureText = QStringLiteral("Ocorreu uma falha na comunicação e a conexão será fechada.");

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Answer thread

TThreadedMsgEvent::TThreadedMsgEvent(TDispatch dispatch) : FDispatch(std::move(dispatch)) {
    FThread = std::thread([this] { Execute(); });
}

TThreadedMsgEvent::~TThreadedMsgEvent() {
    Terminate();
    FThread.join();
    // A hand-over posted but not run yet is dropped with FContext's posted events.
}

void TThreadedMsgEvent::Terminate() {
    {
        std::lock_guard lock(FLock);
        FTerminated = true;
        FModBusAnswerQueue.clear();
    }
    FWake.notify_all();
}

void TThreadedMsgEvent::AddModBusAnswer(TModBusAnswer answer) {
    {
        std::lock_guard lock(FLock);
        FModBusAnswerQueue.push_back(std::move(answer));
    }
    FWake.notify_all();
}

// Sleeps until an answer arrives instead of polling the queue, and hands over one answer at a time.
void TThreadedMsgEvent::Execute() {
    std::unique_lock lock(FLock);
    while (!FTerminated) {
        if (FModBusAnswerQueue.empty()) {
            FWake.wait(lock);
            continue;
        }
        FHandOverPending = true;
        lock.unlock();
        QMetaObject::invokeMethod(
            &FContext, [this] { DispatchModBusAnswer(); }, Qt::QueuedConnection);
        lock.lock();
        // Abandoned when the thread is told to end, so disconnect never waits on a hand-over.
        FWake.wait(lock, [this] { return !FHandOverPending || FTerminated; });
    }
}

void TThreadedMsgEvent::DispatchModBusAnswer() {
    std::optional<TModBusAnswer> answer;
    {
        std::lock_guard lock(FLock);
        if (!FTerminated && !FModBusAnswerQueue.empty()) {
            answer = std::move(FModBusAnswerQueue.front());
            FModBusAnswerQueue.pop_front();
        }
    }
    if (answer) {
        try {
            FDispatch(*answer);
        } catch (...) {
            // The answer is lost and the state does not advance: the next tick asks again.
        }
    }
    {
        std::lock_guard lock(FLock);
        FHandOverPending = false;
    }
    FWake.notify_all();
}

// ---------------------------------------------------------------------------------------------------------
// Main window

TformMain::TformMain(QWidget* parent) : QMainWindow(parent), ParamsPageFactory(CreateParamsPage) {
    setObjectName(QStringLiteral("formMain"));
    QApplication::setApplicationName(QStringLiteral("Telvaro"));
    setWindowTitle(
        QStringLiteral("%1 - V%2").arg(QApplication::applicationName(), QStringLiteral(TELVARO_VERSION)));

    ZelkModbusClient1 = new TZelkModbusClient(this);
    ZelkModbusClient1->setObjectName(QStringLiteral("ZelkModbusClient1"));
    ZelkModbusClient1->SetServerAddress(1);
    ZelkModbusClient1->SetTimeOutInMiliSeconds(50);
    ZelkModbusClient1->SendListProcedure = [this](const std::vector<std::uint8_t>& list) {
        ZelkModbusClient1SendListProcedure(list);
    };
    ZelkModbusClient1->OnReadHoldingRegisters = [this](TZelkModbusClient*, std::uint16_t start,
                                                       const TRegisterMap& regs) {
        ZelkModbusClient1ReadHoldingRegisters(start, regs);
    };
    ZelkModbusClient1->OnWriteSingleRegister = [this](TZelkModbusClient*, std::uint16_t reg,
                                                      std::uint16_t value) {
        ZelkModbusClient1WriteSingleRegister(reg, value);
    };
    ZelkModbusClient1->OnWriteSingleRegisterException = [this](TZelkModbusClient*, TServerException,
                                                               const std::string& text) {
        ZelkModbusClient1WriteSingleRegisterException(text);
    };
    ZelkModbusClient1->OnWriteMultipleRegister = [this](TZelkModbusClient*, std::uint16_t start,
                                                        std::uint16_t count) {
        ZelkModbusClient1WriteMultipleRegister(start, count);
    };
    ZelkModbusClient1->OnReadHoldingRegistersException = [this](TZelkModbusClient*, TServerException,
                                                                const std::string&) {
        ZelkModbusClient1ReadException();
    };
    ZelkModbusClient1->OnWriteMultipleRegisterException = [this](TZelkModbusClient*, TServerException,
                                                                 const std::string& text) {
        ZelkModbusClient1WriteMultipleException(text);
    };
    ZelkModbusClient1->OnNoAnswer = [this](TZelkModbusClient*) { ZelkModbusClient1NoAnswer(); };

    // Precise: a coarse timer may fire 5 % early, and the controller is promised a quarter of a second.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setSingleShot(true);
    Timer1.setInterval(PollingIntervalMs);
    connect(&Timer1, &QTimer::timeout, this, &TformMain::Timer1Timer);
    tmrTimeoutLoading.setSingleShot(true);
    tmrTimeoutLoading.setInterval(LoadingWatchdogMs);
    connect(&tmrTimeoutLoading, &QTimer::timeout, this, &TformMain::tmrTimeoutLoadingTimer);
    FAfterWriteWait.setSingleShot(true);
    FAfterWriteWait.setInterval(WaitAfterWriteMs);
    connect(&FAfterWriteWait, &QTimer::timeout, this, [this] {
        FHoldAfterWrite = false;
        DownloadParameters();
        if (FConnectionState != CS_GET_PARAMS_AGAIN)
            StopLoadingOverlay();
        RestartPolling();
        SendNextHeld();
    });

    connect(&ComPort1, &QSerialPort::readyRead, this, &TformMain::ComPort1RxChar);
    connect(&ComPort1, &QSerialPort::errorOccurred, this, &TformMain::ComPort1Error);

    BuildWindow();
    ReadSettings();
    UpdateActions();
    resize(1100, 860);
}

TformMain::~TformMain() {
    // The answer threads must end before the objects their hand-over reaches.
    FCurrentThread.reset();
    FRetiredThreads.clear();
}

void TformMain::BuildWindow() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(32, 32));
    auto makeAction = [this](const char* name, const QString& text, const QString& icon) {
        auto* action = new QAction(QIcon(icon), text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(text);
        ToolBar1->addAction(action);
        if (QWidget* button = ToolBar1->widgetForAction(action)) {
            button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Button"));
            button->setAccessibleName(text);
        }
        return action;
    };
    actConnect = makeAction("actConnect", QStringLiteral("Conectar"),
                            QString::fromLatin1(TelvaroPictures::ToolConnect));
    actConfig = makeAction("actConfig", QStringLiteral("Configurações"),
                           QString::fromLatin1(TelvaroPictures::ToolSettings));
    actDisconnect = makeAction("actDisconnect", QStringLiteral("Desconectar"),
                               QString::fromLatin1(TelvaroPictures::ToolDisconnect));
    connect(actConnect, &QAction::triggered, this, &TformMain::actConnectExecute);
    connect(actConfig, &QAction::triggered, this, &TformMain::actConfigExecute);
    connect(actDisconnect, &QAction::triggered, this, &TformMain::actDisconnectExecute);

    TabControlOffline = new QStackedWidget(this);
    TabControlOffline->setObjectName(QStringLiteral("TabControlOffline"));
    setCentralWidget(TabControlOffline);

    TabItemOffline = new QWidget(TabControlOffline);
    TabItemOffline->setObjectName(QStringLiteral("TabItemOffline"));
    auto* offlineLayout = new QVBoxLayout(TabItemOffline);
    auto* logo = new QLabel(TabItemOffline);
    logo->setObjectName(QStringLiteral("imgLogo"));
    QSvgRenderer logoRenderer(QString::fromLatin1(TelvaroPictures::ProgramLogo));
    QPixmap logoPixmap(logoRenderer.defaultSize().scaled(420, 240, Qt::KeepAspectRatio));
    logoPixmap.fill(Qt::transparent);
    QPainter logoPainter(&logoPixmap);
    logoRenderer.render(&logoPainter);
    logoPainter.end();
    logo->setPixmap(logoPixmap);
    offlineLayout->addStretch();
    offlineLayout->addWidget(logo, 0, Qt::AlignCenter);
    offlineLayout->addStretch();
    TabControlOffline->addWidget(TabItemOffline);

    TabItemOnline = new QWidget(TabControlOffline);
    TabItemOnline->setObjectName(QStringLiteral("TabItemOnline"));
    auto* onlineLayout = new QVBoxLayout(TabItemOnline);
    onlineLayout->setContentsMargins(0, 0, 0, 0);
    TabControlOnline = new QTabWidget(TabItemOnline);
    TabControlOnline->setObjectName(QStringLiteral("TabControlOnline"));
    onlineLayout->addWidget(TabControlOnline);
    TabControlOffline->addWidget(TabItemOnline);

    auto makeTab = [this](const char* name, const QString& caption) {
        auto* page = new QWidget(TabControlOnline);
        page->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        TabControlOnline->addTab(page, caption);
        return page;
    };
    TabItemStatus = makeTab("TabItemStatus", QStringLiteral("Status"));
    TabItemNewStatus = makeTab("TabItemNewStatus", QStringLiteral("Status"));
    TabItemParams = makeTab("TabItemParams", QStringLiteral("Parâmetros"));
    TabItemMainAdjusts = makeTab("TabItemMainAdjusts", QStringLiteral("Informações"));

    fraStatusPanelGauge = new TfraStatusPanelGauge(TabItemNewStatus);
    fraStatusPanelGauge->setObjectName(QStringLiteral("fraStatusPanelGauge"));
    TabItemNewStatus->layout()->addWidget(fraStatusPanelGauge);

    // "Informações": the controller's clock and its identification.
    auto* adjustsLayout = static_cast<QVBoxLayout*>(TabItemMainAdjusts->layout());
    adjustsLayout->setContentsMargins(12, 12, 12, 12);
    auto* panel1 = new QGroupBox(QStringLiteral("Data e hora do controlador"), TabItemMainAdjusts);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel1Layout = new QHBoxLayout(panel1);
    panel1Layout->addWidget(new QLabel(QStringLiteral("Data e hora"), panel1));
    Label2 = new QLabel(panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    panel1Layout->addWidget(Label2, 1);
    actSendDateTime = new QAction(QStringLiteral("Enviar Data e Hora"), this);
    actSendDateTime->setObjectName(QStringLiteral("actSendDateTime"));
    connect(actSendDateTime, &QAction::triggered, this, &TformMain::actSendDateTimeExecute);
    auto* button5 = new QPushButton(actSendDateTime->text(), panel1);
    button5->setObjectName(QStringLiteral("Button5"));
    connect(button5, &QPushButton::clicked, actSendDateTime, &QAction::trigger);
    panel1Layout->addWidget(button5);
    adjustsLayout->addWidget(panel1);

    auto* panel2 = new QGroupBox(QStringLiteral("Informações do controlador"), TabItemMainAdjusts);
    panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2 = panel2;
    auto* panel2Layout = new QFormLayout(panel2);
    lblProductValue = new QLabel(panel2);
    lblProductValue->setObjectName(QStringLiteral("lblProductValue"));
    lblSerialNumberValue = new QLabel(panel2);
    lblSerialNumberValue->setObjectName(QStringLiteral("lblSerialNumberValue"));
    panel2Layout->addRow(QStringLiteral("Controlador:"), lblProductValue);
    panel2Layout->addRow(QStringLiteral("Número de série:"), lblSerialNumberValue);
    adjustsLayout->addWidget(panel2);
    adjustsLayout->addStretch();

    TabControlOnline->setCurrentWidget(TabItemStatus);
    connect(TabControlOnline, &QTabWidget::currentChanged, this, &TformMain::TabControlOnlineChange);

    ksLoadingIndicator1 = new TZelkksLoadingIndicator(this);
    ksLoadingIndicator1->setObjectName(QStringLiteral("ksLoadingIndicator1"));
}

void TformMain::ReadSettings() {
    TIniFilePath ini;
    try {
        ini = GetIniFilePath(SettingsCompanyName());
    } catch (const std::exception&) {
        // No settings folder: the program runs on its defaults.
    }
    FIniFilePath = ini.Path;
    std::uint8_t address = 1;
    ReadStartupSettings(ini, FSerialSettings, address);
    ZelkModbusClient1->SetServerAddress(address);
}

void TformMain::UpdateActions() {
    const bool open = ComPort1.isOpen();
    actConnect->setEnabled(!open);
    actConfig->setEnabled(!open);
    actDisconnect->setEnabled(open);
}

bool TformMain::IsOnlinePageShown() const {
    return TabControlOffline->currentWidget() == TabItemOnline;
}

void TformMain::ShowOnlinePage(bool online) {
    TabControlOffline->setCurrentWidget(online ? TabItemOnline : TabItemOffline);
}

void TformMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (FConnectionState == CS_OFFLINE) {
        FCommunication_Attempts = 0;
        ShowOnlinePage(false);
    }
}

void TformMain::closeEvent(QCloseEvent* event) {
    actDisconnectExecute();
    QMainWindow::closeEvent(event);
}

void TformMain::ShowMessageLater(const QString& text) {
    // Shown after the current event returns, so a client event never waits on an open box.
    QMetaObject::invokeMethod(
        this, [this, text] { ShowMessage(this, text); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------------------
// Connecting and disconnecting

void TformMain::actConnectExecute() {
    if (ComPort1.isOpen())
        return;
    if (FSerialSettings.Port.isEmpty()) {
        ShowMessage(this, QStringLiteral("Nenhuma porta serial foi configurada. Configure uma porta válida"));
        actConfigExecute();
        return;
    }
    // Every line setting is in place before the port opens.
    if (!ApplySerialSettings(FSerialSettings, ComPort1) || !ComPort1.open(QIODevice::ReadWrite)) {
        ComPort1.clearError();
        ShowMessage(this, QStringLiteral(
                              "A porta serial configurada não pôde ser aberta. Configure uma porta válida"));
        actConfigExecute();
        return;
    }
    // Linux raises both lines on open; an RS-485 adapter keyed by RTS would hold the bus.
    ComPort1.setDataTerminalReady(false);
    ComPort1.setRequestToSend(false);
    ComPort1.clear();
    FSerialFailureHandled = false;
    FOutstanding.reset();
    FHeld.clear();
    FHoldAfterWrite = false;
    FSendTList.clear();
    FControllerVersion = {};
    FControllerRegisters = {};
    FInstallation = {};
    if (!FCurrentThread)
        FCurrentThread = std::make_unique<TThreadedMsgEvent>(
            [this](const TModBusAnswer& answer) { DispatchModBusAnswer(answer); });
    UpdateActions();
    FConnectionState = CS_OFFLINE;
    NextConnectionState();
}

void TformMain::actDisconnectExecute() {
    FCommunication_Attempts = 0;
    FConnectionState = CS_OFFLINE;
    ShowOnlinePage(false);
    FreeConnectionScreens();
    TabControlOnline->blockSignals(true);
    TabControlOnline->setCurrentWidget(TabItemStatus);
    TabControlOnline->blockSignals(false);
    if (FCurrentThread) {
        // Disconnect may run inside the thread's own hand-over (a processor that ends the connection):
        // the thread is told to end now and freed once that hand-over has returned.
        FCurrentThread->Terminate();
        FRetiredThreads.push_back(std::move(FCurrentThread));
        QMetaObject::invokeMethod(
            this, [this] { FRetiredThreads.clear(); }, Qt::QueuedConnection);
    }
    Timer1.stop();
    FAfterWriteWait.stop();
    FOutstanding.reset();
    FHeld.clear();
    FHoldAfterWrite = false;
    FSendTList.clear();
    StopLoadingOverlay();
    if (ComPort1.isOpen())
        ComPort1.close();
    FHasCheckedPassword = false;
    FHasValidPassword = false;
    FGaugeScreenChosen = false;
    UpdateActions();
}

void TformMain::FreeConnectionScreens() {
    // Disconnect can start inside the page's or the panel's own click (a write that fails), so they are
    // freed once that event has returned; from here on nothing reaches them.
    for (QWidget* screen : {static_cast<QWidget*>(fraStatusPanel.data()),
                            static_cast<QWidget*>(FFrameParamsController.data())}) {
        if (screen) {
            screen->hide();
            screen->deleteLater();
        }
    }
    fraStatusPanel = nullptr;
    FFrameParamsController = nullptr;
}

void TformMain::actConfigExecute() {
    if (ComPort1.isOpen())
        return;
    std::uint8_t address = ZelkModbusClient1->ServerAddress();
    if (ExecuteConfigDialog(this, FSerialSettings, address, FIniFilePath))
        ZelkModbusClient1->SetServerAddress(address);
}

// ---------------------------------------------------------------------------------------------------------
// Polling

void TformMain::NextConnectionState() {
    if (FConnectionState < CS_GET_STATUS_SMALL)
        FConnectionState = static_cast<TConnectionState>(FConnectionState + 1);
    RestartPolling();
}

void TformMain::RestartPolling() {
    if (FConnectionState == CS_OFFLINE)
        return;
    // Setting the interval of a running QTimer restarts it, which would count the quarter second from
    // the end of the answer's processing instead of from the answer.
    if (Timer1.interval() != PollingIntervalMs)
        Timer1.setInterval(PollingIntervalMs);
    UpdatePollingTimer();
}

void TformMain::UpdatePollingTimer() {
    const bool run = ComPort1.isOpen() && TabControlOnline->currentWidget() != TabItemParams;
    if (!run)
        Timer1.stop();
    else if (!Timer1.isActive())
        Timer1.start();
}

void TformMain::Timer1Timer() {
    Timer1.stop();
    // The answer to the request on the line re-arms polling; never put a second one beside it.
    if (IsLineBusy())
        return;
    const std::uint16_t n = FParams_Lenght_In_Words;
    switch (FConnectionState) {
    case CS_OFFLINE:
    case CS_GET_PARAMS_AGAIN:
        break;
    case CS_GET_VERSION:
        Submit({TRequest::Read, RegVersion, VersionCount, {}});
        break;
    case CS_GET_STATUS:
        Submit({TRequest::Read, RegStatus, StatusSmallCount, {}});
        break;
    case CS_GET_PARAMS_MAX:
        Submit({TRequest::Read, RegParamsMax, n, {}});
        // Counted from the first request of the maximums: a repeated request must not put the
        // watchdog off again, or a controller that keeps refusing the read would hold the overlay forever.
        if (!tmrTimeoutLoading.isActive())
            StartLoadingOverlay(QStringLiteral("Aguarde..."));
        break;
    case CS_GET_PARAMS_MIN:
        Submit({TRequest::Read, RegParamsMin, n, {}});
        break;
    case CS_GET_PARAMS:
        Submit({TRequest::Read, RegParams, n, {}});
        break;
    case CS_GET_STATUS_SMALL:
        FConnectionState = CS_GET_STATUS_COMPLETE;
        Submit({TRequest::Read, RegStatus, StatusSmallCount, {}});
        break;
    case CS_GET_STATUS_COMPLETE: {
        StopLoadingOverlay();
        ShowOnlinePage(true);
        const TProductCode code = FControllerRegisters.Get_Product_Code();
        const bool extended = FControllerVersion.IsExtendedIdentification();
        if (const auto read = CompleteStatusReadFor(code, extended))
            Submit({TRequest::Read, read->Start, read->Count, {}});
        if (!RepeatsOnlyCompleteRead(code, extended))
            FConnectionState = CS_GET_STATUS_SMALL;
        break;
    }
    }
}

void TformMain::tmrTimeoutLoadingTimer() {
    StopLoadingOverlay();
    NoAnswerDisconnect();
}

// Shows the overlay afresh (hiding one already shown) and restarts the watchdog.
void TformMain::StartLoadingOverlay(const QString& text) {
    StopLoadingOverlay();
    ksLoadingIndicator1->SetIsModal(true);
    ksLoadingIndicator1->LoadingText().SetText(text);
    ksLoadingIndicator1->ShowLoading();
    tmrTimeoutLoading.start();
}

void TformMain::StopLoadingOverlay() {
    ksLoadingIndicator1->HideLoading();
    tmrTimeoutLoading.stop();
}

void TformMain::NoAnswerDisconnect() {
    actDisconnectExecute();
    ShowMessageLater(NoAnswerText);
}

void TformMain::TabControlOnlineChange() {
    UpdatePollingTimer();
    if (TabControlOnline->currentWidget() == TabItemParams && !FHasCheckedPassword &&
        FControllerRegisters.Get_Config_Bit(15))
        AskPassword();
}

// ---------------------------------------------------------------------------------------------------------
// The line: one request at a time

void TformMain::Submit(TRequest request) {
    if (!ComPort1.isOpen() || FConnectionState == CS_OFFLINE)
        return;
    if (IsLineBusy()) {
        FHeld.push_back(std::move(request));
        return;
    }
    SendNow(request);
}

void TformMain::SendNow(const TRequest& request) {
    FOutstanding = request;
    switch (request.Kind) {
    case TRequest::Read:
        ZelkModbusClient1->ReadHoldingRegister(request.Start, request.Count);
        break;
    case TRequest::WriteSingle:
        ZelkModbusClient1->WriteSingleRegister(request.Start, request.Count);
        break;
    case TRequest::WriteMultiple:
        ZelkModbusClient1->WriteMultipleRegisters(request.Start, request.Values);
        break;
    }
}

void TformMain::EndOutstanding() {
    FOutstanding.reset();
    SendNextHeld();
}

void TformMain::SendNextHeld() {
    if (IsLineBusy() || FHeld.empty() || FConnectionState == CS_OFFLINE)
        return;
    TRequest next = std::move(FHeld.front());
    FHeld.pop_front();
    SendNow(next);
}

void TformMain::ComPort1RxChar() {
    const QByteArray bytes = ComPort1.readAll();
    for (char byte : bytes)
        ZelkModbusClient1->PutRxData(static_cast<std::uint8_t>(byte));
}

void TformMain::ComPort1Error(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::NoError:
    case QSerialPort::UnsupportedOperationError: // a virtual port without modem lines
    case QSerialPort::TimeoutError:
        return;
    default:
        break;
    }
    if (ComPort1.isOpen())
        LineFailureDisconnect();
}

// Once per connection: a vanished adapter raises one error after another until the port is closed.
void TformMain::LineFailureDisconnect() {
    if (FSerialFailureHandled)
        return;
    FSerialFailureHandled = true;
    ComPort1.clearError();
    actDisconnectExecute();
    ShowMessageLater(LineFailureText);
}

void TformMain::ZelkModbusClient1SendListProcedure(const std::vector<std::uint8_t>& List) {
    if (!ComPort1.isOpen())
        return;
    const auto size = static_cast<qint64>(List.size());
    if (ComPort1.write(reinterpret_cast<const char*>(List.data()), size) != size)
        LineFailureDisconnect();
}

void TformMain::ZelkModbusClient1NoAnswer() {
    if (FConnectionState == CS_OFFLINE)
        return;
    const bool wasWriteMultiple = FOutstanding && FOutstanding->Kind == TRequest::WriteMultiple;
    if (wasWriteMultiple)
        FSendTList.clear();
    ++FCommunication_Attempts;
    EndOutstanding();
    if (FCommunication_Attempts > MaxCommunicationAttempts) {
        NoAnswerDisconnect();
        return;
    }
    RestartPolling();
}

void TformMain::ZelkModbusClient1ReadHoldingRegisters(std::uint16_t StartReg, const TRegisterMap& Registers) {
    if (FConnectionState == CS_OFFLINE || !FCurrentThread)
        return;
    std::vector<std::uint16_t> values;
    values.reserve(Registers.size());
    for (std::size_t i = 0; i < Registers.size(); ++i) {
        const auto it = Registers.find(static_cast<std::uint16_t>(StartReg + i));
        values.push_back(it == Registers.end() ? 0 : it->second);
    }
    // Only the answer to the read on the line is taken: a late answer to a request already given up
    // would otherwise be filed under the wrong block.
    if (!FOutstanding || FOutstanding->Kind != TRequest::Read || FOutstanding->Count != values.size()) {
        ZelkModbusClient1NoAnswer();
        return;
    }
    ResetCommunicationAttempts();
    if (StartReg == RegCommand)
        StartReg = RegStatus;
    EndOutstanding();
    if (!FSendTList.empty() && StartReg == RegParams) {
        ApplyReadBackExceptions(values);
        const bool same = FSendTList == values;
        FSendTList.clear();
        if (!same) {
            StopLoadingOverlay();
            // Polling goes on; the page keeps the values the user wrote.
            FConnectionState = CS_GET_STATUS_SMALL;
            RestartPolling();
            ShowMessageLater(QStringLiteral("Leitura incorreta"));
            return;
        }
    }
    FCurrentThread->AddModBusAnswer({StartReg, std::move(values)});
    RestartPolling();
}

void TformMain::ZelkModbusClient1WriteSingleRegister(std::uint16_t, std::uint16_t) {
    if (FConnectionState == CS_OFFLINE)
        return;
    ResetCommunicationAttempts();
    EndOutstanding();
    RestartPolling();
}

void TformMain::ZelkModbusClient1WriteSingleRegisterException(const std::string& ExceptionDescription) {
    if (FConnectionState == CS_OFFLINE)
        return;
    EndOutstanding();
    RestartPolling();
    ShowMessageLater(QString::fromStdString(ExceptionDescription));
}

void TformMain::ZelkModbusClient1ReadException() {
    if (FConnectionState == CS_OFFLINE)
        return;
    // The next tick repeats the request of the current state; polling never stalls.
    EndOutstanding();
    RestartPolling();
}

void TformMain::ZelkModbusClient1WriteMultipleException(const std::string& ExceptionDescription) {
    if (FConnectionState == CS_OFFLINE)
        return;
    FSendTList.clear();
    EndOutstanding();
    RestartPolling();
    ShowMessageLater(QString::fromStdString(ExceptionDescription));
}

void TformMain::ZelkModbusClient1WriteMultipleRegister(std::uint16_t, std::uint16_t) {
    if (FConnectionState == CS_OFFLINE)
        return;
    ResetCommunicationAttempts();
    // The controller needs a second to store the block. Nothing is sent and no input is taken meanwhile;
    // the modal overlay keeps the window from accepting a second send or a tab change.
    FHoldAfterWrite = true;
    EndOutstanding();
    Timer1.stop();
    StartLoadingOverlay(QStringLiteral("Lendo parâmetros"));
    FAfterWriteWait.start();
}

// ---------------------------------------------------------------------------------------------------------
// Answer routing

void TformMain::DispatchModBusAnswer(const TModBusAnswer& answer) {
    // An answer handed over while disconnect waits for the thread finds no page or panel: drop it.
    if (FConnectionState == CS_OFFLINE)
        return;
    switch (answer.first) {
    case RegVersion:
        ProcessVersionRegisters(answer.second);
        break;
    case RegStatus:
        ProcessControllerRegisters(answer.second);
        break;
    case RegParamsMax:
        ProcessMaxValues(answer.second);
        break;
    case RegParamsMin:
        ProcessMinValues(answer.second);
        break;
    case RegParams:
        ProcessParamValues(answer.second);
        break;
    case RegModelBlock:
    case RegModelBlockLow:
        ProcessStatusRegisters(answer.second);
        break;
    default:
        break;
    }
}

void TformMain::ProcessVersionRegisters(const std::vector<std::uint16_t>& values) {
    FControllerVersion = TController_Version::Create(values);
    Panel2->setVisible(FControllerVersion.IsExtendedIdentification());
    lblProductValue->setText(FControllerVersion.GetModelName() + FControllerVersion.GetModelCodeText() +
                             QStringLiteral(" Versão: ") + FControllerVersion.GetVersionDateText());
    lblSerialNumberValue->setText(FControllerVersion.GetSerialText());
    NextConnectionState();
}

void TformMain::ProcessControllerRegisters(const std::vector<std::uint16_t>& values) {
    FControllerRegisters = TControllerRegisters::Create(values);
    FParams_Lenght_In_Words =
        static_cast<std::uint16_t>(std::lround(FControllerRegisters.GetRegisterValueByIndex(24)));
    const TProductCode code = FControllerRegisters.Get_Product_Code();

    if (FConnectionState == CS_GET_STATUS) {
        if (FFrameParamsController) {
            NextConnectionState();
            return;
        }
        if (!IsServedProductCode(code)) {
            actDisconnectExecute();
            ShowMessageLater(
                QStringLiteral("O controlador conectado (código de produto %1) não é atendido por "
                               "este programa. A conexão foi fechada.")
                    .arg(code));
            return;
        }
        SelectStatusPage();
        FFrameParamsController = ParamsPageFactory(code, TabItemParams, FControllerVersion);
        if (!FFrameParamsController)
            return;
        TabControlOnline->setTabVisible(TabControlOnline->indexOf(TabItemMainAdjusts),
                                        ModelOf(code).HasInformationTab && !FGaugeScreenChosen);
        TabItemParams->layout()->addWidget(FFrameParamsController);
        FFrameParamsController->SetOnDownloadClick([this] { DownloadParameters(); });
        FFrameParamsController->SetOnUploadClick([this] { UploadParameters(); });
    } else {
        if (!FFrameParamsController)
            return;
        if (!fraStatusPanel) {
            fraStatusPanel = CreateStatusPanel(code, TabItemStatus);
            if (!fraStatusPanel)
                return;
            fraStatusPanel->Init([this](TDeviceCommand command) { OnCommand(command); });
            TabItemStatus->layout()->addWidget(fraStatusPanel);
            fraStatusPanelGauge->OnCommand = [this](TDeviceCommand command) { OnCommand(command); };
            fraStatusPanelGauge->OnDateTime = [this] { OnDateTime(); };
            fraStatusPanelGauge->Init();
        }
        // The screen shown is the screen that is updated.
        if (FGaugeScreenChosen)
            fraStatusPanelGauge->UpdateGauges(values, FControllerRegisters, FControllerVersion,
                                              FInstallation);
        else
            fraStatusPanel->Update(values, FControllerRegisters, FControllerVersion, FInstallation);
        FFrameParamsController->SetProduct_ID(code);
        FFrameParamsController->SetSerial_Number(
            static_cast<std::uint16_t>(std::lround(FControllerRegisters.GetRegisterValueByIndex(1))));
        fraStatusPanel->Set_Mains_Supervision_Type(FInstallation.Mains_Supervision_Type(), code);
        Label2->setText(QStringLiteral("%1 - %2").arg(FControllerRegisters.Get_Date_Text(),
                                                      FControllerRegisters.Get_Time_Text()));
    }
    NextConnectionState();
}

void TformMain::ProcessStatusRegisters(const std::vector<std::uint16_t>& values) {
    if (fraStatusPanel && FFrameParamsController && !FGaugeScreenChosen)
        fraStatusPanel->Update(values, FControllerRegisters, FControllerVersion, FInstallation);
    NextConnectionState();
}

void TformMain::ProcessMaxValues(const std::vector<std::uint16_t>& values) {
    if (FFrameParamsController)
        FFrameParamsController->SetRegMaxList(values);
    NextConnectionState();
}

void TformMain::ProcessMinValues(const std::vector<std::uint16_t>& values) {
    if (FFrameParamsController)
        FFrameParamsController->SetRegMinList(values);
    NextConnectionState();
}

void TformMain::ProcessParamValues(const std::vector<std::uint16_t>& values) {
    FInstallation = TInstallationProperties(FControllerRegisters.Get_Product_Code(), values);
    if (FFrameParamsController)
        FFrameParamsController->SetRegValuesList(values);
    if (FConnectionState == CS_GET_PARAMS_AGAIN) {
        FConnectionState = CS_GET_STATUS_SMALL;
        StopLoadingOverlay();
    }
    if (fraStatusPanel)
        fraStatusPanel->Set_Mains_Supervision_Type(FInstallation.Mains_Supervision_Type(),
                                                   FControllerRegisters.Get_Product_Code());
    NextConnectionState();
}

void TformMain::SelectStatusPage() {
    const int statusIndex = TabControlOnline->indexOf(TabItemStatus);
    const int gaugeIndex = TabControlOnline->indexOf(TabItemNewStatus);
    FGaugeScreenChosen =
        ChoosesGaugeScreen(FControllerVersion.IsExtendedIdentification(), FControllerVersion.GetRegister(1),
                           FControllerRegisters.Get_Product_Code());
    TabControlOnline->blockSignals(true);
    TabControlOnline->setTabVisible(statusIndex, !FGaugeScreenChosen);
    TabControlOnline->setTabVisible(gaugeIndex, FGaugeScreenChosen);
    TabControlOnline->setCurrentIndex(FGaugeScreenChosen ? gaugeIndex : statusIndex);
    TabControlOnline->blockSignals(false);
}

// ---------------------------------------------------------------------------------------------------------
// Commands, clock, parameter transfer, password

void TformMain::OnCommand(TDeviceCommand Command) {
    SendCommand(Command);
}

void TformMain::OnDateTime() {
    actSendDateTime->trigger();
}

void TformMain::SendCommand(TDeviceCommand Command) {
    Submit({TRequest::WriteSingle, GetCommandRegister(Command), static_cast<std::uint16_t>(Command), {}});
}

void TformMain::actSendDateTimeExecute() {
    if (!ComPort1.isOpen())
        return;
    if (!AskYesNo(this,
                  QStringLiteral("Deseja sincronizar o controlador com data e horário de seu computador?")))
        return;
    const QDateTime now = ClockSource();
    const QDate date = now.date();
    const QTime time = now.time();
    std::vector<std::uint16_t> clock{
        static_cast<std::uint16_t>(time.hour()),   static_cast<std::uint16_t>(time.minute()),
        static_cast<std::uint16_t>(time.second()), static_cast<std::uint16_t>(date.day()),
        static_cast<std::uint16_t>(date.month()),  static_cast<std::uint16_t>(date.year() % 100)};
    Submit({TRequest::WriteMultiple, RegClock, static_cast<std::uint16_t>(clock.size()), std::move(clock)});
}

void TformMain::DownloadParameters() {
    if (!FFrameParamsController || !FFrameParamsController->HasMinAndMaxValues())
        return;
    FConnectionState = CS_GET_PARAMS_AGAIN;
    StartLoadingOverlay(QStringLiteral("Lendo parâmetros"));
    Submit({TRequest::Read, RegParams, FParams_Lenght_In_Words, {}});
}

void TformMain::UploadParameters() {
    if (!FFrameParamsController)
        return;
    std::vector<std::uint16_t> values = FFrameParamsController->RegValuesSentList();
    if (values.empty())
        return;
    FSendTList = values;
    Submit(
        {TRequest::WriteMultiple, RegParams, static_cast<std::uint16_t>(values.size()), std::move(values)});
}

void TformMain::ApplyReadBackExceptions(const std::vector<std::uint16_t>& values) {
    const auto index = ReadBackExceptionIndex(FControllerRegisters.Get_Product_Code(),
                                              FControllerVersion.IsExtendedIdentification());
    if (index && *index < FSendTList.size() && *index < values.size())
        FSendTList[*index] = values[*index];
}

void TformMain::AskPassword() {
    FHasValidPassword = false;
    FHasCheckedPassword = true;
    QString entry;
    const bool accepted = InputPassword(this, QApplication::applicationName(),
                                        QStringLiteral("Digite a senha do controlador"), entry);
    // The entry is checked and forgotten; it is never kept or written anywhere.
    FHasValidPassword = accepted && FControllerVersion.CheckPassword(entry);
    entry.fill(QLatin1Char(' '));
    if (FFrameParamsController)
        for (IRegGroup* group : FFrameParamsController->RegGroupList())
            group->SetHasValidPassword(FHasValidPassword);
}
