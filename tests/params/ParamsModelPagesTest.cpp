// The model pages: which groups each product code gets and in which order, the page rules (throttle,
// the Q71Vanta's starter cut-off, the Q71JaxeQuor's holidays), the simulator fixtures as a controller
// would send them, and captions that can be read whole.
#include "Ctlsim.Fixture.h"
#include "Frame.Params.Controller.Model.h"
#include "Frame.Params.Group.AuxiliarOutputs.h"
#include "Frame.Params.Group.Holidays.h"
#include "Frame.Params.Group.Ignition.h"
#include "Frame.Params.Group.Throttle.h"
#include "Frame.Params.Reg.Combo.h"
#include "Frame.Params.Reg.Date.h"
#include "Frame.Params.Reg.SpinBox.h"
#include "Frame.Params.Reg.Switch.h"
#include "Frame.Params.Reg.Time.h"
#include "Params.Pages.h"
#include "Params.Registers.Codec.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using TWords = std::vector<std::uint16_t>;

// Builds the 19-word identification block handed to TController_Version. Every word is zero except
// word 0, set to 720, and, for an extended controller, word 11, set to 12345. The two blocks
// differ only in word 11. So any group a row gains with Extended comes from that word alone; code
// 12's "Combustível" is one such group.
TController_Version Identification(bool Extended) {
    std::vector<std::uint16_t> Registers(19, 0);
    Registers[0] = 720;
    if (Extended)
        Registers[11] = 12345;
    return TController_Version(Registers);
}

// Yields null when the code gets no page, and also when its page is not a TfraControllerModel,
// because dynamic_cast turns that case into nullptr. Each test checks the result with ASSERT_TRUE
// before it touches the page.
std::unique_ptr<TfraControllerModel> MakePage(TProductCode Code, bool Extended) {
    return std::unique_ptr<TfraControllerModel>(
        dynamic_cast<TfraControllerModel*>(CreateParamsPage(Code, nullptr, Identification(Extended))));
}

// Any empty limit list becomes 0 or 0xFFFF for every word of the block. With the defaults, no
// value can fall outside its limits, so only the page's own rules decide what is shown.
void Read(TfraParamsController& Page, const TWords& Values, const TWords& Minimums = {},
          const TWords& Maximums = {}) {
    Page.SetRegMaxList(Maximums.empty() ? TWords(Values.size(), 0xFFFF) : Maximums);
    Page.SetRegMinList(Minimums.empty() ? TWords(Values.size(), 0) : Minimums);
    Page.SetRegValuesList(Values);
}

// Collects each group's title label text in the order Groups() gives them. The rows below compare
// this list with their "|"-separated titles.
QStringList Titles(const TfraControllerModel& Page) {
    QStringList Result;
    for (const TfraGroupBase* Group : Page.Groups())
        Result << Group->lblTitle->text();
    return Result;
}

// -------------------------------------------------------------------------------------------------------
// Groups in page order, one row per page and boundary: product code and block length in, titles out.

struct TPageRow {
    TProductCode Code;
    bool Extended;
    // Number of parameter words read. A code listed twice with different lengths marks where a
    // group starts to appear: code 12 extended gets "Feriados" with 118 words but not with 117.
    std::size_t BlockLength;
    // Expected Qt class name of the page, compared with metaObject()->className().
    const char* PageClass;
    const char* Titles; // in display order, separated by "|"
};

// GoogleTest finds this overload to name a row in failure messages, e.g. "product code 12
// extended, 118 words".
void PrintTo(const TPageRow& Row, std::ostream* Out) {
    *Out << "product code " << Row.Code << (Row.Extended ? " extended, " : ", ") << Row.BlockLength
         << " words";
}

// The two starts differ only in the places of "Gerador (GMG)" and "Transição". The JaxeQuor, Mirk
// and Mirk_300 rows use the second one.
#define JAX_START "Rede|Gerador (GMG)|Transição|Supervisão de rede|Carga|Partida|Resfriamento|"
#define JAXE_START "Rede|Transição|Gerador (GMG)|Supervisão de rede|Carga|Partida|Resfriamento|"
// Used by the rows whose auxiliary inputs, outputs, throttle, temperature, speed and maintenance
// groups come in one run. The Mirk row puts "Termostato" and "Pressostato" among them, so it
// spells out its own.
#define Q71_MIDDLE "Entradas auxiliares|Saídas auxiliares|Estrangulador|Temperatura|Velocidade|Manutenção|"

// One row per page and block-length boundary. Code 12 without the extended word ends with
// "Feriados" at 116 words. Code 6 shares that page class but stops at 115 words and gets none.
// Extended code 12 adds "Combustível" after "Nível de água".
const TPageRow PageRows[] = {
    {1, false, 99, "TfraControllerJax",
     JAX_START Q71_MIDDLE "Supervisão de falha|Nível de água|Motor|Horário de ponta|Horário de serviço|"
                          "Partida periódica"},
    {7, true, 99, "TfraControllerJax",
     JAX_START Q71_MIDDLE "Supervisão de falha|Nível de água|Combustível|Motor|Horário de ponta|"
                          "Horário de serviço|Partida periódica"},
    {11, false, 99, "TfraControllerJax",
     JAX_START Q71_MIDDLE "Supervisão de falha|Nível de água|Motor|Horário de ponta|Horário de serviço|"
                          "Partida periódica"},
    {12, false, 116, "TfraControllerJaxeQuor",
     JAXE_START Q71_MIDDLE "Supervisão de falha|Nível de água|Motor|Horário de ponta|Partida periódica|"
                           "Horário de serviço|Feriados"},
    {6, false, 115, "TfraControllerJaxeQuor",
     JAXE_START Q71_MIDDLE "Supervisão de falha|Nível de água|Motor|Horário de ponta|Partida periódica|"
                           "Horário de serviço"},
    {12, true, 118, "TfraControllerJaxeQuor",
     JAXE_START Q71_MIDDLE "Supervisão de falha|Nível de água|Combustível|Motor|Horário de ponta|"
                           "Partida periódica|Horário de serviço|Feriados"},
    {12, true, 117, "TfraControllerJaxeQuor",
     JAXE_START Q71_MIDDLE "Supervisão de falha|Nível de água|Combustível|Motor|Horário de ponta|"
                           "Partida periódica|Horário de serviço"},
    {5, false, 60, "TfraControllerMirk",
     JAXE_START "Entradas auxiliares|Termostato|Pressostato|Saídas auxiliares|Estrangulador|Temperatura|"
                "Velocidade|Manutenção|Supervisão de falha|Partida periódica"},
    {13, true, 75, "TfraControllerMirk_300",
     JAXE_START Q71_MIDDLE "Supervisão de falha|Combustível|Partida periódica|Horário de serviço"},
    {14, false, 75, "TfraControllerMirk_300",
     JAXE_START Q71_MIDDLE "Supervisão de falha|Partida periódica|Horário de serviço"},
    {10, false, 60, "TfraControllerQ71Vanta",
     "Rede|Gerador (GMG)|Carga|Partida|Supervisão de falha|Transição|Resfriamento|Entradas auxiliares|"
     "Saídas auxiliares|Estrangulador|Temperatura|Pressão|Velocidade|Transformador|Manutenção"},
    {9, false, 100, "TfraControllerOrvane2",
     "Rede|Gerador (GMG)|Carga|Partida|Resfriamento|Entradas auxiliares|Saídas auxiliares|Estrangulador|"
     "Temperatura|Pressão|Velocidade|Manutenção|Supervisão de falha|Nível de água|Motor|Partida periódica|"
     "Horário de serviço|Horário de ponta|Sincronismo"},
    {15, true, 120, "TfraControllerOrvane200_Boia",
     "Rede|Gerador (GMG)|Contatores/Disjuntores|Carga|Partida|Resfriamento|Entradas auxiliares|"
     "Saídas auxiliares|Parada|Temperatura|Pressão|Velocidade|Manutenção|Supervisão de falha|Nível de água|"
     "Motor|Sincronismo|Combustível|Partida periódica|Horário de serviço|Horário de ponta|Feriados"},
    {302, true, 123, "TfraControllerOrvaneZuvix",
     "Rede|Gerador (GMG)|Contatores/Disjuntores|Carga|Partida|Resfriamento|Entradas auxiliares|"
     "Saídas auxiliares|Parada|Temperatura|Pressão|Velocidade|Manutenção|Supervisão de falha|Nível de água|"
     "Combustível|Controle de demanda|Motor|Sincronismo|Configurações do GMG|Horário de ponta|"
     "Partida periódica|Horário de serviço|Feriados"},
};

class ParamsModelPage : public ::testing::TestWithParam<TPageRow> {};

// Checks four things: the page class, the title order after an all-zero read, that the group count
// equals the register-group count, and that each group sits in the page's main column at its own
// index.
TEST_P(ParamsModelPage, ShowsItsGroupsInOrder) {
    const TPageRow& Row = GetParam();
    const auto Page = MakePage(Row.Code, Row.Extended);
    ASSERT_TRUE(Page);
    // Compares the Qt meta-object name. A subclass without its own meta-object would report its
    // base class's name here.
    EXPECT_STREQ(Page->metaObject()->className(), Row.PageClass);
    // An all-zero block of the row's length. The length alone decides which length-dependent
    // groups exist.
    Read(*Page, TWords(Row.BlockLength, 0));
    const QStringList Expected = QString::fromUtf8(Row.Titles).split(QLatin1Char('|'));
    EXPECT_EQ(Titles(*Page), Expected);
    EXPECT_EQ(Page->RegGroupList().size(), static_cast<std::size_t>(Expected.size()));
    // The groups are built for the page's constant, whatever the controller's own code, and stand in the
    // scroll area in the page's order.
    const TProductCode Constant = ParamsPageConstantOf(ModelOf(Row.Code).Page);
    // Tracks the expected index of each group in the main column. The first group must be at 0,
    // and no other widget may stand before or between the groups.
    int Position = 0;
    for (const TfraGroupBase* Group : Page->Groups()) {
        // On code 6 this is the constant of the shared JaxeQuor page, not 6 itself, because
        // Constant is taken from the page that ModelOf returns.
        EXPECT_EQ(Group->Product_ID(), Constant) << Group->lblTitle->text().toStdString();
        EXPECT_EQ(Page->lytMain->layout()->indexOf(Group), Position++);
    }
}

// Every editor in every group must be named "Reg" followed by a number; that number minus 300 is
// the parameter it edits, so "Reg370" edits parameter 70. No parameter may have two editors, and
// RegisterEditor must return the very object found in the group.
TEST_P(ParamsModelPage, BindsEveryEditorOfItsGroupsToOneParameter) {
    const TPageRow& Row = GetParam();
    const auto Page = MakePage(Row.Code, Row.Extended);
    ASSERT_TRUE(Page);
    Read(*Page, TWords(Row.BlockLength, 0));
    const QRegularExpression EditorName(QStringLiteral("^Reg(\\d+)$"));
    QSet<int> Seen;
    for (const TfraGroupBase* Group : Page->Groups()) {
        for (TfraKeyValueBase* Editor : Group->Temp_Reg_Array()) {
            const auto Match = EditorName.match(Editor->objectName());
            ASSERT_TRUE(Match.hasMatch()) << Editor->objectName().toStdString();
            // Editor names carry the parameter ID plus 300. A name that fails the pattern has
            // already stopped the test at the ASSERT above.
            const int ID = Match.captured(1).toInt() - 300;
            EXPECT_FALSE(Seen.contains(ID)) << "parameter " << ID << " has two editors";
            Seen.insert(ID);
            // Compared through IRegisters, the type RegisterEditor returns, so the cross-cast of
            // the group's editor must land on the same object.
            EXPECT_EQ(Page->RegisterEditor(ID), dynamic_cast<IRegisters*>(Editor)) << "parameter " << ID;
        }
    }
}

// Runs both tests above once for each entry in PageRows.
INSTANTIATE_TEST_SUITE_P(EveryPage, ParamsModelPage, ::testing::ValuesIn(PageRows));

// -------------------------------------------------------------------------------------------------------
// The throttle group follows the auxiliary outputs.

struct TThrottleRow {
    TProductCode Code;
    bool Extended;
    std::size_t BlockLength;
    // Parameter IDs count from 1, and Block writes parameter ID into word ID - 1.
    std::vector<std::pair<int, std::uint16_t>> Values; // parameter, value; every other parameter is 0
    // Whether the throttle group is expected to be visible after the read.
    bool Shown;
};

// Lists only the parameters the row sets, e.g. "product code 1, 99 words: 40=2 41=3".
void PrintTo(const TThrottleRow& Row, std::ostream* Out) {
    *Out << "product code " << Row.Code << ", " << Row.BlockLength << " words:";
    for (const auto& [ID, Value] : Row.Values)
        *Out << " " << ID << "=" << Value;
}

// Builds an all-zero block and sets the listed parameters; {43, 1} over 99 words sets word 42 to
// 1. An ID beyond the length makes at() throw std::out_of_range, which GoogleTest reports as a
// failure.
TWords Block(std::size_t Length, const std::vector<std::pair<int, std::uint16_t>>& Values) {
    TWords Words(Length, 0);
    for (const auto& [ID, Value] : Values)
        Words.at(static_cast<std::size_t>(ID - 1)) = Value;
    return Words;
}

// Value 1 on an auxiliary output shows the throttle, while 0, 2 or 3 leave it hidden. The 43- and
// 42-word pair for code 1 marks the boundary. At 43 words, parameter 43 is read as 0 and the group
// is hidden. At 42 words, the block stops before parameter 43 and the group keeps its built
// visibility, which is shown.
const TThrottleRow ThrottleRows[] = {
    {1, false, 99, {{43, 1}}, true},
    {1, true, 99, {{40, 1}}, true},
    {1, false, 99, {{40, 2}, {41, 3}}, false},
    // A block that ends before the last output says nothing about the throttle: the group stays as built.
    {1, false, 43, {}, false},
    {1, false, 42, {}, true},
    {11, false, 42, {{40, 1}}, true},
    {12, false, 116, {{41, 1}}, true},
    {6, true, 123, {{42, 2}}, false},
    {5, false, 60, {{31, 1}}, true},
    {5, false, 60, {{31, 2}}, false},
    {13, true, 75, {{39, 1}}, true},
    {14, false, 75, {{40, 0}}, false},
    {10, false, 60, {{33, 1}}, true},
    {10, false, 60, {{32, 3}}, false},
    {9, false, 100, {{46, 1}}, true},
    // Parameters the page gives no editor do not count, even where a list of editor values would put them.
    {9, false, 100, {{13, 1}, {14, 1}, {40, 1}}, false},
    {15, true, 120, {{46, 1}}, true},
    {15, true, 120, {{38, 1}, {39, 1}}, false},
    {302, true, 123, {{48, 1}}, true},
    {302, true, 123, {{51, 1}}, true},
    {302, true, 123, {{45, 1}, {46, 1}, {47, 1}}, false},
};

class ParamsThrottleRule : public ::testing::TestWithParam<TThrottleRow> {};

// One read with every unlisted word at zero, then the throttle group's visibility must match
// Shown.
TEST_P(ParamsThrottleRule, ShowsTheThrottleWhileAnOutputHasItsFunction) {
    const TThrottleRow& Row = GetParam();
    const auto Page = MakePage(Row.Code, Row.Extended);
    ASSERT_TRUE(Page);
    Read(*Page, Block(Row.BlockLength, Row.Values));
    // The group must exist on every page, whatever its visibility; a null group stops the test
    // here rather than at the dereference below.
    ASSERT_NE(Page->Group<TfraGroupThrottle>(), nullptr);
    EXPECT_EQ(!Page->Group<TfraGroupThrottle>()->isHidden(), Row.Shown);
}

INSTANTIATE_TEST_SUITE_P(Outputs, ParamsThrottleRule, ::testing::ValuesIn(ThrottleRows));

class ParamsThrottleChoice : public ::testing::TestWithParam<TPageRow> {};

// The user's choice on the last auxiliary output must toggle the throttle without another read.
// Option 1 shows the throttle, placed directly below the outputs group in the main column, and
// option 2 hides it again.
TEST_P(ParamsThrottleChoice, AnOutputChosenByTheUserShowsTheThrottleAtOnceBelowTheOutputs) {
    const TPageRow& Row = GetParam();
    const auto Page = MakePage(Row.Code, Row.Extended);
    ASSERT_TRUE(Page);
    Read(*Page, TWords(Row.BlockLength, 0));
    auto* Throttle = Page->Group<TfraGroupThrottle>();
    auto* Outputs = Page->Group<TfraGroupAuxiliarOutputs>();
    ASSERT_TRUE(Throttle != nullptr && Outputs != nullptr);
    // After an all-zero read no output holds option 1, so the throttle starts hidden on every
    // page.
    EXPECT_TRUE(Throttle->isHidden());
    // The last editor of the outputs group must be a combo; otherwise qobject_cast gives null,
    // which the next line catches.
    auto* Last = qobject_cast<TfraRegCombo*>(Outputs->Temp_Reg_Array().back());
    ASSERT_NE(Last, nullptr);
    // setCurrentIndex changes the combo as a user's pick would, and the page must react with no
    // read in between.
    Last->cmbValue->setCurrentIndex(1);
    EXPECT_FALSE(Throttle->isHidden());
    const QLayout* Column = Page->lytMain->layout();
    EXPECT_EQ(Column->indexOf(Throttle), Column->indexOf(Outputs) + 1);
    Last->cmbValue->setCurrentIndex(2);
    EXPECT_TRUE(Throttle->isHidden());
}

// Reuses PageRows, so every page in the first table must also have a throttle group and an
// auxiliary outputs group.
INSTANTIATE_TEST_SUITE_P(EveryPage, ParamsThrottleChoice, ::testing::ValuesIn(PageRows));

// -------------------------------------------------------------------------------------------------------
// The Q71Vanta's start group shows the starter cut-off by pressure only with the 0-10 bar sensor
// (parameter 39, option 3) and by speed only with the magnetic pickup (parameter 42, option 1).

TEST(ParamsVantaSensors, TheSensorChoicesShowTheStarterCutOff) {
    // One row per pair of sensor choices. PressureShown and VelocityShown are the expected
    // visibility of the editors for parameters 19 and 20.
    const struct {
        std::size_t BlockLength;
        std::uint16_t Pressure;
        std::uint16_t Velocity;
        bool PressureShown;
        bool VelocityShown;
    } Rows[] = {
        {60, 3, 1, true, true},
        {60, 2, 0, false, false},
        {60, 0, 1, false, true},
        {60, 3, 0, true, false},
        {60, 1, 2, false, false},
        // Without parameter 42 in the block there is no speed sensor to cut the starter off.
        {41, 3, 1, true, false},
    };
    // A new page for each row, so no row sees what an earlier row's read left behind.
    for (const auto& Row : Rows) {
        const auto Page = MakePage(PC_Q71VANTA, false);
        TWords Values(Row.BlockLength, 0);
        // Word 38 is parameter 39, the pressure sensor choice; word 41 is parameter 42, the speed
        // sensor choice.
        Values[38] = Row.Pressure;
        // The 41-word row ends at parameter 41, so word 41 does not exist and the speed choice is
        // not written.
        if (Row.BlockLength > 41)
            Values[41] = Row.Velocity;
        Read(*Page, Values);
        const std::string Trace = "39=" + std::to_string(Row.Pressure) +
                                  " 42=" + std::to_string(Row.Velocity) + " in " +
                                  std::to_string(Row.BlockLength);
        // The pressure cut-off is the editor of parameter 19 and the speed cut-off the editor of
        // parameter 20, both looked up by the names RegisterEditorName gives.
        EXPECT_EQ(!Page->findChild<QWidget*>(RegisterEditorName(19))->isHidden(), Row.PressureShown) << Trace;
        EXPECT_EQ(!Page->findChild<QWidget*>(RegisterEditorName(20))->isHidden(), Row.VelocityShown) << Trace;
    }
}

// The rules also act on the user's picks, with no new read. Option 3 of the pressure sensor and
// option 1 of the speed sensor each show their own cut-off.
TEST(ParamsVantaSensors, ASensorChosenByTheUserActsAtOnce) {
    const auto Page = MakePage(PC_Q71VANTA, false);
    Read(*Page, TWords(60, 0));
    QWidget* PressureCutOff = Page->findChild<QWidget*>(RegisterEditorName(19));
    QWidget* VelocityCutOff = Page->findChild<QWidget*>(RegisterEditorName(20));
    // The all-zero read picks neither sensor option, so both cut-offs start hidden.
    ASSERT_TRUE(PressureCutOff->isHidden() && VelocityCutOff->isHidden());
    auto* Pressure = Page->findChild<TfraRegCombo*>(RegisterEditorName(39));
    auto* Velocity = Page->findChild<TfraRegCombo*>(RegisterEditorName(42));
    Pressure->cmbValue->setCurrentIndex(3);
    EXPECT_FALSE(PressureCutOff->isHidden());
    Velocity->cmbValue->setCurrentIndex(1);
    EXPECT_FALSE(VelocityCutOff->isHidden());
    // Moving the pressure sensor off option 3 hides only the pressure cut-off. The speed cut-off
    // is tied to another parameter, so it stays shown.
    Pressure->cmbValue->setCurrentIndex(2);
    EXPECT_TRUE(PressureCutOff->isHidden());
    EXPECT_FALSE(VelocityCutOff->isHidden());
}

// -------------------------------------------------------------------------------------------------------
// The Q71JaxeQuor keeps its holidays only when its block gives editors to 79 parameters.

TEST(ParamsJaxeQuorHolidays, ADroppedGroupStaysGoneAndItsParametersAreSentAsRead) {
    // The first read has 115 words, one short of the 116 that give this page "Feriados" in
    // PageRows, so the holidays group is dropped at that read.
    const auto Page = MakePage(PC_Q71JAXE, false);
    TWords Values(115, 0);
    // Words 105 to 114, which are parameters 106 to 115, all hold a holiday value in use, so the
    // group would have entries to show if it were built.
    for (std::size_t I = 105; I < Values.size(); ++I)
        Values[I] = 0x0C19; // 25 December, in use
    // The first of those words is overwritten, so the block also carries an unused entry, which
    // must come back as read too.
    Values[105] = 0x8101;   // 1 January, not in use
    std::vector<std::uint16_t> Sent;
    // The upload callback captures the list the page would send, so the test can compare it with
    // what was read.
    Page->SetOnUploadClick([&] { Sent = Page->RegValuesSentList(); });
    Read(*Page, Values);
    // No group, no child widget named for parameter 106 and no registered editor: the dropped
    // group leaves nothing behind.
    EXPECT_EQ(Page->Group<TfraGroupHolidays>(), nullptr);
    EXPECT_EQ(Page->findChild<QWidget*>(RegisterEditorName(106)), nullptr);
    EXPECT_EQ(Page->RegisterEditor(106), nullptr);
    Page->btnUploadParameterizationClick();
    // Words with no editor go out exactly as they were read, so all 115 words come back unchanged.
    EXPECT_EQ(Sent, Values);
    // A longer block read later does not bring the group back.
    Values.resize(116, 0x0C19);
    // The block now reaches 116 words, yet the page keeps its 19 groups and does not rebuild the
    // holidays.
    Read(*Page, Values);
    EXPECT_EQ(Page->Group<TfraGroupHolidays>(), nullptr);
    // The 19 groups are the 7 of the JaxeQuor start, the 6 of the shared middle and the 6 that
    // follow them in the 115-word row of PageRows.
    EXPECT_EQ(Page->RegGroupList().size(), 19u);
    // Even with every group's password marked invalid, the page sends all 116 words unchanged,
    // including the 116th.
    for (IRegGroup* Group : Page->RegGroupList())
        Group->SetHasValidPassword(false);
    Page->btnUploadParameterizationClick();
    EXPECT_EQ(Sent, Values);
}

// -------------------------------------------------------------------------------------------------------
// The simulator's fixtures hold what a controller sends: every value inside its limits and shown by its
// editor as it is, so the page gives every word back unchanged.

constexpr std::uint16_t RegIdentification = 20401;
// Address of the product code in the fixture image. The word StatusParameterCount further on holds
// the controller's parameter count.
constexpr std::uint16_t RegStatus = 19001;
// Offset from RegStatus to the parameter count, so the count is read at address 19025.
constexpr std::size_t StatusParameterCount = 24;

// One controller as its fixture describes it: identification, product code, and the values with
// their limits. The three lists have the same length.
struct TFixtureController {
    TWords Identification;
    TProductCode Code = 0;
    TWords Values;
    TWords Minimums;
    TWords Maximums;
};

// Reads a fixture into an image indexed by register address, then slices out the parts a page
// needs. On a failed load, the error is recorded through EXPECT_TRUE and an empty controller comes
// back; its code 0 gets no page.
TFixtureController LoadController(const char* Name) {
    std::string Error;
    // TELVARO_CTLSIM_FIXTURES is a compile-time macro naming the fixture directory, and Name is
    // joined to it.
    const auto Image = ctlsim::LoadFixture(
        QDir(QStringLiteral(TELVARO_CTLSIM_FIXTURES)).filePath(Name).toStdString(), Error);
    EXPECT_TRUE(Image.has_value()) << Error;
    TFixtureController Controller;
    if (!Image)
        return Controller;
    // Copies Count words out of the image, starting at address First.
    const auto Slice = [&](std::size_t First, std::size_t Count) {
        return TWords(Image->begin() + static_cast<std::ptrdiff_t>(First),
                      Image->begin() + static_cast<std::ptrdiff_t>(First + Count));
    };
    Controller.Identification = Slice(RegIdentification, 19);
    Controller.Code = (*Image)[RegStatus];
    const std::size_t Count = (*Image)[RegStatus + StatusParameterCount];
    // Parameter n sits at address 300 + n, its minimum at 1200 + n and its maximum at 2200 + n. So
    // parameter 1 is read from 301, 1201 and 2201; the same offset of 300 appears in the editors'
    // names.
    Controller.Values = Slice(301, Count);
    Controller.Minimums = Slice(1201, Count);
    Controller.Maximums = Slice(2201, Count);
    return Controller;
}

const char* const Fixtures[] = {
    "q71jax.txt",         "q71jax_11.txt",       "q71jaxe.txt",          "q71jaxe_115.txt",
    "q71jaxe_ext.txt",    "q71jaxe_ext_117.txt", "q71jaxe_ext_118.txt",  "q71jaxe_quor.txt",
    "q71mirk_params.txt", "q71mirk300_ext.txt",  "q71mirk300_vanta.txt", "q71vanta.txt",
    "orvane200_2.txt",    "orvane200.txt",       "orvane_zuvix.txt",
};

class ParamsFixture : public ::testing::TestWithParam<const char*> {};

// Each fixture goes to the page chosen by its own code, with its own values and limits. Every
// value must lie within its limits and show without an alert, in a form its editor can take, and
// the page must send the block back unchanged.
TEST_P(ParamsFixture, HoldsValuesAControllerSends) {
    const TFixtureController Controller = LoadController(GetParam());
    const TController_Version Version(Controller.Identification);
    std::unique_ptr<TfraParamsController> Page(CreateParamsPage(Controller.Code, nullptr, Version));
    ASSERT_TRUE(Page) << "product code " << Controller.Code;
    Read(*Page, Controller.Values, Controller.Minimums, Controller.Maximums);
    Page->SetProduct_ID(Controller.Code);
    for (std::size_t I = 0; I < Controller.Values.size(); ++I) {
        EXPECT_LE(Controller.Minimums[I], Controller.Values[I]) << "parameter " << I + 1;
        EXPECT_LE(Controller.Values[I], Controller.Maximums[I]) << "parameter " << I + 1;
    }
    // DecodeDate gets the current year along with the word and the code's date layout.
    const int Year = QDate::currentDate().year();
    for (TfraKeyValueBase* Editor : Page->findChildren<TfraKeyValueBase*>()) {
        const std::optional<int> ID = RegisterEditorID(Editor->objectName());
        ASSERT_TRUE(ID.has_value());
        // Editors for parameters past the fixture's count have no value to check. An ID equal to
        // the count is still inside the block, as index ID - 1.
        if (static_cast<std::size_t>(*ID) > Controller.Values.size())
            continue;
        const std::uint16_t Value = Controller.Values[static_cast<std::size_t>(*ID - 1)];
        const std::string Trace = "parameter " + std::to_string(*ID) + " = " + std::to_string(Value);
        EXPECT_FALSE(Editor->IsAlertShown()) << Trace;
        // Each kind of editor gets its own check on the raw word. A combo must have a choice for
        // it, a switch word must decode, and a time or date must decode in the layout of the
        // controller's code.
        if (auto* Combo = qobject_cast<TfraRegCombo*>(Editor)) {
            EXPECT_TRUE(Combo->HasChoice()) << Trace;
        } else if (qobject_cast<TfraRegSwitch*>(Editor)) {
            EXPECT_TRUE(SwitchOfRaw(Value).has_value()) << Trace;
        } else if (qobject_cast<TfraRegTime*>(Editor)) {
            EXPECT_TRUE(DecodeTime(Value, TimeLayoutOf(Controller.Code))) << Trace;
        } else if (qobject_cast<TfraRegDate*>(Editor)) {
            EXPECT_TRUE(DecodeDate(Value, DateLayoutOf(Controller.Code), Year)) << Trace;
        }
    }
    std::vector<std::uint16_t> Sent;
    Page->SetOnUploadClick([&] { Sent = Page->RegValuesSentList(); });
    Page->btnUploadParameterizationClick();
    // Round trip: with nothing edited, the page sends every read word back as it was.
    EXPECT_EQ(Sent, Controller.Values);
}

// Names each instance after its fixture file up to the first '.', so "q71jaxe_ext_117.txt" runs as
// q71jaxe_ext_117.
INSTANTIATE_TEST_SUITE_P(Simulator, ParamsFixture, ::testing::ValuesIn(Fixtures), [](const auto& Info) {
    std::string Name = Info.param;
    Name.erase(Name.find('.'));
    return Name;
});

// -------------------------------------------------------------------------------------------------------
// A technician reads every caption whole, whatever the width of the window.

class ParamsCaptions : public ::testing::TestWithParam<TPageRow> {};

// At each of three widths, every visible editor row's caption must fit its label whole, wrapped or
// not, and the label must lie inside its row.
TEST_P(ParamsCaptions, AreNeverCutOff) {
    const TPageRow& Row = GetParam();
    const auto Page = MakePage(Row.Code, Row.Extended);
    ASSERT_TRUE(Page);
    // Every choice on its second option, so that the rows the rules hide at first are shown too.
    Read(*Page, TWords(Row.BlockLength, 1));
    // The page is shown so that its layouts give the labels real sizes.
    Page->show();
    for (const int Width : {1100, 640, 420}) {
        Page->resize(Width, 700);
        // Lets the resize and the layout pass finish before anything is measured.
        QApplication::processEvents();
        for (const TfraKeyValueBase* Editor : Page->findChildren<TfraKeyValueBase*>()) {
            // Rows that a rule hides are skipped; isVisibleTo judges visibility relative to the
            // page.
            if (!Editor->isVisibleTo(Page.get()))
                continue;
            // The caption label sits inside the row's key frame.
            const QLabel* Caption = Editor->fraKeyBase->lblKey;
            const std::string Trace = Caption->text().toStdString() + " at " + std::to_string(Width);
            // The room the text takes as the label draws it, on one line or wrapped.
            const QRect Needed = Caption->fontMetrics().boundingRect(
                QRect(0, 0, Caption->width(), 10000), Caption->wordWrap() ? Qt::TextWordWrap : 0,
                Caption->text());
            // The text was measured against the label's own width with a 10000-pixel height, so
            // wrapped text is never cut short in the measure. The label must then be at least as
            // wide and as tall as that measure.
            EXPECT_LE(Needed.width(), Caption->width()) << Trace;
            EXPECT_LE(Needed.height(), Caption->height()) << Trace;
            // The row holds its caption.
            EXPECT_TRUE(Editor->rect().contains(Caption->mapTo(Editor, Caption->rect().bottomRight())))
                << Trace;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, ParamsCaptions, ::testing::ValuesIn(PageRows));

// -------------------------------------------------------------------------------------------------------
// The technician clicks into the first field and walks the whole page with Tab and Shift+Tab, pressing
// the modifier keys, Escape and Return on the way and typing nothing, then sends: every word sent is the
// word read, the words the editors cannot show (above every limit, outside every list, no time, no
// date, an unused holiday) among them.

struct TWalkCase {
    TProductCode Code;
    std::uint16_t Fill; // every parameter holds it
};

void PrintTo(const TWalkCase& Case, std::ostream* Out) {
    *Out << "product code " << Case.Code << ", every word " << Case.Fill;
}

class ParamsPageWalk : public ::testing::TestWithParam<TWalkCase> {};

// Every group gets a valid password, and the page is walked by keyboard from its first focusable
// field around its whole focus chain. The sent words must then equal the read ones.
TEST_P(ParamsPageWalk, SendsTheWordsRead) {
    const TWalkCase& Case = GetParam();
    // 125 words reach past 123, the longest block in PageRows, so every parameter a page can edit
    // holds the fill.
    constexpr std::size_t BlockLength = 125;
    const auto Page = MakePage(Case.Code, true);
    ASSERT_TRUE(Page);
    const TWords Values(BlockLength, Case.Fill);
    // Limits of 0 to 100 for every word, so a fill of 0xFFFF, 1440 or 541 lies above every
    // maximum, while 0 sits at the minimum.
    Read(*Page, Values, TWords(BlockLength, 0), TWords(BlockLength, 100));
    for (TfraGroupBase* Group : Page->Groups())
        Group->SetHasValidPassword(true);
    Page->resize(1100, 700);
    Page->show();
    Page->activateWindow();
    // QApplication::focusWidget() reports focus only in the active window, so the walk needs the
    // page active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));

    QSet<const TfraKeyValueBase*> Visited;
    QWidget* First = nullptr;
    // Picks the first control that is visible, enabled and focusable in any row's value part, in
    // findChildren order.
    for (TfraKeyValueBase* Row : Page->findChildren<TfraKeyValueBase*>()) {
        for (QWidget* Control : Row->lytValue->findChildren<QWidget*>()) {
            if (First == nullptr && Control->isVisible() && Control->isEnabled() &&
                Control->focusPolicy() != Qt::NoFocus)
                First = Control;
        }
    }
    ASSERT_NE(First, nullptr);
    First->setFocus();
    // Round the whole focus chain, back to the first field.
    for (int Step = 0; Step < 3000; ++Step) {
        QWidget* Focus = QApplication::focusWidget();
        ASSERT_NE(Focus, nullptr);
        // Steps 0 to 20 never end the walk: at step 0 the focus is First itself, and a Backtab
        // could bring it back there early. The 3000-step bound stops a focus chain that never
        // returns.
        if (Step > 20 && Focus == First)
            break;
        // A focused control marks its row as visited, however deep it sits among the row's
        // widgets.
        for (QWidget* At = Focus; At != nullptr; At = At->parentWidget()) {
            if (auto* Row = qobject_cast<TfraKeyValueBase*>(At))
                Visited.insert(Row);
        }
        // Keys that type nothing, clicked on whatever holds the focus; the final compare shows
        // that none of them changed a word.
        for (const Qt::Key Key :
             {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(Focus, Key);
        // After Return with Shift and Control held, step 19, 39 and every twentieth step go back
        // with Backtab. So 20 steps move the focus 18 fields forward: 19 forward, 1 back.
        QTest::keyClick(Focus, Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
        // Now and then a step back.
        QTest::keyClick(Focus, Step % 20 == 19 ? Qt::Key_Backtab : Qt::Key_Tab);
    }
    // The walk went through the page: every row the user can edit took the focus.
    for (const TfraKeyValueBase* Row : Page->findChildren<TfraKeyValueBase*>()) {
        // Only rows the user can change count: visible within the page, enabled, and with the
        // value part enabled.
        if (Row->isVisibleTo(Page.get()) && Row->isEnabled() && Row->IsValueEnabled()) {
            EXPECT_TRUE(Visited.contains(Row)) << Row->objectName().toStdString();
        }
    }

    std::vector<std::uint16_t> Sent;
    Page->SetOnUploadClick([&] { Sent = Page->RegValuesSentList(); });
    Page->btnUploadParameterizationClick();
    // Nothing was edited, so whatever the editors could not show, the page must send all 125 words
    // as read.
    EXPECT_EQ(Sent, Values);
}

// Every code is walked with 0xFFFF, which lies above the maximum of 100; some codes are walked
// with other fills as well.
const TWalkCase WalkCases[] = {
    {1, 0xFFFF},   {1, 0},       {1, 1440},   {6, 0xFFFF},  {6, 0},      {6, 541},      {12, 0xFFFF},
    {12, 0},       {12, 541},    {12, 1440},  {15, 0xFFFF}, {15, 0},     {302, 0xFFFF}, {302, 0},
    {302, 0x8D01}, {10, 0xFFFF}, {5, 0xFFFF}, {13, 0xFFFF}, {9, 0xFFFF},
};

INSTANTIATE_TEST_SUITE_P(EveryKindOfEditor, ParamsPageWalk, ::testing::ValuesIn(WalkCases));

// Code 6 shares code 12's page but packs its times (hour in bits 6 to 10, minute in bits 0 to 5): the
// page reads and writes them packed, code 12 as minutes since midnight.
TEST(ParamsModelPages, Code6ReadsAndWritesPackedTimes) {
    // Each case holds a code, its fixture, the text the time editor shows for word 0x0145, and the
    // word expected after one hour is added.
    const struct {
        TProductCode Code;
        const char* Fixture;
        const char* Shown;
        std::uint16_t HourLater;
    } Cases[] = {{PC_Q71JAXE_QUOR, "q71jaxe_quor.txt", "05:05", 6 * 64 + 5},
                 {PC_Q71JAXE, "q71jaxe.txt", "05:25", 6 * 60 + 25}};
    // 0x0145 is 325. Packed, for PC_Q71JAXE_QUOR, it reads as hour 325 >> 6 = 5 and minute 325 &
    // 63 = 5, giving "05:05". As minutes since midnight, for PC_Q71JAXE, it reads as 325 / 60 = 5
    // and 325 % 60 = 25, giving "05:25". One hour later is 6 * 64 + 5 = 389 and 6 * 60 + 25 = 385.
    for (const auto& Case : Cases) {
        // The fixture supplies real values and limits for every other word, so only parameter 70
        // differs from it.
        const TFixtureController Controller = LoadController(Case.Fixture);
        // Confirms that the fixture belongs to the code the case names.
        ASSERT_EQ(Controller.Code, Case.Code);
        const auto Page = MakePage(Case.Code, false);
        ASSERT_TRUE(Page);
        TWords Values = Controller.Values;
        Values[69] = 0x0145; // "Horário de partida" of the periodic start
        Read(*Page, Values, Controller.Minimums, Controller.Maximums);
        auto* Start = Page->findChild<TfraRegTime*>(RegisterEditorName(70));
        ASSERT_NE(Start, nullptr);
        // Both the read-only text and the editable field must show the decoded time.
        EXPECT_EQ(Start->edtReadOnly->text(), QString::fromLatin1(Case.Shown)) << Case.Code;
        EXPECT_EQ(Start->TimeEditValue->text(), QString::fromLatin1(Case.Shown)) << Case.Code;

        Page->show();
        Page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));
        Start->TimeEditValue->setFocus();
        // An hour later.
        QTest::keyClick(Start->TimeEditValue, Qt::Key_Home);
        QTest::keyClick(Start->TimeEditValue, Qt::Key_Up);
        // Character 1 is the hour's second digit, so "05:05" must become "06:05".
        EXPECT_EQ(Start->TimeEditValue->text(),
                  QString::fromLatin1(Case.Shown).replace(1, 1, QLatin1Char('6')));
        // Return commits the edit, so the new time reaches the word to be sent.
        QTest::keyClick(Start->TimeEditValue, Qt::Key_Return);
        std::vector<std::uint16_t> Sent;
        Page->SetOnUploadClick([&] { Sent = Page->RegValuesSentList(); });
        Page->btnUploadParameterizationClick();
        // Same length first, so a short list fails clearly before the element-by-element compare.
        ASSERT_EQ(Sent.size(), Values.size()) << Case.Code;
        Values[69] = Case.HourLater;
        EXPECT_EQ(Sent, Values) << Case.Code;
    }
}

// Options that differ only at their end ("Contato normalmente fechado (NF)", "... aberto (NA)") are read
// whole in their combo, whichever is chosen, and under the pointer.
class ParamsCombos : public ::testing::TestWithParam<TPageRow> {};

// At two widths, each shown combo with options gets its longest option chosen. The style's edit
// field must fit that whole text, the tooltip must repeat it, and the combo must stay inside its
// row.
TEST_P(ParamsCombos, ShowTheirLongestOptionWhole) {
    const TPageRow& Row = GetParam();
    const auto Page = MakePage(Row.Code, Row.Extended);
    ASSERT_TRUE(Page);
    Read(*Page, TWords(Row.BlockLength, 1));
    Page->show();
    for (const int Width : {1100, 640}) {
        Page->resize(Width, 700);
        QApplication::processEvents();
        for (TfraRegCombo* Editor : Page->findChildren<TfraRegCombo*>()) {
            QComboBox* Combo = Editor->cmbValue;
            // Hidden combos and combos with no options are skipped.
            if (!Combo->isVisibleTo(Page.get()) || Combo->count() == 0)
                continue;
            // Longest by character count. Among equal lengths the first one wins, because only a
            // strictly longer text replaces it.
            int Longest = 0;
            for (int I = 1; I < Combo->count(); ++I) {
                if (Combo->itemText(I).size() > Combo->itemText(Longest).size())
                    Longest = I;
            }
            Combo->setCurrentIndex(Longest);
            QApplication::processEvents();
            const QString Text = Combo->currentText();
            const std::string Trace = Editor->objectName().toStdString() + " \"" + Text.toStdString() +
                                      "\" at " + std::to_string(Width);
            // The style option is filled from the combo with the chosen text, so subControlRect
            // gives the edit field the style would draw for that text.
            QStyleOptionComboBox Option;
            Option.initFrom(Combo);
            Option.currentText = Text;
            const QRect Field = Combo->style()->subControlRect(QStyle::CC_ComboBox, &Option,
                                                               QStyle::SC_ComboBoxEditField, Combo);
            // horizontalAdvance is the full width the text takes in the combo's font, which the
            // edit field must not be narrower than.
            EXPECT_GE(Field.width(), Combo->fontMetrics().horizontalAdvance(Text)) << Trace;
            // The tooltip must carry the whole current text, so it can be read under the pointer.
            EXPECT_EQ(Combo->toolTip(), Text) << Trace;
            // The combo stays inside its row.
            EXPECT_LE(Combo->mapTo(Editor, Combo->rect().topRight()).x(), Editor->width()) << Trace;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, ParamsCombos, ::testing::ValuesIn(PageRows));

// Each of these codes must get a null page from CreateParamsPage. They include 301, next to the
// served 302, and codes between the served ones.
TEST(ParamsModelPages, OnlyServedCodesGetAPage) {
    for (TProductCode Code : {0, 2, 3, 4, 8, 16, 301}) {
        std::unique_ptr<TfraParamsController> Page(CreateParamsPage(Code, nullptr, Identification(false)));
        EXPECT_EQ(Page, nullptr) << Code;
    }
}

} // namespace
