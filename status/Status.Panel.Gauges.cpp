/*
 * Builds and refreshes the gauge-style status screen. It holds a logo strip, a bar of page and
 * mode buttons, a stack of seven pages, a single-line diagram with command buttons, and a right
 * column of alert and sensor rows, all inside a scrolled content widget. Free functions turn a
 * controller register record into view values, and the frame's Update methods apply them in a
 * fixed order on every answer through UpdateGauges. Init resets all of it for a new connection.
 * The square gauges' choices come from a menu table chosen by product and phase system, are loaded
 * and saved through callbacks, and keep a highest reading so their scales never shrink under a
 * live value.
 */
#include "Status.Panel.Gauges.h"

#include "Status.Screen.h"

#include "Controller.Models.h"
#include "Status.Colors.h"
#include "Status.FaultList.h"
#include "Status.FitLabel.h"
#include "Status.Gauge.DialFace.h"
#include "Status.Gauges.Pages.h"
#include "Status.Gauges.Square.h"
#include "Status.Measure.ThreeValues.h"
#include "Status.PictureBox.h"
#include "Status.PulsingPicture.h"
#include "Status.Reading.h"
#include "Status.SevenSegment.h"
#include "Status.TurningPicture.h"
#include "Telvaro.Resources.h"
#include "ZelkCircularGaugeUnit.h"
#include "ZelkSquaredGaugeUnit.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Colours of the screen.
constexpr QRgb Crimson = 0xFFDC143C;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Lime = 0xFF00FF00;
constexpr QRgb Goldenrod = 0xFFDAA520;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb EngineRunningStart = 0xFF03FDFA;
constexpr QRgb EngineRunningStop = 0xFFFD4403;
constexpr QRgb HoursSegments = 0xFF23B3FF;
constexpr QRgb TenthsSegments = 0xFFFF7F50; // coral
constexpr QRgb SegmentFace = 0xFF2C2C2C;
constexpr QRgb Background = 0xFF26292D;
constexpr QRgb ButtonFace = 0xFF464B52;
constexpr QRgb DisabledText = 0xFF80848A;
constexpr QRgb PanelFace = 0x33FFFFFF;
constexpr int PageButtonPadding = 9;
// Alpha for a disabled button's state colour, so it reads as that colour but dimmer.
constexpr float DimmedStateAlpha = 0.55F;
// Opacity of the disabled form of the clear-faults icon.
constexpr qreal FadedOpacity = 0.3;

// Status register and bit numbers the screen reads.
constexpr int RegHoursHigh = 22;
constexpr int RegHoursLow = 23;
constexpr int ConfigFuelSensor = 0;
constexpr int ConfigPressureSensor = 1;
constexpr int ConfigTemperatureSensor = 2;
constexpr int ConfigThreePhase = 9;
constexpr int StatusBitSlowGear = 15;

// Gear periods in milliseconds: the slow one applies while status bit StatusBitSlowGear is set.
constexpr int GearPeriodSlowMs = 3000;
constexpr int GearPeriodMs = 1000;
// Full-scale values of the pressure, speed and temperature dials, set again by each Init.
constexpr float PressureMax = 1200;
constexpr float SpeedMax = 2400;
constexpr float TemperatureMax = 120;
// The largest value the six-digit hours display shows; HourMeterOf caps the hours there.
constexpr std::uint32_t HoursMax = 999999;
// The normal font size of a sensor row's label; a not-configured sensor drops to 19 so its longer
// text fits the fixed row.
constexpr int ReadingPixelSize = 24;
constexpr int NotConfiguredPixelSize = 19;
constexpr int RowHeight = 58;
// Shared by the right column and each of its rows, which are all fixed to this width.
constexpr int RightColumnWidth = 273;
// Pulse shapes passed to SetPulseShape: one for the sensor row pictures, one for the alert
// picture.
constexpr double TemperaturePulse = 3;
constexpr double TemperaturePulseHalfMs = 300;
constexpr double AlertPulse = 5;
constexpr double AlertPulseHalfMs = 187.5;

// The text of a missing reading, and the first text of every sensor label.
const QString NoReading = QStringLiteral("  ---");
const QString Disabled = QStringLiteral("Desabilitado");

QColor Color(QRgb Argb) {
    return QColor::fromRgba(Argb);
}

// Returns early when size and weight already match, so a call on every answer with an unchanged
// font sets nothing.
void SetPixelSize(QWidget* Widget, int PixelSize, bool Bold = false) {
    QFont font = Widget->font();
    if (font.pixelSize() == PixelSize && font.bold() == Bold)
        return;
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    Widget->setFont(font);
}

// Returns a TfraFitLabel typed as QLabel. Its text is white while enabled and grey while disabled;
// the fuel row relies on this when its sensor is off.
QLabel* WhiteLabel(const QString& Text, QWidget* Parent, int PixelSize, bool Bold = false) {
    auto* label = new TfraFitLabel(Text, Parent);
    SetPixelSize(label, PixelSize, Bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, Color(White));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Color(White));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Color(DisabledText));
    label->setPalette(palette);
    return label;
}

} // namespace

QColor DisabledTextColor(QRgb StateColor) {
    // White stands for "no state colour" (see GaugeButtonLooks), so it falls back to the plain
    // disabled grey. Any other colour keeps its hue at 55% alpha.
    if (StateColor == White)
        return Color(DisabledText);
    QColor dimmed = Color(StateColor);
    dimmed.setAlphaF(DimmedStateAlpha);
    return dimmed;
}

namespace {

// A button is disabled exactly while its state colour applies ("Start" while the engine runs), so a
// disabled button shows its state colour dimmed rather than the grey of a button with no state.
void SetTextColor(QPushButton* Button, QRgb Argb) {
    const QColor color = Color(Argb);
    // Only the active ButtonText colour is compared. The palette is rebuilt only when that colour
    // differs, so per-answer calls with an unchanged state do nothing.
    if (Button->palette().color(QPalette::Active, QPalette::ButtonText) == color)
        return;
    QPalette palette = Button->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, color);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledTextColor(Argb));
    Button->setPalette(palette);
}

void SetFill(QWidget* Bar, QRgb Argb) {
    const QColor color = Color(Argb);
    // The same guard applies to the Window colour. The colour only shows on a widget that fills
    // its background, as the diagram's bars do.
    if (Bar->palette().color(QPalette::Window) == color)
        return;
    QPalette palette = Bar->palette();
    palette.setColor(QPalette::Window, color);
    Bar->setPalette(palette);
}

// The style's own disabled form of a white picture on a clear ground is as white as the picture: the
// disabled button is drawn faded instead, so it does not look like the one that takes the click.
QIcon FadingWhenDisabled(const QImage& Picture) {
    // The normal state uses the picture as given. The disabled state gets a premultiplied copy
    // drawn at 30% opacity onto a transparent image.
    QIcon icon(QPixmap::fromImage(Picture));
    QImage faded(Picture.size(), QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(FadedOpacity);
    painter.drawImage(QPoint(0, 0), Picture);
    painter.end();
    icon.addPixmap(QPixmap::fromImage(faded), QIcon::Disabled);
    return icon;
}

// A widget that moves all the time (a swinging needle, a pulsing picture) fills its box with the screen's
// plain background itself, so that nothing behind it is drawn again with each of its frames.
void SolidBehind(QWidget* Widget) {
    // Without autoFillBackground the Window colour set below would never be painted.
    Widget->setAutoFillBackground(true);
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Window, Color(Background));
    Widget->setPalette(palette);
}

// Lays its children out side by side as squares as large as the row allows, centred.
class TSquareRow : public QWidget {
public:
    explicit TSquareRow(QWidget* Parent) : QWidget(Parent) {}
    // Add only reparents and records the child. Children are placed by resizeEvent alone, so a
    // child added after the last resize stays unplaced until the next one.
    void Add(QWidget* Child) {
        Child->setParent(this);
        FChildren.push_back(Child);
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        // With no children there is nothing to place, and the count below would divide by zero.
        if (FChildren.empty())
            return;
        const int count = static_cast<int>(FChildren.size());
        const int gap = 12;
        // Each side is the width share after the 12-pixel gaps, capped by the height. For three
        // children in 600 by 300: (600 - 24) / 3 = 192, then x = (600 - 576 - 24) / 2 = 0 and y =
        // (300 - 192) / 2 = 54.
        const int side = std::max(0, std::min((width() - gap * (count - 1)) / count, height()));
        int x = (width() - side * count - gap * (count - 1)) / 2;
        const int y = (height() - side) / 2;
        for (QWidget* child : FChildren) {
            child->setGeometry(x, y, side, side);
            x += side + gap;
        }
    }

private:
    std::vector<QWidget*> FChildren;
};

// The row of page buttons and mode buttons. Where the row is narrower than its buttons at their own
// size, the page buttons' captions are set smaller until the row holds them whole.
class TPageBar : public QWidget {
public:
    // Captions start at 14 pixels and never go below 9; past that the row is left too narrow.
    static constexpr int CaptionPixelSize = 14;
    static constexpr int SmallestPixelSize = 9;

    explicit TPageBar(QWidget* Parent) : QWidget(Parent) {}
    void AddPageButton(QToolButton* Button) { FPageButtons.push_back(Button); }

protected:
    // Every resize starts again at 14 and steps down one pixel at a time, so widening the bar lets
    // captions grow back. If even 9 pixels does not fit, the loop ends with the buttons at 9.
    void resizeEvent(QResizeEvent*) override {
        // Tried at each size on the buttons themselves: their style adds to the caption what it adds.
        for (int size = CaptionPixelSize; size >= SmallestPixelSize; --size) {
            for (QToolButton* button : FPageButtons)
                SetPixelSize(button, size, true);
            if (NeededWidth() <= width())
                break;
        }
    }

private:
    // Sums the larger of the minimum width and the size hint over the bar's visible child widgets,
    // then adds the layout's spacing between them. The layout and the stretch item are not widgets
    // and add nothing. For example, ten visible buttons at spacing 4 add 36 pixels of gaps.
    int NeededWidth() const {
        int needed = 0;
        int count = 0;
        for (QObject* child : children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget->isHidden())
                continue;
            ++count;
            needed += std::max(widget->minimumWidth(), widget->sizeHint().width());
        }
        const int spacing = layout() ? layout()->spacing() : 0;
        return needed + spacing * std::max(0, count - 1);
    }

    std::vector<QToolButton*> FPageButtons;
};

// The generator picture with the gear that turns on it while the engine runs.
class TGensetPicture : public QWidget {
public:
    // Both widgets are reparented here. The backdrop lambda captures this frame, so it draws from
    // the current geometry of the picture and the gear at each frame.
    TGensetPicture(QWidget* Parent, TfraPictureBox* Picture, TfraTurningPicture* Gear)
        : QWidget(Parent), FPicture(Picture), FGear(Gear) {
        Picture->setParent(this);
        Gear->setParent(this);
        // The gear paints what lies under it itself, so each of its frames repaints the gear alone.
        Gear->SetBackdrop([this](QPainter& Painter) {
            Painter.fillRect(FGear->rect(), palette().color(backgroundRole()));
            // The shift by the picture's offset from the gear makes PaintOn draw exactly the part
            // of the generator picture that lies under the gear.
            Painter.translate(FPicture->pos() - FGear->pos());
            FPicture->PaintOn(Painter);
        });
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        FPicture->setGeometry(rect());
        // The gear is two fifths of the height, square, at the top, with its left edge a fifth of
        // the height right of the centre. At 84 by 64: side 25, x = 42 + 12 = 54, y = 0.
        const int side = height() * 2 / 5;
        FGear->setGeometry(width() / 2 + height() / 5, 0, side, side);
    }

private:
    TfraPictureBox* FPicture;
    TfraTurningPicture* FGear;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
// What the screen shows, as functions of the records

std::optional<THourMeter> HourMeterOf(const TControllerRegisters& Registers) {
    // Both words are needed. Without either, there is no meter and UpdateEngineGauges leaves the
    // displays at their last values.
    if (!Registers.HasRegisterValueByIndex(RegHoursHigh) || !Registers.HasRegisterValueByIndex(RegHoursLow))
        return std::nullopt;
    const auto high = static_cast<std::int64_t>(std::lround(Registers.GetRegisterValueByIndex(RegHoursHigh)));
    const auto low = static_cast<std::int64_t>(std::lround(Registers.GetRegisterValueByIndex(RegHoursLow)));
    // The two words together hold seconds, and 360 seconds make a tenth of an hour. High 1 and low
    // 0 give 65536 seconds, which is 182 tenths: 18 hours and 2 tenths.
    const std::int64_t seconds = (high << 16) + low;
    const auto tenths = static_cast<std::uint32_t>(seconds / 360);
    THourMeter meter{tenths / 10, tenths % 10};
    // Nearly 1.2 million hours fit the registers; the displays show 999999.9.
    if (meter.Hours > HoursMax)
        meter = {HoursMax, 9};
    return meter;
}

TSensorRow SensorRowOf(TSensorRowKind Kind, const TControllerRegisters& Registers,
                       const IInstallationProperties& Installation) {
    // Any kind other than OilPressure is handled as the water temperature.
    const bool pressure = Kind == TSensorRowKind::OilPressure;
    const int sensorBit = pressure ? ConfigPressureSensor : ConfigTemperatureSensor;
    const bool problem = pressure ? Registers.GetHasPressureProblem() : Registers.GetHasTemperatureProblem();
    TSensorRow row;
    // With the sensor configured, the row shows the reading, or NoReading without one. A sensor
    // problem overrides the text with "Erro Sensor" and turns the picture crimson and pulsing.
    if (Registers.Get_Config_Bit(sensorBit)) {
        const std::optional<std::uint16_t> reading =
            pressure ? Registers.Get_Oil_Pressure() : Registers.Get_Water_Temperature();
        if (reading) {
            const double value = *reading;
            // Pressure arrives in hundredths of a bar and temperature in whole degrees: a raw 350
            // reads as FormatGeneral(3.5) followed by " bar".
            row.Text = pressure ? FormatGeneral(value / 100.0) + QStringLiteral(" bar")
                                : FormatGeneral(value) + QStringLiteral(" ºC");
        } else {
            row.Text = NoReading;
        }
        row.PictureColor = problem ? Crimson : White;
        row.Pulsing = problem;
        if (problem)
            row.Text = QStringLiteral("Erro Sensor");
        return row;
    }
    // Without the sensor, the row shows the not-configured text in the smaller font on a crimson
    // picture. The code then looks for a pressure switch or thermostat input to judge the alarm.
    row.Text = QStringLiteral("Sensor não configurado");
    row.FontSize = NotConfiguredPixelSize;
    row.PictureColor = Crimson;
    const int input =
        pressure ? Installation.HasPressurestatConfigured() : Installation.HasThermostatConfigured();
    // A negative input number means no such input is set up, and the row pulses crimson with the
    // not-configured text.
    if (input < 0) {
        row.Pulsing = true;
        return row;
    }
    // A pressure switch opens on low pressure, a thermostat closes on high temperature. Without the
    // input-output word the switch's state is unknown and raises no alarm.
    const std::optional<bool> active = IsAuxInputActive(Registers, Installation, input);
    // An alarm needs both the switch's alarm state and the controller's problem flag: for
    // pressure, an inactive input and GetHasPressureProblem. The label is then hidden, so only the
    // picture carries the state.
    const bool alarm = active.has_value() && (pressure ? !*active : *active) && problem;
    row.LabelVisible = false;
    row.PictureColor = alarm ? Crimson : White;
    row.Pulsing = alarm;
    return row;
}

TFuelRow FuelRowOf(const TControllerRegisters& Registers) {
    TFuelRow row;
    row.Enabled = Registers.Get_Config_Bit(ConfigFuelSensor);
    const std::optional<std::uint16_t> level = Registers.Get_Fuel_Level();
    // A level counts only with the sensor bit on, a level present, and a level below 32767.
    // Otherwise the text reads "Desabilitado", even when the bit is on, while Enabled still
    // follows the bit alone.
    const bool valid = row.Enabled && level && *level < 32767;
    row.Text = valid ? FormatGeneral(*level) + QStringLiteral(" %") : Disabled;
    return row;
}

QString BatteryTextOf(const TControllerRegisters& Registers) {
    const std::optional<std::uint16_t> battery = Registers.Get_Battery();
    if (!battery)
        return NoReading;
    // The battery register holds tenths of a volt: 125 reads 12.5 V.
    return FormatReading(*battery / 10.0, 1, QStringLiteral("V"));
}

QString EngineSpeedTextOf(const TControllerRegisters& Registers) {
    const std::optional<std::uint16_t> speed = Registers.Get_Engine_Speed();
    if (!speed)
        return NoReading;
    return FormatGeneral(*speed) + QStringLiteral(" rpm");
}

// A fault wins over a warning: crimson and pulsing, where a warning alone is yellow and steady.
// With neither, this sets no Color or Pulsing, and the picture keeps its last tint and pulsing
// while hidden.
TAlertLook AlertLookOf(TControllerLeds Leds) {
    const bool fault = Leds.Get_Led_State(LED_FAULT);
    const bool warning = Leds.Get_Led_State(LED_WARNING);
    const bool alarm = fault || warning;
    TAlertLook look;
    look.Visible = alarm;
    if (fault) {
        look.Color = Crimson;
        look.Pulsing = true;
    } else if (warning) {
        look.Color = Yellow;
        look.Pulsing = false;
    }
    look.ButtonVisible = alarm;
    // The clear-faults button takes clicks only in manual mode, however severe the alarm.
    look.ButtonEnabled = Leds.Get_Led_State(LED_MANUAL);
    look.NoProblemTextVisible = !alarm;
    return look;
}

// Mode buttons are always enabled and take their colour while their LED is on. Start needs manual
// mode with the engine neither busy, running nor faulted. Stop needs manual mode, the engine not
// busy and the generator breaker open. Unless the model has no interlock, each breaker's buttons
// need the other breaker open; for example, in manual mode with the mains breaker closed, both
// generator breaker buttons are disabled. Each breaker button also needs its breaker not busy and
// its source OK.
std::array<TGaugeButtonLook, GaugeButtonCount> GaugeButtonLooks(TControllerLeds Leds, bool WithoutInterlock) {
    const auto on = [&Leds](TLedBit bit) { return Leds.Get_Led_State(bit); };
    // An unlit state is White, which DisabledTextColor treats as "no state", so such a disabled
    // button shows plain grey.
    const auto lit = [&on](TLedBit bit, QRgb color) { return on(bit) ? color : White; };
    const bool manual = on(LED_MANUAL);
    const bool gcbAllowed = WithoutInterlock || !on(LED_MCB_CLOSED);
    const bool mcbAllowed = WithoutInterlock || !on(LED_GCB_CLOSED);
    std::array<TGaugeButtonLook, GaugeButtonCount> looks{};
    looks[GB_AUTO] = {true, lit(LED_AUTO, Lime)};
    looks[GB_MANUAL] = {true, lit(LED_MANUAL, Goldenrod)};
    looks[GB_INHIBITED] = {true, lit(LED_INHIBITED, Red)};
    looks[GB_ENGINE_START] = {manual && !on(LED_ENGINE_BUSY) && !on(LED_ENGINE_RUNNING) && !on(LED_FAULT),
                              lit(LED_ENGINE_RUNNING, EngineRunningStart)};
    looks[GB_ENGINE_STOP] = {manual && !on(LED_ENGINE_BUSY) && !on(LED_GCB_CLOSED),
                             lit(LED_ENGINE_RUNNING, EngineRunningStop)};
    looks[GB_GCB_ON] = {manual && !on(LED_GCB_BUSY) && !on(LED_GCB_CLOSED) && gcbAllowed && on(LED_GENSET_OK),
                        lit(LED_GCB_CLOSED, Lime)};
    looks[GB_GCB_OFF] = {manual && !on(LED_GCB_BUSY) && on(LED_GCB_CLOSED) && gcbAllowed && on(LED_GENSET_OK),
                         White};
    looks[GB_MCB_ON] = {manual && !on(LED_MCB_BUSY) && !on(LED_MCB_CLOSED) && mcbAllowed && on(LED_MAINS_OK),
                        lit(LED_MCB_CLOSED, Lime)};
    looks[GB_MCB_OFF] = {manual && !on(LED_MCB_BUSY) && on(LED_MCB_CLOSED) && mcbAllowed && on(LED_MAINS_OK),
                         White};
    return looks;
}

// ---------------------------------------------------------------------------------------------------------
// The frame

TfraStatusPanelGauge::TfraStatusPanelGauge(QWidget* parent) : QFrame(parent) {
    InitTelvaroResources();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Color(Background));
    palette.setColor(QPalette::WindowText, Color(White));
    palette.setColor(QPalette::Button, Color(ButtonFace));
    palette.setColor(QPalette::ButtonText, Color(White));
    palette.setColor(QPalette::Base, Color(Background));
    palette.setColor(QPalette::Text, Color(White));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, Color(DisabledText));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Color(DisabledText));
    setPalette(palette);

    // Below its smallest size the screen scrolls instead of holding the window larger than the screen,
    // as the status panels do: every button stays within reach on a small or scaled laptop screen.
    FScroller = AddScreenScroller(this, QStringLiteral("scrlGauges"));

    // The content is created without a parent and handed to the scroller only once it is fully
    // built, at the end of the constructor.
    FContent = new QWidget;
    FContent->setObjectName(QStringLiteral("ScaledLayout1"));
    FContent->setMinimumSize(ContentMinimumSize);
    auto* root = new QVBoxLayout(FContent);
    root->setContentsMargins(8, 0, 8, 8);
    root->setSpacing(4);
    // BuildTop adds its rows through FContent->layout(), so the root layout must exist before it
    // runs.
    BuildTop();

    auto* online = new QWidget(FContent);
    online->setObjectName(QStringLiteral("TabItemProvoltOnline"));
    auto* onlineLayout = new QHBoxLayout(online);
    onlineLayout->setContentsMargins(0, 0, 0, 0);
    onlineLayout->setSpacing(8);
    auto* centre = new QWidget(online);
    centre->setObjectName(QStringLiteral("lyt02Center"));
    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    centreLayout->setSpacing(4);
    centreLayout->addWidget(BuildPages(), 1);
    centreLayout->addWidget(BuildBottom());
    onlineLayout->addWidget(centre, 1);
    onlineLayout->addWidget(BuildRightColumn());
    root->addWidget(online, 1);
    // setWidget gives the scroller ownership of the finished content.
    FScroller->setWidget(FContent);
}

TfraStatusPanelGauge::~TfraStatusPanelGauge() = default;

// The whole frame is filled with the screen's background, including whatever the scroller leaves
// uncovered.
void TfraStatusPanelGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Color(Background));
}

void TfraStatusPanelGauge::BuildTop() {
    auto* strip = new QWidget(FContent);
    strip->setObjectName(QStringLiteral("lyt00MostTop"));
    // 33 pixels are the 27 of the logo plus the 3-pixel top and bottom margins.
    strip->setFixedHeight(33);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 3, 0, 3);
    imgProductLogo = new TfraPictureBox(strip);
    imgProductLogo->setObjectName(QStringLiteral("imgProductLogo"));
    imgProductLogo->setFixedSize(180, 27);
    stripLayout->addStretch(1);
    stripLayout->addWidget(imgProductLogo);
    stripLayout->addStretch(1);
    FContent->layout()->addWidget(strip);

    auto* bar = new TPageBar(FContent);
    bar->setObjectName(QStringLiteral("lyt01Top"));

    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(4);
    // Exclusive, so checking one page's action unchecks the one before. ShowPage relies on this to
    // move the mark when the page is changed in code.
    auto* pages = new QActionGroup(this);
    pages->setExclusive(true);
    struct TPageButton {
        const char* Action;
        const char* Caption;
    };
    // The order must match TPage and the order in which BuildPages adds the pages, since i is cast
    // to TPage and used as the stack index.
    constexpr std::array<TPageButton, PageCount> pageButtons{{
        {"actTabChangeHome", "Home"},
        {"actTabChangeEngine", "Motor"},
        {"actTabChangeGenerator", "Gerador"},
        {"actTabChangeMains", "Rede"},
        {"actTabChangeFaults", "Alarmes"},
        {"actTabChangeInOut", "Entradas/Saídas"},
        {"actTabChangeAdjust", "Informações"},
    }};
    for (std::size_t i = 0; i < pageButtons.size(); ++i) {
        auto* action = new QAction(QString::fromUtf8(pageButtons[i].Caption), pages);
        action->setObjectName(QString::fromLatin1(pageButtons[i].Action));
        action->setCheckable(true);
        const auto page = static_cast<TPage>(i);
        connect(action, &QAction::triggered, this, [this, page] { ShowPage(page); });
        addAction(action);
        FPageActions[i] = action;
        auto* button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("btnPage%1").arg(i + 1));
        button->setDefaultAction(action);
        button->setFocusPolicy(Qt::NoFocus);
        // The page shown is marked on its button.
        button->setStyleSheet(
            QStringLiteral("QToolButton { color: white; background: #464b52; border: 1px solid #5a6068;"
                           " border-radius: 4px; padding: 4px %1px; }"
                           "QToolButton:hover { background: #535961; }"
                           "QToolButton:checked { background: #2f6db5; border-color: #4a8ad6; }")
                .arg(PageButtonPadding));
        button->setMinimumHeight(34);
        SetPixelSize(button, TPageBar::CaptionPixelSize, true);
        barLayout->addWidget(button);
        bar->AddPageButton(button);
    }
    // Home is index 0, which the stack shows on its own once its first page is added, so the mark
    // matches before any ShowPage.
    FPageActions[Home]->setChecked(true);
    barLayout->addStretch(1);
    CommandButton(GB_AUTO, "btnAuto", QStringLiteral("Auto"), DC_AUTO, bar);
    CommandButton(GB_MANUAL, "btnManual", QStringLiteral("Manual"), DC_MANUAL, bar);
    CommandButton(GB_INHIBITED, "btnInhibited", QStringLiteral("Inibido"), DC_INHIBITED, bar);
    // Added after the stretch, the three mode buttons sit at the bar's right end.
    for (TGaugeButton which : {GB_AUTO, GB_MANUAL, GB_INHIBITED})
        barLayout->addWidget(FButtons[which]);
    FContent->layout()->addWidget(bar);
}

QPushButton* TfraStatusPanelGauge::CommandButton(TGaugeButton Which, const char* Name, const QString& Caption,
                                                 TDeviceCommand Command, QWidget* Parent) {
    auto* button = new QPushButton(Caption, Parent);
    button->setObjectName(QString::fromLatin1(Name));
    // The "Tag" property only records the command number; the click itself reaches btnClick
    // through the lambda below.
    button->setProperty("Tag", static_cast<int>(Command));
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumHeight(34);
    SetPixelSize(button, 15, true);
    connect(button, &QPushButton::clicked, this, [this, Command] { btnClick(Command); });
    FButtons[Which] = button;
    return button;
}

void TfraStatusPanelGauge::btnClick(TDeviceCommand Command) {
    // Without an OnCommand callback, a click does nothing.
    if (OnCommand)
        OnCommand(Command);
}

QWidget* TfraStatusPanelGauge::BuildPages() {
    // Pages go in TPage order. CurrentPage casts the stack index back to TPage, so adding a page
    // anywhere but the end would shift every page after it.
    TabControl1 = new QStackedWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    const auto page = [this](const char* name, QWidget* content) {
        content->setObjectName(QString::fromLatin1(name));
        TabControl1->addWidget(content);
    };
    page("TabItemHome", BuildHomePage());
    page("TabItemEngine", BuildEnginePage());
    GeneratorPage = new TfraGaugeMeasurePage(TfraGaugeMeasurePage::Generator, TabControl1);
    page("TabItemGenerator", GeneratorPage);
    MainsPage = new TfraGaugeMeasurePage(TfraGaugeMeasurePage::Mains, TabControl1);
    page("TabItemMains", MainsPage);
    page("TabItemFaults", BuildFaultsPage());
    InOutPage = new TfraGaugeInOutPage(TabControl1);
    page("TabItemInOut", InOutPage);
    page("TabItemAdjusts", BuildAdjustsPage());
    return TabControl1;
}

QWidget* TfraStatusPanelGauge::BuildHomePage() {
    auto* row = new TSquareRow(this);
    for (std::size_t i = 0; i < FSquare.size(); ++i) {
        auto* gauge = new TZelkSquaredGauge(row);
        gauge->setObjectName(QStringLiteral("GaugeSquare%1").arg(i + 1));
        gauge->SetBackgroundColor(Background);
        gauge->setContextMenuPolicy(Qt::CustomContextMenu);
        gauge->setToolTip(QStringLiteral("Clique com o botão direito para escolher a medida"));
        const int index = static_cast<int>(i);
        // Each gauge passes its own index. The menu is shared by all three, and OpenGaugeMenu
        // records which gauge it was opened for.
        connect(gauge, &QWidget::customContextMenuRequested, this,
                [this, gauge, index](const QPoint& pos) { OpenGaugeMenu(index, gauge->mapToGlobal(pos)); });
        row->Add(gauge);
        FSquare[i] = gauge;
    }
    return row;
}

QWidget* TfraStatusPanelGauge::BuildEnginePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 8);
    auto* dials = new TSquareRow(page);
    const auto dial = [dials](const char* name, TDialFaceKind kind, const QString& accessible) {
        auto* gauge = new TZelkCircularGauge(dials);
        gauge->setObjectName(QString::fromLatin1(name));
        gauge->SetBackgroundColor(Background);
        gauge->setAccessibleName(accessible);
        gauge->gFrame()->SetMultiResBitmap(DialFacePicture(kind));
        gauge->gNeedle()->SetMultiResBitmap(
            TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::DialNeedle)));
        dials->Add(gauge);
        return gauge;
    };
    gaugePressure = dial("gaugePressure", TDialFaceKind::OilPressure, QStringLiteral("Pressão do óleo"));
    gaugeRPM = dial("gaugeRPM", TDialFaceKind::EngineSpeed, QStringLiteral("Rotação do motor"));
    gaugeTemperature =
        dial("gaugeTemperature", TDialFaceKind::Temperature, QStringLiteral("Temperatura da água"));
    layout->addWidget(dials, 1);

    auto* meter = new QWidget(page);
    meter->setObjectName(QStringLiteral("lytHourMeter"));
    auto* meterLayout = new QGridLayout(meter);
    meterLayout->setContentsMargins(0, 0, 0, 0);
    meterLayout->setHorizontalSpacing(10);
    meterLayout->setVerticalSpacing(2);
    ILSegmentGauge2 = new TfraSevenSegment(meter);
    ILSegmentGauge2->setObjectName(QStringLiteral("ILSegmentGauge2"));
    ILSegmentGauge2->setAccessibleName(QStringLiteral("Horas"));
    ILSegmentGauge2->SetDigitCount(6);
    // The hours display's maximum is HoursMax and the tenths display's is 9, the same caps
    // HourMeterOf applies.
    ILSegmentGauge2->SetMaximum(HoursMax);
    ILSegmentGauge2->SetColors(HoursSegments, SegmentFace);
    ILSegmentGauge2->setFixedSize(180, 52);
    ILSegmentGauge1 = new TfraSevenSegment(meter);
    ILSegmentGauge1->setObjectName(QStringLiteral("ILSegmentGauge1"));
    ILSegmentGauge1->setAccessibleName(QStringLiteral("Décimos de hora"));
    ILSegmentGauge1->SetDigitCount(1);
    ILSegmentGauge1->SetMaximum(9);
    ILSegmentGauge1->SetColors(TenthsSegments, SegmentFace);
    ILSegmentGauge1->setFixedSize(34, 52);
    QLabel* caption = WhiteLabel(QStringLiteral("Horas           1/10"), meter, 15);
    caption->setObjectName(QStringLiteral("Label7"));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    meterLayout->addWidget(ILSegmentGauge2, 0, 0);
    meterLayout->addWidget(ILSegmentGauge1, 0, 1);
    meterLayout->addWidget(caption, 1, 0, 1, 2);
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(meter);
    centred->addStretch(1);
    layout->addLayout(centred);
    return page;
}

QWidget* TfraStatusPanelGauge::BuildFaultsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    lstbx_faults_warnings = new TfraFaultList(page);
    Text1 = WhiteLabel(QStringLiteral("Não há falha ou aviso "), page, 24);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    layout->addWidget(lstbx_faults_warnings, 0, 0);
    // The label shares the list's cell, centred over it. UpdateFaultsAndAlerts shows it only while
    // there is no alarm.
    layout->addWidget(Text1, 0, 0, Qt::AlignCenter);
    return page;
}

QWidget* TfraStatusPanelGauge::BuildAdjustsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    const auto panel = [page](const char* name, const QString& title) {
        auto* box = new QFrame(page);
        box->setObjectName(QString::fromLatin1(name));
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, Color(PanelFace));
        box->setPalette(palette);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(16, 12, 16, 16);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(10);
        grid->addWidget(WhiteLabel(title, box, 18, true), 0, 0, 1, 3);
        grid->setColumnStretch(1, 1);
        return box;
    };

    QFrame* clock = panel("Panel1", QStringLiteral("Data e hora do controlador"));
    // panel always gives its frame a QGridLayout with the title in row 0, so the cast matches and
    // the rows below start at 1.
    auto* clockGrid = static_cast<QGridLayout*>(clock->layout());
    clockGrid->addWidget(WhiteLabel(QStringLiteral("Data e hora"), clock, 16), 1, 0);
    lblDateTime = WhiteLabel(QString(), clock, 16, true);
    lblDateTime->setObjectName(QStringLiteral("lblDateTime"));
    clockGrid->addWidget(lblDateTime, 1, 1);
    auto* actSendDateAndTime = new QAction(this);
    actSendDateAndTime->setObjectName(QStringLiteral("actSendDateAndTime"));
    actSendDateAndTime->setIcon(QIcon(QPixmap::fromImage(
        TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::ClockUpdate)).ToImage(QSize(64, 64)))));
    actSendDateAndTime->setToolTip(QStringLiteral("Atualizar data e hora do controlador"));
    // Without an OnDateTime callback, the button does nothing.
    connect(actSendDateAndTime, &QAction::triggered, this, [this] {
        if (OnDateTime)
            OnDateTime();
    });
    auto* Button5 = new QToolButton(clock);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setDefaultAction(actSendDateAndTime);
    Button5->setAccessibleName(actSendDateAndTime->toolTip());
    Button5->setIconSize(QSize(28, 28));
    Button5->setFixedSize(44, 44);
    clockGrid->addWidget(Button5, 1, 2);

    QFrame* controller = panel("Panel2", QStringLiteral("Informações do controlador"));
    auto* controllerGrid = static_cast<QGridLayout*>(controller->layout());
    controllerGrid->addWidget(WhiteLabel(QStringLiteral("Controlador:"), controller, 16), 1, 0);
    lblProductValue = WhiteLabel(QString(), controller, 16, true);
    lblProductValue->setObjectName(QStringLiteral("lblProductValue"));
    controllerGrid->addWidget(lblProductValue, 1, 1, 1, 2);
    controllerGrid->addWidget(WhiteLabel(QStringLiteral("Número de série:"), controller, 16), 2, 0);
    lblSerialNumberValue = WhiteLabel(QString(), controller, 16, true);
    lblSerialNumberValue->setObjectName(QStringLiteral("lblSerialNumberValue"));
    controllerGrid->addWidget(lblSerialNumberValue, 2, 1, 1, 2);
    // Kept so UpdateInformation can show the panel only for controllers with extended
    // identification.
    Panel2 = controller;

    layout->addWidget(clock);
    layout->addWidget(controller);
    layout->addStretch(1);
    return page;
}

QWidget* TfraStatusPanelGauge::BuildBottom() {
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("lyt03Bottom"));
    auto* layout = new QVBoxLayout(bottom);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* strip = new QWidget(bottom);
    strip->setObjectName(QStringLiteral("lytDiagram"));
    strip->setFixedHeight(72);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(24, 0, 24, 0);
    stripLayout->setSpacing(0);
    const auto picture = [](QWidget* parent, const char* name, const char* path, const QString& accessible) {
        auto* box = new TfraPictureBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(accessible);
        box->SetPicture(TPicture::FromSvg(QString::fromLatin1(path)));
        return box;
    };
    const auto bar = [strip](const char* name) {
        auto* link = new QWidget(strip);
        link->setObjectName(QString::fromLatin1(name));
        link->setAutoFillBackground(true);
        link->setFixedHeight(5);
        // Bars start white; UpdateCommandButtons turns them lime while their breaker is closed.
        SetFill(link, White);
        return link;
    };
    imgGenset = picture(strip, "imgGenset", TelvaroPictures::DiagramGenerator, QStringLiteral("Gerador"));
    imgEngineWorking = new TfraTurningPicture(strip);
    imgEngineWorking->setObjectName(QStringLiteral("imgEngineWorking"));
    imgEngineWorking->setAccessibleName(QStringLiteral("Motor funcionando"));
    imgEngineWorking->SetPicture(TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::DiagramGear)));
    imgEngineWorking->SetSymmetry(TelvaroPictures::DiagramGearTeeth);
    // The gear stays hidden until UpdateDiagram sees the engine-running LED.
    imgEngineWorking->hide();
    // The generator picture and the gear were created in the strip; TGensetPicture reparents both
    // and lays them out itself.
    auto* genset = new TGensetPicture(strip, imgGenset, imgEngineWorking);
    genset->setFixedSize(84, 64);
    SolidBehind(genset);
    Rectangle2 = bar("Rectangle2");
    imgLoad = picture(strip, "imgLoad", TelvaroPictures::DiagramLoad, QStringLiteral("Carga"));
    imgLoad->setFixedSize(64, 64);
    Rectangle3 = bar("Rectangle3");
    imgMains = picture(strip, "imgMains", TelvaroPictures::DiagramMains, QStringLiteral("Rede"));
    imgMains->setFixedSize(64, 64);
    stripLayout->addWidget(genset);
    // Both bars stretch to fill the space between the pictures, centred vertically on them.
    stripLayout->addWidget(Rectangle2, 1, Qt::AlignVCenter);
    stripLayout->addWidget(imgLoad);
    stripLayout->addWidget(Rectangle3, 1, Qt::AlignVCenter);
    stripLayout->addWidget(imgMains);
    layout->addWidget(strip);

    auto* buttons = new QWidget(bottom);
    buttons->setObjectName(QStringLiteral("lytCommandButtons"));
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    buttonsLayout->setSpacing(6);
    struct TButton {
        TGaugeButton Which;
        const char* Name;
        const char* Caption;
        TDeviceCommand Command;
    };
    constexpr std::array<TButton, 6> spec{{
        {GB_ENGINE_START, "btnEngineActivate", "Start", DC_ENGINE_START},
        {GB_ENGINE_STOP, "btnEngineDeactivate", "Stop", DC_ENGINE_STOP},
        {GB_GCB_ON, "btnGCBActivate", "GCB On", DC_GCB_ON},
        {GB_GCB_OFF, "btnGCBDeactivate", "GCB Off", DC_GCB_OFF},
        {GB_MCB_ON, "btnMCBActivate", "MCB On", DC_MCB_ON},
        {GB_MCB_OFF, "btnMCBDeactivate", "MCB Off", DC_MCB_OFF},
    }};
    for (std::size_t i = 0; i < spec.size(); ++i) {
        QPushButton* button = CommandButton(spec[i].Which, spec[i].Name, QString::fromLatin1(spec[i].Caption),
                                            spec[i].Command, buttons);
        // Spacing follows the second and fourth buttons only, so the six fall into three pairs
        // with no gap after the last.
        buttonsLayout->addWidget(button, 1);
        // Engine, generator breaker and mains breaker in pairs.
        if (i % 2 == 1 && i + 1 < spec.size())
            buttonsLayout->addSpacing(18);
    }
    layout->addWidget(buttons);
    return bottom;
}

QWidget* TfraStatusPanelGauge::BuildRightColumn() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("lytMostRight"));
    column->setFixedWidth(RightColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* alert = new QWidget(column);
    alert->setObjectName(QStringLiteral("lytAlert"));
    alert->setFixedHeight(96);
    auto* alertLayout = new QHBoxLayout(alert);
    alertLayout->setContentsMargins(16, 8, 16, 8);
    imgAlertFault = new TfraPulsingPicture(alert);
    imgAlertFault->setObjectName(QStringLiteral("imgAlertFault"));
    imgAlertFault->setAccessibleName(QStringLiteral("Falhas e avisos"));
    imgAlertFault->setToolTip(QStringLiteral("Alarmes"));
    imgAlertFault->SetPicture(TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::Alert)));
    imgAlertFault->SetPulseShape(AlertPulse, AlertPulseHalfMs);
    imgAlertFault->SetClickable(true);
    imgAlertFault->setFixedSize(80, 80);
    SolidBehind(imgAlertFault);
    // Triggering the Faults action, rather than calling ShowPage directly, also runs through the
    // action group and marks the page's button.
    connect(imgAlertFault, &TfraPulsingPicture::Clicked, this, [this] { FPageActions[Faults]->trigger(); });
    btnAlert = new QPushButton(alert);
    btnAlert->setObjectName(QStringLiteral("btnAlert"));
    btnAlert->setProperty("Tag", static_cast<int>(DC_CLEAR_FAULTS));
    btnAlert->setToolTip(QStringLiteral("Limpar falhas"));
    btnAlert->setAccessibleName(QStringLiteral("Limpar falhas"));
    // The button is disabled outside manual mode (see AlertLookOf), and this icon makes that
    // visible.
    btnAlert->setIcon(FadingWhenDisabled(
        TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::ClearFaults)).ToImage(QSize(64, 64))));
    btnAlert->setIconSize(QSize(30, 30));
    btnAlert->setFixedSize(56, 56);
    btnAlert->setFocusPolicy(Qt::NoFocus);
    connect(btnAlert, &QPushButton::clicked, this, [this] { btnClick(DC_CLEAR_FAULTS); });
    alertLayout->addWidget(imgAlertFault);
    alertLayout->addStretch(1);
    alertLayout->addWidget(btnAlert);
    layout->addWidget(alert);

    auto* rows = new QWidget(column);
    rows->setObjectName(QStringLiteral("gridlytStatusIcons"));
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    // Each sensor row is a fixed-size box holding a pulsing picture on the screen's background and
    // a fit label that starts at NoReading. The lambda returns the picture and the label as a
    // pair.
    const auto row = [rows, rowsLayout](const char* name, const char* pictureName, const char* path,
                                        const char* labelName, const QString& accessible) {
        auto* box = new QWidget(rows);
        box->setObjectName(QString::fromLatin1(name));
        // The column's width is fixed, so the row can be too: a reading's new text then stops at its row
        // instead of laying out the whole window at every answer.
        box->setFixedSize(RightColumnWidth, RowHeight);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(8, 2, 8, 2);
        boxLayout->setSpacing(10);
        auto* picture = new TfraPulsingPicture(box);
        picture->setObjectName(QString::fromLatin1(pictureName));
        picture->setAccessibleName(accessible);
        picture->SetPicture(TPicture::FromSvg(QString::fromLatin1(path)));
        picture->SetPulseShape(TemperaturePulse, TemperaturePulseHalfMs);
        picture->setFixedSize(54, 54);
        SolidBehind(picture);
        QLabel* label = WhiteLabel(NoReading, box, ReadingPixelSize);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setAccessibleName(accessible);
        boxLayout->addWidget(picture);
        boxLayout->addWidget(label, 1);
        // Keeps the picture at the left when the label is hidden.
        boxLayout->addStretch(0);
        rowsLayout->addWidget(box);
        return std::make_pair(picture, label);
    };
    std::tie(imgWaterTemp, lblWaterTemp) =
        row("lyt01TempWater", "imgWaterTemp", TelvaroPictures::IconTemperature, "lblWaterTemp",
            QStringLiteral("Temperatura da água"));
    // The battery and speed rows keep only their labels; their pictures never change after they
    // are built.
    lblBat =
        row("lyt02Bat", "imgBat", TelvaroPictures::IconBattery, "lblBat", QStringLiteral("Bateria")).second;
    lblEngine = row("lyt03RPM", "imgEngine", TelvaroPictures::IconEngine, "lblEngine",
                    QStringLiteral("Rotação do motor"))
                    .second;
    std::tie(imgPressure, lblPressure) = row("lyt04PressureOil", "imgPressure", TelvaroPictures::IconOil,
                                             "lblPressure", QStringLiteral("Pressão do óleo"));
    std::tie(imgFuel, lblFuel) =
        row("lyt05Fuel", "imgFuel", TelvaroPictures::IconFuel, "lblFuel", QStringLiteral("Combustível"));
    layout->addWidget(rows);
    layout->addStretch(1);
    return column;
}

TfraStatusPanelGauge::TPage TfraStatusPanelGauge::CurrentPage() const {
    return static_cast<TPage>(TabControl1->currentIndex());
}

void TfraStatusPanelGauge::ShowPage(TPage Page) {
    TabControl1->setCurrentIndex(Page);
    // setChecked does not emit triggered, so this does not call ShowPage again.
    FPageActions[Page]->setChecked(true);
}

// ---------------------------------------------------------------------------------------------------------
// Initialisation and the update of every answer

void TfraStatusPanelGauge::Init(const TControllerRegisters& Registers, const TController_Version& Version) {
    // The order matters: widgets are reset first, then the information and logo are reloaded, and
    // the phase bit is stored before the menus and choices are built.
    FUpdateCount = 0;
    ShowPage(Home);
    gaugePressure->SetVMax(PressureMax);
    gaugeRPM->SetVMax(SpeedMax);
    gaugeTemperature->SetVMax(TemperatureMax);
    lblWaterTemp->setText(NoReading);
    // Every other label copies NoReading from the water temperature label.
    for (QLabel* label : {lblBat, lblEngine, lblPressure, lblFuel})
        label->setText(lblWaterTemp->text());
    for (TZelkSquaredGauge* gauge : FSquare)
        gauge->SetValue(0);
    for (TZelkCircularGauge* gauge : {gaugePressure, gaugeRPM, gaugeTemperature})
        gauge->SetValue(0);
    imgAlertFault->hide();
    btnAlert->hide();

    // Nothing of the controller of the last connection is left: readings, list, pages and logo.
    for (QLabel* label : {lblWaterTemp, lblPressure}) {
        SetPixelSize(label, ReadingPixelSize);
        label->show();
    }
    for (TfraPulsingPicture* picture : {imgWaterTemp, imgPressure, imgAlertFault}) {
        picture->SetPulsing(false);
        // Clearing the tint returns the pictures to their own colours, so no state from the last
        // controller remains.
        picture->SetTint(std::nullopt);
    }
    imgFuel->setEnabled(true);
    lblFuel->setEnabled(true);
    lstbx_faults_warnings->SetItems({});
    Text1->show();
    ILSegmentGauge2->SetValue(0);
    ILSegmentGauge1->SetValue(0);
    // The dials are shown again because UpdateEngineGauges hides them for missing or faulty
    // sensors.
    for (QWidget* gauge : {static_cast<QWidget*>(gaugePressure), static_cast<QWidget*>(gaugeTemperature)})
        gauge->show();
    GeneratorPage->Reset();
    MainsPage->Reset();
    InOutPage->Reset();
    UpdateInformation(Registers, Version);
    // With the picture empty and FHasLogo false, UpdateLogo loads the logo again even when the new
    // controller has the same product code.
    imgProductLogo->SetPicture(TPicture());
    FHasLogo = false;
    FLogoCode = 0;
    UpdateLogo(Registers.Get_Product_Code());
    // Stored before BuildGaugeMenus, so the first UpdateGauges sees no phase change and does not
    // rebuild the menus.
    FHasTriphase = Registers.Get_Config_Bit(ConfigThreePhase);
    BuildGaugeMenus(Registers);
    // The units and names come from FChoices, which LoadGaugeConfig inside BuildGaugeMenus has
    // already fitted to the table.
    for (std::size_t i = 0; i < FSquare.size(); ++i) {
        FSquare[i]->SetUnitText(GaugeUnitOf(GaugeScaleGroupOf(FChoices[i])));
        FSquare[i]->SetText(Registers.GetRegisterName(FChoices[i]));
    }
}

void TfraStatusPanelGauge::UpdateGauges(const std::vector<std::uint16_t>& Values,
                                        const TControllerRegisters& Registers,
                                        const TController_Version& Version,
                                        const IInstallationProperties& Installation) {
    // The shell has built the record from these values already.
    (void)Values;
    ++FUpdateCount;
    UpdateInformation(Registers, Version);
    // The menu offers what the phase system delivers: a change of it brings the other table.
    if (Registers.Get_Config_Bit(ConfigThreePhase) != FHasTriphase) {
        // A rebuild loads the choices stored for the other table's section. SaveGaugeConfig then
        // writes only if ChoicesOffered had to replace any of them.
        FHasTriphase = Registers.Get_Config_Bit(ConfigThreePhase);
        BuildGaugeMenus(Registers);
        SaveGaugeConfig();
    }
    UpdateLogo(Registers.Get_Product_Code());
    UpdateSquareGauges(Registers, Installation);
    UpdateEngineGauges(Registers);
    UpdateFaultsAndAlerts(Registers);
    UpdateStatusIcons(Registers, Installation);
    UpdateCommandButtons(Registers);
    UpdateMeasuresAndIO(Registers, Installation);
    UpdateDiagram(Registers);
}

void TfraStatusPanelGauge::UpdateInformation(const TControllerRegisters& Registers,
                                             const TController_Version& Version) {
    // Refreshed on every answer, so the clock label follows the controller's date and time.
    Panel2->setVisible(Version.IsExtendedIdentification());
    lblProductValue->setText(Version.GetModelName() + Version.GetModelCodeText() +
                             QStringLiteral(" Versão: ") + Version.GetVersionDateText());
    lblSerialNumberValue->setText(Version.GetSerialText());
    lblDateTime->setText(QStringLiteral("%1 - %2").arg(Registers.Get_Date_Text(), Registers.Get_Time_Text()));
}

void TfraStatusPanelGauge::UpdateLogo(TProductCode Code) {
    // An unchanged code with a logo already shown returns at once. The None case returns before
    // FHasLogo is set, so the check runs again on each answer until a logo loads.
    if (FHasLogo && Code == FLogoCode)
        return;
    const char* path = nullptr;
    switch (ModelOf(Code).Logo) {
    case TModelLogo::Q71Jax:
        path = TelvaroPictures::LogoQ71Jax;
        break;
    case TModelLogo::Q71Jaxe:
        path = TelvaroPictures::LogoQ71Jaxe;
        break;
    case TModelLogo::Q71Mirk:
        path = TelvaroPictures::LogoQ71Mirk;
        break;
    case TModelLogo::Q71Vanta:
        path = TelvaroPictures::LogoQ71Vanta;
        break;
    case TModelLogo::None:
        // The picture stays as it is (empty after Init).
        return;
    }
    imgProductLogo->SetPicture(TPicture::FromSvg(QString::fromLatin1(path)));
    imgProductLogo->setAccessibleName(QString::fromUtf8(ModelOf(Code).Name));
    FHasLogo = true;
    FLogoCode = Code;
}

// ---------------------------------------------------------------------------------------------------------
// Square gauges: menus, scales and saved choices

QString TfraStatusPanelGauge::MenuTableName() const {
    return FMenuTable ? QString::fromLatin1(FMenuTable->Name) : QString();
}

void TfraStatusPanelGauge::BuildGaugeMenus(const TControllerRegisters& Registers) {
    // The table depends on both product and phase system, and may be null; LoadGaugeConfig runs
    // before any menu is made from it.
    FMenuTable = GaugeMenuTableFor(Registers.Get_Product_Code(), Registers.Get_Config_Bit(ConfigThreePhase));
    LoadGaugeConfig();
    // A menu of its own for every table: clearing a menu would leave its sub-menus behind. The old one
    // may be open (a phase change during a choice); it goes once its events are over.
    if (FMenu) {
        FMenu->hide();
        // deleteLater destroys the old menu only after its pending events, so a menu open during
        // the change does not vanish mid-event.
        FMenu->deleteLater();
    }
    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("PopupMenu1"));
    // With no table the menu stays empty, and OpenGaugeMenu then shows nothing.
    if (!FMenuTable)
        return;
    QMenu* group = nullptr;
    QMenu* subGroup = nullptr;
    for (const TMenuItemTag& entry : FMenuTable->Entries) {
        const QString caption = GaugeMenuItemCaption(entry.Name);
        const QString name = GaugeMenuItemName(entry.Name);
        // The entries form a flat list. A group tag opens a top-level submenu, and a sub-group tag
        // opens a submenu under the current group. Other entries become actions only under a
        // current sub-group: a sub-group before any group, and items before any sub-group, are
        // dropped.
        if (IsGroupTag(entry.Tag)) {
            group = FMenu->addMenu(caption);
            group->setObjectName(name);
            group->menuAction()->setData(static_cast<int>(entry.Tag));
            subGroup = nullptr;
        } else if (IsSubGroupTag(entry.Tag)) {
            if (!group)
                continue;
            subGroup = group->addMenu(caption);
            subGroup->setObjectName(name);
            subGroup->menuAction()->setData(static_cast<int>(entry.Tag));
        } else if (subGroup) {
            QAction* action = subGroup->addAction(caption);
            action->setObjectName(name);
            action->setData(static_cast<int>(entry.Tag));
            // The tag itself is the choice stored in FChoices and passed to GaugeValueOf.
            const int index = entry.Tag;
            connect(action, &QAction::triggered, this, [this, index] { GaugeMenuItemClick(index); });
        }
    }
}

// Choices not in the table in use (none stored yet, another model's, a hand-edited file) fall back to
// the gauges' defaults, so a gauge never shows a measurement its menu does not offer.
void TfraStatusPanelGauge::LoadGaugeConfig() {
    // Highest readings are cleared because the choices may change below, and an old maximum would
    // hold a new measurement's scale too high.
    FHighestReading = {};
    // Without a table, FChoices and FStoredChoices are left as they were.
    if (!FMenuTable)
        return;
    FStoredChoices.reset();
    if (OnLoadGaugeChoices) {
        // The callback may find nothing stored. FChoices then keeps its current values, which
        // ChoicesOffered still checks against the table.
        FStoredChoices = OnLoadGaugeChoices(GaugeSettingsSection(*FMenuTable));
        if (FStoredChoices)
            FChoices = *FStoredChoices;
    }
    FChoices = ChoicesOffered(*FMenuTable, FChoices);
}

// Written only when the choices differ from what the section holds: a phase bit that flaps rebuilds the
// menu at every answer, and would otherwise rewrite the settings file as often.
void TfraStatusPanelGauge::SaveGaugeConfig() {
    // An equal set, a missing table or a missing callback writes nothing.
    if (!FMenuTable || !OnSaveGaugeChoices || FStoredChoices == FChoices)
        return;
    OnSaveGaugeChoices(GaugeSettingsSection(*FMenuTable), FChoices);
    FStoredChoices = FChoices;
}

void TfraStatusPanelGauge::OpenGaugeMenu(int Index, const QPoint& GlobalPos) {
    // One menu serves all three gauges, so the gauge it was opened for is remembered here for
    // GaugeMenuItemClick.
    FPopupGauge = Index;
    if (FMenu && !FMenu->isEmpty())
        FMenu->popup(GlobalPos);
}

void TfraStatusPanelGauge::GaugeMenuItemClick(int Index) {
    // Without a remembered gauge, no choice changes and the save below finds nothing new to write.
    // The index is cleared after use.
    if (FPopupGauge) {
        const auto gauge = static_cast<std::size_t>(*FPopupGauge);
        FChoices[gauge] = Index;
        // The highest reading is reset so the new measurement's scale starts from its own range.
        // The unit changes now; the scale and value follow at the next answer.
        FHighestReading[gauge] = 0;
        FSquare[gauge]->SetUnitText(GaugeUnitOf(GaugeScaleGroupOf(Index)));
        FPopupGauge.reset();
    }
    SaveGaugeConfig();
}

void TfraStatusPanelGauge::ConfigureGaugeScale(int Gauge, TProductCode Code,
                                               const IInstallationProperties& Installation) {
    const auto index = static_cast<std::size_t>(Gauge);
    TZelkSquaredGauge* gauge = FSquare[index];
    // The dial is never below the highest reading it has had to show since its measurement was chosen:
    // a needle does not pin past the end of a scale the installation's limits put too low, and a reading
    // that goes up and down about the end does not flip the dial to and fro.
    const TGaugeScale scale =
        GaugeScaleShowing(GaugeScaleOf(FChoices[index], Code, Installation), FHighestReading[index]);
    gauge->SetUnitText(scale.Unit);
    // A scale without a full-scale value changes only the unit and keeps the gauge's maximum and
    // ticks.
    if (!scale.FullScale)
        return;
    gauge->SetValueMax(static_cast<float>(*scale.FullScale));
    // The scale is placed anew with every write of the ticks; an unchanged one is left alone.
    if (gauge->Ticks() != scale.Ticks)
        gauge->SetTicks(scale.Ticks);
}

void TfraStatusPanelGauge::UpdateSquareGauges(const TControllerRegisters& Registers,
                                              const IInstallationProperties& Installation) {
    const TProductCode code = Registers.Get_Product_Code();
    std::array<std::optional<float>, 3> values;
    for (std::size_t i = 0; i < FSquare.size(); ++i) {
        // The highest reading is raised before the scales are configured, so the scale already
        // covers this answer's value.
        values[i] = GaugeValueOf(FChoices[i], Registers);
        if (values[i] && *values[i] > FHighestReading[i])
            FHighestReading[i] = *values[i];
    }
    for (std::size_t i = 0; i < FSquare.size(); ++i)
        ConfigureGaugeScale(static_cast<int>(i), code, Installation);
    // Values are written after the scales, so a value above the old maximum lands on the new
    // scale. A missing value leaves the gauge at its last one.
    for (std::size_t i = 0; i < FSquare.size(); ++i)
        if (values[i])
            FSquare[i]->SetValue(*values[i]);
    for (std::size_t i = 0; i < FSquare.size(); ++i)
        FSquare[i]->SetText(Registers.GetRegisterName(FChoices[i]));
}

void TfraStatusPanelGauge::UpdateEngineGauges(const TControllerRegisters& Registers) {
    // A missing reading leaves its dial at the last value. The pressure and temperature dials are
    // hidden whenever their sensor is unconfigured or reports a problem.
    if (const std::optional<std::uint16_t> pressure = Registers.Get_Oil_Pressure())
        gaugePressure->SetValue(*pressure);
    gaugePressure->setVisible(Registers.Get_Config_Bit(ConfigPressureSensor) &&
                              !Registers.GetHasPressureProblem());
    if (const std::optional<std::uint16_t> speed = Registers.Get_Engine_Speed())
        gaugeRPM->SetValue(*speed);
    if (const std::optional<std::uint16_t> temperature = Registers.Get_Water_Temperature())
        gaugeTemperature->SetValue(*temperature);
    gaugeTemperature->setVisible(Registers.Get_Config_Bit(ConfigTemperatureSensor) &&
                                 !Registers.GetHasTemperatureProblem());
    if (const std::optional<THourMeter> meter = HourMeterOf(Registers)) {
        ILSegmentGauge1->SetValue(meter->Tenths);
        ILSegmentGauge2->SetValue(meter->Hours);
    }
}

void TfraStatusPanelGauge::UpdateFaultsAndAlerts(const TControllerRegisters& Registers) {
    const TAlertLook look = AlertLookOf(Registers.LEDs_Status());
    imgAlertFault->setVisible(look.Visible);
    if (look.Color)
        imgAlertFault->SetTint(*look.Color);
    if (look.Pulsing)
        imgAlertFault->SetPulsing(*look.Pulsing);
    btnAlert->setVisible(look.ButtonVisible);
    btnAlert->setEnabled(look.ButtonEnabled);
    Text1->setVisible(look.NoProblemTextVisible);
    // The fault list is built only while the alert picture is visible; otherwise it is emptied.
    lstbx_faults_warnings->SetItems(look.Visible ? BuildFaultList(Registers) : TProblemList{});
}

void TfraStatusPanelGauge::UpdateStatusIcons(const TControllerRegisters& Registers,
                                             const IInstallationProperties& Installation) {
    const auto apply = [](const TSensorRow& row, QLabel* label, TfraPulsingPicture* picture) {
        SetPixelSize(label, row.FontSize);
        label->setText(row.Text);
        label->setVisible(row.LabelVisible);
        picture->SetTint(row.PictureColor);
        picture->SetPulsing(row.Pulsing);
    };
    apply(SensorRowOf(TSensorRowKind::OilPressure, Registers, Installation), lblPressure, imgPressure);
    apply(SensorRowOf(TSensorRowKind::WaterTemperature, Registers, Installation), lblWaterTemp, imgWaterTemp);
    lblEngine->setText(EngineSpeedTextOf(Registers));
    const TFuelRow fuel = FuelRowOf(Registers);
    lblFuel->setText(fuel.Text);
    // Disabling greys the fuel label through WhiteLabel's disabled colour, and greys the picture
    // as well.
    lblFuel->setEnabled(fuel.Enabled);
    imgFuel->setEnabled(fuel.Enabled);
    lblBat->setText(BatteryTextOf(Registers));
}

void TfraStatusPanelGauge::UpdateCommandButtons(const TControllerRegisters& Registers) {
    const TControllerLeds leds = Registers.LEDs_Status();
    const auto looks = GaugeButtonLooks(leds, ModelOf(Registers.Get_Product_Code()).Gauge.WithoutInterlock);
    // FButtons is indexed by the same GB_ values as the looks, so each look reaches its own
    // button.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        FButtons[i]->setEnabled(looks[i].Enabled);
        SetTextColor(FButtons[i], looks[i].TextColor);
    }
    // Rectangle3 sits between the load and the mains, and Rectangle2 between the generator and the
    // load.
    SetFill(Rectangle3, leds.Get_Led_State(LED_MCB_CLOSED) ? Lime : White);
    SetFill(Rectangle2, leds.Get_Led_State(LED_GCB_CLOSED) ? Lime : White);
}

void TfraStatusPanelGauge::UpdateMeasuresAndIO(const TControllerRegisters& Registers,
                                               const IInstallationProperties& Installation) {
    // Which columns each page shows depends on the model's measures and on the phase bit.
    const TGaugeScreenRow& model = ModelOf(Registers.Get_Product_Code()).Gauge;
    const TGaugePagesLayout layout =
        GaugePagesLayout(model.Measures, Registers.Get_Config_Bit(ConfigThreePhase));
    GeneratorPage->ApplyLayout(layout.Generator);
    MainsPage->ApplyLayout(layout.Mains);

    using Col = TGaugeColumn;
    const auto has = [&Registers](std::initializer_list<int> indexes) {
        return std::all_of(indexes.begin(), indexes.end(),
                           [&Registers](int index) { return Registers.HasRegisterValueByIndex(index); });
    };
    const auto v = [&Registers](int index) { return Registers.GetRegisterValueByIndex(index); };
    const auto three = [&](TfraGaugeMeasurePage* page, Col column, int a, int b, int c, float divisor,
                           TMeasureType type) {
        // All three registers must be present; otherwise the column keeps its previous texts.
        if (has({a, b, c}))
            page->Column(column)->Update(v(a) / divisor, v(b) / divisor, v(c) / divisor, type);
    };
    const bool apparentTotal = model.Measures == TGaugeMeasures::ApparentTotal;
    const auto total = [&](TfraGaugeMeasurePage* page, bool closed) {
        TfraStatusMeasureThreeValues* column = page->Column(Col::Total);
        if (apparentTotal) {
            // The apparent power alone; like the other readings of the page, zero while its breaker is
            // open (the mains page would otherwise show the generator's power as the mains').
            if (!closed)
                column->UpdateApparentTotal(0);
            else if (has({58}))
                column->UpdateApparentTotal(v(58) / 10.0F);
        } else if (!closed) {
            column->UpdateTotal(0, 0, 0, 0);
        } else if (has({30, 56, 57, 58})) {
            // Arguments go in display order: active, reactive and apparent power, then the power
            // factor. So register 58 comes before 57, and the factor is in hundredths, a raw 88
            // reading 0.88.
            column->UpdateTotal(v(30) / 10.0F, v(56) / 10.0F, v(58) / 10.0F, v(57) / 100.0F);
        }
    };
    // The load and power columns of a page whose breaker is closed show the generator's readings, and
    // zeros while it is open.
    const auto loadAndPowers = [&](TfraGaugeMeasurePage* page, bool closed, bool load) {
        if (closed) {
            // Currents are read in whole amperes and powers in tenths, so a raw 125 reads 12.5 kW.
            if (load)
                three(page, Col::Load, 8, 9, 10, 1, Load_Line_Neutral);
            three(page, Col::PowerActive, 32, 33, 34, 10, Power_True);
            three(page, Col::PowerReactive, 36, 37, 38, 10, Power_Reactive);
            three(page, Col::PowerApparent, 100, 101, 102, 10, Power_Apparent);
            // Power factors are in hundredths, and this column shows them in the phase form.
            three(page, Col::PowerFactor, 40, 41, 42, 100, Power_Factor);
        } else {
            if (load)
                page->Column(Col::Load)->Update(0, 0, 0, Load_Line_Neutral);
            page->Column(Col::PowerActive)->Update(0, 0, 0, Power_True);
            page->Column(Col::PowerReactive)->Update(0, 0, 0, Power_Reactive);
            page->Column(Col::PowerApparent)->Update(0, 0, 0, Power_Apparent);
            page->Column(Col::PowerFactor)->Update(0, 0, 0, Power_Factor);
        }
    };

    const TControllerLeds leds = Registers.LEDs_Status();
    const bool gcbClosed = leds.Get_Led_State(LED_GCB_CLOSED);
    three(GeneratorPage, Col::LineNeutral, 47, 48, 49, 1, Genset_Line_Neutral);
    three(GeneratorPage, Col::LineLine, 5, 6, 7, 1, Genset_Line_Line);
    // Frequency is in tenths of a hertz, a raw 600 reading 60.0 Hz, and the frequency column
    // narrows to its single display.
    if (has({11}))
        GeneratorPage->Column(Col::Freq)->Update(v(11) / 10.0F, 0, 0, Frequency);
    loadAndPowers(GeneratorPage, gcbClosed, true);
    total(GeneratorPage, gcbClosed);

    const bool mcbClosed = leds.Get_Led_State(LED_MCB_CLOSED);
    three(MainsPage, Col::LineNeutral, 44, 45, 46, 1, Mains_Line_Neutral);
    three(MainsPage, Col::LineLine, 2, 3, 4, 1, Mains_Line_Line);
    if (has({53}))
        MainsPage->Column(Col::Freq)->Update(v(53) / 10.0F, 0, 0, Frequency);
    // For these models, the mains page's per-phase powers still follow the mains breaker through
    // loadAndPowers, with the load column left out. The load and total columns take the mains
    // registers below instead.
    const bool ownMains = model.Measures == TGaugeMeasures::MainsMeasured;
    loadAndPowers(MainsPage, mcbClosed, !ownMains);
    if (!ownMains) {
        total(MainsPage, mcbClosed);
    } else {
        // These controllers measure the mains' own current and powers: shown whatever the breaker says.
        if (has({59}))
            MainsPage->Column(Col::Load)->Update(v(59), 0, 0, Load_Line_Neutral);
        if (has({35, 39, 103, 43}))
            MainsPage->Column(Col::Total)
                ->UpdateTotal(v(35) / 10.0F, v(39) / 10.0F, v(103) / 10.0F, v(43) / 100.0F);
    }

    // The visible input and output rows follow the model before the page reads their values.
    InOutPage->ShowRows(model.InputRows, model.OutputRows);
    InOutPage->Update(Registers, Installation);
}

void TfraStatusPanelGauge::UpdateDiagram(const TControllerRegisters& Registers) {
    const TControllerLeds leds = Registers.LEDs_Status();
    const auto on = [&leds](TLedBit bit) { return leds.Get_Led_State(bit); };
    imgMains->SetTint(on(LED_MAINS_OK) ? std::optional<QRgb>(Lime) : std::nullopt);
    // The load is lit while it is supplied or while either breaker is closed.
    imgLoad->SetTint(on(LED_LOAD_SUPPLIED) || on(LED_GCB_CLOSED) || on(LED_MCB_CLOSED)
                         ? std::optional<QRgb>(Lime)
                         : std::nullopt);
    imgEngineWorking->setVisible(on(LED_ENGINE_RUNNING));
    imgGenset->SetGlow(on(LED_GENSET_OK));
    // The gear turns with a 3000 ms period while the slow-gear status bit is set, otherwise with
    // 1000 ms.
    imgEngineWorking->SetTurnPeriodMs(
        Registers.Controller_Status().Get_Status_Bit(StatusBitSlowGear) ? GearPeriodSlowMs : GearPeriodMs);
}
