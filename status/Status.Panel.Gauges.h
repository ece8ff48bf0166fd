#pragma once

#include "Controller.Installation.h"
#include "Controller.Version.h"
#include "Provolt.Consts.h"
#include "Provolt.Controller.Registers.h"
#include "Status.Gauges.Square.h"

#include <QColor>
#include <QFrame>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;
class TfraFaultList;
class TfraGaugeInOutPage;
class TfraGaugeMeasurePage;
class TfraPictureBox;
class TfraPulsingPicture;
class TfraSevenSegment;
class TfraTurningPicture;
class TZelkCircularGauge;
class TZelkSquaredGauge;

// The hour meter: whole hours and the tenth of the hour now running, from the seconds counted in status
// registers 22 (high word) and 23 (low word). Limited to what the displays show (999999.9 hours).
struct THourMeter {
    std::uint32_t Hours = 0;
    std::uint32_t Tenths = 0;
    friend bool operator==(const THourMeter&, const THourMeter&) = default;
};
// None when the record does not hold both registers.
std::optional<THourMeter> HourMeterOf(const TControllerRegisters& Registers);

// A status row of a reading that a sensor or a switch input watches: oil pressure or water temperature.
enum class TSensorRowKind : std::uint8_t { OilPressure, WaterTemperature };

struct TSensorRow {
    QString Text;
    int FontSize = 24;
    bool LabelVisible = true;
    QRgb PictureColor = 0xFFFFFFFF;
    bool Pulsing = false;
    friend bool operator==(const TSensorRow&, const TSensorRow&) = default;
};
TSensorRow SensorRowOf(TSensorRowKind Kind, const TControllerRegisters& Registers,
                       const IInstallationProperties& Installation);

struct TFuelRow {
    QString Text;
    bool Enabled = false;
    friend bool operator==(const TFuelRow&, const TFuelRow&) = default;
};
TFuelRow FuelRowOf(const TControllerRegisters& Registers);
QString BatteryTextOf(const TControllerRegisters& Registers);
QString EngineSpeedTextOf(const TControllerRegisters& Registers);

// The alert block: the alert picture (crimson and pulsing with a fault, yellow and still with only a
// warning, as it was without either), the clear-faults button and the "no problem" text.
struct TAlertLook {
    bool Visible = false;
    std::optional<QRgb> Color;
    std::optional<bool> Pulsing;
    bool ButtonVisible = false;
    bool ButtonEnabled = false;
    bool NoProblemTextVisible = true;
    friend bool operator==(const TAlertLook&, const TAlertLook&) = default;
};
TAlertLook AlertLookOf(TControllerLeds Leds);

// The command buttons of the screen, in the order of their looks below.
enum TGaugeButton : std::uint8_t {
    GB_AUTO,
    GB_MANUAL,
    GB_INHIBITED,
    GB_ENGINE_START,
    GB_ENGINE_STOP,
    GB_GCB_ON,
    GB_GCB_OFF,
    GB_MCB_ON,
    GB_MCB_OFF,
};
constexpr std::size_t GaugeButtonCount = 9;

struct TGaugeButtonLook {
    bool Enabled = true;
    QRgb TextColor = 0xFFFFFFFF;
    friend bool operator==(const TGaugeButtonLook&, const TGaugeButtonLook&) = default;
};
// The text colour of a disabled command button whose state colour is StateColor: that colour dimmed, or
// the grey of a disabled button where the state colour is plain white.
QColor DisabledTextColor(QRgb StateColor);
// The breaker buttons follow the interlock of the double command buttons unless WithoutInterlock.
std::array<TGaugeButtonLook, GaugeButtonCount> GaugeButtonLooks(TControllerLeds Leds, bool WithoutInterlock);

// The gauge screen shown in place of the status panel for the controllers that the model table sends
// here: three square gauges, the engine gauges with the hour meter, the generator and mains
// measurements, the fault and warning list, the auxiliary inputs and outputs and the controller's
// information on pages chosen by a row of buttons, around which it always shows the model's logo, the
// mode buttons, a one-line diagram with the engine and breaker buttons, the alert block and five status
// rows. Each connection gets a screen of its own (see Status.Screen.h), so nothing of one controller is
// left on it for the next.
class TfraStatusPanelGauge : public QFrame {
    Q_OBJECT
public:
    // The pages, in the order of their buttons.
    enum TPage : std::uint8_t { Home, Engine, Generator, Mains, Faults, InOut, Adjusts };
    static constexpr int PageCount = 7;
    // The smallest size the screen's content is laid out at; a smaller screen scrolls over it.
    static constexpr QSize ContentMinimumSize{900, 560};

    explicit TfraStatusPanelGauge(QWidget* parent = nullptr);
    ~TfraStatusPanelGauge() override;

    TNotifyCommand OnCommand;
    TNotifyNoParameter OnDateTime;
    // The gauges' saved choices, kept by the shell in its settings file under a section of their menu
    // table ("Gauges_Q71Jax"...). Loading gives none when there is nothing to read (no settings file); a
    // missing key reads as the gauge's default. Unassigned, nothing is read or kept. Saving is asked for
    // only when the choices differ from what the section holds.
    std::function<std::optional<TGaugeChoices>(const QString& Section)> OnLoadGaugeChoices;
    std::function<void(const QString& Section, const TGaugeChoices& Choices)> OnSaveGaugeChoices;

    // At the start of every connection, with the first status record of the controller and its
    // identification: the home page, the engine gauges' maximums, every reading back to "  ---", the
    // alert block hidden, the logo, columns, captions and input/output rows as laid out.
    void Init(const TControllerRegisters& Registers, const TController_Version& Version);
    // Called with every status answer: its values, the record built from them, the identification
    // record and what the parameters say of the installation.
    void UpdateGauges(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                      const TController_Version& Version, const IInstallationProperties& Installation);

    int UpdateCount() const { return FUpdateCount; }
    TPage CurrentPage() const;
    void ShowPage(TPage Page);

    TZelkSquaredGauge* SquareGauge(int Index) const { return FSquare[static_cast<std::size_t>(Index)]; }
    // The measurement each square gauge shows.
    const TGaugeChoices& GaugeChoices() const { return FChoices; }
    // The gauge menu and the name of its table; empty for a model without one.
    QMenu* PopupMenu1() const { return FMenu; }
    QString MenuTableName() const;
    // Opens the gauge menu on square gauge Index, as a right click on it does.
    void OpenGaugeMenu(int Index, const QPoint& GlobalPos);
    TZelkCircularGauge* gaugePressure = nullptr;
    TZelkCircularGauge* gaugeRPM = nullptr;
    TZelkCircularGauge* gaugeTemperature = nullptr;
    TfraSevenSegment* ILSegmentGauge2 = nullptr; // whole hours
    TfraSevenSegment* ILSegmentGauge1 = nullptr; // tenths
    TfraGaugeMeasurePage* GeneratorPage = nullptr;
    TfraGaugeMeasurePage* MainsPage = nullptr;
    TfraGaugeInOutPage* InOutPage = nullptr;
    TfraFaultList* lstbx_faults_warnings = nullptr;
    QLabel* Text1 = nullptr;
    TfraPictureBox* imgProductLogo = nullptr;
    TfraPulsingPicture* imgAlertFault = nullptr;
    QPushButton* btnAlert = nullptr;
    TfraPulsingPicture* imgWaterTemp = nullptr;
    TfraPulsingPicture* imgPressure = nullptr;
    TfraPulsingPicture* imgFuel = nullptr;
    QLabel* lblWaterTemp = nullptr;
    QLabel* lblBat = nullptr;
    QLabel* lblEngine = nullptr;
    QLabel* lblPressure = nullptr;
    QLabel* lblFuel = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* lblProductValue = nullptr;
    QLabel* lblSerialNumberValue = nullptr;
    QLabel* lblDateTime = nullptr;
    TfraPictureBox* imgGenset = nullptr;
    TfraPictureBox* imgLoad = nullptr;
    TfraPictureBox* imgMains = nullptr;
    TfraTurningPicture* imgEngineWorking = nullptr;
    QWidget* Rectangle2 = nullptr; // generator-side link bar
    QWidget* Rectangle3 = nullptr; // mains-side link bar
    QPushButton* Button(TGaugeButton Which) const { return FButtons[Which]; }
    QScrollArea* Scroller() const { return FScroller; }
    QAction* PageAction(TPage Page) const { return FPageActions[Page]; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void BuildTop();
    QWidget* BuildPages();
    QWidget* BuildHomePage();
    QWidget* BuildEnginePage();
    QWidget* BuildFaultsPage();
    QWidget* BuildAdjustsPage();
    QWidget* BuildBottom();
    QWidget* BuildRightColumn();
    QPushButton* CommandButton(TGaugeButton Which, const char* Name, const QString& Caption,
                               TDeviceCommand Command, QWidget* Parent);
    void btnClick(TDeviceCommand Command);

    void UpdateInformation(const TControllerRegisters& Registers, const TController_Version& Version);
    void UpdateLogo(TProductCode Code);
    void BuildGaugeMenus(const TControllerRegisters& Registers);
    void LoadGaugeConfig();
    void SaveGaugeConfig();
    void GaugeMenuItemClick(int Index);
    void ConfigureGaugeScale(int Gauge, TProductCode Code, const IInstallationProperties& Installation);
    void UpdateSquareGauges(const TControllerRegisters& Registers,
                            const IInstallationProperties& Installation);
    void UpdateEngineGauges(const TControllerRegisters& Registers);
    void UpdateFaultsAndAlerts(const TControllerRegisters& Registers);
    void UpdateStatusIcons(const TControllerRegisters& Registers,
                           const IInstallationProperties& Installation);
    void UpdateCommandButtons(const TControllerRegisters& Registers);
    void UpdateMeasuresAndIO(const TControllerRegisters& Registers,
                             const IInstallationProperties& Installation);
    void UpdateDiagram(const TControllerRegisters& Registers);

    QScrollArea* FScroller = nullptr;
    QWidget* FContent = nullptr; // everything the screen shows, inside the scroller
    std::array<TZelkSquaredGauge*, 3> FSquare{};
    TGaugeChoices FChoices{};
    // What the settings section of the table in use holds, as last read or written; none when unknown.
    std::optional<TGaugeChoices> FStoredChoices;
    // The highest reading each square gauge has shown since its measurement was chosen.
    std::array<float, 3> FHighestReading{};
    std::optional<TGaugeMenuTable> FMenuTable;
    QMenu* FMenu = nullptr;
    std::optional<int> FPopupGauge;
    bool FHasTriphase = false;
    std::array<QPushButton*, GaugeButtonCount> FButtons{};
    std::array<QAction*, PageCount> FPageActions{};
    QStackedWidget* TabControl1 = nullptr;
    TProductCode FLogoCode = 0;
    bool FHasLogo = false;
    int FUpdateCount = 0;
};
