// The connection core on a manual clock against a fake controller: the sequences and fault paths of a
// connection as the line and the user see them, each in a few milliseconds.
#include "App.Connection.h"
#include "FakeController.h"
#include "ManualScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Request = TFakeController::TRequest;
using Reply = TFakeController::TReply;
using Strings = std::vector<std::string>;

// Without a line description the message names the address only.
const QString NoAnswer = QStringLiteral("Não há resposta do controlador\nEndereço 1.");

// A TShellConnection and a TFakeController wired to the same manual clock. Every callback the
// connection raises is recorded in a member, so tests assert on what a user interface would have
// been told. The clock is declared first because both later members take it in their initializers,
// and members are built in declaration order.
struct ConnectionCore : ::testing::Test {
    TManualScheduler clock;
    // The controller starts from the register image in a fixture file; Use swaps in another.
    TFakeController controller{clock, FixtureImage("q71jax.txt")};
    TShellConnection connection{clock};

    std::vector<QString> messages;
    std::vector<std::uint16_t> paramValues;
    std::vector<std::uint16_t> paramsMax;
    int statusUpdates = 0;
    int disconnects = 0;
    int versions = 0;
    bool overlayShown = false;
    QString overlayText;
    bool online = false;

    // The controller is attached before any callback is set. OnCreateScreens answers true for
    // every product code.
    ConnectionCore() {
        controller.Attach(connection);
        connection.OnMessage = [this](const QString& text) { messages.push_back(text); };
        // The text is kept only when the overlay is shown, so after it hides the last text it
        // showed can still be checked.
        connection.OnLoadingOverlay = [this](bool shown, const QString& text) {
            overlayShown = shown;
            if (shown)
                overlayText = text;
        };
        connection.OnOnline = [this] { online = true; };
        // Each disconnect is counted and clears online, so a test can tell one disconnect from
        // several.
        connection.OnDisconnected = [this] {
            ++disconnects;
            online = false;
        };
        connection.OnVersion = [this](const TController_Version&) { ++versions; };
        connection.OnCreateScreens = [](TProductCode) { return true; };
        connection.OnStatus = [this](const auto&, const auto&, const auto&) { ++statusUpdates; };
        connection.OnParamsMax = [this](const std::vector<std::uint16_t>& values) { paramsMax = values; };
        connection.OnParamValues = [this](const std::vector<std::uint16_t>& values, const auto&) {
            paramValues = values;
        };
    }

    void Use(const std::string& fixture) { controller.Image = FixtureImage(fixture); }
    // Connects and runs until setup is over and the first poll has been answered.
    void ConnectAndSettle() {
        connection.Connect(controller);
        ASSERT_TRUE(clock.RunUntilTrue([&] { return statusUpdates > 0; }, 10000));
    }
    // first is clamped to the log's size, so a start past the end gives an empty list instead of
    // an iterator beyond end.
    Strings LogFrom(std::size_t first) const {
        const Strings log = controller.Log();
        return {log.begin() + static_cast<std::ptrdiff_t>(std::min(first, log.size())), log.end()};
    }
    // Requests are compared as whole log texts such as "3 301 99": function, first register,
    // count.
    std::size_t CountOf(const std::string& request) const {
        const Strings log = controller.Log();
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), request));
    }
    // Parameter n's value register in the controller.
    std::uint16_t& Param(int n) { return controller.Image.at(static_cast<std::size_t>(300 + n)); }
    // A copy of count registers from start, compared with the blocks the connection handed on.
    std::vector<std::uint16_t> ImageValues(std::size_t start, std::size_t count) const {
        return {controller.Image.begin() + static_cast<std::ptrdiff_t>(start),
                controller.Image.begin() + static_cast<std::ptrdiff_t>(start + count)};
    }
};

// --- The clock

// A loop that never lets the clock move fails its test at once instead of spinning until it is killed.
TEST(ManualSchedulerDeathTest, ATaskOrTimerThatRepeatsWithoutDelayEndsTheTest) {
    // The threadsafe style runs the death statement in a newly started copy of the test binary
    // instead of a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A timer restarted with no delay from its own handler never lets time advance. The scheduler
    // must end the process with a message containing "steps at" rather than loop.
    EXPECT_DEATH(
        {
            TManualScheduler clock;
            std::unique_ptr<IShellTimer> timer;
            timer = clock.NewTimer([&] { timer->Start(0); });
            timer->Start(0);
            clock.RunFor(1000);
        },
        "steps at");
    // The same for a task that posts itself again: the std::function captures itself by reference,
    // so each run queues another run at the same instant.
    EXPECT_DEATH(
        {
            TManualScheduler clock;
            std::function<void()> again = [&] { clock.Post(again); };
            clock.Post(again);
            clock.RunFor(1000);
        },
        "steps at");
}

// --- The sequence of a connection

struct ModelCase {
    // The fixture file of one controller model.
    const char* fixture;
    // The register count each of the three parameter blocks is read with.
    int parameterCount;
    const char* complete; // the complete status read
    bool alternates;      // small and complete reads take turns
};

// gtest prints a parameter with this when a test fails, so the fixture file names the case.
void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.fixture;
}

class ConnectionSequence : public ConnectionCore, public ::testing::WithParamInterface<ModelCase> {};

// The first nine requests are the identification read, a small status read, three parameter blocks
// of n registers, a second small read, and then three polls. For models that alternate the polls
// go complete, small, complete; for the others, complete three times. For the first model the
// complete read is the small read itself.
TEST_P(ConnectionSequence, IdentifiesReadsParametersThenPollsAQuarterSecondAfterEachAnswer) {
    const ModelCase& model = GetParam();
    Use(model.fixture);
    connection.Connect(controller);
    clock.RunFor(4000);
    const Strings log = controller.Log();
    ASSERT_GE(log.size(), 9U);
    const std::string n = std::to_string(model.parameterCount);
    const std::string small = "3 19001 30";
    // With 99 parameters the blocks are "3 2201 99", "3 1201 99" and "3 301 99".
    EXPECT_EQ(Strings(log.begin(), log.begin() + 9),
              (Strings{"3 20401 19", small, "3 2201 " + n, "3 1201 " + n, "3 301 " + n, small, model.complete,
                       model.alternates ? small : model.complete, model.complete}));
    // The first request a quarter second after connecting, each later one a quarter second after the
    // answer before it ended (20 ms on the way, 50 ms of silence).
    EXPECT_EQ(controller.Requests[0].Ms - (1'000'000'000 / 1000), 250);
    // 320 ms between requests is 20 ms on the way, 50 ms of silence ending the answer, and the 250
    // ms wait.
    for (std::size_t i = 1; i < controller.Requests.size(); ++i)
        EXPECT_EQ(controller.Requests[i].Ms - controller.Requests[i - 1].Ms, 320) << "request " << i;
    // Four seconds in, the connection is in one of its two polling states.
    EXPECT_TRUE(connection.ConnectionState() == CS_GET_STATUS_SMALL ||
                connection.ConnectionState() == CS_GET_STATUS_COMPLETE);
    EXPECT_TRUE(online);
    EXPECT_EQ(paramValues.size(), static_cast<std::size_t>(model.parameterCount));
    EXPECT_TRUE(messages.empty());
    // Zero attempts: no request is waiting to be asked again.
    EXPECT_EQ(connection.CommunicationAttempts(), 0);
}

// The test name is the fixture name cut at its first dot, because gtest names may only hold
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Models, ConnectionSequence,
                         ::testing::Values(ModelCase{"q71jax.txt", 99, "3 19001 30", true},
                                           ModelCase{"orvane200_2.txt", 100, "3 20001 59", true},
                                           ModelCase{"q71vanta.txt", 60, "3 1 61", true},
                                           ModelCase{"q71jaxe.txt", 116, "3 1 60", true},
                                           ModelCase{"q71jaxe_quor_ext.txt", 116, "3 20001 54", true},
                                           ModelCase{"orvane200_2_ext.txt", 100, "3 20001 59", true},
                                           ModelCase{"q71vanta_ext.txt", 60, "3 1 61", true},
                                           ModelCase{"q71jaxe_ext.txt", 123, "3 19001 60", false},
                                           ModelCase{"orvane200.txt", 120, "3 19001 60", false},
                                           ModelCase{"orvane_zuvix.txt", 123, "3 19001 60", false}),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param.fixture;
                             name.erase(name.find('.'));
                             return name;
                         });

// Extended controllers whose complete read is their own model block: the status block (LED word,
// faults, modes) is read between those reads, so what happens after setup reaches the panel.
class ExtendedModelBlock : public ConnectionCore, public ::testing::WithParamInterface<const char*> {};

// The fixture's status callback is replaced so the last block read can be inspected; it still
// counts updates.
TEST_P(ExtendedModelBlock, KeepsReadingTheStatusBlockSoALaterEmergencyStopReachesThePanel) {
    Use(GetParam());
    TControllerRegisters last;
    connection.OnStatus = [&](const auto&, const TControllerRegisters& registers, const auto&) {
        last = registers;
        ++statusUpdates;
    };
    // Before the change, the first status block shows no fault.
    ConnectAndSettle();
    ASSERT_FALSE(last.LEDs_Status().Get_Led_State(LED_FAULT));
    ASSERT_TRUE(last.Get_Faults_List().isEmpty());
    const std::size_t settled = controller.Requests.size();
    // Four seconds on, the controller stops on its emergency input: automatic mode, fault lamp lit.
    clock.At(clock.NowUs() + 4'000'000, [&] {
        std::uint16_t& led = controller.Image.at(19017);
        led = static_cast<std::uint16_t>((led & ~0x8006U) | 0x0041U);
        controller.Image.at(19021) = 0;
        controller.Image.at(19022) = 0x0002;
    });
    clock.RunFor(6000);

    const Strings after = LogFrom(settled);
    // In six seconds at 320 ms a request there are about 18 polls; with complete and small reads
    // taking turns, about 9 of them are status reads, hence at least 8.
    EXPECT_GE(std::count(after.begin(), after.end(), "3 19001 30"), 8);
    EXPECT_TRUE(last.LEDs_Status().Get_Led_State(LED_FAULT));
    EXPECT_TRUE(last.LEDs_Status().Get_Led_State(LED_AUTO));
    EXPECT_FALSE(last.LEDs_Status().Get_Led_State(LED_MANUAL));
    EXPECT_EQ(last.Get_Faults_List(), QStringList{QStringLiteral("Parada de Emergência")});
}

INSTANTIATE_TEST_SUITE_P(Models, ExtendedModelBlock,
                         ::testing::Values("q71jaxe_quor_ext.txt", "orvane200_2_ext.txt", "q71vanta_ext.txt"),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param;
                             name.erase(name.find('.'));
                             return name;
                         });

// The overlay shows while the first parameter block is the last request sent. It must hide by the
// time the connection is online, and the fifteen quiet seconds after that show that the watchdog
// stopped with it instead of firing later.
TEST_F(ConnectionCore, TheOverlayCoversTheParameterReadsAndItsWatchdogStopsWithIt) {
    connection.Connect(controller);
    ASSERT_TRUE(clock.RunUntilTrue([&] { return overlayShown; }, 5000));
    EXPECT_EQ(overlayText, QStringLiteral("Aguarde..."));
    EXPECT_EQ(controller.Log().back(), "3 2201 99");
    ASSERT_TRUE(clock.RunUntilTrue([&] { return online; }, 5000));
    EXPECT_FALSE(overlayShown);
    clock.RunFor(15000);
    EXPECT_TRUE(messages.empty());
}

// Pausing does not cancel a read already on the line: the 100 ms let its answer arrive first.
TEST_F(ConnectionCore, PollingPausesOnTheParametersTabAndResumesAQuarterSecondAfterLeavingIt) {
    ConnectAndSettle();
    connection.SetPollingPaused(true);
    clock.RunFor(100); // the answer on its way still arrives
    const std::size_t paused = controller.Requests.size();
    clock.RunFor(5000);
    EXPECT_EQ(controller.Requests.size(), paused);
    const std::int64_t left = clock.NowMs();
    connection.SetPollingPaused(false);
    clock.RunFor(300);
    ASSERT_EQ(controller.Requests.size(), paused + 1);
    // Leaving the tab starts the same 250 ms wait that follows each answer.
    EXPECT_EQ(controller.Requests.back().Ms - left, 250);
}

// --- Missing answers and the end of a connection

TEST_F(ConnectionCore, SixMissingAnswersInARowDisconnectWithTheNoAnswerMessage) {
    // The identification is answered, then the controller falls silent.
    controller.Rule = [](const Request&, std::size_t index) {
        // Index 0 is the identification read; from index 1 on no request is answered.
        return index < 1 ? Reply{} : Reply{Reply::Silent};
    };
    // Each request asked again is announced, until the connection is given up.
    std::vector<int> retries;
    std::vector<std::size_t> sentAtRetry;
    // Each notice records the attempt number, the limit and how many requests have gone out so
    // far.
    connection.OnRetrying = [&](int attempt, int limit) {
        EXPECT_EQ(limit, 6);
        retries.push_back(attempt);
        sentAtRetry.push_back(controller.Requests.size());
    };
    connection.SetLineDescription(QStringLiteral("/dev/ttyUSB0"), 19200);
    connection.SetServerAddress(7);
    connection.Connect(controller);
    clock.RunFor(30000);
    // After the identification read the status read is asked six times in all, and no seventh
    // time.
    EXPECT_EQ(LogFrom(1), Strings(6, "3 19001 30"));
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral(
                            "Não há resposta do controlador\nPorta /dev/ttyUSB0, 19200 bps, endereço 7.")});
    // Resends are announced as attempts 2 to 6, each before its request goes out (sentAtRetry 2 to
    // 6); the final 0 comes after the sixth request, when the connection is given up.
    EXPECT_EQ(retries, (std::vector<int>{2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(sentAtRetry, (std::vector<std::size_t>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(connection.ConnectionState(), CS_OFFLINE);
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(disconnects, 1);
    // Closed counts how often the line was closed; giving up closes it once.
    EXPECT_EQ(controller.Closed, 1);
    EXPECT_FALSE(overlayShown);
}

TEST_F(ConnectionCore, AnAnswerResetsTheCountOfFailures) {
    // Five of every six status polls are lost: never six in a row.
    controller.Rule = [](const Request& r, std::size_t index) {
        // After setup every request of this model is a status read from 19001. Index 6 is
        // answered, 7 to 11 are lost, 12 is answered: five losses at most in a row, one below the
        // limit.
        return r.Start == 19001 && index > 5 && index % 6 != 0 ? Reply{Reply::Silent} : Reply{};
    };
    int retrying = 0;
    connection.OnRetrying = [&](int attempt, int) { retrying = attempt; };
    ConnectAndSettle();
    clock.RunFor(60000);
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_TRUE(messages.empty());
    // The notice ends with the answer.
    ASSERT_TRUE(clock.RunUntilTrue([&] { return retrying == 0; }, 20000));
}

TEST_F(ConnectionCore, TheLoadingWatchdogEndsAParameterReadThatDragsOnForTenSeconds) {
    // Each parameter block is lost twice before it is answered: never six failures, but slow.
    int lost = 0;
    // lost is shared by the three parameter blocks, so each block loses its first two requests and
    // gets an answer on the third.
    controller.Rule = [&](const Request& r, std::size_t) {
        if (r.Start == 2201 || r.Start == 1201 || r.Start == 301)
            if (++lost % 3 != 0)
                return Reply{Reply::Silent};
        return Reply{};
    };
    connection.Connect(controller);
    ASSERT_TRUE(clock.RunUntilTrue([&] { return overlayShown; }, 5000));
    const std::int64_t shown = clock.NowMs();
    ASSERT_TRUE(clock.RunUntilTrue([&] { return !connection.IsConnected(); }, 20000));
    // Slow but never six failures in a row: the connection ends exactly 10000 ms after the overlay
    // appeared, by the watchdog alone.
    EXPECT_EQ(clock.NowMs() - shown, 10000);
    clock.RunFor(100);
    EXPECT_EQ(messages, std::vector<QString>{NoAnswer});
    EXPECT_FALSE(overlayShown);
}

// From now on every send to the port fails; calling LineFailed again stands for the port reporting
// the same failure a second time. Both must lead to one message and one disconnect.
TEST_F(ConnectionCore, AFailedWriteToThePortDisconnectsOnceWithItsMessage) {
    ConnectAndSettle();
    controller.WriteFails = true;
    clock.RunFor(1000);
    connection.LineFailed(); // the port reports the same failure again
    clock.RunFor(100);
    EXPECT_EQ(messages, std::vector<QString>{
                            QStringLiteral("Ocorreu uma falha na comunicação e a conexão será fechada.")});
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(connection.ConnectionState(), CS_OFFLINE);
}

TEST_F(ConnectionCore, AnUnservedProductCodeEndsTheConnectionNamingTheCode) {
    // 19001 is the first register of the status block, the one the tests read the product code
    // from.
    controller.Image.at(19001) = 2;
    connection.Connect(controller);
    clock.RunFor(3000);
    // The connection ends after the identification and the first status read, before any parameter
    // block is asked for.
    EXPECT_EQ(controller.Log(), (Strings{"3 20401 19", "3 19001 30"}));
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("código de produto 2)")));
    EXPECT_FALSE(connection.IsConnected());
}

// The parameter count of the status block sizes every parameter read, and each block is read whole.
struct ParamsCountCase {
    // Used as the generated test name.
    const char* name;
    std::uint16_t count;
    bool readable;
};

void PrintTo(const ParamsCountCase& c, std::ostream* os) {
    *os << c.count;
}

class ParamsCount : public ConnectionCore, public ::testing::WithParamInterface<ParamsCountCase> {};

// 19001 + 24 is the status block's register that holds the parameter count. Every read sent must
// ask for 1 to 125 registers, the most one Modbus read may carry. An unreadable count ends the
// setup right after the status read; a readable one reads the 2201 block once, with that count.
TEST_P(ParamsCount, OneNoReadCanCarryEndsTheSetupNamingItAndNothingOversizedLeaves) {
    const ParamsCountCase& c = GetParam();
    controller.Image.at(19001 + 24) = c.count;
    connection.Connect(controller);
    clock.RunFor(5000);
    for (const Request& r : controller.Requests)
        if (r.Function == 3) {
            EXPECT_GE(r.CountOrValue, 1) << TFakeController::Text(r);
            EXPECT_LE(r.CountOrValue, 125) << TFakeController::Text(r);
        }
    if (!c.readable) {
        EXPECT_EQ(controller.Log(), (Strings{"3 20401 19", "3 19001 30"}));
        EXPECT_EQ(
            messages,
            std::vector<QString>{
                QStringLiteral("O controlador informou um número de parâmetros inválido: %1 (o válido é de 1 "
                               "a 125). A conexão foi fechada.")
                    .arg(c.count)});
        EXPECT_FALSE(connection.IsConnected());
        EXPECT_EQ(controller.Closed, 1);
        EXPECT_EQ(disconnects, 1);
        EXPECT_FALSE(overlayShown);
        return;
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(online);
    EXPECT_EQ(CountOf("3 2201 " + std::to_string(c.count)), 1U);
    EXPECT_EQ(paramValues.size(), c.count);
}

// The bounds and just beyond: 0 and 126 are refused, 1 and 125 accepted.
INSTANTIATE_TEST_SUITE_P(Counts, ParamsCount,
                         ::testing::Values(ParamsCountCase{"none", 0, false},
                                           ParamsCountCase{"one_beyond_a_read", 126, false},
                                           ParamsCountCase{"far_beyond", 53760, false},
                                           ParamsCountCase{"least_a_read_carries", 1, true},
                                           ParamsCountCase{"most_a_read_carries", 125, true},
                                           ParamsCountCase{"q71jax", 99, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// After setup the page holds the block as read then: a status block naming a count no read can carry
// does not change what the next read of the values asks for.
TEST_F(ConnectionCore, ALaterCountNoReadCanCarryIsNotTaken) {
    // The count changes only after setup. A later download, made while polling is paused, still
    // reads 99 registers.
    ConnectAndSettle();
    controller.Image.at(19001 + 24) = 53760;
    clock.RunFor(1000);
    const std::size_t before = controller.Log().size();
    connection.SetPollingPaused(true);
    connection.DownloadParameters();
    clock.RunFor(1000);
    EXPECT_EQ(LogFrom(before).back(), "3 301 99");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(connection.IsConnected());
}

// A block of 124 or 125 parameters is read in one request but no single write can carry it back.
TEST_F(ConnectionCore, ABlockLongerThanOneWriteCarriesIsNotSent) {
    // 124 fits one read (at most 125) but not one Modbus write of multiple registers, which
    // carries at most 123.
    controller.Image.at(19001 + 24) = 124;
    ConnectAndSettle();
    // Wait for the overlay to close so the upload does not overlap the setup's reads.
    ASSERT_TRUE(clock.RunUntilTrue([&] { return !overlayShown; }, 1000));
    connection.SetPollingPaused(true);
    std::vector<std::uint16_t> edited = paramValues;
    ASSERT_EQ(edited.size(), 124U);
    edited[0] = static_cast<std::uint16_t>(edited[0] + 1);
    connection.UploadParameters(edited, paramValues);
    clock.RunFor(3000);
    // No function 16 write of that block goes out; the connection stays up with the message alone.
    EXPECT_EQ(CountOf("16 301 124"), 0U);
    EXPECT_EQ(messages,
              std::vector<QString>{QStringLiteral("Os 124 parâmetros não cabem em uma gravação (no "
                                                  "máximo 123). Nada foi enviado ao controlador.")});
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_FALSE(overlayShown);
}

TEST_F(ConnectionCore, AFragmentLeftOnTheLineDoesNotSpoilTheNextConnection) {
    connection.Connect(controller);
    clock.RunFor(100);
    // Three bytes of an answer are left unfinished when the user disconnects. After reconnecting,
    // the version arrives once and no retry is counted, so those bytes were not joined to the next
    // answer.
    controller.Send({0x01, 0x03, 0x26}); // half an answer, then the user disconnects
    connection.Disconnect();
    connection.Connect(controller);
    clock.RunFor(400);
    EXPECT_EQ(versions, 1);
    EXPECT_EQ(connection.CommunicationAttempts(), 0);
}

// --- The answer hand-over

TEST_F(ConnectionCore, AnswersAreProcessedAfterTheLineEventAndNoneAfterDisconnect) {
    // The first request's answer takes 20 ms and its frame ends after 50 ms of silence.
    // Disconnecting at that very moment, 70 ms on, must keep OnVersion from running, because the
    // answer is processed in a later turn.
    connection.Connect(controller);
    clock.RunUntilTrue([&] { return !controller.Requests.empty(); }, 1000);
    // The answer arrives and its frame ends; its processing is handed to a later turn.
    clock.At(clock.NowUs() + 70'000, [&] { connection.Disconnect(); });
    clock.RunFor(1000);
    EXPECT_EQ(versions, 0);
}

TEST_F(ConnectionCore, AProcessorThatRunsANestedLoopWhileTheLineDropsLeavesNothingDangling) {
    // The status processor opens a "modal box": the event loop runs inside it while the line fails.
    bool nested = false;
    // std::exchange returns the old value: the first call sets nested and goes on, later calls
    // return at once. Inside, the clock runs re-entrantly for two seconds while every write fails,
    // as a modal box would.
    connection.OnStatus = [&](const auto&, const auto&, const auto&) {
        ++statusUpdates;
        if (std::exchange(nested, true))
            return;
        controller.WriteFails = true;
        clock.RunFor(2000);
    };
    ConnectAndSettle();
    clock.RunFor(2000);
    // One disconnect, and no second status processed after the line dropped.
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(statusUpdates, 1);
    // A new connection works as the first did.
    controller.WriteFails = false;
    connection.OnStatus = [&](const auto&, const auto&, const auto&) { ++statusUpdates; };
    connection.Connect(controller);
    clock.RunFor(4000);
    EXPECT_GT(statusUpdates, 1);
}

// --- Commands, clock and parameters

TEST_F(ConnectionCore, CommandsWaitForTheReadOnTheLineAndGoToTheirRegisters) {
    ConnectAndSettle();
    // Wait until a request has just gone out, so the commands queue behind a read on the line.
    clock.RunUntilTrue([&] { return controller.Requests.back().Ms == clock.NowMs(); }, 1000);
    const std::size_t before = controller.Requests.size();
    connection.SendCommand(DC_AUTO);
    connection.SendCommand(DC_CLEAR_FAULTS);
    connection.SendCommand(DC_TEST);
    clock.RunFor(1000);
    const Strings after = LogFrom(before);
    ASSERT_GE(after.size(), 4U);
    // The three commands keep their order, each a function 6 write to its own register.
    EXPECT_EQ(Strings(after.begin(), after.begin() + 3), (Strings{"6 19108 1", "6 11111 80", "6 19108 19"}));
    // The first went out once the read had been answered, the others one after another.
    EXPECT_EQ(controller.Requests[before].Ms - controller.Requests[before - 1].Ms, 70);
    // The last write to 19108 is what the register holds.
    EXPECT_EQ(controller.Image.at(19108), 19);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConnectionCore, ARefusedCommandShowsTheExceptionText) {
    ConnectAndSettle();
    controller.Rule = [](const Request& r, std::size_t) {
        // Every function 6 write is refused after 20 ms with exception code 1; the text shown is
        // the one the test expects.
        return r.Function == 6 ? Reply{Reply::Exception, 20, 1} : Reply{};
    };
    connection.SendCommand(DC_MANUAL);
    clock.RunFor(1000);
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Illegal command")});
    EXPECT_TRUE(connection.IsConnected());
}

TEST_F(ConnectionCore, TheClockWriteCarriesTheSixValuesAndIsFollowedByAReReadASecondLater) {
    ConnectAndSettle();
    // The time set lies 700 ms short of the next second, so the expected 58 shows the milliseconds
    // are dropped, not rounded up.
    clock.Local = QDateTime(QDate(2019, 12, 31), QTime(23, 59, 58, 700));
    connection.SendDateTime();
    clock.RunFor(3000);
    const auto write = std::find_if(controller.Requests.begin(), controller.Requests.end(),
                                    [](const Request& r) { return r.Function == 16; });
    ASSERT_NE(write, controller.Requests.end());
    EXPECT_EQ(write->Start, 901);
    // Hour, minute, second, day, month and two-digit year, in that order.
    EXPECT_EQ(write->Values, (std::vector<std::uint16_t>{23, 59, 58, 31, 12, 19}));
    const auto reread = write + 1;
    ASSERT_NE(reread, controller.Requests.end());
    EXPECT_EQ(TFakeController::Text(*reread), "3 301 99");
    // The echo takes 20 ms, its frame ends after 50 ms of silence, and the re-read follows one
    // second later.
    EXPECT_EQ(reread->Ms - write->Ms, 20 + 50 + 1000);
    // overlayText keeps the last text shown, so this checks the overlay of the re-read, now
    // hidden.
    EXPECT_EQ(overlayText, QStringLiteral("Lendo parâmetros"));
    EXPECT_FALSE(overlayShown);
    EXPECT_TRUE(connection.ConnectionState() == CS_GET_STATUS_SMALL ||
                connection.ConnectionState() == CS_GET_STATUS_COMPLETE);
    EXPECT_TRUE(messages.empty());
}

struct EchoNoticeCase {
    const char* name;
    // Zero leaves the loop free.
    int busyMs; // the event loop is kept busy this long from 10 ms after the echo's last byte
};

void PrintTo(const EchoNoticeCase& c, std::ostream* os) {
    *os << c.name;
}

class ReReadAfterTheEcho : public ConnectionCore, public ::testing::WithParamInterface<EchoNoticeCase> {};

// The echo comes at the line's pace, its bytes at no whole millisecond: the re-read leaves one second
// after the echo's 50 ms of silence, within the millisecond the timers count in, and never later, also
// when a busy event loop notices the end of the echo late.
TEST_P(ReReadAfterTheEcho, LeavesASecondAfterTheEchoFellSilentNotLater) {
    ConnectAndSettle();
    std::int64_t lastEchoByteUs = 0;
    std::int64_t rereadUs = 0;
    // For the write, the proper echo is sent by hand: its bytes start 20.3 ms on, 521 µs apart, so
    // none falls on a whole millisecond. The rule answers Silent so the fake adds nothing of its
    // own. The time of the first 301 read after the echo is recorded.
    controller.Rule = [&](const Request& request, std::size_t) {
        if (request.Function == 16) {
            std::int64_t atUs = clock.NowUs() + 20'300;
            for (std::uint8_t byte : controller.AnswerTo(request)) {
                clock.At(atUs, [this, byte] { controller.Send({byte}); });
                lastEchoByteUs = atUs;
                atUs += 521;
            }
            if (GetParam().busyMs > 0)
                clock.At(lastEchoByteUs + 10'000, [this] { clock.Stall(GetParam().busyMs); });
            return Reply{Reply::Silent};
        }
        if (lastEchoByteUs != 0 && rereadUs == 0 && request.Start == 301)
            rereadUs = clock.NowUs();
        return Reply{};
    };
    connection.SendDateTime();
    clock.RunFor(3000);
    ASSERT_NE(rereadUs, 0);
    // The re-read must leave between 1050 ms and 1051 ms after the last byte: 50 ms of silence
    // plus one second, within a millisecond.
    EXPECT_GE(rereadUs - lastEchoByteUs, (50 + 1000) * 1000);
    EXPECT_LT(rereadUs - lastEchoByteUs, (50 + 1000 + 1) * 1000);
}

INSTANTIATE_TEST_SUITE_P(Notice, ReReadAfterTheEcho,
                         ::testing::Values(EchoNoticeCase{"at_once", 0}, EchoNoticeCase{"late", 200}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// With one argument the upload writes the values and reads them back; the last request is that
// read, its values go to the page, and the state returns to small status reads.
TEST_F(ConnectionCore, AParameterWriteIsReadBackAndItsValuesGoToThePage) {
    ConnectAndSettle();
    std::vector<std::uint16_t> values = paramValues;
    values[0] = static_cast<std::uint16_t>(values[0] + 1);
    connection.SetPollingPaused(true);
    connection.UploadParameters(values);
    clock.RunFor(3000);
    EXPECT_EQ(controller.Requests.back().Function, 3);
    EXPECT_EQ(paramValues, values);
    EXPECT_EQ(connection.ConnectionState(), CS_GET_STATUS_SMALL);
    EXPECT_TRUE(messages.empty());
}

// The page read the block; then parameter 5 (register 305, 2) was changed to 7 on the controller's own
// keys, and parameters 1 and 2 there too while the user edited them here. The send reads the block again just
// before it writes: the user's edits are written as edited, and what the user left alone as the
// controller holds it now.
TEST_F(ConnectionCore, ASendAfterAChangeOnTheControllerKeepsThatChange) {
    ConnectAndSettle();
    connection.SetPollingPaused(true);
    std::vector<TControllerChange> changes;
    connection.OnControllerChanges = [&](const std::vector<TControllerChange>& told) { changes = told; };
    int valueAnswers = 0;
    connection.OnParamValues = [&](const std::vector<std::uint16_t>& values, const auto&) {
        ++valueAnswers;
        paramValues = values;
    };
    const std::vector<std::uint16_t> asRead = paramValues;
    // Parameter 5 reads 2 in this fixture, so setting it to 7 is a real change.
    ASSERT_EQ(asRead[4], 2);
    std::vector<std::uint16_t> edited = asRead;
    edited[0] = static_cast<std::uint16_t>(asRead[0] + 1);
    edited[1] = static_cast<std::uint16_t>(asRead[1] + 2);
    // The controller's own changes after the page read: 5 becomes 7, 2 becomes asRead[1] + 1 while
    // the user edits it to asRead[1] + 2, and 1 is set to the same value as the edit.
    Param(5) = 7;
    Param(2) = static_cast<std::uint16_t>(asRead[1] + 1);
    // Set there as it was edited here: no change to tell.
    Param(1) = edited[0];
    const std::size_t before = controller.Log().size();

    connection.UploadParameters(edited, asRead);
    clock.RunFor(3000);

    // The write keeps the user's two edits and takes parameter 5 from the controller.
    std::vector<std::uint16_t> expected = edited;
    expected[4] = 7;
    const Strings log = LogFrom(before);
    ASSERT_GE(log.size(), 3U);
    // The fresh read, the write, then the read-back.
    EXPECT_EQ(Strings(log.begin(), log.begin() + 3), (Strings{"3 301 99", "16 301 99", "3 301 99"}));
    const auto write = std::find_if(controller.Requests.begin(), controller.Requests.end(),
                                    [](const Request& r) { return r.Function == 16; });
    ASSERT_NE(write, controller.Requests.end());
    EXPECT_EQ(write->Values, expected);
    EXPECT_EQ(Param(5), 7);
    // Both are told: 5 written as the controller holds it, 2 as edited over the controller's change.
    EXPECT_EQ(changes, (std::vector<TControllerChange>{
                           {2, static_cast<std::uint16_t>(asRead[1] + 1), edited[1]}, {5, 7, 7}}));
    // Only the read-back reaches the page; the read before the write would have undone the edits.
    EXPECT_EQ(valueAnswers, 1);
    EXPECT_EQ(paramValues, expected);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(overlayShown);
    EXPECT_EQ(connection.ConnectionState(), CS_GET_STATUS_SMALL);
}

// The read before the write goes unanswered once: it is asked again, and the write follows its answer.
TEST_F(ConnectionCore, AnUnansweredReadBeforeASendIsAskedAgain) {
    ConnectAndSettle();
    connection.SetPollingPaused(true);
    const std::size_t before = controller.Log().size();
    // index counts every request, so only the first request after before, the read ahead of the
    // write, goes unanswered.
    controller.Rule = [before](const Request&, std::size_t index) {
        return index == before ? Reply{Reply::Silent} : Reply{};
    };
    std::vector<std::uint16_t> edited = paramValues;
    edited[0] = static_cast<std::uint16_t>(edited[0] + 1);
    connection.UploadParameters(edited, paramValues);
    clock.RunFor(5000);
    const Strings log = LogFrom(before);
    ASSERT_GE(log.size(), 4U);
    // The lost read is repeated, and the write follows the second one.
    EXPECT_EQ(Strings(log.begin(), log.begin() + 4),
              (Strings{"3 301 99", "3 301 99", "16 301 99", "3 301 99"}));
    EXPECT_EQ(paramValues, edited);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(overlayShown);
}

TEST_F(ConnectionCore, AControllerThatStoresAnotherValueGivesLeituraIncorreta) {
    ConnectAndSettle();
    // The fake stores a different value at register 305, parameter 5, while parameter 1 is the one
    // edited.
    controller.CorruptWrites = {305};
    std::vector<std::uint16_t> values = paramValues;
    const std::vector<std::uint16_t> before = paramValues;
    values[0] = static_cast<std::uint16_t>(values[0] + 1);
    connection.SetPollingPaused(true);
    connection.UploadParameters(values);
    clock.RunFor(3000);
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral(
                            "Leitura incorreta\nParâmetros que diferem do que foi enviado: 5.")});
    // The values read back are not put on the page; polling goes on once the tab is left.
    EXPECT_EQ(paramValues, before);
    EXPECT_FALSE(overlayShown);
    EXPECT_EQ(connection.ConnectionState(), CS_GET_STATUS_SMALL);
    const std::size_t paused = controller.Requests.size();
    // Polling resumes with one request within 300 ms of leaving the tab.
    connection.SetPollingPaused(false);
    clock.RunFor(300);
    EXPECT_EQ(controller.Requests.size(), paused + 1);
}

TEST_F(ConnectionCore, TheReadBackExceptionOfProduct12IsLeftOutOfTheComparison) {
    Use("q71jaxe.txt");
    ConnectAndSettle();
    // Register 387 is parameter 87. For this fixture its read-back differs but is left out of the
    // comparison, so no message appears.
    controller.CorruptWrites = {301 + 86};
    connection.UploadParameters(paramValues);
    clock.RunFor(3000);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConnectionCore, TheReReadWaitsForTheLimitsAndNothingIsSentBeforeThem) {
    // Asked for right after Connect, the download does not jump ahead: within 300 ms only the
    // identification read has gone out.
    connection.Connect(controller);
    connection.DownloadParameters();
    clock.RunFor(300);
    EXPECT_EQ(controller.Log(), Strings{"3 20401 19"});
}

// --- Password

struct PasswordCase {
    const char* entry;
    // Whether the password box was confirmed.
    bool accepted;
    // The expected result of PasswordEntered.
    bool valid;
};

class PasswordCheck : public ConnectionCore, public ::testing::WithParamInterface<PasswordCase> {};

// Only the first five characters are compared with the password: "123456789" passes, "1234" and
// "54321" do not. A cancelled box is never valid. Any entry ends the request for this connection
// only.
TEST_P(PasswordCheck, IsJudgedOnTheFirstFiveCharactersOnceAConnection) {
    Use("orvane200.txt"); // reports the password bit; the password is 12345
    ConnectAndSettle();
    // 700 ms covers two polls of 320 ms, reaching the complete read.
    clock.RunFor(700); // the complete read brings the configuration word
    ASSERT_TRUE(connection.NeedsPassword());
    EXPECT_EQ(connection.PasswordEntered(GetParam().accepted, QString::fromUtf8(GetParam().entry)),
              GetParam().valid);
    EXPECT_FALSE(connection.NeedsPassword());
    connection.Disconnect();
    connection.Connect(controller);
    clock.RunFor(4000);
    EXPECT_TRUE(connection.NeedsPassword()) << "asked again on the next connection";
}

INSTANTIATE_TEST_SUITE_P(Entries, PasswordCheck,
                         ::testing::Values(PasswordCase{"12345", true, true},
                                           PasswordCase{"123456789", true, true},
                                           PasswordCase{"54321", true, false},
                                           PasswordCase{"1234", true, false}, PasswordCase{"", true, false},
                                           PasswordCase{"12345", false, false}));

TEST_F(ConnectionCore, AnUnprotectedControllerNeverAsksForThePassword) {
    ConnectAndSettle();
    clock.RunFor(700);
    EXPECT_FALSE(connection.NeedsPassword());
}

// --- Faults on the line and on the parameter road

TEST_F(ConnectionCore, ALateAnswerIsDroppedAndEveryBlockStaysInItsPlace) {
    int maxReads = 0;
    controller.Rule = [&](const Request& r, std::size_t) {
        // Every answer takes 600 ms. The first read of the 2201 block takes 1400 ms and arrives
        // too late to count.
        Reply reply{Reply::Answer, 600};
        if (r.Start == 2201 && ++maxReads == 1)
            reply.LatencyMs = 1400;
        return reply;
    };
    ConnectAndSettle();
    // Both blocks match the controller register for register, so the late answer was neither filed
    // under a later request nor shifted any block.
    EXPECT_EQ(paramsMax, ImageValues(2201, 99));
    EXPECT_EQ(paramValues, ImageValues(301, 99));
    EXPECT_TRUE(messages.empty());
    // The retry waited until the line had been quiet for a second after the late answer.
    const auto first = std::find_if(controller.Requests.begin(), controller.Requests.end(),
                                    [](const Request& r) { return r.Start == 2201; });
    ASSERT_EQ(TFakeController::Text(*(first + 1)), "3 2201 99");
    // The retry waited for the late answer plus one second of quiet: at least 2400 ms after the
    // first request.
    EXPECT_GE((first + 1)->Ms - first->Ms, 1400 + 1000);
}

TEST_F(ConnectionCore, AControllerSlowerThanTheLimitIsGivenUpAndNothingIsWritten) {
    // Every answer takes 1400 ms, as late as the dropped one above. Only the identification read
    // goes out, six times, before giving up.
    controller.Rule = [](const Request&, std::size_t) { return Reply{Reply::Answer, 1400}; };
    connection.Connect(controller);
    clock.RunFor(60000);
    EXPECT_EQ(controller.Log(), Strings(6, "3 20401 19"));
    EXPECT_EQ(messages, std::vector<QString>{NoAnswer});
}

// The message names the first parameters that differ, with the page's names, and counts the rest.
TEST_F(ConnectionCore, LeituraIncorretaNamesTheParametersThatDiffer) {
    ConnectAndSettle();
    // Pages name parameters by 0-based index; index 2 has no name, so parameter 3 is shown by
    // number alone.
    connection.ParameterName = [](std::size_t index) {
        return index == 2 ? QString() : QStringLiteral("P%1").arg(index + 1);
    };
    // Registers of parameters 1 and 3 to 8: seven differ. The first five are listed and the other
    // two are counted ("e mais 2").
    controller.CorruptWrites = {301, 303, 304, 305, 306, 307, 308};
    std::vector<std::uint16_t> values = paramValues;
    values[0] = static_cast<std::uint16_t>(values[0] + 1);
    connection.SetPollingPaused(true);
    connection.UploadParameters(values);
    clock.RunFor(3000);
    EXPECT_EQ(messages,
              std::vector<QString>{QStringLiteral("Leitura incorreta\nParâmetros que diferem do que foi "
                                                  "enviado: 1 (P1), 3, 4 (P4), 5 (P5), 6 (P6) e mais 2.")});
}

TEST_F(ConnectionCore, ALateEchoOfAParameterWriteStillLeadsToTheReadBackCheck) {
    ConnectAndSettle();
    connection.SetPollingPaused(true);
    controller.CorruptWrites = {301};
    // The write's echo arrives 1400 ms late, too late to confirm it; the write still lands, with
    // parameter 1 corrupted.
    controller.Rule = [](const Request& r, std::size_t) {
        return r.Function == 16 ? Reply{Reply::Answer, 1400} : Reply{};
    };
    const std::vector<std::uint16_t> before = paramValues;
    std::vector<std::uint16_t> values = paramValues;
    values[0] = 222;
    connection.UploadParameters(values);
    clock.RunFor(6000);
    EXPECT_EQ(messages,
              (std::vector<QString>{
                  ShellTexts::WriteNotConfirmed,
                  QStringLiteral("Leitura incorreta\nParâmetros que diferem do que foi enviado: 1.")}));
    // 222 was sent and the corrupted store holds 223.
    EXPECT_EQ(Param(1), 223);
    EXPECT_EQ(paramValues, before);
    EXPECT_FALSE(overlayShown);
}

TEST_F(ConnectionCore, AWriteWithoutAnAnswerIsReportedAndComparedOnTheReRead) {
    ConnectAndSettle();
    connection.SetPollingPaused(true);
    // The write goes unanswered. The re-read then finds parameter 4 other than sent.
    controller.Rule = [](const Request& r, std::size_t) {
        return r.Function == 16 ? Reply{Reply::Silent} : Reply{};
    };
    std::vector<std::uint16_t> values = paramValues;
    values[3] = static_cast<std::uint16_t>(values[3] + 1);
    connection.UploadParameters(values);
    clock.RunFor(6000);
    EXPECT_EQ(controller.Log().back(), "3 301 99");
    EXPECT_EQ(messages,
              (std::vector<QString>{
                  ShellTexts::WriteNotConfirmed,
                  QStringLiteral("Leitura incorreta\nParâmetros que diferem do que foi enviado: 4.")}));
    EXPECT_TRUE(connection.IsConnected());
}

TEST_F(ConnectionCore, AStatusBlockWithAnUnknownProductCodeIsReadAgainAndPollingGoesOn) {
    ConnectAndSettle();
    const int before = statusUpdates;
    // About two polls with product code 77, then back to 1: fewer than six bad blocks keep the
    // connection up.
    controller.Image.at(19001) = 77;
    clock.RunFor(700);
    controller.Image.at(19001) = 1;
    clock.RunFor(2000);
    EXPECT_GT(statusUpdates, before);
    EXPECT_EQ(connection.ControllerRegisters().Get_Product_Code(), 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(connection.IsConnected());
}

TEST_F(ConnectionCore, SixStatusBlocksWithAnUnknownProductCodeEndTheConnectionNamingIt) {
    ConnectAndSettle();
    // Five seconds of polls with code 77 reach six bad blocks and end the connection.
    controller.Image.at(19001) = 77;
    clock.RunFor(5000);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("código de produto 77)")));
    EXPECT_FALSE(connection.IsConnected());
}

TEST_F(ConnectionCore, AScreenThatFailsOnEveryAnswerEndsTheConnectionAfterSix) {
    ConnectAndSettle();
    int failed = 0;
    // Every status answer throws. Six failures in a row end the connection, with the line failure
    // message.
    connection.OnStatus = [&](const auto&, const auto&, const auto&) {
        ++failed;
        throw std::runtime_error("the screen cannot show this block");
    };
    clock.RunFor(10000);
    EXPECT_EQ(failed, 6);
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(disconnects, 1);
    // The model is served: the message must not say it is not.
    EXPECT_EQ(messages, std::vector<QString>{ShellTexts::LineFailure});
}

TEST_F(ConnectionCore, ALostAnswerToTheReReadIsAskedAgain) {
    int valueReads = 0;
    // The first 301 read is the setup's. The second, the re-read after the clock write, is lost
    // and asked again: three in all.
    controller.Rule = [&](const Request& r, std::size_t) {
        return r.Function == 3 && r.Start == 301 && ++valueReads == 2 ? Reply{Reply::Silent} : Reply{};
    };
    ConnectAndSettle();
    connection.SetPollingPaused(true); // the user is on the parameters tab
    clock.Local = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    connection.SendDateTime();
    clock.RunFor(5000);
    EXPECT_EQ(CountOf("3 301 99"), 3U);
    EXPECT_FALSE(overlayShown);
    EXPECT_EQ(connection.ConnectionState(), CS_GET_STATUS_SMALL);
    EXPECT_TRUE(messages.empty());
}

struct RefusalCase {
    int refusedStart;
    // Zero refuses the identification read; eight lets setup finish before the status reads are
    // refused.
    int requestsBefore; // answered requests before the first refusal
};

class RefusedReads : public ConnectionCore, public ::testing::WithParamInterface<RefusalCase> {};

// From the chosen moment, only reads of the refused block get exception code 2. The last six
// requests are that read, 19 registers for the identification and 30 for the status block.
TEST_P(RefusedReads, CountTowardSixFailuresAndEndWithAMessageNamingTheAddress) {
    const int refused = GetParam().refusedStart;
    connection.Connect(controller);
    clock.RunUntilTrue(
        [&] { return controller.Requests.size() >= static_cast<std::size_t>(GetParam().requestsBefore); },
        10000);
    controller.Rule = [&](const Request& r, std::size_t) {
        return r.Start == refused ? Reply{Reply::Exception, 20, 2} : Reply{};
    };
    clock.RunFor(10000);
    EXPECT_EQ(LogFrom(controller.Log().size() - 6),
              Strings(6, "3 " + std::to_string(refused) + " " + (refused == 20401 ? "19" : "30")));
    EXPECT_EQ(messages,
              std::vector<QString>{QStringLiteral("O controlador recusou a leitura do registrador %1 "
                                                  "(endereço de dados inválido). A conexão foi fechada.")
                                       .arg(refused)});
    EXPECT_FALSE(connection.IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Blocks, RefusedReads,
                         ::testing::Values(RefusalCase{20401, 0}, RefusalCase{19001, 8}));

// The refusal is told in Portuguese: the standard exceptions by name, any other by its code.
struct ExceptionNameCase {
    std::uint8_t code;
    const char* name;
};

void PrintTo(const ExceptionNameCase& c, std::ostream* os) {
    *os << int{c.code};
}

class RefusalNames : public ConnectionCore, public ::testing::WithParamInterface<ExceptionNameCase> {};

TEST_P(RefusalNames, NameTheExceptionInTheMessage) {
    // Every request is refused, so the message names the identification block at 20401 with this
    // code's text.
    const ExceptionNameCase& c = GetParam();
    controller.Rule = [&](const Request&, std::size_t) { return Reply{Reply::Exception, 20, c.code}; };
    connection.Connect(controller);
    clock.RunFor(10000);
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("O controlador recusou a leitura do registrador "
                                                            "20401 (%1). A conexão foi fechada.")
                                                 .arg(QString::fromUtf8(c.name))});
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RefusalNames,
    ::testing::Values(ExceptionNameCase{1, "função não suportada"},
                      ExceptionNameCase{2, "endereço de dados inválido"},
                      ExceptionNameCase{3, "valor de dados inválido"},
                      ExceptionNameCase{4, "falha no dispositivo"},
                      ExceptionNameCase{5, "pedido reconhecido, ainda em processamento"},
                      ExceptionNameCase{6, "dispositivo ocupado"}, ExceptionNameCase{7, "exceção 7"},
                      ExceptionNameCase{8, "erro de paridade de memória"},
                      ExceptionNameCase{10, "caminho de gateway indisponível"},
                      ExceptionNameCase{11, "o dispositivo de destino do gateway não respondeu"},
                      ExceptionNameCase{0, "exceção 0"}, ExceptionNameCase{200, "exceção 200"}),
    [](const auto& testInfo) { return std::to_string(testInfo.param.code); });

// Answers that do not match the request on the line: each is noise, however close it comes.
struct StrayCase {
    const char* name;
    std::vector<std::uint8_t> frame;
};

void PrintTo(const StrayCase& c, std::ostream* os) {
    *os << c.name;
}

std::string StrayName(const ::testing::TestParamInfo<StrayCase>& info) {
    return info.param.name;
}

// A read's answer of Count registers, each holding 1.
std::vector<std::uint8_t> ReadAnswerOf(int Count) {
    // The byte count is two per register, 60 for 30. WithCRC appends the checksum.
    std::vector<std::uint8_t> frame{1, 3, static_cast<std::uint8_t>(2 * Count)};
    for (int i = 0; i < Count; ++i)
        frame.insert(frame.end(), {0, 1});
    return TFakeController::WithCRC(std::move(frame));
}

class StrayAnswerToACommand : public ConnectionCore, public ::testing::WithParamInterface<StrayCase> {};

// A stray frame answers DC_AUTO. The command counts one unanswered attempt, and DC_MANUAL waits
// until the line has been quiet for a second after it.
TEST_P(StrayAnswerToACommand, DoesNotEndTheCommandOnTheLine) {
    ConnectAndSettle();
    connection.SetPollingPaused(true);
    clock.RunFor(500);
    controller.Rule = [&](const Request& r, std::size_t) {
        return r.Function == 6 && r.CountOrValue == DC_AUTO ? Reply{Reply::Raw, 20, 2, GetParam().frame}
                                                            : Reply{};
    };
    const std::size_t before = controller.Requests.size();
    connection.SendCommand(DC_AUTO);
    connection.SendCommand(DC_MANUAL);
    clock.RunFor(100);
    EXPECT_EQ(connection.CommunicationAttempts(), 1);
    // At 100 ms only the first command has gone out.
    EXPECT_EQ(LogFrom(before), Strings{"6 19108 1"}) << "the held command waits for a quiet line";
    clock.RunFor(2000);
    EXPECT_EQ(LogFrom(before), (Strings{"6 19108 1", "6 19108 2"}));
    // At least 20 ms on the way, 50 ms of silence and one quiet second between the two commands.
    EXPECT_GE(controller.Requests.back().Ms - controller.Requests[before].Ms, 20 + 50 + 1000);
    EXPECT_EQ(statusUpdates, 1) << "the stray block was not filed as a status answer";
}

// The command is DC_AUTO, the value 1 written to 19108 (0x4AA4).
INSTANTIATE_TEST_SUITE_P(Answers, StrayAnswerToACommand,
                         ::testing::Values(StrayCase{"status_read_answer", ReadAnswerOf(30)},
                                           // As long as the command's value: only the kind tells it apart.
                                           StrayCase{"one_register_read_answer", ReadAnswerOf(1)},
                                           StrayCase{"echo_of_a_lower_value",
                                                     TFakeController::WithCRC({1, 6, 0x4A, 0xA4, 0, 0})},
                                           StrayCase{"echo_of_a_higher_value",
                                                     TFakeController::WithCRC({1, 6, 0x4A, 0xA4, 0, 2})}),
                         StrayName);

class StrayAnswerToARead : public ConnectionCore, public ::testing::WithParamInterface<StrayCase> {};

// The first status read, request index 1, gets the stray frame. It is asked again, and the run
// settles with no message.
TEST_P(StrayAnswerToARead, DoesNotEndTheRead) {
    controller.Rule = [&](const Request& r, std::size_t index) {
        if (r.Start == 19001 && index == 1)
            return Reply{Reply::Raw, 20, 2, GetParam().frame};
        return Reply{};
    };
    ConnectAndSettle();
    EXPECT_EQ(LogFrom(1).front(), "3 19001 30");
    EXPECT_EQ(LogFrom(2).front(), "3 19001 30") << "the status read was asked again";
    EXPECT_TRUE(messages.empty());
}

// The read is the status block, 30 registers from 19001.
INSTANTIATE_TEST_SUITE_P(Answers, StrayAnswerToARead,
                         ::testing::Values(StrayCase{"write_echo",
                                                     TFakeController::WithCRC({1, 6, 0x4A, 0xA4, 0, 1})},
                                           StrayCase{"one_register_short", ReadAnswerOf(29)}),
                         StrayName);

// The clock write, six registers from 901 (0x0385), echoed with another count.
class StrayEchoOfTheClockWrite : public ConnectionCore, public ::testing::WithParamInterface<StrayCase> {};

// An echo that names the right start with five or seven registers instead of six must not confirm
// the clock write.
TEST_P(StrayEchoOfTheClockWrite, IsNotTakenForItsConfirmation) {
    ConnectAndSettle();
    connection.SetPollingPaused(true);
    clock.RunFor(500);
    controller.Rule = [&](const Request& r, std::size_t) {
        return r.Function == 16 ? Reply{Reply::Raw, 20, 2, GetParam().frame} : Reply{};
    };
    connection.SendDateTime();
    clock.RunFor(100);
    // The write is counted as one unanswered attempt.
    EXPECT_EQ(connection.CommunicationAttempts(), 1);
    clock.RunFor(3000);
    EXPECT_EQ(messages, std::vector<QString>{ShellTexts::WriteNotConfirmed});
    EXPECT_EQ(controller.Log().back(), "3 301 99") << "the re-read settles whether it landed";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, StrayEchoOfTheClockWrite,
    ::testing::Values(StrayCase{"one_register_fewer", TFakeController::WithCRC({1, 16, 0x03, 0x85, 0, 5})},
                      StrayCase{"one_register_more", TFakeController::WithCRC({1, 16, 0x03, 0x85, 0, 7})}),
    StrayName);

// 6000 bytes, one every 5 ms for 30 s, never leave the 50 ms of silence a frame needs to end.
TEST_F(ConnectionCore, ALineThatNeverFallsQuietEndsTheConnectionAsSilenceDoes) {
    ConnectAndSettle();
    // Noise every 5 ms from now on: no frame ever ends and the line is never quiet.
    for (int ms = 0; ms < 30000; ms += 5)
        clock.At(clock.NowUs() + std::int64_t{ms} * 1000, [&] { controller.Send({0x55}); });
    clock.RunFor(30000);
    EXPECT_EQ(messages, std::vector<QString>{NoAnswer});
    EXPECT_FALSE(connection.IsConnected());
}

} // namespace
