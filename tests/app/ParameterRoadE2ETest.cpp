// The parameters road through the real main window: a page with plain groups, an edited value written
// to the simulator with function 16, the second's wait, the re-read and its read-back check, and the
// password that locks the protected groups.
#include "Frame.Params.Controller.Plain.h"
#include "Params.File.h"
#include "ShellE2EFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

using Request = SimulatorHarness::Request;

struct ParameterRoad : ShellE2EFixture {
    TfraControllerPlain* page = nullptr;

    // Connects to the simulator with a page of 20 plain editors and waits for the first polls.
    void Connect(const QString& fixture, const QStringList& options = {}) {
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
        ASSERT_TRUE(WaitUntil([&] { return simulator.Requests().size() >= 8; }, 8000));
        ASSERT_NE(page, nullptr);
    }
    IRegisters* EditorOf(int parameter) {
        IRegisters* found = nullptr;
        page->ForEachRegister([&](IRegisters* editor, const TRegistersProperty& property) {
            if (property.ID == parameter)
                found = editor;
        });
        return found;
    }
    std::vector<Request> Writes() const {
        std::vector<Request> writes;
        for (const Request& r : simulator.Requests())
            if (r.function == 16)
                writes.push_back(r);
        return writes;
    }
    // A new word for parameter 1 inside the controller's own limits.
    std::uint16_t ChangedFirstWord() const {
        const std::uint16_t value = page->RegValuesList().at(0);
        return value < page->RegMaxList().at(0) ? value + 1 : value - 1;
    }
};

TEST_F(ParameterRoad, AnEditedValueIsWrittenReadBackAndShown) {
    Connect(QStringLiteral("q71jax.txt"));
    ShowTab("TabItemParams");
    const std::uint16_t changed = ChangedFirstWord();
    IRegisters* editor = EditorOf(1);
    ASSERT_NE(editor, nullptr);
    editor->SetValue_New(changed);
    const std::size_t before = simulator.Requests().size();
    page->btnUploadParameterizationClick();

    ASSERT_TRUE(WaitUntil([&] { return !Writes().empty(); }, 3000));
    EXPECT_EQ(Writes().front().start, 301);
    EXPECT_EQ(Writes().front().countOrValue, 99);
    // The second's wait, then the re-read, whose values become the page's.
    ASSERT_TRUE(WaitUntil([&] { return page->RegValuesList().at(0) == changed; }, 5000));
    const auto log = simulator.Requests();
    const auto write = std::find_if(log.begin() + static_cast<std::ptrdiff_t>(before), log.end(),
                                    [](const Request& r) { return r.function == 16; });
    ASSERT_NE(write, log.end());
    ASSERT_NE(write + 1, log.end());
    EXPECT_EQ((write + 1)->start, 301);
    EXPECT_GE((write + 1)->ms - write->ms, 1000);
    EXPECT_EQ(window->ConnectionState(), CS_GET_STATUS_SMALL);
    EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front().Text.toStdString();

    // Polling resumes once the parameters tab is left.
    const std::size_t paused = simulator.Requests().size();
    ShowTab("TabItemStatus");
    ASSERT_TRUE(WaitUntil([&] { return simulator.Requests().size() > paused; }, 2000));
}

TEST_F(ParameterRoad, AControllerThatStoresAnotherValueGivesLeituraIncorreta) {
    Connect(QStringLiteral("q71jax.txt"), {QStringLiteral("--corrupt-write"), QStringLiteral("305")});
    ShowTab("TabItemParams");
    EditorOf(1)->SetValue_New(ChangedFirstWord());
    const std::vector<std::uint16_t> before = page->RegValuesList();
    page->btnUploadParameterizationClick();
    ASSERT_TRUE(WaitUntil([&] { return !messages.Messages.empty(); }, 5000));
    EXPECT_EQ(messages.Messages.front().Text, QStringLiteral("Leitura incorreta"));
    // The values read back are not put on the page, and polling goes on once the tab is left.
    EXPECT_EQ(page->RegValuesList(), before);
    EXPECT_EQ(window->ConnectionState(), CS_GET_STATUS_SMALL);
    const std::size_t paused = simulator.Requests().size();
    ShowTab("TabItemStatus");
    ASSERT_TRUE(WaitUntil([&] { return simulator.Requests().size() > paused; }, 2000));
}

struct PasswordCase {
    const char* entry;
    bool accepted;
    bool unlocked;
};

void PrintTo(const PasswordCase& c, std::ostream* os) {
    *os << '"' << c.entry << (c.accepted ? "\" ok" : "\" cancelled");
}

class ParameterPassword : public ParameterRoad, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(ParameterPassword, LocksTheProtectedGroupsUnlessRight) {
    Connect(QStringLiteral("orvane200.txt"));
    const auto previous = SetInputPasswordHook([](QWidget*, const QString&, const QString&, QString& text) {
        text = QString::fromUtf8(GetParam().entry);
        return GetParam().accepted;
    });
    ShowTab("TabItemParams");
    SetInputPasswordHook(previous);
    ASSERT_GE(page->Groups.size(), 2U);
    EXPECT_EQ(page->Groups[0]->Temp_Reg_Array().front()->IsValueEnabled(), GetParam().unlocked);
    // The unprotected group is never locked.
    EXPECT_TRUE(page->Groups[1]->Temp_Reg_Array().front()->IsValueEnabled());
}

INSTANTIATE_TEST_SUITE_P(Entries, ParameterPassword,
                         ::testing::Values(PasswordCase{"12345", true, true},
                                           PasswordCase{"123456789", true, true},
                                           PasswordCase{"54321", true, false},
                                           PasswordCase{"1234", true, false},
                                           PasswordCase{"12345", false, false}));

// The same road with the model's own page: the file and the send as a technician meets them.
struct ParameterFileRoad : ShellE2EFixture {
    TfraParamsController* page = nullptr;
    QTemporaryDir documents;
    QString path;
    QStringList pageMessages;

    void Connect(const QString& fixture, const QStringList& options = {}) {
        ASSERT_TRUE(documents.isValid());
        ASSERT_TRUE(simulator.Start(fixture, options)) << simulator.ErrorText().toStdString();
        window = std::make_unique<TformMain>();
        window->SerialSettings().Port = simulator.ProgramPort();
        window->show();
        window->actConnectExecute();
        ASSERT_TRUE(WaitUntil(
            [&] {
                return window->IsOnlinePageShown() && window->ParamsPage() != nullptr &&
                       !window->ParamsPage()->RegValuesList().empty();
            },
            8000));
        page = window->ParamsPage();
    }
    void UseFileDialogs() {
        TParamsFileDialogs dialogs;
        dialogs.AskSavePath = [this](const QString&, const QString&, const QString&, const QString&) {
            return path;
        };
        dialogs.AskOpenPath = dialogs.AskSavePath;
        dialogs.ShowMessage = [this](const QString& text) { pageMessages << text; };
        dialogs.DocumentsFolder = [this] { return documents.path(); };
        page->SetFileDialogs(dialogs);
    }
    void OpenParametersTab() {
        const auto previous =
            SetInputPasswordHook([](QWidget*, const QString&, const QString&, QString& text) {
                text = QStringLiteral("12345");
                return true;
            });
        ShowTab("TabItemParams");
        SetInputPasswordHook(previous);
    }
    std::vector<Request> WritesFrom(std::size_t first) const {
        std::vector<Request> writes;
        const auto log = simulator.Requests();
        for (std::size_t i = first; i < log.size(); ++i)
            if (log[i].function == 16)
                writes.push_back(log[i]);
        return writes;
    }
};

// Saved, then edited outside the program beyond the controller's limits (q71jax: parameter 1 is
// 80-500 V, 2 is 0-600 s, 12 is 45,0-70,0 Hz, 11 a choice of a short list), imported and sent: the write
// holds the nearer bounds and the controller's own choice, never the file's words.
TEST_F(ParameterFileRoad, AFileEditedBeyondTheLimitsIsSentWithinThem) {
    Connect(QStringLiteral("q71jax.txt"));
    OpenParametersTab();
    UseFileDialogs();
    const std::vector<std::uint16_t> read = page->RegValuesList();
    const std::vector<std::uint16_t> low = page->RegMinList();
    const std::vector<std::uint16_t> high = page->RegMaxList();
    ASSERT_EQ(read.size(), 99U);
    ASSERT_EQ(high[0], 500);
    ASSERT_EQ(high[1], 600);
    ASSERT_EQ(low[11], 450);

    path = documents.filePath(QStringLiteral("visit.q71jax"));
    page->btnSaveClick();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 2 * (2 + 99));
    // Parameter n is word n + 1 under the two-word header.
    const auto Put = [&bytes](int parameter, std::uint16_t word) {
        bytes[2 * (parameter + 1)] = static_cast<char>(word & 0xFF);
        bytes[2 * (parameter + 1) + 1] = static_cast<char>(word >> 8);
    };
    Put(1, 65535);
    Put(2, 9999);
    Put(11, 77);
    Put(12, 10);
    file.seek(0);
    file.write(bytes);
    file.close();

    page->btnLoadClick();
    ASSERT_EQ(pageMessages.size(), 1) << pageMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(pageMessages[0].startsWith(ParamsFileTexts::Adjusted));
    EXPECT_EQ(pageMessages[0].count(QLatin1Char('\n')), 4) << pageMessages[0].toStdString();

    std::vector<std::uint16_t> expected = read;
    expected[0] = 500;
    expected[1] = 600;
    expected[11] = 450;
    const std::size_t before = simulator.Requests().size();
    page->btnUploadParameterizationClick();
    // The read-back check passes only when the controller holds exactly what was written, so the values
    // the page shows afterwards are the words of the write.
    ASSERT_TRUE(WaitUntil([&] { return page->RegValuesList() == expected; }, 6000));
    ASSERT_TRUE(WaitUntil([&] { return window->ConnectionState() == CS_GET_STATUS_SMALL; }, 3000));
    const auto writes = WritesFrom(before);
    ASSERT_EQ(writes.size(), 1U);
    EXPECT_EQ(writes.front().start, 301);
    EXPECT_EQ(writes.front().countOrValue, 99);
    EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front().Text.toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::uint16_t written = page->RegValuesList()[i];
        EXPECT_TRUE((written >= low[i] && written <= high[i]) || written == read[i]) << "parameter " << i + 1;
    }
}

// Register 305 (2) is changed to 7 on the controller after the page read it; the user edits parameter 1
// only and sends: the controller keeps its 7, and the user is told.
TEST_F(ParameterFileRoad, ASendKeepsAChangeMadeOnTheController) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("change.txt"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("at 4000 ms set 305=7\n");
    file.close();
    Connect(QStringLiteral("q71jax.txt"), {QStringLiteral("--script"), script});
    ASSERT_TRUE(WaitUntil(
        [&] { return !simulator.Requests().empty() && simulator.Requests().back().ms > 4300; }, 8000));
    ASSERT_EQ(page->RegValuesList().at(4), 2) << "read before the change";
    OpenParametersTab();
    const std::uint16_t first = page->RegValuesList().at(0);
    const std::uint16_t changed = first < page->RegMaxList().at(0) ? first + 1 : first - 1;
    page->RegisterEditor(1)->SetValue_New(changed);
    const std::size_t before = simulator.Requests().size();
    page->btnUploadParameterizationClick();

    ASSERT_TRUE(WaitUntil([&] { return page->RegValuesList().at(0) == changed; }, 6000));
    EXPECT_EQ(page->RegValuesList().at(4), 7);
    EXPECT_EQ(WritesFrom(before).size(), 1U);
    ASSERT_EQ(messages.Messages.size(), 1U);
    EXPECT_TRUE(messages.Messages.front().Text.startsWith(
        QStringLiteral("Estes parâmetros foram alterados no controlador depois da leitura")))
        << messages.Messages.front().Text.toStdString();
}

} // namespace
