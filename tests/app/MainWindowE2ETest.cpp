// The real main window against the controller simulator on a pty pair: the whole connection sequence,
// polling, failures and reconnects, checked in the simulator's request log.
#include "ModalBox.h"
#include "ShellE2EFixture.h"
#include "Status.Panel.Gauges.h"

#include <algorithm>
#include <memory>

namespace {

using Request = SimulatorHarness::Request;

struct MainWindowFixture : ShellE2EFixture {
    // Starts the simulator and a window whose settings file names its port.
    void Start(const QString& fixture, const QStringList& options = {}) {
        ASSERT_TRUE(simulator.Start(fixture, options)) << simulator.ErrorText().toStdString();
        TSerialSettings serial;
        serial.Port = simulator.ProgramPort();
        ASSERT_TRUE(SaveStartupSettings(GetIniFilePath(QStringLiteral("Zelk")).Path, serial, 1));
        window = std::make_unique<TformMain>();
        window->show();
        ASSERT_EQ(window->SerialSettings().Port, simulator.ProgramPort());
        window->actConnectExecute();
        ASSERT_TRUE(window->SerialPort().isOpen());
    }

    std::vector<Request> RequestsFrom(std::size_t first) const {
        auto all = simulator.Requests();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }
    bool WaitForRequests(std::size_t count, int timeoutMs = HungMs) {
        return WaitUntil([&] { return simulator.Requests().size() >= count; }, timeoutMs);
    }
    bool WaitForMessage(const QString& text, int timeoutMs = HungMs) {
        return WaitUntil(
            [&] {
                return std::any_of(messages.Messages.begin(), messages.Messages.end(),
                                   [&](const auto& m) { return m.Text == text; });
            },
            timeoutMs);
    }
    int CountMessages(const QString& text) const {
        return static_cast<int>(std::count_if(messages.Messages.begin(), messages.Messages.end(),
                                              [&](const auto& m) { return m.Text == text; }));
    }
};

struct ModelCase {
    const char* fixture;
    int parameterCount;
    int completeStart;
    int completeCount;
    bool alternates; // small and complete status reads take turns
    bool gaugeScreen;
};

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.fixture;
}

class ConnectionSequence : public MainWindowFixture, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ConnectionSequence, IdentifiesReadsParametersAndPolls) {
    const ModelCase& model = GetParam();
    Start(QString::fromLatin1(model.fixture));
    // Identification, status, three parameter blocks, then four polls.
    ASSERT_TRUE(WaitForRequests(9)) << simulator.Requests().size();
    const auto log = simulator.Requests();
    const std::vector<std::pair<int, int>> setup{{20401, 19},
                                                 {19001, 30},
                                                 {2201, model.parameterCount},
                                                 {1201, model.parameterCount},
                                                 {301, model.parameterCount}};
    for (std::size_t i = 0; i < setup.size(); ++i) {
        EXPECT_EQ(log[i].function, 3);
        EXPECT_EQ(std::make_pair(log[i].start, log[i].countOrValue), setup[i]) << "request " << i;
    }
    // The first poll is always the small read; then the complete read, alone or in turns with the small one.
    for (std::size_t i = 5; i < 9; ++i) {
        const bool small = i == 5 || (model.alternates && i % 2 == 1);
        const auto expected =
            small ? std::make_pair(19001, 30) : std::make_pair(model.completeStart, model.completeCount);
        EXPECT_EQ(std::make_pair(log[i].start, log[i].countOrValue), expected) << "poll " << i;
    }
    // One at a time, each at least a quarter of a second after the answer before it (plus the 50 ms of
    // silence that ends it), on the simulator's clock to the millisecond it logs. A busy machine may
    // stretch a pause, never shorten it; the quarter second exactly is the core's, on its manual clock.
    // The simulator stamps an answer's end after its write returns, so a busy machine can stamp it a
    // scheduling slice late: 20 ms are left for that, far less than any pause the program could skip.
    for (std::size_t i = 1; i < 9; ++i) {
        ASSERT_GE(log[i - 1].answeredMs, 0) << "request " << i - 1 << " unanswered";
        EXPECT_GE(static_cast<double>(log[i].ms), log[i - 1].answeredMs + 250 + 50 - 20)
            << "between the answer " << i - 1 << " and request " << i;
    }

    EXPECT_TRUE(window->IsOnlinePageShown());
    ASSERT_NE(window->ParamsPage(), nullptr);
    EXPECT_EQ(window->ParamsPage()->RegValuesList().size(), static_cast<std::size_t>(model.parameterCount));
    EXPECT_TRUE(window->ParamsPage()->HasMinAndMaxValues());
    ASSERT_NE(window->StatusScreen(), nullptr);
    EXPECT_EQ(window->StatusPanel() == nullptr, model.gaugeScreen) << "one screen, never a hidden panel";
    QTabWidget* tabs = window->OnlineTabs();
    const int gaugeTab = tabs->indexOf(tabs->findChild<QWidget*>(QStringLiteral("TabItemNewStatus")));
    const int statusTab = tabs->indexOf(tabs->findChild<QWidget*>(QStringLiteral("TabItemStatus")));
    EXPECT_EQ(tabs->currentIndex(), model.gaugeScreen ? gaugeTab : statusTab);
    EXPECT_EQ(tabs->isTabVisible(statusTab), !model.gaugeScreen);
    // The screen shown is the screen that is updated.
    if (model.gaugeScreen) {
        EXPECT_GT(window->GaugeScreen()->UpdateCount(), 0);
    }
    EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front().Text.toStdString();

    // Every tab of this controller holds in a small laptop's window: what does not fit scrolls.
    window->resize(1024, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(1024, 700))
        << "smallest " << window->minimumSizeHint().width() << "x" << window->minimumSizeHint().height();
}

INSTANTIATE_TEST_SUITE_P(Models, ConnectionSequence,
                         ::testing::Values(ModelCase{"q71jax.txt", 99, 19001, 30, true, false},
                                           ModelCase{"orvane200_2.txt", 100, 20001, 59, true, false},
                                           ModelCase{"q71vanta.txt", 60, 1, 61, true, false},
                                           ModelCase{"q71jaxe.txt", 116, 1, 60, true, false},
                                           ModelCase{"q71jaxe_ext.txt", 123, 19001, 60, false, true},
                                           ModelCase{"orvane200.txt", 120, 19001, 60, false, true},
                                           ModelCase{"orvane_zuvix.txt", 123, 19001, 60, false, true},
                                           ModelCase{"q71jax_ext.txt", 99, 19001, 60, false, true},
                                           ModelCase{"q71jax_ext_mono.txt", 99, 19001, 60, false, true},
                                           ModelCase{"q71mirk300vanta_ext.txt", 75, 19001, 60, false, true}),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param.fixture;
                             name.erase(name.find('.'));
                             return name;
                         });

TEST_F(MainWindowFixture, PollingPausesOnTheParametersTab) {
    Start(QStringLiteral("q71jax.txt"));
    ASSERT_TRUE(WaitForRequests(6));
    ShowTab("TabItemParams");
    // The request on the line when the tab was shown is still answered; then nothing more may be sent
    // for several times the quarter second a poll would follow its answer in.
    ASSERT_TRUE(WaitUntil([&] { return simulator.Requests().back().answeredMs >= 0; }));
    const std::size_t paused = simulator.Requests().size();
    ObserveFor(1200);
    EXPECT_EQ(simulator.Requests().size(), paused);
    ShowTab("TabItemStatus");
    ASSERT_TRUE(WaitForRequests(paused + 1));
    EXPECT_EQ(simulator.Requests().back().function, 3);
}

TEST_F(MainWindowFixture, UnpluggedAdapterDisconnectsOnceAndReconnects) {
    Start(QStringLiteral("q71jax.txt"));
    ASSERT_TRUE(WaitForRequests(7));
    simulator.Unplug();
    const QString failure = QStringLiteral("Ocorreu uma falha na comunicação e a conexão será fechada.");
    ASSERT_TRUE(WaitUntil([&] { return !window->SerialPort().isOpen(); }));
    ASSERT_TRUE(WaitForMessage(failure));
    // Room for a second report of the same failure, which must not come.
    ObserveFor(300);
    EXPECT_EQ(CountMessages(failure), 1);
    EXPECT_EQ(window->ConnectionState(), CS_OFFLINE);

    ASSERT_TRUE(simulator.Replug());
    window->SerialSettings().Port = simulator.ProgramPort();
    const std::size_t before = simulator.Requests().size();
    window->actConnectExecute();
    ASSERT_TRUE(WaitForRequests(before + 6));
    EXPECT_EQ(RequestsFrom(before).front().start, 20401);
    EXPECT_NE(window->ParamsPage(), nullptr);
}

TEST_F(MainWindowFixture, CommandsAndClockReachTheController) {
    Start(QStringLiteral("q71jax.txt"));
    ASSERT_TRUE(WaitForRequests(6));
    window->ClockSource = [] { return QDateTime(QDate(2019, 12, 31), QTime(23, 59, 58, 700)); };
    const auto previousConfirm = SetConfirmHook([](QWidget*, const QString&) { return true; });
    const std::size_t before = simulator.Requests().size();
    window->OnCommand(DC_AUTO);
    window->OnCommand(DC_CLEAR_FAULTS);
    window->OnCommand(DC_MCB_OFF);
    window->actSendDateTimeExecute();
    SetConfirmHook(previousConfirm);
    // The clock write is followed, a second later, by a re-read of the parameter values.
    ASSERT_TRUE(WaitUntil([&] {
        const auto log = RequestsFrom(before);
        return std::any_of(log.begin(), log.end(), [](const Request& r) { return r.start == 301; });
    }));
    std::vector<Request> writes;
    for (const Request& r : RequestsFrom(before))
        if (r.function != 3)
            writes.push_back(r);
    ASSERT_EQ(writes.size(), 4U);
    EXPECT_EQ((std::vector<int>{writes[0].function, writes[0].start, writes[0].countOrValue}),
              (std::vector<int>{6, 19108, 1}));
    EXPECT_EQ((std::vector<int>{writes[1].function, writes[1].start, writes[1].countOrValue}),
              (std::vector<int>{6, 11111, 80}));
    EXPECT_EQ((std::vector<int>{writes[2].function, writes[2].start, writes[2].countOrValue}),
              (std::vector<int>{6, 19108, 0}));
    EXPECT_EQ((std::vector<int>{writes[3].function, writes[3].start, writes[3].countOrValue}),
              (std::vector<int>{16, 901, 6}));
    const auto after = RequestsFrom(before);
    const auto clock =
        std::find_if(after.begin(), after.end(), [](const Request& r) { return r.function == 16; });
    const auto reread = std::find_if(clock, after.end(), [](const Request& r) { return r.start == 301; });
    ASSERT_NE(reread, after.end());
    EXPECT_GE(reread->ms - clock->ms, 1000) << "the controller is given a second to store the block";
    EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(MainWindowFixture, PasswordIsAskedOncePerConnectionWithTheProgramTitle) {
    Start(QStringLiteral("orvane200.txt"));
    // The configuration word that reports the password comes with the complete status read.
    ASSERT_TRUE(WaitUntil([&] { return window->Connection().NeedsPassword(); }));
    int asked = 0;
    const auto previous =
        SetInputPasswordHook([&](QWidget*, const QString& title, const QString& prompt, QString& text) {
            ++asked;
            EXPECT_EQ(title, QStringLiteral("Telvaro"));
            EXPECT_EQ(prompt, QStringLiteral("Digite a senha do controlador"));
            text = QStringLiteral("12345xyz");
            return true;
        });
    ShowTab("TabItemParams");
    ShowTab("TabItemNewStatus");
    ShowTab("TabItemParams");
    SetInputPasswordHook(previous);
    EXPECT_EQ(asked, 1);
}

// The line drops while a question about the connection is open: the box closes as a No, nothing is
// sent, and the failure is told once.
TEST_F(MainWindowFixture, QuestionsAboutTheConnectionCloseWhenTheLineDrops) {
    Start(QStringLiteral("orvane200.txt"));
    ASSERT_TRUE(WaitForRequests(8));
    const QString failure = QStringLiteral("Ocorreu uma falha na comunicação e a conexão será fechada.");
    bool leftOpen = false;
    const auto unplugWhileAsked = [&](QDialog*) { simulator.Unplug(); };
    WhenBoxOpens(unplugWhileAsked, leftOpen);
    const std::size_t before = simulator.Requests().size();
    window->actSendDateTimeExecute();
    EXPECT_FALSE(leftOpen) << "the clock question stayed open";
    ASSERT_TRUE(WaitForMessage(failure));
    const auto sent = RequestsFrom(before);
    EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const Request& r) { return r.function == 16; }));

    ASSERT_TRUE(simulator.Replug());
    window->SerialSettings().Port = simulator.ProgramPort();
    messages.Messages.clear();
    const std::size_t reconnected = simulator.Requests().size();
    window->actConnectExecute();
    ASSERT_TRUE(WaitUntil([&] { return window->Connection().NeedsPassword(); }));
    WhenBoxOpens(unplugWhileAsked, leftOpen);
    ShowTab("TabItemParams");
    EXPECT_FALSE(leftOpen) << "the password box stayed open";
    ASSERT_TRUE(WaitForMessage(failure))
        << "connected " << window->Connection().IsConnected() << ", state "
        << static_cast<int>(window->ConnectionState()) << ", port open " << window->SerialPort().isOpen()
        << ", " << messages.Messages.size() << " messages, requests since the reconnect "
        << RequestsFrom(reconnected).size();
    EXPECT_EQ(CountMessages(failure), 1);
    EXPECT_FALSE(window->IsOnlinePageShown());
}

TEST_F(MainWindowFixture, UnservedProductCodeDisconnectsWithItsCode) {
    Start(QStringLiteral(TELVARO_TEST_DATA "/unserved.txt"));
    ASSERT_TRUE(WaitUntil([&] { return !messages.Messages.empty(); }));
    EXPECT_TRUE(messages.Messages.front().Text.contains(QStringLiteral("código de produto 2)")));
    EXPECT_EQ(window->ConnectionState(), CS_OFFLINE);
    EXPECT_FALSE(window->SerialPort().isOpen());
    EXPECT_EQ(simulator.Requests().size(), 2U);
}

} // namespace
