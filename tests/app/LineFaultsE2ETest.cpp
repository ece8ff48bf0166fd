// The real main window against a misbehaving simulated controller: late answers, refusals, a changing
// product code, lost answers on the parameter road, and the adapter pulled while a dialog is open.
#include "Frame.Params.Controller.Plain.h"
#include "ShellE2EFixture.h"
#include "zelk.ksLoadingIndicator.h"

#include <algorithm>
#include <memory>

namespace {

using Request = SimulatorHarness::Request;

struct LineFaults : ShellE2EFixture {
    TfraControllerPlain* page = nullptr;

    // Starts the simulator and has a window connect to it, with a page of 20 plain editors.
    void StartConnecting(const QString& fixture, const QStringList& options) {
        ASSERT_TRUE(simulator.Start(fixture, options)) << simulator.ErrorText().toStdString();
        window = std::make_unique<TformMain>();
        window->SerialSettings().Port = simulator.ProgramPort();
        window->ParamsPageFactory = [this](TProductCode, QWidget* parent,
                                           const TController_Version& version) {
            page = new TfraControllerPlain(parent, version, 20);
            return page;
        };
        window->show();
        window->actConnectExecute();
    }
    // Connects and waits until the window polls.
    void Connect(const QString& fixture, const QStringList& options = {}) {
        ASSERT_NO_FATAL_FAILURE(StartConnecting(fixture, options));
        ASSERT_TRUE(WaitUntil([&] { return window->StatusPanel() != nullptr; }));
        ASSERT_NE(page, nullptr);
    }
    // Connects to a controller whose setup ends the connection, and waits for the message that says so.
    void ConnectUntilAMessage(const QString& fixture, const QStringList& options) {
        ASSERT_NO_FATAL_FAILURE(StartConnecting(fixture, options));
        ASSERT_TRUE(WaitUntil([&] { return !messages.Messages.empty(); }));
    }
    std::vector<Request> Requests(int function, int start) const {
        std::vector<Request> found;
        for (const Request& r : simulator.Requests())
            if (r.function == function && r.start == start)
                found.push_back(r);
        return found;
    }
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const auto& m : messages.Messages)
            texts.push_back(m.Text);
        return texts;
    }
    std::vector<std::uint16_t> Image(int start, std::size_t count) const {
        const auto image = SimulatorHarness::FixtureImage(QStringLiteral("q71jax.txt"));
        return {image.begin() + start, image.begin() + start + static_cast<std::ptrdiff_t>(count)};
    }
    IRegisters* EditorOf(int parameter) {
        IRegisters* found = nullptr;
        page->ForEachRegister([&](IRegisters* editor, const TRegistersProperty& property) {
            if (property.ID == parameter)
                found = editor;
        });
        return found;
    }
};

// A controller that answers in 600 ms answers the first read of the maximums after 1.4 s: the late
// answer must not be filed under the retry, or every later block would shift by one.
TEST_F(LineFaults, ALateAnswerIsDroppedAndNoBlockShifts) {
    Connect(QStringLiteral("q71jax.txt"),
            {QStringLiteral("--latency"), QStringLiteral("600"), QStringLiteral("--late"),
             QStringLiteral("f3@2201#1"), QStringLiteral("--late-ms"), QStringLiteral("1400")});
    EXPECT_EQ(page->RegMaxList(), Image(2201, 99));
    EXPECT_EQ(page->RegMinList(), Image(1201, 99));
    EXPECT_EQ(page->RegValuesList(), Image(301, 99));
    const auto maximums = Requests(3, 2201);
    ASSERT_EQ(maximums.size(), 2U);
    EXPECT_GE(maximums[1].ms - maximums[0].ms, 1400 + 1000) << "the retry waits for a quiet line";
    EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front().Text.toStdString();
}

TEST_F(LineFaults, RefusedIdentificationReadsEndTheConnectionNamingTheAddress) {
    ASSERT_NO_FATAL_FAILURE(ConnectUntilAMessage(
        QStringLiteral("q71jax.txt"), {QStringLiteral("--exception"), QStringLiteral("f3@20401")}));
    EXPECT_EQ(Texts(),
              std::vector<QString>{QStringLiteral("O controlador recusou a leitura do registrador 20401 "
                                                  "(endereço de dados inválido). A conexão foi fechada.")});
    EXPECT_EQ(simulator.Requests().size(), 6U);
    EXPECT_EQ(window->ConnectionState(), CS_OFFLINE);
    EXPECT_FALSE(window->SerialPort().isOpen());
}

// The status block reports 53760 parameters: one message naming the count, the line closed, and no read
// of a parameter block ever sent.
TEST_F(LineFaults, AParameterCountNoReadCanCarryEndsTheSetupNamingIt) {
    const QString script = simulator.WriteScript("at 0 ms set 19025=53760\n");
    ASSERT_FALSE(script.isEmpty());
    ASSERT_NO_FATAL_FAILURE(
        ConnectUntilAMessage(QStringLiteral("q71jax.txt"), {QStringLiteral("--script"), script}));
    EXPECT_EQ(Texts(),
              std::vector<QString>{QStringLiteral("O controlador informou um número de parâmetros "
                                                  "inválido: 53760 (o válido é de 1 a 125). A conexão "
                                                  "foi fechada.")});
    const auto requests = simulator.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].start, 20401);
    EXPECT_EQ(requests[1].start, 19001);
    EXPECT_EQ(window->ConnectionState(), CS_OFFLINE);
    EXPECT_FALSE(window->SerialPort().isOpen());
    EXPECT_FALSE(window->IsOnlinePageShown());
}

TEST_F(LineFaults, OneStatusBlockWithAnUnknownProductCodeDoesNotStopPolling) {
    // The product code reads 77 in exactly one answer: the simulator puts 1 back as soon as it has
    // answered a read with 77, however late the program's next poll comes.
    const QString script = simulator.WriteScript("at 4000 ms set 19001=77\non read 19001=77 set 19001=1\n");
    ASSERT_FALSE(script.isEmpty());
    Connect(QStringLiteral("q71jax.txt"), {QStringLiteral("--script"), script});
    // Polling goes on past that answer: a few more status reads after the code is back.
    ASSERT_TRUE(WaitUntil([&] { return simulator.ScriptLineRan(2); }));
    const std::size_t back = simulator.Requests().size();
    ASSERT_TRUE(WaitUntil([&] {
        const auto log = simulator.Requests();
        return std::count_if(log.begin() + static_cast<std::ptrdiff_t>(back), log.end(),
                             [](const Request& r) { return r.start == 19001; }) >= 2;
    }));
    EXPECT_TRUE(window->ConnectionState() == CS_GET_STATUS_SMALL ||
                window->ConnectionState() == CS_GET_STATUS_COMPLETE);
    EXPECT_EQ(window->Connection().ControllerRegisters().Get_Product_Code(), 1);
    EXPECT_TRUE(window->IsOnlinePageShown());
    EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front().Text.toStdString();
}

TEST_F(LineFaults, ALostAnswerToTheReReadAfterAClockWriteIsAskedAgain) {
    Connect(QStringLiteral("q71jax.txt"), {QStringLiteral("--silent"), QStringLiteral("f3@301#2")});
    const auto previousConfirm = SetConfirmHook([](QWidget*, const QString&) { return true; });
    window->actSendDateTimeExecute();
    SetConfirmHook(previousConfirm);
    ASSERT_TRUE(WaitUntil([&] { return Requests(3, 301).size() >= 3; }));
    ASSERT_TRUE(WaitUntil([&] { return window->ConnectionState() != CS_GET_PARAMS_AGAIN; }));
    EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front().Text.toStdString();
    EXPECT_TRUE(window->Connection().IsConnected());
}

// The controller falls silent: the window says it asks again, attempt after attempt, without taking the
// clicks (the user may disconnect meanwhile), until it gives up naming the line.
TEST_F(LineFaults, ASilentControllerIsShownAskedAgainUntilGivenUp) {
    Connect(QStringLiteral("q71jax.txt"), {QStringLiteral("--silent-after"), QStringLiteral("8")});
    auto* overlay = window->findChild<TZelkksLoadingIndicator*>(QStringLiteral("ksLoadingIndicator1"));
    ASSERT_NE(overlay, nullptr);
    std::vector<QString> shown;
    bool modal = false;
    ASSERT_TRUE(WaitUntil([&] {
        const QString text = overlay->Indicator() ? overlay->Indicator()->Text() : QString();
        if (overlay->Visible() && text.startsWith(QStringLiteral("Tentativa"))) {
            if (shown.empty() || shown.back() != text)
                shown.push_back(text);
            modal = modal || overlay->IsModal();
        }
        return !window->Connection().IsConnected();
    }));
    // "2 de 6" never wraps apart.
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("Tentativa 2\u00A0de\u00A06"),
                                           QStringLiteral("Tentativa 3\u00A0de\u00A06"),
                                           QStringLiteral("Tentativa 4\u00A0de\u00A06"),
                                           QStringLiteral("Tentativa 5\u00A0de\u00A06"),
                                           QStringLiteral("Tentativa 6\u00A0de\u00A06")}));
    EXPECT_FALSE(modal);
    EXPECT_FALSE(overlay->Visible());
    ASSERT_TRUE(WaitUntil([&] { return !messages.Messages.empty(); }));
    EXPECT_EQ(Texts(),
              (std::vector<QString>{QStringLiteral("Não há resposta do controlador\nPorta %1, 19200 bps, "
                                                   "endereço 1.")
                                        .arg(simulator.ProgramPort())}));
}

// The controller stores 223 where 222 was written, and its echo comes after the no-answer limit.
TEST_F(LineFaults, ALateEchoOfAParameterWriteStillGivesLeituraIncorreta) {
    Connect(QStringLiteral("q71jax.txt"),
            {QStringLiteral("--late"), QStringLiteral("f16"), QStringLiteral("--late-ms"),
             QStringLiteral("1400"), QStringLiteral("--corrupt-write"), QStringLiteral("301")});
    ShowTab("TabItemParams");
    EditorOf(1)->SetValue_New(222);
    page->btnUploadParameterizationClick();
    ASSERT_TRUE(WaitUntil([&] { return messages.Messages.size() >= 2; }));
    EXPECT_EQ(Texts(),
              (std::vector<QString>{
                  ShellTexts::WriteNotConfirmed,
                  QStringLiteral(
                      "Leitura incorreta\nParâmetros que diferem do que foi enviado: 1 (Parâmetro 1).")}));
    EXPECT_NE(page->RegValuesList().at(0), 222);
}

// The adapter is pulled while the import dialog is open: the window frees the page inside the dialog's
// loop, and the click handler must not go on with it (ASan watches).
TEST_F(LineFaults, UnpluggingWhileAFileDialogIsOpenLeavesNothingDangling) {
    Connect(QStringLiteral("q71jax.txt"));
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    QPointer<TfraParamsController> watched(page);
    TParamsFileDialogs dialogs;
    dialogs.DocumentsFolder = [&] { return documents.path(); };
    dialogs.ShowMessage = [](const QString&) {};
    dialogs.AskOpenPath = [&](const QString&, const QString&, const QString&, const QString&) {
        simulator.Unplug();
        // The dialog's own loop runs while the line fails, the window disconnects and frees the page.
        WaitUntil([&] { return watched.isNull() && !messages.Messages.empty(); });
        return documents.filePath(QStringLiteral("any.q71jax"));
    };
    dialogs.AskSavePath = dialogs.AskOpenPath;
    page->SetFileDialogs(dialogs);
    page->btnLoadClick();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(window->ParamsPage(), nullptr);
    EXPECT_EQ(Texts(), std::vector<QString>{ShellTexts::LineFailure});
}

} // namespace
