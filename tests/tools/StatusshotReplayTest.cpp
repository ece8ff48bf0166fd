// statusshot's replay of a connection through the program's connection core: the screen is made on the
// first poll after setup and fed what the main window feeds it, in the core's order, with the script's
// timed steps applied on the manual clock.
#include "Ctlsim.Fixture.h"
#include "Statusshot.Replay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using statusshot::TReplay;

struct TCall {
    char Kind; // 'S' status answer, 'M' model block, 'P' supervision
    std::size_t Words;
    std::uint16_t Leds;
};

class TRecordingScreen final : public IStatusScreen {
public:
    explicit TRecordingScreen(std::vector<TCall>& Calls) : FCalls(Calls) {}
    QWidget* Widget() const override { return nullptr; }
    void StatusAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                      const TController_Version&, const IInstallationProperties&) override {
        FCalls.push_back({'S', Values.size(), Registers.LEDs_Status().FLed_Register});
    }
    void ModelBlockAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                          const TController_Version&, const IInstallationProperties&) override {
        FCalls.push_back({'M', Values.size(), Registers.LEDs_Status().FLed_Register});
    }
    void Supervision(TMainsSupervisionType, TProductCode) override { FCalls.push_back({'P', 0, 0}); }

private:
    std::vector<TCall>& FCalls;
};

std::vector<std::uint16_t> Image(const std::string& Text) {
    std::string error;
    auto image = ctlsim::ParseFixture(Text, "test", error);
    EXPECT_TRUE(image.has_value()) << error;
    return image ? *image : std::vector<std::uint16_t>{};
}

std::string Kinds(const std::vector<TCall>& Calls) {
    std::string kinds;
    for (const TCall& call : Calls)
        kinds += call.Kind + std::to_string(call.Words) + " ";
    return kinds;
}

TEST(StatusshotReplay, FeedsTheScreenAsTheShellDoesWithTheScriptOnItsClock) {
    // A Q71Vanta (product code 10, 2 parameters): the small status read and its own block take turns.
    std::vector<std::uint16_t> image =
        Image("20401: 300 300\n19001: 10 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 2\n");
    std::string error;
    auto script = ctlsim::ParseScript("at 2400 ms set 19017=0x100\n", "test", error);
    ASSERT_TRUE(script) << error;
    std::vector<TCall> calls;
    TReplay replay(image, script);
    int made = 0;
    ASSERT_TRUE(replay.Run(
        3200,
        [&](const TController_Version& Version, const TControllerRegisters& Registers, QWidget*) {
            ++made;
            EXPECT_EQ(Version.GetRegister(0), 300);
            EXPECT_EQ(Registers.Get_Product_Code(), 10);
            return std::make_unique<TRecordingScreen>(calls);
        },
        nullptr));
    EXPECT_EQ(made, 1);
    // Requests 250 ms after connecting and 320 ms apart (20 ms on the way, 50 ms of silence, 250 ms): the
    // five of the setup, then polls at 1850, 2170, 2490, 2810 and 3130 ms.
    const std::vector<std::string> log = replay.Log();
    EXPECT_EQ(std::vector<std::string>(log.begin() + 5, log.end()),
              (std::vector<std::string>{"3 19001 30", "3 1 61", "3 19001 30", "3 1 61", "3 19001 30"}));
    EXPECT_EQ(Kinds(calls), "S30 P0 M61 S30 P0 M61 S30 P0 ");
    ASSERT_EQ(calls.size(), 8U);
    EXPECT_EQ(calls[3].Leds, 1);
    EXPECT_EQ(calls[5].Leds, 1) << "a model block carries the record of the last status answer";
    EXPECT_EQ(calls[6].Leds, 0x100) << "the step due 2400 ms after the first request shows from the next "
                                       "status read on";
    EXPECT_EQ(replay.Answers(), 10);
}

TEST(StatusshotReplay, RefusesAControllerTheProgramDoesNotServe) {
    TReplay replay(Image("19001: 8\n"), std::nullopt);
    EXPECT_FALSE(replay.Run(3000, [](auto&&...) { return std::unique_ptr<IStatusScreen>(); }, nullptr));
    EXPECT_EQ(replay.Error(), ShellTexts::UnservedProduct.arg(8));
}

} // namespace
