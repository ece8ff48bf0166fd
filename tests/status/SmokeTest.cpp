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

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct TSmokeCase {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    QSize Size;
};

void PrintTo(const TSmokeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class WidgetSmoke : public ::testing::TestWithParam<TSmokeCase> {};

// Each component shows at its design size offscreen and paints something.
TEST_P(WidgetSmoke, ShowsAndPaints) {
    const TSmokeCase& c = GetParam();
    std::unique_ptr<QWidget> widget = c.Make();
    widget->resize(c.Size);
    widget->show();
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    ASSERT_EQ(image.size(), c.Size);
    bool varied = false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height() && !varied; ++y)
        for (int x = 0; x < image.width() && !varied; ++x)
            varied = image.pixel(x, y) != first;
    EXPECT_TRUE(varied) << c.Name;
}

const TSmokeCase SmokeCases[] = {
    {"CommandButton", [] { return std::make_unique<TfraCommandButton>(); }, {70, 38}},
    {"DoubleMotor", [] { return std::make_unique<TfraCommandDoubleButtonMotor>(); }, {73, 86}},
    {"DoubleSwitch", [] { return std::make_unique<TfraCommandDoubleButtonSwitch>(); }, {73, 86}},
    {"Lamp",
     [] {
         auto lamp = std::make_unique<TfraLedZelk>();
         lamp->SetLed_State(LED_ON);
         return lamp;
     },
     {16, 16}},
    {"SquareGauge", [] { return std::make_unique<TZelkSquaredGauge>(); }, {326, 326}},
    {"CircularGauge", [] { return std::make_unique<TZelkCircularGauge>(); }, {238, 238}},
    {"MeasureDisplay", [] { return std::make_unique<TfraMeasureDisplay>(); }, {90, 22}},
    {"MeasureColumn", [] { return std::make_unique<TfraStatusMeasureThreeValues>(); }, {90, 114}},
    {"Icon",
     [] {
         auto icon = std::make_unique<TfraStatusIconOneLabelBelow>();
         icon->Update(125, Battery, true);
         return icon;
     },
     {126, 90}},
    {"IconsRow", [] { return std::make_unique<TfraStatusPanelIcons>(); }, {630, 90}},
};

INSTANTIATE_TEST_SUITE_P(Components, WidgetSmoke, ::testing::ValuesIn(SmokeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
