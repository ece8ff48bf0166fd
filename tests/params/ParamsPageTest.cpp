#include "Frame.Params.Controller.Plain.h"
#include "Frame.Params.Reg.Combo.h"
#include "Frame.Params.Reg.Date.h"
#include "Frame.Params.Reg.SpinBox.h"
#include "Frame.Params.Reg.Time.h"
#include "Params.Pages.h"
#include "Params.Registers.Codec.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace {

using TWords = std::vector<std::uint16_t>;

TController_Version ShortIdentification() {
    std::vector<std::uint16_t> Registers(19, 0);
    Registers[0] = 720;
    return TController_Version(Registers);
}

// Ten editors (two groups of five) and an eleventh parameter without an editor.
// Parameter 1: spin, scale 0.1; 2: combo from 1; 3: switch; 4: time; 5: date; 6: spin, scale 5, minimum
// as disabled; 7: combo; 8: switch; 9: time; 10: date; 11: no editor.
const TWords Values{125, 2, 1, 305, 0x0391, 40, 3, 0, 600, 0x0191, 4321};
const TWords Minimums(11, 0);
const TWords Maximums(11, 0xFFFF);

struct ParamsPageFixture : ::testing::Test {
    std::unique_ptr<TfraControllerPlain> Page =
        std::make_unique<TfraControllerPlain>(nullptr, ShortIdentification(), 10);

    void Read(const TWords& Read = Values) {
        Page->SetRegMaxList(Maximums);
        Page->SetRegMinList(Minimums);
        Page->SetRegValuesList(Read);
    }
    template <class TEditor> TEditor* Editor(int ID) {
        return Page->findChild<TEditor*>(RegisterEditorName(ID));
    }
};

TEST_F(ParamsPageFixture, BuildsItsGroupsAndBindsEditorsByName) {
    EXPECT_EQ(Page->RegGroupList().size(), 2u);
    EXPECT_EQ(Page->Product_ID(), TfraControllerPlain::ProductConstant);
    Read();
    EXPECT_EQ(Editor<TfraRegSpinBox>(1)->GetValue_New(), 125);
    EXPECT_EQ(Editor<TfraRegCombo>(2)->cmbValue->currentText(), QStringLiteral("Bifásico"));
    EXPECT_EQ(Editor<TfraRegSpinBox>(6)->edtReadOnly->text(), QStringLiteral("200"));
    EXPECT_TRUE(Page->HasMinAndMaxValues());
}

TEST_F(ParamsPageFixture, TheChangeRuleRunsOnceAtTheEndOfThePush) {
    Read();
    ASSERT_FALSE(Page->ChangeCalls.empty());
    EXPECT_FALSE(Page->ChangeCalls.back());
    EXPECT_EQ(std::count(Page->ChangeCalls.begin(), Page->ChangeCalls.end(), false), 1);
    EXPECT_FALSE(Page->IsUpdatingController());

    // A user's change runs the rule outside the push.
    Page->ChangeCalls.clear();
    Editor<TfraRegCombo>(7)->cmbValue->setCurrentIndex(0);
    EXPECT_EQ(Page->ChangeCalls, std::vector<bool>{false});
}

TEST_F(ParamsPageFixture, SentListTakesEditorValuesAndReadValuesElsewhere) {
    Read();
    Editor<TfraRegSpinBox>(1)->SpinBoxValue->stepBy(1);
    Editor<TfraRegCombo>(7)->cmbValue->setCurrentIndex(0);
    TWords Sent;
    Page->SetOnUploadClick([&] { Sent = Page->RegValuesSentList(); });
    Page->btnUploadParameterization->click();
    TWords Expected = Values;
    Expected[0] = 126;
    Expected[6] = 1;
    EXPECT_EQ(Sent, Expected);
}

TEST_F(ParamsPageFixture, SendCommitsTheEditInProgress) {
    Read();
    Page->resize(900, 600);
    Page->show();
    Page.get()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));
    TSpinBoxValue* Spin = Editor<TfraRegSpinBox>(6)->SpinBoxValue;
    Spin->setFocus();
    Spin->selectAll();
    QTest::keyClicks(Spin, QStringLiteral("213"));
    int Uploads = 0;
    Page->SetOnUploadClick([&] { ++Uploads; });
    Page->btnUploadParameterizationClick();
    EXPECT_EQ(Uploads, 1);
    ASSERT_EQ(Page->RegValuesSentList().size(), Values.size());
    EXPECT_EQ(Page->RegValuesSentList()[5], 43);
}

// Digits typed into a field showing "--:--" or "--/--" start the time or the date, as in a field showing
// 00:00 or 01/01 entered with Tab; the send takes them. Parameter 4 is a time in minutes, 5 a date in
// layout B (12/02 unticked is 194: "1225" is the day 12, then the month 2, and 25 is no month).
TEST_F(ParamsPageFixture, DigitsTypedOverNothingShownStartTheTimeOrDate) {
    const struct {
        const char* Name;
        int Parameter;
        std::uint16_t Read;
        Qt::FocusReason Focus;
        const char* Typed;
        std::uint16_t Sent;
    } Cases[] = {
        {"--:--, entered with Tab", 4, 1500, Qt::TabFocusReason, "0930", 570},
        {"--:--, clicked", 4, 1500, Qt::MouseFocusReason, "0930", 570},
        {"00:00, entered with Tab", 4, 0, Qt::TabFocusReason, "0930", 570},
        {"--/--, entered with Tab", 5, 0xFFFF, Qt::TabFocusReason, "1225", 194},
        {"--/--, clicked", 5, 0xFFFF, Qt::MouseFocusReason, "1225", 194},
        {"01/01, entered with Tab", 5, 0, Qt::TabFocusReason, "1225", 194},
    };
    Page->resize(900, 600);
    Page->show();
    Page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TWords Read = Values;
        Read[static_cast<std::size_t>(Case.Parameter - 1)] = Case.Read;
        this->Read(Read);
        QAbstractSpinBox* Field = Case.Parameter == 4
                                      ? static_cast<QAbstractSpinBox*>(Editor<TfraRegTime>(4)->TimeEditValue)
                                      : Editor<TfraRegDate>(5)->DateEditValue->DateEdit;
        Field->setFocus(Case.Focus);
        QTest::keyClicks(Field, QString::fromLatin1(Case.Typed));
        TWords Sent;
        Page->SetOnUploadClick([&] { Sent = Page->RegValuesSentList(); });
        Page->btnUploadParameterizationClick();
        TWords Expected = Read;
        Expected[static_cast<std::size_t>(Case.Parameter - 1)] = Case.Sent;
        EXPECT_EQ(Sent, Expected);
    }
}

TEST_F(ParamsPageFixture, NothingIsSentSavedOrImportedBeforeTheFirstRead) {
    for (QToolButton* Button : {Page->btnUploadParameterization, Page->btnSave, Page->btnLoad})
        EXPECT_FALSE(Button->isEnabled());
    EXPECT_TRUE(Page->btnDownloadParameterization->isEnabled());
    int Uploads = 0;
    Page->SetOnUploadClick([&] { ++Uploads; });
    Page->btnUploadParameterizationClick();
    Read(TWords{});
    Page->btnUploadParameterizationClick();
    EXPECT_EQ(Uploads, 0);
    EXPECT_TRUE(Page->btnUploadParameterization->isEnabled());
}

TEST_F(ParamsPageFixture, DescriptionsAreBuiltOnceAndOnlyTheValueRefreshed) {
    Read();
    TWords Second = Values;
    Second[0] = 130;
    Read(Second);
    ASSERT_EQ(Page->RegPropertyList().size(), Values.size());
    EXPECT_EQ(Page->RegPropertyList()[0].Value, 130);
    EXPECT_DOUBLE_EQ(Page->RegPropertyList()[0].Scale, 0.1);
    EXPECT_EQ(Editor<TfraRegSpinBox>(1)->GetValue_New(), 130);
    // The descriptions keep the page's constant; the file and the properties follow the controller.
    Page->SetProduct_ID(7);
    Read();
    EXPECT_EQ(Page->RegPropertyList()[0].Product, TfraControllerPlain::ProductConstant);
}

// A controller whose block stops before the page's last editors: those are never read nor sent, so
// they must not look editable, and the password must not make them so.
TEST_F(ParamsPageFixture, EditorsBeyondTheBlockStayDisabledWhateverThePassword) {
    Read(TWords(Values.begin(), Values.begin() + 8));
    for (const bool Valid : {false, true}) {
        for (IRegGroup* Group : Page->RegGroupList())
            Group->SetHasValidPassword(Valid);
    }
    auto* Inside = Editor<TfraKeyValueBase>(8);
    EXPECT_FALSE(Inside->IsBeyondBlock());
    EXPECT_TRUE(Inside->IsValueEnabled());
    for (const int ID : {9, 10}) {
        auto* Beyond = Editor<TfraKeyValueBase>(ID);
        EXPECT_TRUE(Beyond->IsBeyondBlock()) << ID;
        EXPECT_FALSE(Beyond->isEnabled()) << ID;
        EXPECT_FALSE(Beyond->IsValueEnabled()) << ID;
        EXPECT_TRUE(Beyond->edtReadOnly->text().isEmpty()) << ID;
        EXPECT_FALSE(Beyond->IsAlertShown()) << ID;
    }
    TWords Sent;
    Page->SetOnUploadClick([&] { Sent = Page->RegValuesSentList(); });
    Page->btnUploadParameterizationClick();
    EXPECT_EQ(Sent, TWords(Values.begin(), Values.begin() + 8));

    // A block that reaches them gives them back.
    Read();
    EXPECT_FALSE(Editor<TfraKeyValueBase>(10)->IsBeyondBlock());
    EXPECT_TRUE(Editor<TfraKeyValueBase>(10)->IsValueEnabled());
}

TEST_F(ParamsPageFixture, MissingLimitsDoNotRestrict) {
    Page->SetRegValuesList(Values);
    EXPECT_FALSE(Page->HasMinAndMaxValues());
    EXPECT_EQ(Page->RegPropertyList()[0].Min, 0);
    EXPECT_EQ(Page->RegPropertyList()[0].Max, 0xFFFF);
    EXPECT_EQ(Editor<TfraRegSpinBox>(1)->GetValue_New(), 125);
}

TEST(ParamsPageBase, WorksWithoutGroups) {
    TfraParamsController Page(nullptr, ShortIdentification());
    Page.SetRegValuesList({5, 6, 7});
    TWords Sent;
    Page.SetOnUploadClick([&] { Sent = Page.RegValuesSentList(); });
    Page.btnUploadParameterizationClick();
    EXPECT_EQ(Sent, (TWords{5, 6, 7}));
    EXPECT_TRUE(Page.RegGroupList().empty());
}

TEST(ParamsPageBase, ToolBarShowsTextsFromTwoCellsWide) {
    TfraParamsController Page(nullptr, ShortIdentification());
    Page.resize(455, 400);
    Page.ResizeFrames();
    EXPECT_TRUE(Page.btnSave->text().isEmpty());
    EXPECT_EQ(Page.btnSave->toolTip(), QStringLiteral("Salvar parâmetros"));
    Page.resize(456, 400);
    Page.ResizeFrames();
    EXPECT_EQ(Page.btnDownloadParameterization->text(), QStringLiteral("Ler parametrização"));
    EXPECT_EQ(Page.btnUploadParameterization->text(), QStringLiteral("Enviar parametrização"));
    EXPECT_EQ(Page.btnSave->text(), QStringLiteral("Salvar parâmetros"));
    EXPECT_EQ(Page.btnLoad->text(), QStringLiteral("Importar parâmetros"));
    EXPECT_FALSE(Page.btnSave->isHidden());
}

TEST(ParamsPageBase, InstallationProperties) {
    TfraParamsController Page(nullptr, ShortIdentification());
    EXPECT_EQ(Page.Mains_Supervision_Type(), THREE_PHASE_SUPERVISION);
    TWords Read(60, 0);
    Read[15] = 0x0100; // parameter 16, low byte 0
    Read[2] = 220;     // parameter 3
    Read[7] = 400;     // parameter 8
    Read[17] = 50;     // parameter 18, x10 = 500 A
    Read[16] = 20;     // parameter 17, x5 = 100
    Read[24] = 2;      // input 0 function
    Read[27] = 9;      // input 1 function: pressure switch
    Read[28] = 1;      // input 1 logic
    Read[39] = 1;      // output 0 function
    Read[48] = 3;      // parameter 49
    Page.SetRegValuesList(Read);
    Page.SetProduct_ID(1);
    EXPECT_EQ(Page.Mains_Supervision_Type(), SINGLE_PHASE_SUPERVISION);
    EXPECT_EQ(Page.Mains_Voltage_Max(), 220);
    EXPECT_EQ(Page.Genset_Voltage_Max(), 400);
    EXPECT_EQ(Page.Genset_Current_Max(), 500);
    EXPECT_EQ(Page.Genset_TC_Ratio(), 100);
    EXPECT_EQ(Page.Nominal_Power(), 200);
    EXPECT_EQ(Page.Aux_Input_Function(0), QStringLiteral("Defeito no carregador"));
    EXPECT_FALSE(Page.Aux_Input_Logic(0));
    EXPECT_TRUE(Page.Aux_Input_Logic(1));
    EXPECT_EQ(Page.Aux_Output_Function(0), QStringLiteral("Estrangulador"));
    EXPECT_EQ(Page.HasPressurestatConfigured(), 1);
    EXPECT_EQ(Page.HasThermostatConfigured(), -1);
    EXPECT_TRUE(Page.Is_Oil_Enabled());
    // Beyond the value list the defaults hold.
    EXPECT_EQ(Page.Aux_Input_Function(20), QStringLiteral("Desativado"));
    Page.SetProduct_ID(3);
    EXPECT_EQ(Page.Mains_Supervision_Type(), THREE_PHASE_SUPERVISION);
}

// The file road through the page, with the dialogs answered by the test.
struct ParamsPageFileFixture : ParamsPageFixture {
    QTemporaryDir Documents;
    QString SavePath;
    QString OpenPath;
    QStringList Messages;
    QStringList Titles;

    void SetUp() override {
        ASSERT_TRUE(Documents.isValid());
        Reopen(ShortIdentification());
    }
    // A new page for this identification, read with these limits (descriptions take them once).
    void Reopen(const TController_Version& Version, const TWords& Low = Minimums,
                const TWords& High = Maximums) {
        Page = std::make_unique<TfraControllerPlain>(nullptr, Version, 10);
        Page->SetFileDialogs(Dialogs());
        Page->SetSerial_Number(1234);
        Page->SetRegMaxList(High);
        Page->SetRegMinList(Low);
        Page->SetRegValuesList(Values);
    }
    TParamsFileDialogs Dialogs() {
        TParamsFileDialogs Dialogs;
        Dialogs.AskSavePath = [this](const QString& Title, const QString&, const QString&, const QString&) {
            Titles << Title;
            return SavePath;
        };
        Dialogs.AskOpenPath = [this](const QString& Title, const QString&, const QString&, const QString&) {
            Titles << Title;
            return OpenPath;
        };
        Dialogs.ShowMessage = [this](const QString& Text) { Messages << Text; };
        Dialogs.DocumentsFolder = [this] { return Documents.path(); };
        return Dialogs;
    }
    QByteArray FileBytes(const QString& Path) {
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
};

TEST_F(ParamsPageFileFixture, SaveWritesHeaderAndSentListAndAddsTheExtension) {
    Editor<TfraRegSpinBox>(1)->SpinBoxValue->stepBy(1);
    SavePath = Documents.filePath("jax");
    Page->btnSaveClick();
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Titles, QStringList{"Salvar programação"});
    // Product 1 and serial 1234, then the eleven words low byte first: the first one stepped to 126.
    EXPECT_EQ(FileBytes(SavePath + ".q71jax"),
              QByteArray::fromHex("0100D204"
                                  "7E00020001003101910328000300000058029101E110"));
    EXPECT_TRUE(QDir(Documents.filePath("Zelk/Telvaro/Q71JAX")).exists());
}

TEST_F(ParamsPageFileFixture, SaveCommitsTheEditInProgress) {
    TSpinBoxValue* Spin = Editor<TfraRegSpinBox>(6)->SpinBoxValue;
    Spin->selectAll();
    QTest::keyClicks(Spin, QStringLiteral("212"));
    SavePath = Documents.filePath("typed.q71jax");
    Page->btnSaveClick();
    // The sixth word typed as 212 seconds: 42 steps of five (210 s).
    EXPECT_EQ(FileBytes(SavePath), QByteArray::fromHex("0100D204"
                                                       "7D0002000100310191032A000300000058029101E110"));
}

TEST_F(ParamsPageFileFixture, CancelledDialogsWriteAndChangeNothing) {
    Page->btnSaveClick();
    Page->btnLoadClick();
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(QDir(Documents.filePath("Zelk/Telvaro/Q71JAX")).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(Editor<TfraRegSpinBox>(1)->GetValue_New(), 125);
}

TEST_F(ParamsPageFileFixture, ASaveThatFailsIsReportedInPortuguese) {
    SavePath = Documents.filePath("no/such/folder/file.q71jax");
    Page->btnSaveClick();
    EXPECT_EQ(Messages,
              QStringList{
                  QStringLiteral("Não foi possível salvar o arquivo %1: a pasta não existe.").arg(SavePath)});
}

TEST_F(ParamsPageFileFixture, AMissingFileIsReportedAsMissing) {
    OpenPath = Documents.filePath("gone.q71jax");
    Page->btnLoadClick();
    EXPECT_EQ(
        Messages,
        QStringList{
            QStringLiteral("Não foi possível abrir o arquivo %1: o arquivo não existe.").arg(OpenPath)});
}

// What an import makes of a file's word, as the page shows it and as a send writes it. Parameter 1 is a
// "V" spin box at scale 0.1 with the limits 10,0 V to 500,0 V; parameter 2 a combo of three options from
// raw 1; parameter 3 a switch; parameter 4 a time (minutes since midnight) with the limits 05:00 to
// 20:00; parameter 5 a date; parameter 9 a time, and the controller holds 2000 (no time) there.
struct TImportCase {
    const char* Name;
    int Parameter;
    std::uint16_t FileWord;
    std::uint16_t Sent;
    const char* Line; // of the message; empty: no message
};

TEST_F(ParamsPageFileFixture, AnImportTakesOnlyWhatTheEditorShowsInsideTheControllersLimits) {
    TWords Low = Minimums;
    TWords High = Maximums;
    Low[0] = 100;
    High[0] = 5000;
    Low[3] = 300;
    High[3] = 1200;
    High[8] = 1439;
    Reopen(ShortIdentification(), Low, High);
    TWords Read = Values;
    Read[8] = 2000;
    const QString Kept = QStringLiteral("; foi mantido o valor do controlador, ");
    // With the program's decimal mark.
    const auto Volts = [](std::uint16_t Raw) { return FormatScaled(Raw, 0.1, EditorLocale()) + " V"; };
    const TImportCase Cases[] = {
        {"within the limits", 1, 1500, 1500, ""},
        {"above the maximum", 1, 65535, 5000,
         "\n- Parâmetro 1 (Grupo 1): %1 está acima do máximo; foi usado o máximo, %2."},
        {"below the minimum", 1, 10, 100,
         "\n- Parâmetro 1 (Grupo 1): %1 está abaixo do mínimo; foi usado o mínimo, %2."},
        {"no option", 2, 9, 2,
         "\n- Parâmetro 2 (Grupo 1): o valor do arquivo não é uma das opções; foi mantido o valor do "
         "controlador, Bifásico."},
        {"an option", 2, 3, 3, ""},
        {"neither on nor off", 3, 2, 1,
         "\n- Parâmetro 3 (Grupo 1): o valor do arquivo não é Habilitado nem Desabilitado; foi mantido o "
         "valor do controlador, Habilitado."},
        {"a time at the minimum", 4, 300, 300, ""},
        {"a time at the maximum", 4, 1200, 1200, ""},
        // A time's nearer bound would be another time: the controller's own is kept.
        {"a time above the maximum", 4, 1320, 305,
         "\n- Parâmetro 4 (Grupo 1): 22:00 está acima do máximo; foi mantido o valor do controlador, 05:05."},
        {"a time below the minimum", 4, 120, 305,
         "\n- Parâmetro 4 (Grupo 1): 02:00 está abaixo do mínimo; foi mantido o valor do controlador, "
         "05:05."},
        {"no time", 4, 1500, 305,
         "\n- Parâmetro 4 (Grupo 1): o valor do arquivo não é um horário; foi mantido o valor do "
         "controlador, 05:05."},
        {"no date", 5, 605, 0x0391,
         "\n- Parâmetro 5 (Grupo 1): o valor do arquivo não é uma data; foi mantido o valor do controlador, "
         "25/01."},
        {"an unused date", 5, 0, 0, ""},
        // What the controller holds is sent back as it is, also from a file.
        {"the controller's own word", 9, 2000, 2000, ""},
    };
    for (const TImportCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Page->SetRegValuesList(Read);
        TWords FromFile = Read;
        FromFile[static_cast<std::size_t>(Case.Parameter - 1)] = Case.FileWord;
        OpenPath = Documents.filePath("limits.q71jax");
        QFile File(OpenPath);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(BuildParamsFile(ShortIdentification(), 1, 1234, FromFile));
        File.close();
        Messages.clear();
        TWords Written;
        Page->SetOnUploadClick([&] { Written = Page->RegValuesSentList(); });

        Page->btnLoadClick();
        QString Line = QString::fromUtf8(Case.Line);
        if (Case.Parameter == 1 && !Line.isEmpty())
            Line = Line.arg(Volts(Case.FileWord), Volts(Case.Sent));
        EXPECT_EQ(Messages,
                  Line.isEmpty() ? QStringList() : QStringList{ParamsFileTexts::ImportChangedOne + Line});
        EXPECT_EQ(Line.contains(Kept), Case.Sent != Case.FileWord && Case.Parameter != 1);
        if (Case.Parameter == 1) {
            EXPECT_DOUBLE_EQ(Editor<TfraRegSpinBox>(1)->SpinBoxValue->value(), Case.Sent / 10.0);
        } else if (Case.Parameter == 2) {
            EXPECT_EQ(Editor<TfraRegCombo>(2)->cmbValue->currentText(),
                      TfraControllerPlain::ComboOptions[Case.Sent - 1]);
        }
        Page->btnUploadParameterizationClick();
        TWords Expected = Read;
        Expected[static_cast<std::size_t>(Case.Parameter - 1)] = Case.Sent;
        EXPECT_EQ(Written, Expected);
    }
}

// Several words not taken as they were: one message, the heading in the plural, a line each.
TEST_F(ParamsPageFileFixture, SeveralWordsNotTakenMakeOneMessage) {
    TWords FromFile = Values;
    FromFile[1] = 9;
    FromFile[3] = 1500;
    OpenPath = Documents.filePath("two.q71jax");
    QFile File(OpenPath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(BuildParamsFile(ShortIdentification(), 1, 1234, FromFile));
    File.close();
    Page->btnLoadClick();
    EXPECT_EQ(
        Messages,
        QStringList{QStringLiteral(
            "Alguns valores do arquivo não foram importados como estavam:"
            "\n- Parâmetro 2 (Grupo 1): o valor do arquivo não é uma das opções; foi mantido o valor do "
            "controlador, Bifásico."
            "\n- Parâmetro 4 (Grupo 1): o valor do arquivo não é um horário; foi mantido o valor do "
            "controlador, 05:05.")});
}

// One caption stands in several groups of a model's page: the mains and the generator each have a
// minimum voltage, the weekly exercise and the peak hours each a start time. Each line names its
// parameter's group, as the send's message does, so that the user knows which value was not taken.
TEST_F(ParamsPageFileFixture, ImportLinesTellOneCaptionInTwoGroupsApart) {
    std::unique_ptr<TfraParamsController> Jax(CreateParamsPage(PC_Q71JAX, nullptr, ShortIdentification()));
    ASSERT_NE(Jax, nullptr);
    Jax->SetFileDialogs(Dialogs());
    // Parameters 1 and 6: the minimum voltages of the mains and of the generator; 70 and 77: the start
    // times of the weekly exercise and of the peak hours, in minutes since midnight.
    TWords Read(99, 0);
    Read[0] = 190;
    Read[5] = 180;
    Read[69] = 480;
    Read[76] = 1080;
    TWords High(Read.size(), 0xFFFF);
    High[0] = 500;
    High[5] = 500;
    Jax->SetRegMaxList(High);
    Jax->SetRegMinList(TWords(Read.size(), 0));
    Jax->SetRegValuesList(Read);
    for (IRegGroup* Group : Jax->RegGroupList())
        Group->SetHasValidPassword(true);
    TWords FromFile = Read;
    FromFile[0] = 9999;
    FromFile[5] = 9999;
    FromFile[69] = 1500;
    FromFile[76] = 1500;
    OpenPath = Documents.filePath("groups.q71jax");
    QFile File(OpenPath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(BuildParamsFile(ShortIdentification(), PC_Q71JAX, 1234, FromFile));
    File.close();

    Jax->btnLoadClick();
    EXPECT_EQ(
        Messages,
        QStringList{QStringLiteral(
            "Alguns valores do arquivo não foram importados como estavam:"
            "\n- Tensão mínima (Rede): 9999 V está acima do máximo; foi usado o máximo, 500 V."
            "\n- Tensão mínima (Gerador (GMG)): 9999 V está acima do máximo; foi usado o máximo, 500 V."
            "\n- Horário de partida (Partida periódica): o valor do arquivo não é um horário; foi mantido "
            "o valor do controlador, 08:00."
            "\n- Horário de partida (Horário de ponta): o valor do arquivo não é um horário; foi mantido "
            "o valor do controlador, 18:00.")});
}

// A value the controller itself holds outside its limits is what it holds: shown and sent back as it is,
// with no alert, since both columns agree.
TEST_F(ParamsPageFileFixture, AValueReadOutsideTheLimitsIsSentBackAsItIs) {
    TWords High = Maximums;
    High[0] = 5000;
    Reopen(ShortIdentification(), Minimums, High);
    TWords Read = Values;
    Read[0] = 65535;
    Page->SetRegValuesList(Read);
    EXPECT_FALSE(Editor<TfraRegSpinBox>(1)->IsAlertShown());
    TWords Written;
    Page->SetOnUploadClick([&] { Written = Page->RegValuesSentList(); });
    Page->btnUploadParameterizationClick();
    EXPECT_EQ(Written, Read);
}

// A send found changes made on the controller since the read: the user reads the parameters by caption
// and group, or by register for one without an editor, and, for those edited here too, both values as
// the editors show them.
TEST_F(ParamsPageFileFixture, ChangesOnTheControllerAreNamed) {
    const QString KeptOne = QStringLiteral(
        "Este parâmetro foi alterado no controlador depois da leitura e não tinha sido editado aqui; foi "
        "enviado com o valor que o controlador tem agora: ");
    const QString KeptMany = QStringLiteral(
        "Estes parâmetros foram alterados no controlador depois da leitura e não tinham sido editados aqui; "
        "foram enviados com o valor que o controlador tem agora: ");
    const QString EditedOne = QStringLiteral("Este parâmetro editado aqui também foi alterado no controlador "
                                             "depois da leitura; foi enviado o valor editado: ");
    const QString EditedMany = QStringLiteral("Estes parâmetros editados aqui também foram alterados no "
                                              "controlador depois da leitura; foi enviado o valor editado: ");
    const struct {
        const char* Name;
        std::vector<TControllerChange> Changes;
        QString Message;
    } Cases[] = {
        {"kept",
         {{1, 130, 130}, {7, 1, 1}, {11, 9, 9}},
         KeptMany + "Parâmetro 1 (Grupo 1); Parâmetro 7 (Grupo 2); registrador 311."},
        {"one kept", {{7, 1, 1}}, KeptOne + "Parâmetro 7 (Grupo 2)."},
        {"one edited",
         {{4, 480, 570}},
         EditedOne + "Parâmetro 4 (Grupo 1): no controlador 08:00, enviado 09:30."},
        {"both",
         {{3, 0, 1}, {7, 1, 1}, {2, 3, 1}, {5, 0x0391, 0x0191}},
         KeptOne + "Parâmetro 7 (Grupo 2).\n\n" + EditedMany +
             "Parâmetro 3 (Grupo 1): no controlador Desabilitado, enviado Habilitado; Parâmetro 2 (Grupo 1): "
             "no controlador Trifásico, enviado Monofásico; Parâmetro 5 (Grupo 1): no controlador 25/01, "
             "enviado 25/01 (desmarcado)."},
        {"a number",
         {{1, 130, 125}},
         EditedOne + "Parâmetro 1 (Grupo 1): no controlador 13" + EditorLocale().decimalPoint() +
             "0 V, enviado 12" + EditorLocale().decimalPoint() + "5 V."},
    };
    for (const auto& Case : Cases) {
        Messages.clear();
        Page->ShowControllerChanges(Case.Changes);
        EXPECT_EQ(Messages, QStringList{Case.Message}) << Case.Name;
    }
    Messages.clear();
    Page->ShowControllerChanges({});
    EXPECT_TRUE(Messages.isEmpty());
}

// Controllers whose firmware the fuel test refuses: their files carry our own header and must be exactly
// as long as the page's block; a headerless file names no model and is refused.
TEST_F(ParamsPageFileFixture, OurOwnHeaderIsReadAtItsExactLengthOnly) {
    std::vector<std::uint16_t> Registers(19, 0);
    Registers[0] = 201;
    Registers[2] = 10899;
    Registers[11] = 12345;
    const TController_Version Own(Registers);
    Reopen(Own);
    TWords FromFile = Values;
    FromFile[5] = 50;
    const QByteArray Exact = BuildParamsFile(Own, 1, 0, FromFile);
    const QByteArray Headerless = Exact.mid(6);
    const struct {
        const char* Name;
        QByteArray Bytes;
        bool Taken;
    } Cases[] = {
        {"exact", Exact, true},
        {"one word longer", Exact + QByteArray(2, '\0'), false},
        {"one byte longer", Exact + QByteArray(1, '\0'), false},
        {"one word shorter", Exact.chopped(2), false},
        {"headerless", Headerless, false},
        {"another model's", BuildParamsFile(Own, 15, 0, FromFile), false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Page->SetRegValuesList(Values);
        OpenPath = Documents.filePath("own.q71jax");
        QFile File(OpenPath);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Case.Bytes);
        File.close();
        Messages.clear();
        Page->btnLoadClick();
        EXPECT_EQ(Messages, Case.Taken ? QStringList() : QStringList{ParamsFileRejectedText});
        EXPECT_EQ(Editor<TfraRegSpinBox>(6)->GetValue_New(), Case.Taken ? 50 : 40);
    }
}

TEST_F(ParamsPageFileFixture, ImportFillsTheNewValuesOfUnlockedEditorsOnly) {
    TWords FromFile = Values;
    FromFile[0] = 150; // group 1, locked below
    FromFile[5] = 50;  // group 2, never locked
    FromFile[10] = 9;  // no editor: unchanged
    OpenPath = Documents.filePath("in.q71jax");
    QFile File(OpenPath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(BuildParamsFile(ShortIdentification(), 1, 999, FromFile));
    File.close();
    for (IRegGroup* Group : Page->RegGroupList())
        Group->SetHasValidPassword(false);

    Page->btnLoadClick();
    // The user is told which groups the lock kept as they were.
    EXPECT_EQ(Messages,
              QStringList{QStringLiteral(
                  "Protegidos por senha, estes grupos não foram alterados pela importação: Grupo 1.")});
    EXPECT_EQ(Editor<TfraRegSpinBox>(1)->GetValue_New(), 125);
    EXPECT_EQ(Editor<TfraRegSpinBox>(6)->GetValue_New(), 50);
    EXPECT_TRUE(Editor<TfraRegSpinBox>(6)->IsAlertShown());
    EXPECT_EQ(Page->RegValuesList()[10], 4321);

    for (IRegGroup* Group : Page->RegGroupList())
        Group->SetHasValidPassword(true);
    Messages.clear();
    Page->btnLoadClick();
    EXPECT_EQ(Editor<TfraRegSpinBox>(1)->GetValue_New(), 150);
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(ParamsPageFileFixture, ImportRejectsOtherModelsAndShortFiles) {
    const QByteArray Files[] = {
        BuildParamsFile(ShortIdentification(), 7, 1234, Values),
        BuildParamsFile(ShortIdentification(), 1, 1234, TWords(Values.begin(), Values.end() - 1)),
        QByteArray(),
    };
    for (const QByteArray& Bytes : Files) {
        OpenPath = Documents.filePath("bad.q71jax");
        QFile File(OpenPath);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Bytes);
        File.close();
        Messages.clear();
        Page->btnLoadClick();
        EXPECT_EQ(Messages, QStringList{ParamsFileRejectedText});
        Page->SetRegValuesList(Values);
        EXPECT_EQ(Page->RegValuesSentList(), Values);
    }
}

} // namespace

namespace {

TEST_F(ParamsPageFileFixture, ImportOpensOnlyARegularFile) {
    const QString Fifo = Documents.filePath("pipe.q71jax");
    ASSERT_EQ(::mkfifo(Fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& Path : {Fifo, QStringLiteral("/dev/zero")}) {
        OpenPath = Path;
        Messages.clear();
        Page->btnLoadClick(); // returns at once instead of blocking or reading forever
        ASSERT_EQ(Messages.size(), 1) << Path.toStdString();
        EXPECT_TRUE(Messages[0].endsWith(QStringLiteral("não é um arquivo comum."))) << Path.toStdString();
    }
}

TEST_F(ParamsPageFileFixture, ALongerFileIsReadOnlyAsFarAsItsParameters) {
    TWords FromFile = Values;
    FromFile[5] = 50;
    QByteArray Bytes = BuildParamsFile(ShortIdentification(), 1, 1234, FromFile);
    Bytes.append(QByteArray(4 * 1024 * 1024, '\x7f'));
    OpenPath = Documents.filePath("long.q71jax");
    QFile File(OpenPath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
    File.close();
    Page->btnLoadClick();
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Editor<TfraRegSpinBox>(6)->GetValue_New(), 50);
}

// The line drops while a dialog of the page is open: the window frees the page inside the dialog's loop.
TEST_F(ParamsPageFileFixture, APageFreedWhileItsDialogIsOpenIsNotTouchedAfterwards) {
    OpenPath = Documents.filePath("in.q71jax");
    QFile File(OpenPath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(BuildParamsFile(ShortIdentification(), 1, 1234, Values));
    File.close();
    TParamsFileDialogs Dialogs;
    Dialogs.DocumentsFolder = [this] { return Documents.path(); };
    Dialogs.AskOpenPath = [this](const QString&, const QString&, const QString&, const QString&) {
        Page.reset();
        return OpenPath;
    };
    Dialogs.AskSavePath = Dialogs.AskOpenPath;
    Page->SetFileDialogs(Dialogs);
    Page->btnLoadClick();
    EXPECT_EQ(Page, nullptr);
    Page = std::make_unique<TfraControllerPlain>(nullptr, ShortIdentification(), 10);
    Page->SetFileDialogs(Dialogs);
    Read();
    Page->btnSaveClick();
    EXPECT_EQ(Page, nullptr);
}

// The real file dialog: freed with its page while it is open, it simply returns.
TEST(ParamsPageDialogs, TheRealDialogFreedWithItsPageEndsItsLoop) {
    QTemporaryDir Home;
    ASSERT_TRUE(Home.isValid());
    const QByteArray OldHome = qgetenv("HOME");
    const QByteArray OldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", Home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    auto Page = std::make_unique<TfraControllerPlain>(nullptr, ShortIdentification(), 10);
    Page->SetRegMaxList(Maximums);
    Page->SetRegMinList(Minimums);
    Page->SetRegValuesList(Values);
    QTimer::singleShot(50, [&] { Page.reset(); });
    Page->btnLoadClick();
    EXPECT_EQ(Page, nullptr);
    qputenv("HOME", OldHome);
    if (!OldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", OldConfig);
}

} // namespace
