// The parameters road through the real main window: a page with plain groups, an edited value written
// to the simulator with function 16, the second's wait, the re-read and its read-back check, and the
// password that locks the protected groups.
#include "Frame.Params.Controller.Plain.h"
#include "ShellE2EFixture.h"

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
        ASSERT_TRUE(WaitUntil([&] { return simulator.Requests().size() >= 8; }));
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

    ASSERT_TRUE(WaitUntil([&] { return !Writes().empty(); }));
    EXPECT_EQ(Writes().front().start, 301);
    EXPECT_EQ(Writes().front().countOrValue, 99);
    // The second's wait, then the re-read, whose values become the page's.
    ASSERT_TRUE(WaitUntil([&] { return page->RegValuesList().at(0) == changed; }));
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
    ASSERT_TRUE(WaitUntil([&] { return simulator.Requests().size() > paused; }));
}

TEST_F(ParameterRoad, AControllerThatStoresAnotherValueGivesLeituraIncorreta) {
    Connect(QStringLiteral("q71jax.txt"), {QStringLiteral("--corrupt-write"), QStringLiteral("305")});
    ShowTab("TabItemParams");
    EditorOf(1)->SetValue_New(ChangedFirstWord());
    const std::vector<std::uint16_t> before = page->RegValuesList();
    page->btnUploadParameterizationClick();
    ASSERT_TRUE(WaitUntil([&] { return !messages.Messages.empty(); }));
    EXPECT_EQ(messages.Messages.front().Text.toStdString(),
              "Leitura incorreta\nParâmetros que diferem do que foi enviado: 5 (Parâmetro 5).");
    // The values read back are not put on the page, and polling goes on once the tab is left.
    EXPECT_EQ(page->RegValuesList(), before);
    EXPECT_EQ(window->ConnectionState(), CS_GET_STATUS_SMALL);
    const std::size_t paused = simulator.Requests().size();
    ShowTab("TabItemStatus");
    ASSERT_TRUE(WaitUntil([&] { return simulator.Requests().size() > paused; }));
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

} // namespace
