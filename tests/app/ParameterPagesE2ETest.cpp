// Every model's parameters page through the real main window against the simulator: the page the
// product code gets reads the controller's block, one value of each kind of editor is changed as a user
// changes it, the send is one write at 301 that changes only those words, the read-back is clean, and
// the file saved is the model's own and comes back in; a file of another model changes nothing. Then
// the roads that guard the controller's data: a file edited beyond the limits, a change made on the
// controller while the page is open.
#include "Frame.Params.Controller.Base.h"
#include "Frame.Params.Reg.Combo.h"
#include "Frame.Params.Reg.Date.h"
#include "Frame.Params.Reg.SpinBox.h"
#include "Frame.Params.Reg.Switch.h"
#include "Frame.Params.Reg.Time.h"
#include "Params.File.h"
#include "Params.Pages.h"
#include "ShellE2EFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QTimeEdit>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace {

using Request = SimulatorHarness::Request;
using TWords = std::vector<std::uint16_t>;

constexpr std::size_t RegIdentification = 20401;
constexpr std::size_t RegStatus = 19001;
constexpr std::size_t StatusParameterCount = 24;
constexpr std::size_t RegValues = 301;

// The controller a fixture describes, as the program will read it.
struct TController {
    TProductCode code = 0;
    TController_Version version;
    TWords values;
};

TController ControllerOf(const char* fixture) {
    const std::vector<std::uint16_t> image = SimulatorHarness::FixtureImage(QString::fromLatin1(fixture));
    TController controller;
    if (image.empty())
        return controller;
    controller.code = image[RegStatus];
    controller.version = TController_Version(
        std::span<const std::uint16_t>(image.data() + RegIdentification, static_cast<std::size_t>(19)));
    const std::size_t count = image[RegStatus + StatusParameterCount];
    controller.values.assign(image.begin() + RegValues, image.begin() + RegValues + count);
    return controller;
}

enum class TKind { Spin, Combo, Switch, Time, Date };

std::optional<TKind> KindOf(QWidget* editor) {
    if (qobject_cast<TfraRegSpinBox*>(editor))
        return TKind::Spin;
    if (qobject_cast<TfraRegCombo*>(editor))
        return TKind::Combo;
    if (qobject_cast<TfraRegSwitch*>(editor))
        return TKind::Switch;
    if (qobject_cast<TfraRegTime*>(editor))
        return TKind::Time;
    if (qobject_cast<TfraRegDate*>(editor))
        return TKind::Date;
    return std::nullopt;
}

// Changes the new value through the editor's control, as a user does.
void EditAsUser(TfraKeyValueBase* editor, TKind kind) {
    switch (kind) {
    case TKind::Spin: {
        TSpinBoxValue* spin = static_cast<TfraRegSpinBox*>(editor)->SpinBoxValue;
        spin->stepBy(spin->value() < spin->maximum() ? 1 : -1);
        break;
    }
    case TKind::Combo: {
        QComboBox* combo = static_cast<TfraRegCombo*>(editor)->cmbValue;
        combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
        break;
    }
    case TKind::Switch: {
        QCheckBox* box = static_cast<TfraRegSwitch*>(editor)->switchValue;
        box->setChecked(!box->isChecked());
        break;
    }
    case TKind::Time: {
        QTimeEdit* time = static_cast<TfraRegTime*>(editor)->TimeEditValue;
        time->setTime(time->time().addSecs(60));
        break;
    }
    case TKind::Date: {
        QDateEdit* date = static_cast<TfraRegDate*>(editor)->DateEditValue->DateEdit;
        date->setDate(date->date().addDays(1));
        break;
    }
    }
}

class ParameterPages : public ShellE2EFixture, public ::testing::WithParamInterface<const char*> {
protected:
    TfraParamsController* page = nullptr;
    TController controller;
    QTemporaryDir documents;
    QString savePath;
    QString openPath;
    QStringList fileMessages;

    void SetUp() override {
        ShellE2EFixture::SetUp();
        controller = ControllerOf(GetParam());
        ASSERT_FALSE(controller.values.empty()) << GetParam();
        ASSERT_TRUE(documents.isValid());
    }

    // Connects, waits for the page to hold the controller's values and for the online page, as the user
    // does, and opens the parameters tab.
    void ConnectAndRead(const QStringList& options = {}) {
        ASSERT_TRUE(simulator.Start(QString::fromLatin1(GetParam()), options))
            << simulator.ErrorText().toStdString();
        window = std::make_unique<TformMain>();
        window->SerialSettings().Port = simulator.ProgramPort();
        window->show();
        window->actConnectExecute();
        ASSERT_TRUE(WaitUntil([&] {
            return window->IsOnlinePageShown() && window->ParamsPage() != nullptr &&
                   window->ParamsPage()->RegValuesList() == controller.values;
        }));
        page = window->ParamsPage();
        TParamsFileDialogs dialogs;
        dialogs.AskSavePath = [this](const QString&, const QString&, const QString&, const QString&) {
            return savePath;
        };
        dialogs.AskOpenPath = [this](const QString&, const QString&, const QString&, const QString&) {
            return openPath;
        };
        dialogs.ShowMessage = [this](const QString& text) { fileMessages << text; };
        dialogs.DocumentsFolder = [this] { return documents.path(); };
        page->SetFileDialogs(dialogs);
        const auto previous =
            SetInputPasswordHook([](QWidget*, const QString&, const QString&, QString& text) {
                text = QStringLiteral("12345");
                return true;
            });
        ShowTab("TabItemParams");
        SetInputPasswordHook(previous);
    }

    // The values the page would send or save: each editor's new value, else the value read.
    TWords PageWords() const {
        TWords words;
        page->ForEachRegister([&](IRegisters* editor, const TRegistersProperty& property) {
            words.push_back(editor != nullptr ? editor->GetValue_New() : property.Value);
        });
        return words;
    }

    std::vector<Request> WritesFrom(std::size_t first) const {
        std::vector<Request> writes;
        const auto log = simulator.Requests();
        for (std::size_t i = first; i < log.size(); ++i)
            if (log[i].function == 16)
                writes.push_back(log[i]);
        return writes;
    }

    // Sends as the user does and waits for the read-back: one write of the whole block at 301, after
    // which the page shows what the controller holds, the expected words, with no message.
    void SendAndReadBack(const TWords& expected) {
        const std::size_t before = simulator.Requests().size();
        page->btnUploadParameterizationClick();
        ASSERT_TRUE(WaitUntil([&] { return page->RegValuesList() == expected; }));
        ASSERT_TRUE(WaitUntil([&] { return window->ConnectionState() == CS_GET_STATUS_SMALL; }));
        const auto writes = WritesFrom(before);
        ASSERT_EQ(writes.size(), 1U);
        EXPECT_EQ(writes.front().start, 301);
        EXPECT_EQ(writes.front().countOrValue, static_cast<int>(controller.values.size()));
        EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front().Text.toStdString();
    }

    // The page's editors inside the block, by parameter.
    std::map<int, TfraKeyValueBase*> EditorsInBlock() const {
        std::map<int, TfraKeyValueBase*> byID;
        for (TfraKeyValueBase* editor : page->findChildren<TfraKeyValueBase*>()) {
            const std::optional<int> id = RegisterEditorID(editor->objectName());
            if (id && static_cast<std::size_t>(*id) <= controller.values.size())
                byID[*id] = editor;
        }
        return byID;
    }

    // The first editor of each kind the user can change, in parameter order.
    std::map<TKind, TfraKeyValueBase*> EditorsToChange() const {
        const std::map<int, TfraKeyValueBase*> byID = EditorsInBlock();
        const auto skipped =
            ReadBackExceptionIndex(controller.code, controller.version.IsExtendedIdentification());
        std::map<TKind, TfraKeyValueBase*> chosen;
        for (const auto& [id, editor] : byID) {
            const auto kind = KindOf(editor);
            const bool canChange =
                editor->isVisibleTo(page) && editor->isEnabled() && editor->IsValueEnabled();
            if (!kind || chosen.contains(*kind) || !canChange || (skipped && *skipped == std::size_t(id - 1)))
                continue;
            if (*kind == TKind::Combo && static_cast<TfraRegCombo*>(editor)->cmbValue->count() < 2)
                continue;
            chosen[*kind] = editor;
        }
        return chosen;
    }
};

TEST_P(ParameterPages, EditSendReadBackSaveAndImport) {
    ConnectAndRead();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(page->metaObject()->className(),
              QByteArray(ParamsPageClassName(ModelOf(controller.code).Page)));

    // One value of each kind of editor the page has.
    TWords expected = controller.values;
    const std::map<TKind, TfraKeyValueBase*> editors = EditorsToChange();
    std::set<TKind> kinds;
    for (const auto& [id, editor] : EditorsInBlock())
        kinds.insert(*KindOf(editor));
    ASSERT_GE(kinds.size(), 2U);
    ASSERT_EQ(editors.size(), kinds.size()) << "a kind of editor the user cannot change";
    for (const auto& [kind, editor] : editors) {
        const auto id = static_cast<std::size_t>(*RegisterEditorID(editor->objectName()));
        EditAsUser(editor, kind);
        auto* registers = dynamic_cast<IRegisters*>(editor);
        EXPECT_NE(registers->GetValue_New(), controller.values[id - 1]) << editor->objectName().toStdString();
        EXPECT_TRUE(editor->IsAlertShown()) << editor->objectName().toStdString();
        expected[id - 1] = registers->GetValue_New();
    }
    ASSERT_EQ(PageWords(), expected);

    // One write of the whole block, then the read-back: the controller holds the edited words and only
    // them, and the page shows them as configured.
    SendAndReadBack(expected);
    if (HasFatalFailure())
        return;
    for (const auto& [kind, editor] : editors)
        EXPECT_FALSE(editor->IsAlertShown()) << editor->objectName().toStdString();

    // Saved under the model's own type, with the header its identification asks for.
    savePath = documents.filePath(QStringLiteral("controller"));
    page->btnSaveClick();
    const TParamsFileType type = ParamsFileTypeOf(controller.code);
    ASSERT_FALSE(type.Extension.isEmpty());
    QFile saved(savePath + QLatin1Char('.') + type.Extension);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << saved.fileName().toStdString();
    const QByteArray bytes = saved.readAll();
    // The file layout written out here: the header words (product code and serial; or the mark 0xAAAA, the
    // product code and the firmware date), then the parameters, every word low byte first.
    QByteArray layout;
    const auto put = [&](std::uint16_t word) {
        layout.append(static_cast<char>(word & 0xFF));
        layout.append(static_cast<char>(word >> 8));
    };
    switch (ParamsFileHeaderOf(controller.version)) {
    case TParamsFileHeader::Short:
        put(controller.code);
        put(page->Serial_Number());
        break;
    case TParamsFileHeader::Extended:
    case TParamsFileHeader::Own:
        put(0xAAAA);
        put(controller.code);
        put(controller.version.GetRegister(2));
        break;
    }
    for (const std::uint16_t word : expected)
        put(word);
    EXPECT_EQ(bytes, layout);
    EXPECT_EQ(ReadParamsFile(bytes, controller.version, controller.code, expected.size()), expected);

    // Changed again, then the file imported: every editor takes its word back; nothing is sent.
    for (const auto& [kind, editor] : editors)
        EditAsUser(editor, kind);
    ASSERT_NE(PageWords(), expected);
    openPath = saved.fileName();
    const std::size_t beforeImport = simulator.Requests().size();
    page->btnLoadClick();
    EXPECT_TRUE(fileMessages.isEmpty()) << fileMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(PageWords(), expected);
    EXPECT_TRUE(WritesFrom(beforeImport).empty());

    // A file another model saved, of the same length and header kind where another model has one (the
    // Orvane 200 and the extended Q71Jax refused by the firmware test take each other's), is refused and
    // changes nothing.
    const char* otherFixture = controller.code == PC_Q71VANTA ? "q71jax.txt" : "q71vanta.txt";
    if (ParamsFileHeaderOf(controller.version) == TParamsFileHeader::Own)
        otherFixture = controller.code == PC_ORVANE_200 ? "q71jax_ext.txt" : "orvane200.txt";
    const TController other = ControllerOf(otherFixture);
    ASSERT_EQ(ParamsFileHeaderOf(other.version) == TParamsFileHeader::Own,
              ParamsFileHeaderOf(controller.version) == TParamsFileHeader::Own);
    openPath = documents.filePath(QStringLiteral("other.") + type.Extension);
    QFile foreign(openPath);
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write(BuildParamsFile(other.version, other.code, page->Serial_Number(), expected));
    foreign.close();
    page->btnLoadClick();
    EXPECT_EQ(fileMessages, QStringList{ParamsFileRejectedText});
    EXPECT_EQ(PageWords(), expected);
}

const char* const Fixtures[] = {
    "q71jax.txt",         "q71jax_11.txt",        "q71jaxe.txt",         "q71jaxe_115.txt",
    "q71jaxe_ext.txt",    "q71jaxe_ext_117.txt",  "q71jaxe_ext_118.txt", "q71mirk_params.txt",
    "q71mirk300_ext.txt", "q71mirk300_vanta.txt", "q71vanta.txt",        "orvane200_2.txt",
    "orvane200.txt",      "orvane_zuvix.txt",     "q71jax_ext.txt",
};

INSTANTIATE_TEST_SUITE_P(Fixtures, ParameterPages, ::testing::ValuesIn(Fixtures), [](const auto& testInfo) {
    std::string name = testInfo.param;
    name.erase(name.find('.'));
    return name;
});

// The Q71Jax page with the technician's file kept between visits and the controller's own keys.
class ParameterSafety : public ParameterPages {};

// Saved, then edited outside the program beyond the controller's limits (parameter 1 is 80-500 V, 2 is
// 0-600 s, 12 is 45,0-70,0 Hz, 11 a choice of a short list), imported and sent: the write holds the
// nearer bounds and the controller's own choice, never the file's words.
TEST_P(ParameterSafety, AFileEditedBeyondTheLimitsIsSentWithinThem) {
    ConnectAndRead();
    if (HasFatalFailure())
        return;
    const TWords read = page->RegValuesList();
    const TWords low = page->RegMinList();
    const TWords high = page->RegMaxList();
    ASSERT_EQ(read.size(), 99U);
    ASSERT_EQ(high[0], 500);
    ASSERT_EQ(high[1], 600);
    ASSERT_EQ(low[11], 450);

    savePath = documents.filePath(QStringLiteral("visit.q71jax"));
    page->btnSaveClick();
    QFile file(savePath);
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

    openPath = savePath;
    page->btnLoadClick();
    ASSERT_EQ(fileMessages.size(), 1) << fileMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fileMessages[0].startsWith(ParamsFileTexts::ImportChangedMany));
    EXPECT_EQ(fileMessages[0].count(QLatin1Char('\n')), 4) << fileMessages[0].toStdString();

    TWords expected = read;
    expected[0] = 500;
    expected[1] = 600;
    expected[11] = 450;
    // The read-back check passes only when the controller holds exactly what was written, so the values
    // the page shows afterwards are the words of the write.
    SendAndReadBack(expected);
    if (HasFatalFailure())
        return;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::uint16_t written = page->RegValuesList()[i];
        EXPECT_TRUE((written >= low[i] && written <= high[i]) || written == read[i]) << "parameter " << i + 1;
    }
}

// Register 305 (2) is changed to 7 on the controller after the page read it; the user edits parameter 1
// only and sends: the controller keeps its 7, and the user is told.
TEST_P(ParameterSafety, ASendKeepsAChangeMadeOnTheController) {
    const QString script = simulator.WriteScript("at 4000 ms set 305=7\n");
    ASSERT_FALSE(script.isEmpty());
    ConnectAndRead({QStringLiteral("--script"), script});
    if (HasFatalFailure())
        return;
    ShowTab("TabItemStatus");
    ASSERT_TRUE(WaitUntil([&] { return simulator.ScriptLineRan(1); }));
    ASSERT_EQ(page->RegValuesList().at(4), 2) << "read before the change";
    ShowTab("TabItemParams");
    const std::uint16_t first = page->RegValuesList().at(0);
    const std::uint16_t changed = first < page->RegMaxList().at(0) ? first + 1 : first - 1;
    page->RegisterEditor(1)->SetValue_New(changed);
    const std::size_t before = simulator.Requests().size();
    page->btnUploadParameterizationClick();

    ASSERT_TRUE(WaitUntil([&] { return page->RegValuesList().at(0) == changed; }));
    EXPECT_EQ(page->RegValuesList().at(4), 7);
    EXPECT_EQ(WritesFrom(before).size(), 1U);
    EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front().Text.toStdString();
    ASSERT_EQ(fileMessages.size(), 1);
    EXPECT_TRUE(fileMessages[0].startsWith(
        QStringLiteral("Este parâmetro foi alterado no controlador depois da leitura")))
        << fileMessages[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Q71Jax, ParameterSafety, ::testing::Values("q71jax.txt"));

// A word of a file edited outside the program, inside the controller's limits, that names no time or
// date in the model's layout, the parameter as the message names it (caption and group) and the value
// the controller holds there as the editor shows it.
struct TWordNamingNothing {
    int parameter;
    std::uint16_t word;
    const char* name;
    const char* controllerShows;
};

struct TWordsNamingNothingCase {
    const char* fixture;
    // Set on the controller before the program reads it.
    const char* script;
    std::vector<TWordNamingNothing> words;
};

const TWordsNamingNothingCase WordsNamingNothingCases[] = {
    // Packed times (05:60) and holidays in layout B (month 13, month 0).
    {"q71jaxe_quor.txt",
     "",
     {{70, 0x017C, "Horário de partida (Partida periódica)", "08:00"},
      {106, 605, "Feriado 01 (Feriados)", "01/01"},
      {107, 0x0210, "Feriado 02 (Feriados)", "21/04"}}},
    // A holiday in layout A: month 13, day 32.
    {"q71jaxe.txt", "", {{106, 0x0D20, "Feriado 01 (Feriados)", "01/01"}}},
    // Minutes since midnight: 1500 is 25:00, inside a maximum the controller gives as 65535.
    {"q71jax.txt",
     "at 0 ms set 2270=65535\n",
     {{70, 1500, "Horário de partida (Partida periódica)", "08:00"}}},
};

class ParameterWordsNamingNothing : public ParameterPages {
protected:
    static const TWordsNamingNothingCase& Case() {
        return *std::find_if(std::begin(WordsNamingNothingCases), std::end(WordsNamingNothingCases),
                             [](const auto& item) { return std::string_view(item.fixture) == GetParam(); });
    }
};

// Saved, then edited outside the program to hold such words, imported and sent: the editors keep the
// controller's values, the message names each word with the value kept, and the write holds only the
// controller's values there.
TEST_P(ParameterWordsNamingNothing, AreKeptAsTheControllerHoldsThemAndNamed) {
    QStringList options;
    if (*Case().script != '\0') {
        const QString script = simulator.WriteScript(Case().script);
        ASSERT_FALSE(script.isEmpty());
        options = {QStringLiteral("--script"), script};
    }
    ConnectAndRead(options);
    if (HasFatalFailure())
        return;
    const TWords read = page->RegValuesList();

    savePath = documents.filePath(QStringLiteral("visit.") + ParamsFileTypeOf(controller.code).Extension);
    page->btnSaveClick();
    QFile file(savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const int header = ParamsFileHeaderWords(ParamsFileHeaderOf(controller.version));
    ASSERT_EQ(bytes.size(), 2 * (header + static_cast<int>(read.size())));
    QStringList lines;
    for (const TWordNamingNothing& edit : Case().words) {
        ASSERT_LE(page->RegMinList().at(edit.parameter - 1), edit.word) << edit.parameter;
        ASSERT_GE(page->RegMaxList().at(edit.parameter - 1), edit.word) << edit.parameter;
        const int at = 2 * (header + edit.parameter - 1);
        bytes[at] = static_cast<char>(edit.word & 0xFF);
        bytes[at + 1] = static_cast<char>(edit.word >> 8);
        auto* editor = dynamic_cast<TfraKeyValueBase*>(page->RegisterEditor(edit.parameter));
        ASSERT_NE(editor, nullptr) << edit.parameter;
        const QString& line =
            KindOf(editor) == TKind::Time ? ParamsFileTexts::KeptNoTime : ParamsFileTexts::KeptNoDate;
        lines << line.arg(QString::fromUtf8(edit.name), QString::fromUtf8(edit.controllerShows));
    }
    file.seek(0);
    file.write(bytes);
    file.close();

    openPath = savePath;
    page->btnLoadClick();
    EXPECT_EQ(fileMessages, QStringList{ImportMessage(lines)});
    EXPECT_EQ(PageWords(), read);

    // A number edited as well, so that the write is seen to change the controller: it holds the edit and,
    // at the words named, its own values.
    const auto editors = EditorsToChange();
    ASSERT_TRUE(editors.contains(TKind::Spin));
    EditAsUser(editors.at(TKind::Spin), TKind::Spin);
    const TWords expected = PageWords();
    ASSERT_NE(expected, read);
    for (const TWordNamingNothing& edit : Case().words)
        EXPECT_EQ(expected.at(edit.parameter - 1), read.at(edit.parameter - 1)) << edit.parameter;
    SendAndReadBack(expected);
}

INSTANTIATE_TEST_SUITE_P(Models, ParameterWordsNamingNothing,
                         ::testing::Values("q71jaxe_quor.txt", "q71jaxe.txt", "q71jax.txt"),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param;
                             name.erase(name.find('.'));
                             return name;
                         });

} // namespace
