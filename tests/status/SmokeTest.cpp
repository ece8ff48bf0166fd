/*
 * Shows each status component offscreen at its design size and requires a minimum share of its
 * pixels to differ from the palette's window colour. A single parameterised test does this. Each
 * case gives a factory, a size and a threshold, and PrintTo and the name generator label each
 * instance by its case name.
 */
#include "Command.Button.Double.Motor.h"
#include "Command.Button.Double.Switch.h"
#include "Command.Button.h"
#include "Frame.Genset.Led.h"
#include "Status.Icon.OneLabelBelow.h"
#include "Status.Measure.Display.h"
#include "Status.Measure.ThreeValues.h"
#include "Status.Panel.Icons.h"
#include "StatusTestSupport.h"
#include "ZelkCircularGaugeUnit.h"
#include "ZelkSquaredGaugeUnit.h"

#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct TSmokeCase {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    QSize Size;
    int MinPaintedPercent; // of the area, in colours other than the window's background
};

// Lets gtest print a case by its name rather than as the raw bytes of a struct holding a
// std::function.
void PrintTo(const TSmokeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class WidgetSmoke : public ::testing::TestWithParam<TSmokeCase> {};

// Each component shows at its design size offscreen and paints its face over a good part of its area,
// not a stray line or dot.
TEST_P(WidgetSmoke, ShowsAndPaints) {
    const TSmokeCase& c = GetParam();
    std::unique_ptr<QWidget> widget = c.Make();
    widget->resize(c.Size);
    widget->show();
    // Runs pending show, layout and paint events before the grab.
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    // If the grab has another size, the widget did not take the requested size, and the percentage
    // below would measure the wrong area.
    ASSERT_EQ(image.size(), c.Size);
    // A pixel counts as painted if it is not exactly this colour, so antialiased edges count too.
    const QRgb background = widget->palette().color(QPalette::Window).rgb();
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += image.pixel(x, y) != background ? 1 : 0;
    // Integer division rounds down. Example: 70 x 38 = 2660 pixels, and 1330 painted gives exactly
    // 50.
    const int percent = 100 * painted / (image.width() * image.height());
    EXPECT_GE(percent, c.MinPaintedPercent) << c.Name;
}

// The thresholds fit each face: gauges and buttons fill much of their area, text displays only a
// few percent. The lamp is switched on and the icon is given a reading through Update before
// drawing.
const TSmokeCase SmokeCases[] = {
    {"CommandButton", [] { return std::make_unique<TfraCommandButton>(); }, {70, 38}, 50},
    {"DoubleMotor", [] { return std::make_unique<TfraCommandDoubleButtonMotor>(); }, {73, 86}, 20},
    {"DoubleSwitch", [] { return std::make_unique<TfraCommandDoubleButtonSwitch>(); }, {73, 86}, 20},
    {"Lamp",
     [] {
         auto lamp = std::make_unique<TfraLedZelk>();
         lamp->SetLed_State(LED_ON);
         return lamp;
     },
     {16, 16},
     30},
    {"SquareGauge", [] { return std::make_unique<TZelkSquaredGauge>(); }, {326, 326}, 50},
    {"CircularGauge", [] { return std::make_unique<TZelkCircularGauge>(); }, {238, 238}, 10},
    {"MeasureDisplay", [] { return std::make_unique<TfraMeasureDisplay>(); }, {90, 22}, 3},
    {"MeasureColumn", [] { return std::make_unique<TfraStatusMeasureThreeValues>(); }, {90, 114}, 1},
    {"Icon",
     [] {
         auto icon = std::make_unique<TfraStatusIconOneLabelBelow>();
         icon->Update(125, Battery, true);
         return icon;
     },
     {126, 90},
     2},
    {"IconsRow", [] { return std::make_unique<TfraStatusPanelIcons>(); }, {630, 90}, 2},
};

// Each instance is named after its case, so case names must be unique and valid test identifiers.
INSTANTIATE_TEST_SUITE_P(Components, WidgetSmoke, ::testing::ValuesIn(SmokeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
