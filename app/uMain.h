#pragma once

#include "App.Connection.h"
#include "App.LineWatch.h"
#include "App.Scheduler.h"
#include "App.Settings.h"
#include "Controller.Version.h"
#include "Frame.Params.Controller.Base.h"
#include "Provolt.Consts.h"
#include "Status.Screen.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QSerialPort>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QWidget;
class TSerialByteChannel;
class TZelkksLoadingIndicator;

// The main window: a view over the connection core. It owns the serial port, builds the widgets,
// forwards the user's actions to the connection and shows what the connection reports (messages, the
// overlay, the screen of the connected model and its records).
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

    TConnectionState ConnectionState() const { return FConnection.ConnectionState(); }
    TShellConnection& Connection() { return FConnection; }
    QSerialPort& SerialPort() { return ComPort1; }
    // Looks at the open port's line for a hang-up that the port itself may not report.
    TLineWatch& LineWatch() { return FLineWatch; }
    TfraParamsController* ParamsPage() const { return FFrameParamsController; }
    // The status screen of this connection (none before the first status answer after setup), and the
    // widget behind it: the model's panel or the gauge screen.
    const IStatusScreen* StatusScreen() const { return FStatusScreen.get(); }
    TfraStatusPanelQ71Base* StatusPanel() const { return StatusPanelOf(FStatusScreen.get()); }
    TfraStatusPanelGauge* GaugeScreen() const { return GaugeScreenOf(FStatusScreen.get()); }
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
    void BuildWindow();
    void BindConnection();
    void ReadSettings();
    void UpdateActions();
    void ShowOnlinePage(bool online);
    void ShowLoadingOverlay(bool shown, const QString& text);
    void ShowRetrying(int attempt, int limit);

    // Serial port events.
    void ComPort1RxChar();
    void ComPort1Error(QSerialPort::SerialPortError error);

    // What the connection reports.
    void ConnectionEnded();
    void ShowVersion(const TController_Version& version);
    bool CreateScreens(TProductCode code);
    void ShowStatus(const std::vector<std::uint16_t>& values, const TControllerRegisters& registers,
                    const TInstallationProperties& installation);
    void ShowModelStatus(const std::vector<std::uint16_t>& values, const TControllerRegisters& registers,
                         const TInstallationProperties& installation);
    void ShowParamValues(const std::vector<std::uint16_t>& values,
                         const TInstallationProperties& installation);
    void SelectStatusPage();
    void ShowTab(QWidget* Page, bool Shown);
    void FreeConnectionScreens();

    void TabControlOnlineChange();
    void AskPassword();

    QString FIniFilePath;
    TSerialSettings FSerialSettings;
    QPointer<TfraParamsController> FFrameParamsController;
    std::unique_ptr<IStatusScreen> FStatusScreen;
    // The tab the status screen of this connection goes on (the gauge screen has its own).
    QWidget* FStatusTab = nullptr;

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
    std::vector<std::pair<QWidget*, QString>> FTabPages; // every page of the tabs and its caption, in order
    QWidget* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblProductValue = nullptr;
    QLabel* lblSerialNumberValue = nullptr;
    TZelkksLoadingIndicator* ksLoadingIndicator1 = nullptr;
    // What the loading overlay shows for the connection, under any retry notice.
    bool FLoadingShown = false;
    QString FLoadingText;

    QSerialPort ComPort1;
    TLineWatch FLineWatch;
    std::unique_ptr<TSerialByteChannel> FChannel;
    TQtScheduler FScheduler;
    TShellConnection FConnection{FScheduler};
};
