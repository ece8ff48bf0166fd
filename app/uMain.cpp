/*
 * Main window: it builds the tool bar, an offline logo page and the online tabs, then wires the
 * controller connection (FConnection), whose callbacks drive everything shown while connected.
 * Connecting applies the stored serial settings to ComPort1, opens it and hands the byte channel
 * to the connection. Bytes read in ComPort1RxChar go to the connection, whose reports create the
 * status and parameter screens on first use and feed them. A user disconnect and the closing
 * window end in ConnectionEnded, directly or through OnDisconnected, which frees the screens,
 * closes the port and resets the tabs.
 */
#include "uMain.h"

#include "App.LineWatch.h"
#include "App.Messages.h"
#include "App.SerialByteChannel.h"
#include "App.Settings.h"
#include "App.WindowGeometry.h"
#include "Controller.Models.h"
#include "Controller.Version.h"
#include "Frame.Params.Controller.Base.h"
#include "Params.Pages.h"
#include "Provolt.Controller.Registers.h"
#include "Status.Picture.h"
#include "Status.Screen.h"
#include "Telvaro.Resources.h"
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

#include <array>
#include <cmath>

namespace {

// The tool bar's pictures are drawn by our own SVG rendering, as every other picture of the program is:
// an icon read from an SVG file needs Qt's SVG icon plugin, which not every system installs, and the
// buttons would then show only their words. The disabled form comes from the style, as before.
QIcon ToolIcon(const char* Path, int Side) {
    const TPicture picture = TPicture::FromSvg(QString::fromLatin1(Path));
    QIcon icon;
    // Each icon is rendered at 1x and 2x the side, so high-density screens pick the sharper pixmap
    // instead of scaling one up.
    for (const int side : {Side, 2 * Side})
        icon.addPixmap(QPixmap::fromImage(picture.ToImage(QSize(side, side))));
    return icon;
}

// Used both for the rendered pixmaps and for the tool bar's icon size, so the 1x pixmap is drawn
// unscaled.
constexpr int ToolIconSide = 32;

} // namespace

TformMain::TformMain(QWidget* parent)
    : QMainWindow(parent), ParamsPageFactory(CreateParamsPage),
      FChannel(std::make_unique<TSerialByteChannel>(ComPort1)) {
    setObjectName(QStringLiteral("formMain"));
    QApplication::setApplicationName(QStringLiteral("Telvaro"));
    setWindowTitle(
        QStringLiteral("%1 - V%2").arg(QApplication::applicationName(), QStringLiteral(TELVARO_VERSION)));
    FScheduler.LocalClock = [this] { return ClockSource(); };

    connect(&ComPort1, &QSerialPort::readyRead, this, &TformMain::ComPort1RxChar);
    connect(&ComPort1, &QSerialPort::errorOccurred, this, &TformMain::ComPort1Error);
    // A hang-up seen by the line watch takes the same path as a port resource error, so it reaches
    // FConnection.LineFailed only while the port is open.
    connect(&FLineWatch, &TLineWatch::HungUp, this, [this] { ComPort1Error(QSerialPort::ResourceError); });

    // BuildWindow comes first because UpdateActions and the bound callbacks use the actions and
    // widgets it creates.
    BuildWindow();
    BindConnection();
    ReadSettings();
    UpdateActions();
    // Sets the design size; main may then replace the geometry to suit the screen before the
    // window is shown.
    resize(MainWindowDesignSize);
}

TformMain::~TformMain() {
    // The connection's callbacks reach the widgets; none may run while they go.
    FConnection.OnDisconnected = nullptr;
    FConnection.OnLoadingOverlay = nullptr;
    FConnection.OnRetrying = nullptr;
    FConnection.ParameterName = nullptr;
    FConnection.Disconnect();
}

// Creates every widget and action the rest of the class reaches through its members, giving each
// an object name so it can be found with findChild.
void TformMain::BuildWindow() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(ToolIconSide, ToolIconSide));
    // Each action goes on the tool bar. Its generated button gets the action's name plus "Button"
    // as object name and the caption as accessible name.
    auto makeAction = [this](const char* name, const QString& text, const char* icon) {
        auto* action = new QAction(ToolIcon(icon, ToolIconSide), text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(text);
        ToolBar1->addAction(action);
        if (QWidget* button = ToolBar1->widgetForAction(action)) {
            button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Button"));
            button->setAccessibleName(text);
        }
        return action;
    };
    actConnect = makeAction("actConnect", QStringLiteral("Conectar"), TelvaroPictures::ToolConnect);
    actConfig = makeAction("actConfig", QStringLiteral("Configurações"), TelvaroPictures::ToolSettings);
    actDisconnect =
        makeAction("actDisconnect", QStringLiteral("Desconectar"), TelvaroPictures::ToolDisconnect);
    connect(actConnect, &QAction::triggered, this, &TformMain::actConnectExecute);
    connect(actConfig, &QAction::triggered, this, &TformMain::actConfigExecute);
    connect(actDisconnect, &QAction::triggered, this, &TformMain::actDisconnectExecute);

    // A stack of two pages: the logo page while offline and the tab page while connected;
    // ShowOnlinePage switches between them.
    TabControlOffline = new QStackedWidget(this);
    TabControlOffline->setObjectName(QStringLiteral("TabControlOffline"));
    setCentralWidget(TabControlOffline);

    TabItemOffline = new QWidget(TabControlOffline);
    TabItemOffline->setObjectName(QStringLiteral("TabItemOffline"));
    auto* offlineLayout = new QVBoxLayout(TabItemOffline);
    auto* logo = new QLabel(TabItemOffline);
    logo->setObjectName(QStringLiteral("imgLogo"));
    QSvgRenderer logoRenderer(QString::fromLatin1(TelvaroPictures::ProgramLogo));
    // The pixmap takes the SVG's aspect ratio within 420x240 and is filled transparent first,
    // since a new QPixmap's contents are undefined; render then scales the drawing to fill it.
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

    // FTabPages records every page with its caption in creation order, so ShowTab can put a
    // removed tab back in its place.
    auto makeTab = [this](const char* name, const QString& caption) {
        auto* page = new QWidget(TabControlOnline);
        page->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        TabControlOnline->addTab(page, caption);
        FTabPages.emplace_back(page, caption);
        return page;
    };
    // The two status pages share the caption "Status"; SelectStatusPage leaves only one of them in
    // the bar.
    TabItemStatus = makeTab("TabItemStatus", QStringLiteral("Status"));
    TabItemNewStatus = makeTab("TabItemNewStatus", QStringLiteral("Status"));
    TabItemParams = makeTab("TabItemParams", QStringLiteral("Parâmetros"));
    TabItemMainAdjusts = makeTab("TabItemMainAdjusts", QStringLiteral("Informações"));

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
    // The button triggers the action rather than the slot, so OnDateTime and the button share one
    // entry point.
    connect(button5, &QPushButton::clicked, actSendDateTime, &QAction::trigger);
    panel1Layout->addWidget(button5);
    adjustsLayout->addWidget(panel1);

    auto* panel2 = new QGroupBox(QStringLiteral("Informações do controlador"), TabItemMainAdjusts);
    panel2->setObjectName(QStringLiteral("Panel2"));
    // Kept as a member so ShowVersion can show or hide the identification panel.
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

    // The status tab is made current before currentChanged is connected, so building the window
    // neither pauses polling nor asks for a password.
    TabControlOnline->setCurrentWidget(TabItemStatus);
    connect(TabControlOnline, &QTabWidget::currentChanged, this, &TformMain::TabControlOnlineChange);

    ksLoadingIndicator1 = new TZelkksLoadingIndicator(this);
    ksLoadingIndicator1->setObjectName(QStringLiteral("ksLoadingIndicator1"));
}

// Only stores callbacks, none of which runs before Connect. Those that use the parameter page
// check FFrameParamsController, which exists only between CreateScreens and FreeConnectionScreens.
void TformMain::BindConnection() {
    FConnection.OnMessage = [this](const QString& text) { ShowMessage(this, text); };
    FConnection.OnLoadingOverlay = [this](bool shown, const QString& text) {
        ShowLoadingOverlay(shown, text);
    };
    FConnection.OnRetrying = [this](int attempt, int limit) { ShowRetrying(attempt, limit); };
    // A parameter is named by its row's caption on the page.
    FConnection.ParameterName = [this](std::size_t index) {
        return FFrameParamsController
                   ? FFrameParamsController->ParameterCaption(static_cast<int>(index) + 1).simplified()
                   : QString();
    };
    FConnection.OnOnline = [this] { ShowOnlinePage(true); };
    FConnection.OnDisconnected = [this] { ConnectionEnded(); };
    FConnection.OnVersion = [this](const TController_Version& version) { ShowVersion(version); };
    // Passes on CreateScreens' answer, which is false when no parameter page could be made for the
    // product code.
    FConnection.OnCreateScreens = [this](TProductCode code) { return CreateScreens(code); };
    FConnection.OnStatus =
        [this](const std::vector<std::uint16_t>& values, const TControllerRegisters& registers,
               const TInstallationProperties& installation) { ShowStatus(values, registers, installation); };
    FConnection.OnModelStatus = [this](const std::vector<std::uint16_t>& values,
                                       const TControllerRegisters& registers,
                                       const TInstallationProperties& installation) {
        ShowModelStatus(values, registers, installation);
    };
    FConnection.OnParamsMax = [this](const std::vector<std::uint16_t>& values) {
        if (FFrameParamsController)
            FFrameParamsController->SetRegMaxList(values);
    };
    FConnection.OnParamsMin = [this](const std::vector<std::uint16_t>& values) {
        if (FFrameParamsController)
            FFrameParamsController->SetRegMinList(values);
    };
    FConnection.OnControllerChanges = [this](const std::vector<TControllerChange>& changes) {
        if (FFrameParamsController)
            FFrameParamsController->ShowControllerChanges(changes);
    };
    FConnection.OnParamValues = [this](const std::vector<std::uint16_t>& values,
                                       const TInstallationProperties& installation) {
        ShowParamValues(values, installation);
    };
}

// The address starts at 1 and is replaced only when the settings file exists. FIniFilePath stays
// empty when no folder could be made, and a save given that path returns false.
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
    FConnection.SetServerAddress(address);
}

// Port state alone decides: connect and settings are enabled only while the port is closed,
// disconnect only while it is open.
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

// Remembers the requested state so ShowRetrying can restore it. Hiding first means each new text
// or modality starts from a hidden indicator.
void TformMain::ShowLoadingOverlay(bool shown, const QString& text) {
    FLoadingShown = shown;
    FLoadingText = text;
    ksLoadingIndicator1->HideLoading();
    if (!shown)
        return;
    ksLoadingIndicator1->SetIsModal(true);
    ksLoadingIndicator1->LoadingText().SetText(text);
    ksLoadingIndicator1->ShowLoading();
}

// While a silent controller is asked again the overlay says so; it takes clicks only when the loading it
// stands over does, so the user can still disconnect.
void TformMain::ShowRetrying(int attempt, int limit) {
    // An attempt of 0 or less ends the retrying: the overlay returns to its last requested state,
    // shown or hidden.
    if (attempt <= 0) {
        ShowLoadingOverlay(FLoadingShown, FLoadingText);
        return;
    }
    ksLoadingIndicator1->HideLoading();
    // For example, attempt 2 of 5 with no loading shown gives a non-modal overlay whose text
    // carries 2 and 5.
    ksLoadingIndicator1->SetIsModal(FLoadingShown);
    ksLoadingIndicator1->LoadingText().SetText(ShellTexts::Retrying.arg(attempt).arg(limit));
    ksLoadingIndicator1->ShowLoading();
}

// Forces the offline page on every show while offline, so the window never appears on the online
// page without a connection.
void TformMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (FConnection.ConnectionState() == CS_OFFLINE)
        ShowOnlinePage(false);
}

void TformMain::closeEvent(QCloseEvent* event) {
    // Disconnects first, so the port is closed and the screens are freed while the window still
    // exists.
    actDisconnectExecute();
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------------------
// Connecting and disconnecting

void TformMain::actConnectExecute() {
    if (ComPort1.isOpen())
        return;
    // With no port name, no open is tried; the settings dialog opens instead.
    if (FSerialSettings.Port.isEmpty()) {
        ShowMessage(this, QStringLiteral("Nenhuma porta serial foi configurada. Configure uma porta válida"));
        actConfigExecute();
        return;
    }
    // Every line setting is in place before the port opens.
    const bool applied = ApplySerialSettings(FSerialSettings, ComPort1);
    // Short-circuit: open is tried only when every line setting was accepted.
    if (!applied || !ComPort1.open(QIODevice::ReadWrite)) {
        // When applying failed, the NoError form selects the reason for refused line settings.
        const QString text =
            applied ? SerialOpenFailureText(FSerialSettings.Port, ComPort1)
                    : SerialOpenFailureText(FSerialSettings.Port, QSerialPort::NoError, {}, true);
        // Cleared only after the text is built, because SerialOpenFailureText reads the port's
        // error; the next attempt then starts with none.
        ComPort1.clearError();
        ShowMessage(this, text);
        actConfigExecute();
        return;
    }
    // Linux raises both lines on open; an RS-485 adapter keyed by RTS would hold the bus.
    FConnection.SetLineDescription(FSerialSettings.Port, FSerialSettings.BaudRate);
    ComPort1.setDataTerminalReady(false);
    ComPort1.setRequestToSend(false);
    // Drops any bytes already buffered in either direction before the connection starts.
    ComPort1.clear();
    // Watches the open port's handle; its HungUp signal is routed to ComPort1Error as a resource
    // error.
    FLineWatch.Start(ComPort1.handle());
    UpdateActions();
    // Connect comes last, after the actions already show the port as open.
    FConnection.Connect(*FChannel);
}

void TformMain::actDisconnectExecute() {
    // Both branches end in ConnectionEnded, so a port left open while the connection reports not
    // connected is still closed and the screens freed.
    if (FConnection.IsConnected())
        FConnection.Disconnect(); // reports back through ConnectionEnded
    else
        ConnectionEnded();
}

void TformMain::ConnectionEnded() {
    // A question about the connection cannot be answered any more.
    CloseConnectionBoxes();
    ShowOnlinePage(false);
    FreeConnectionScreens();
    // Signals are blocked so returning to the status tab does not run TabControlOnlineChange.
    TabControlOnline->blockSignals(true);
    TabControlOnline->setCurrentWidget(TabItemStatus);
    TabControlOnline->blockSignals(false);
    // Polling is unpaused here because the tab change above ran with signals blocked.
    FConnection.SetPollingPaused(false);
    FLineWatch.Stop();
    if (ComPort1.isOpen())
        ComPort1.close();
    // No status page is chosen again until the next connection's SelectStatusPage.
    FStatusTab = nullptr;
    UpdateActions();
}

void TformMain::FreeConnectionScreens() {
    // Disconnect can start inside the page's or the panel's own click (a write that fails), so they are
    // freed once that event has returned; from here on nothing reaches them.
    for (QWidget* screen : {FStatusScreen ? FStatusScreen->Widget() : nullptr,
                            static_cast<QWidget*>(FFrameParamsController.data())}) {
        if (screen) {
            screen->hide();
            screen->deleteLater();
        }
    }
    // The owning pointers are dropped at once, so later callbacks that check FStatusScreen or
    // FFrameParamsController skip their work while the widgets wait for deleteLater.
    FStatusScreen.reset();
    FFrameParamsController = nullptr;
}

// Refused while the port is open. The dialog starts from the connection's current address, which
// is updated only when the dialog returns true.
void TformMain::actConfigExecute() {
    if (ComPort1.isOpen())
        return;
    std::uint8_t address = FConnection.ServerAddress();
    if (ExecuteConfigDialog(this, FSerialSettings, address, FIniFilePath))
        FConnection.SetServerAddress(address);
}

// ---------------------------------------------------------------------------------------------------------
// The serial port

void TformMain::ComPort1RxChar() {
    // A line paced at its speed wakes the program for nearly every byte: read into the stack rather than
    // into a new array each time. An answer may close the port (the sixth failure).
    std::array<char, 256> buffer;
    // Reads 256-byte pieces until nothing is left, so 600 waiting bytes take reads of 256, 256 and
    // 88.
    while (ComPort1.isOpen()) {
        const qint64 count = ComPort1.read(buffer.data(), static_cast<qint64>(buffer.size()));
        // 0 means nothing is left and a negative count is an error; either ends the loop.
        if (count <= 0)
            break;
        FConnection.BytesReceived(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(buffer.data()), static_cast<std::size_t>(count)));
    }
}

void TformMain::ComPort1Error(QSerialPort::SerialPortError error) {
    // Other errors are cleared and passed on as a lost line, but only while the port is open.
    switch (error) {
    case QSerialPort::NoError:
    case QSerialPort::UnsupportedOperationError: // a virtual port without modem lines
    case QSerialPort::TimeoutError:
        return;
    default:
        break;
    }
    ComPort1.clearError();
    if (ComPort1.isOpen())
        FConnection.LineFailed();
}

// ---------------------------------------------------------------------------------------------------------
// What the connection reports

void TformMain::ShowVersion(const TController_Version& version) {
    // The identification panel is shown only for extended identification; the labels are filled
    // either way.
    Panel2->setVisible(version.IsExtendedIdentification());
    lblProductValue->setText(version.GetModelName() + version.GetModelCodeText() +
                             QStringLiteral(" Versão: ") + version.GetVersionDateText());
    lblSerialNumberValue->setText(version.GetSerialText());
}

// Runs once per connection: an existing parameter page means the screens are already made. The
// status page is chosen before the parameter page is built.
bool TformMain::CreateScreens(TProductCode code) {
    if (FFrameParamsController)
        return true;
    SelectStatusPage();
    FFrameParamsController = ParamsPageFactory(code, TabItemParams, FConnection.ControllerVersion());
    if (!FFrameParamsController)
        return false;
    TabControlOnline->blockSignals(true);
    // The information tab is offered only when the model has one and the gauge status page was not
    // chosen. Blocking signals keeps a tab insertion or removal that moves the current index from
    // running TabControlOnlineChange.
    ShowTab(TabItemMainAdjusts, ModelOf(code).HasInformationTab && FStatusTab != TabItemNewStatus);
    TabControlOnline->blockSignals(false);
    TabItemParams->layout()->addWidget(FFrameParamsController);
    FFrameParamsController->SetShowMessage([this](const QString& text) { ShowMessage(this, text); });
    FFrameParamsController->SetOnDownloadClick([this] { FConnection.DownloadParameters(); });
    // The upload hook checks the page again, because it may run after the page has been freed.
    FFrameParamsController->SetOnUploadClick([this] {
        if (FFrameParamsController)
            FConnection.UploadParameters(FFrameParamsController->RegValuesSentList(),
                                         FFrameParamsController->RegValuesList());
    });
    return true;
}

void TformMain::ShowStatus(const std::vector<std::uint16_t>& values, const TControllerRegisters& registers,
                           const TInstallationProperties& installation) {
    // Status answers are ignored until CreateScreens has made the parameter page.
    if (!FFrameParamsController)
        return;
    const TProductCode code = registers.Get_Product_Code();
    if (!FStatusScreen) {
        // Falls back to the plain status page when none has been chosen.
        QWidget* tab = FStatusTab ? FStatusTab : TabItemStatus;
        TStatusScreenHooks hooks;
        hooks.OnCommand = [this](TDeviceCommand command) { OnCommand(command); };
        hooks.OnDateTime = [this] { OnDateTime(); };
        // The gauge choices live in the settings file, found afresh for each read and write.
        hooks.OnLoadGaugeChoices = [](const QString& section) {
            return LoadGaugeChoices(GetIniFilePath(SettingsCompanyName()), section);
        };
        hooks.OnSaveGaugeChoices = [](const QString& section, const TGaugeChoices& choices) {
            // The save's result is dropped; a failed write leaves the screen as it is.
            SaveGaugeChoices(GetIniFilePath(SettingsCompanyName()), section, choices);
        };
        FStatusScreen = CreateStatusScreen(FConnection.ControllerVersion(), registers, tab, std::move(hooks));
        // With no screen for this version the answer is dropped, and creation is tried again on
        // the next status answer.
        if (!FStatusScreen)
            return;
        tab->layout()->addWidget(FStatusScreen->Widget());
    }
    FStatusScreen->StatusAnswer(values, registers, FConnection.ControllerVersion(), installation);
    FFrameParamsController->SetProduct_ID(code);
    // The register at index 1 is passed as the serial number, rounded by lround and cut to 16
    // bits.
    FFrameParamsController->SetSerial_Number(
        static_cast<std::uint16_t>(std::lround(registers.GetRegisterValueByIndex(1))));
    FStatusScreen->Supervision(installation.Mains_Supervision_Type(), code);
    Label2->setText(QStringLiteral("%1 - %2").arg(registers.Get_Date_Text(), registers.Get_Time_Text()));
}

void TformMain::ShowModelStatus(const std::vector<std::uint16_t>& values,
                                const TControllerRegisters& registers,
                                const TInstallationProperties& installation) {
    // Model blocks are shown only once both screens exist; earlier ones are dropped.
    if (FStatusScreen && FFrameParamsController)
        FStatusScreen->ModelBlockAnswer(values, registers, FConnection.ControllerVersion(), installation);
}

void TformMain::ShowParamValues(const std::vector<std::uint16_t>& values,
                                const TInstallationProperties& installation) {
    if (FFrameParamsController)
        FFrameParamsController->SetRegValuesList(values);
    // Uses the connection's stored product code, since a parameter answer brings no registers.
    if (FStatusScreen)
        FStatusScreen->Supervision(installation.Mains_Supervision_Type(),
                                   FConnection.ControllerRegisters().Get_Product_Code());
}

// Puts one status page in the bar and makes it current, then takes the other out. Signals are
// blocked so the switch neither pauses polling nor asks for a password.
void TformMain::SelectStatusPage() {
    const TController_Version& version = FConnection.ControllerVersion();
    const bool gauge = ShowsGaugeScreen(version, FConnection.ControllerRegisters().Get_Product_Code());
    FStatusTab = gauge ? TabItemNewStatus : TabItemStatus;
    QWidget* other = gauge ? TabItemStatus : TabItemNewStatus;
    TabControlOnline->blockSignals(true);
    ShowTab(FStatusTab, true);
    TabControlOnline->setCurrentWidget(FStatusTab);
    ShowTab(other, false);
    TabControlOnline->blockSignals(false);
}

// A tab that is not offered is taken out of the bar rather than hidden in it: the bar still draws a hidden
// tab that happens to be current, as a clipped fragment of its caption above the other tabs.
void TformMain::ShowTab(QWidget* Page, bool Shown) {
    const int index = TabControlOnline->indexOf(Page);
    // Nothing to do when the tab is already present and shown, or already absent and hidden.
    if (Shown == (index >= 0))
        return;
    if (!Shown) {
        TabControlOnline->removeTab(index);
        return;
    }
    // Back in its place, after the pages before it that are offered.
    int position = 0;
    QString caption;
    for (const auto& [page, text] : FTabPages) {
        if (page == Page) {
            caption = text;
            break;
        }
        if (TabControlOnline->indexOf(page) >= 0)
            ++position;
    }
    TabControlOnline->insertTab(position, Page, caption);
}

// ---------------------------------------------------------------------------------------------------------
// Commands, clock, password

void TformMain::OnCommand(TDeviceCommand Command) {
    FConnection.SendCommand(Command);
}

void TformMain::OnDateTime() {
    // Goes through the action, so a request from the status screen gets the same connected check
    // and confirmation as the button.
    actSendDateTime->trigger();
}

void TformMain::actSendDateTimeExecute() {
    // Does nothing unless connected, and sends the computer's time only after the user confirms.
    if (!FConnection.IsConnected())
        return;
    if (!AskYesNo(this,
                  QStringLiteral("Deseja sincronizar o controlador com data e horário de seu computador?")))
        return;
    FConnection.SendDateTime();
}

void TformMain::TabControlOnlineChange() {
    // Polling pauses while the parameters tab is current and resumes on any other tab. A password
    // is asked on every entry to that tab while the connection still needs one.
    const bool onParams = TabControlOnline->currentWidget() == TabItemParams;
    FConnection.SetPollingPaused(onParams);
    if (onParams && FConnection.NeedsPassword())
        AskPassword();
}

void TformMain::AskPassword() {
    QString entry;
    // A cancelled box passes accepted as false; the connection decides validity in both cases.
    const bool accepted = InputPassword(this, QApplication::applicationName(),
                                        QStringLiteral("Digite a senha do controlador"), entry);
    // The entry is checked and forgotten; it is never kept or written anywhere.
    const bool valid = FConnection.PasswordEntered(accepted, entry);
    // Overwrites the entry with spaces of the same length before it goes out of scope.
    entry.fill(QLatin1Char(' '));
    // The line may have dropped while the box was open: the page is then gone.
    if (FFrameParamsController)
        for (IRegGroup* group : FFrameParamsController->RegGroupList())
            group->SetHasValidPassword(valid);
}
