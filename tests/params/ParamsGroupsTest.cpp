/*
 * Widget tests of the parameter page. A TfraControllerCatalogue built for a product constant and a
 * short or extended identification creates its group frames. Each editor is named "Reg" followed
 * by 300 plus its parameter ID. TPageUnderTest wraps the page in a subclass that counts change
 * notices, injects option lists through SetDescribe, and pushes value blocks with limits of 0 to
 * 0xFFFF. The tests cover invariants on every page, exact layouts for tricky models, visibility
 * driven by rule combos and sensor flags, exclusive auxiliary-input functions, import through
 * injected file dialogs, and password locking.
 */
#include "Frame.Params.Group.AuxiliarInput.h"
#include "Frame.Params.Group.Catalogue.h"
#include "Frame.Params.Group.Ignition.h"
#include "Frame.Params.Group.Temperature.h"
#include "Frame.Params.Group.Transformer.h"
#include "Frame.Params.Group.Velocity.h"
#include "Frame.Params.Reg.Combo.h"
#include "Frame.Params.Reg.Date.h"
#include "Frame.Params.Reg.SpinBox.h"
#include "Frame.Params.Reg.Switch.h"
#include "Frame.Params.Reg.Time.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

using TWords = std::vector<std::uint16_t>;

// The eight product constants that have a page. The parameterised tests run each one with and
// without the extended block.
constexpr TProductCode PageConstants[] = {PC_Q71JAX,  PC_Q71MIRK,     PC_ORVANE_2_00, PC_Q71VANTA,
                                          PC_Q71JAXE, PC_Q71MIRK_300, PC_ORVANE_200,  PC_ORVANE_ZUVIX};
// Length of the parameter block every page reads. Editor IDs run from 1 to this value, and every
// value vector has this size.
constexpr std::size_t BlockLength = 125;

// Code 720 and firmware 0 are fixed, so pages built from this differ only by whether the extended
// block is present.
TController_Version Identification(bool Extended) {
    std::vector<std::uint16_t> Registers(19, 0);
    Registers[0] = 720;
    if (Extended)
        Registers[11] = 12345;
    return TController_Version(Registers);
}

// A page of every group of a constant that counts the change notices it gets outside a value push.
class TCountingPage : public TfraControllerCatalogue {
public:
    using TfraControllerCatalogue::TfraControllerCatalogue;
    int Notices = 0;

protected:
    // Counts only notices raised while the page is not pushing controller values, so a read leaves
    // Notices unchanged while a user change raises it. The base handler runs in both cases.
    void OnParameterChanged() override {
        if (!IsUpdatingController())
            ++Notices;
        TfraControllerCatalogue::OnParameterChanged();
    }
};

struct TPageUnderTest {
    std::unique_ptr<TCountingPage> Page;
    // Option lists by parameter ID; the auxiliary-input function combos get Functions.
    std::map<int, QStringList> Lists;
    QStringList Functions;

    // The lambda captures this and reads Lists and Functions each time it is called, so entries
    // added after construction are seen by later calls. This object must therefore stay at its
    // address while the page lives. A function combo's ID gets Functions and the input-register
    // flag, which override any entry in Lists.
    TPageUnderTest(TProductCode Constant, bool Extended = false)
        : Page(std::make_unique<TCountingPage>(nullptr, Identification(Extended), Constant)) {
        Page->SetDescribe([this](TRegistersProperty& Property) {
            if (const auto It = Lists.find(Property.ID); It != Lists.end())
                Property.Input_Register_List = It->second;
            if (IsFunction(Property.ID)) {
                Property.Input_Register_List = Functions;
                Property.Is_Input_Register = true;
            }
        });
    }
    // True when the ID's editor is one of the auxiliary-input function combos. On a page without
    // that group the loop never runs.
    bool IsFunction(int ID) const {
        const auto* Inputs = Inputs_();
        for (int I = 0; Inputs != nullptr && I < Inputs->InputCount(); ++I) {
            if (Inputs->FunctionEditor(I)->objectName() == RegisterEditorName(ID))
                return true;
        }
        return false;
    }
    const TfraGroupAuxiliarInput* Inputs_() const { return Page->Group<TfraGroupAuxiliarInput>(); }
    // Sets the limits to 0..0xFFFF before the values, so no test value falls outside them. Notices
    // is then reset, so tests count only what happens after the read.
    void Read(const TWords& Values) {
        Page->SetRegMaxList(TWords(Values.size(), 0xFFFF));
        Page->SetRegMinList(TWords(Values.size(), 0));
        Page->SetRegValuesList(Values);
        Page->Notices = 0;
    }
    // Finds a child editor by object name. Returns null when no child of that type has the name.
    template <class TEditor = TfraKeyValueBase> TEditor* Editor(int ID) const {
        return Page->findChild<TEditor*>(RegisterEditorName(ID));
    }
};

QStringList ItemsOf(const TfraRegCombo* Combo) {
    QStringList Items;
    for (int I = 0; I < Combo->cmbValue->count(); ++I)
        Items << Combo->cmbValue->itemText(I);
    return Items;
}

// Lists, in creation order, the editors that are not explicitly hidden. isHidden does not depend
// on whether the page is shown, so this works on pages that are never shown.
QStringList VisibleNames(const TfraGroupBase* Group) {
    QStringList Names;
    for (const TfraKeyValueBase* Editor : Group->Temp_Reg_Array()) {
        if (!Editor->isHidden())
            Names << Editor->objectName();
    }
    return Names;
}

QStringList Names(std::initializer_list<int> IDs) {
    QStringList Result;
    for (int ID : IDs)
        Result << RegisterEditorName(ID);
    return Result;
}

// Editor names for IDs First to Last inclusive, minus the Skipped ones. For example, NameRange(83,
// 99, {89, 91, 96}) gives 14 names.
QStringList NameRange(int First, int Last, std::set<int> Skipped = {}) {
    QStringList Result;
    for (int ID = First; ID <= Last; ++ID) {
        if (!Skipped.contains(ID))
            Result << RegisterEditorName(ID);
    }
    return Result;
}

// One-letter kind tags used in the caption checks: S spin box, C combo, W switch, T time, D date,
// and ? for anything else.
const char* KindOf(const QWidget* Editor) {
    if (qobject_cast<const TfraRegSpinBox*>(Editor))
        return "S";
    if (qobject_cast<const TfraRegCombo*>(Editor))
        return "C";
    if (qobject_cast<const TfraRegSwitch*>(Editor))
        return "W";
    if (qobject_cast<const TfraRegTime*>(Editor))
        return "T";
    if (qobject_cast<const TfraRegDate*>(Editor))
        return "D";
    return "?";
}

// Finds a group by the class name in its catalogue entry. Returns null when the page did not
// create that group.
TfraGroupBase* GroupNamed(const TfraControllerCatalogue& Page, const char* Class) {
    for (const auto& [Entry, Group] : Page.Groups()) {
        if (QByteArray(Entry->Name) == Class)
            return Group;
    }
    return nullptr;
}

// -------------------------------------------------------------------------------------------------------
// What holds on every page.

struct TPageCase {
    TProductCode Constant;
    bool Extended;
};

class ParamsGroupInvariants : public ::testing::TestWithParam<TPageCase> {};

TEST_P(ParamsGroupInvariants, EveryGroupOfThePageIsWellFormed) {
    const auto [Constant, Extended] = GetParam();
    TfraControllerCatalogue Page(nullptr, Identification(Extended), Constant);
    ASSERT_FALSE(Page.Groups().empty());
    // The digits are 300 plus the parameter ID, so Reg301 is parameter 1 and Reg425 is the last of
    // the 125.
    const QRegularExpression EditorName(QStringLiteral("^Reg(\\d+)$"));
    // Collects names across all groups of the page, so an ID used by two groups fails the test.
    QSet<QString> Seen;
    for (const auto& [Class, Group] : Page.Groups()) {
        SCOPED_TRACE(Class->Name);
        // The created widget's class must be the one named in its catalogue entry, which
        // GroupNamed relies on.
        EXPECT_EQ(Group->metaObject()->className(), QByteArray(Class->Name));
        EXPECT_FALSE(Group->lblTitle->text().isEmpty());
        EXPECT_EQ(Group->Product_ID(), Constant);
        ASSERT_FALSE(Group->Temp_Reg_Array().empty());
        int Row = 1; // below the header row
        for (TfraKeyValueBase* Editor : Group->Temp_Reg_Array()) {
            const QString Name = Editor->objectName();
            const auto Match = EditorName.match(Name);
            ASSERT_TRUE(Match.hasMatch()) << Name.toStdString();
            const int ID = Match.captured(1).toInt() - 300;
            EXPECT_GE(ID, 1);
            EXPECT_LE(ID, static_cast<int>(BlockLength));
            EXPECT_FALSE(Seen.contains(Name)) << Name.toStdString() << " twice on the page";
            Seen.insert(Name);
            EXPECT_FALSE(Editor->fraKeyBase->lblKey->text().isEmpty());
            // Every editor must expose the IRegisters interface that reads and writes its word.
            EXPECT_TRUE(dynamic_cast<IRegisters*>(Editor) != nullptr);
            // Creation order is the order on screen.
            EXPECT_EQ(Group->lytBody->layout()->indexOf(Editor), Row++) << Name.toStdString();
        }
        // A rule combo is a combo of its own group.
        if (TfraRegCombo* Rule = Group->RuleCombo()) {
            EXPECT_NE(std::find(Group->Temp_Reg_Array().begin(), Group->Temp_Reg_Array().end(), Rule),
                      Group->Temp_Reg_Array().end());
        }
    }
    // The descriptions of the page kind's table fit the editors: every combo has options, and the
    // parameters whose option is found by its text are exactly the input functions.
    Page.SetRegValuesList(TWords(BlockLength, 0));
    // Gathers the function combo names so the flag check below can compare in both directions.
    QSet<QString> FunctionEditors;
    if (const auto* Inputs = Page.Group<TfraGroupAuxiliarInput>()) {
        for (int I = 0; I < Inputs->InputCount(); ++I)
            FunctionEditors.insert(Inputs->FunctionEditor(I)->objectName());
    }
    for (const TRegistersProperty& Property : Page.RegPropertyList()) {
        const QString Name = RegisterEditorName(Property.ID);
        auto* Editor = Page.findChild<TfraKeyValueBase*>(Name);
        // Editor is null for a described parameter that has no editor. qobject_cast of null gives
        // null, so such IDs skip the options check.
        if (qobject_cast<TfraRegCombo*>(Editor) != nullptr) {
            EXPECT_FALSE(Property.Input_Register_List.isEmpty()) << Name.toStdString() << " has no options";
        }
        // Checks both ways: every function combo must have Is_Input_Register set, and no other
        // parameter may have it.
        EXPECT_EQ(Property.Is_Input_Register, FunctionEditors.contains(Name)) << Name.toStdString();
    }
    // Every auxiliary-input function combo ignores the wheel; its logic combo does not.
    if (const auto* Inputs = Page.Group<TfraGroupAuxiliarInput>()) {
        ASSERT_GT(Inputs->InputCount(), 0);
        for (int I = 0; I < Inputs->InputCount(); ++I) {
            EXPECT_TRUE(Inputs->FunctionEditor(I)->cmbValue->DontUseMouseWheel());
            auto* Logic = qobject_cast<TfraRegCombo*>(Inputs->InputRegGroup(I).Logic);
            ASSERT_NE(Logic, nullptr);
            EXPECT_FALSE(Logic->cmbValue->DontUseMouseWheel());
            // Each input's delay row must be a spin box.
            EXPECT_NE(qobject_cast<TfraRegSpinBox*>(Inputs->InputRegGroup(I).Delay), nullptr);
        }
    }
}

// Two cases per constant, short then extended, 16 in all.
std::vector<TPageCase> EveryPage() {
    std::vector<TPageCase> Cases;
    for (TProductCode Constant : PageConstants) {
        Cases.push_back({Constant, false});
        Cases.push_back({Constant, true});
    }
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(EveryPageConstant, ParamsGroupInvariants, ::testing::ValuesIn(EveryPage()),
                         [](const auto& Info) {
                             // Test names read like "<constant number>_short" or "<constant
                             // number>_extended".
                             return std::to_string(Info.param.Constant) +
                                    (Info.param.Extended ? "_extended" : "_short");
                         });

TEST(ParamsGroupCatalogue, TheFuelGroupNeedsTheExtendedBlockWhereItsParametersAreShared) {
    // On three constants the fuel group appears only with the extended block. PC_ORVANE_200 has it
    // even without the block, and PC_Q71VANTA never has it, even with the block.
    const auto HasFuel = [](TProductCode Constant, bool Extended) {
        TfraControllerCatalogue Page(nullptr, Identification(Extended), Constant);
        return GroupNamed(Page, "TfraGroupFuel") != nullptr;
    };
    for (TProductCode Constant : {PC_Q71JAX, PC_Q71JAXE, PC_Q71MIRK_300}) {
        EXPECT_FALSE(HasFuel(Constant, false)) << Constant;
        EXPECT_TRUE(HasFuel(Constant, true)) << Constant;
    }
    EXPECT_TRUE(HasFuel(PC_ORVANE_200, false));
    EXPECT_FALSE(HasFuel(PC_Q71VANTA, true));
}

// -------------------------------------------------------------------------------------------------------
// Layouts: the cases that are easy to get wrong.

struct TLayoutCase {
    const char* Class;
    TProductCode Constant;
    bool Extended;
    const char* Title;
    QStringList Names;
    // Caption and kind letter per editor; empty: not checked.
    QStringList Captions = {};
};

// Each case gives a group class, a model, a block kind, the title, the editor names in creation
// order and, optionally, each editor's caption with its kind letter. The cases pin where one group
// takes different IDs or titles by model. For example, the motor type is parameter 65 on PC_Q71JAX
// with the extended block but 59 without it, and the throttle group is titled "Parada" on two
// models.
TEST(ParamsGroupLayouts, EditorsTitlesAndIDsOfTheSpecialCases) {
    const TLayoutCase Cases[] = {
        {"TfraGroupMains",
         PC_ORVANE_2_00,
         false,
         "Rede",
         NameRange(1, 3),
         {"Tensão mínima S", "Tensão máxima S", "Tempo de estabilização S"}},
        {"TfraGroupMains",
         PC_Q71JAXE,
         false,
         "Rede",
         NameRange(1, 4),
         {"Tensão mínima S", "Limite de tempo de subtensão S", "Tensão máxima S",
          "Tempo de estabilização S"}},
        {"TfraGroupMains",
         PC_Q71MIRK_300,
         false,
         "Rede",
         NameRange(1, 4),
         {"Tensão mínima S", "Tempo de estabilização S", "Tensão máxima S", "Tempo de estabilização S"}},
        {"TfraGroupGMG", PC_ORVANE_ZUVIX, false, "Gerador (GMG)", NameRange(5, 17)},
        {"TfraGroupThrottle",
         PC_ORVANE_2_00,
         false,
         "Estrangulador",
         Names({47}),
         {"Tempo do estrangulador S"}},
        {"TfraGroupThrottle", PC_ORVANE_200, false, "Parada", Names({47}), {"Tempo de parada S"}},
        {"TfraGroupThrottle", PC_ORVANE_ZUVIX, false, "Parada", Names({54}), {"Tempo de parada S"}},
        {"TfraGroupMotor", PC_Q71JAX, true, "Motor", Names({65}), {"Tipo do motor C"}},
        {"TfraGroupMotor", PC_Q71JAX, false, "Motor", Names({59})},
        {"TfraGroupMotor", PC_Q71JAXE, false, "Motor", Names({59})},
        {"TfraGroupMotor", PC_ORVANE_2_00, false, "Motor", Names({65})},
        {"TfraGroupMotor", PC_ORVANE_ZUVIX, true, "Motor", Names({84})},
        {"TfraGroupWeeklyExercise",
         PC_Q71JAX,
         false,
         "Partida periódica",
         NameRange(70, 73),
         {"Horário de partida T", "Horário de parada T", "Calendário de partida periódica C",
          "Assumir carga no exercício? W"}},
        {"TfraGroupWeeklyExercise",
         PC_Q71JAXE,
         false,
         "Partida periódica",
         NameRange(70, 73),
         {"Horário de partida T", "Duração T", "Dia C", "Assumir carga no exercício? W"}},
        {"TfraGroupHolidays", PC_Q71JAXE, true, "Feriados", NameRange(113, 123)},
        {"TfraGroupHolidays", PC_Q71JAXE, false, "Feriados", NameRange(106, 116)},
        {"TfraGroupHolidays", PC_ORVANE_200, false, "Feriados", NameRange(106, 120)},
        {"TfraGroupSynchronism", PC_ORVANE_2_00, false, "Sincronismo", NameRange(83, 99)},
        {"TfraGroupSynchronism", PC_ORVANE_200, false, "Sincronismo", NameRange(83, 99, {89, 91, 96})},
        {"TfraGroupSynchronism",
         PC_ORVANE_ZUVIX,
         false,
         "Sincronismo",
         NameRange(92, 100),
         {"Saída V-Bias C", "Saída Speed-Bias C", "Transição de carga C", "Tempo máximo da rampa S",
          "Máxima diferença de tensão S", "Máxima defasagem permitida S",
          "Tempo de permanência em sincronizado S", "Potência inversa máxima S",
          "Limite de tempo de pot. inversa S"}},
        {"TfraGroupAuxiliarInput", PC_Q71VANTA, false, "Entradas auxiliares",
         Names({24, 52, 25, 26, 53, 27, 28, 54, 29, 30, 55, 31})},
        {"TfraGroupAuxiliarInput",
         PC_Q71MIRK,
         false,
         "Entradas auxiliares",
         NameRange(24, 26),
         {"Função da entrada auxiliar 01 C", "Lógica da entrada auxiliar 01 C",
          "Limite de tempo da entrada auxiliar 01 S"}},
        {"TfraGroupAuxiliarInput", PC_ORVANE_200, false, "Entradas auxiliares", NameRange(22, 39)},
        {"TfraGroupIgnition",
         PC_Q71VANTA,
         false,
         "Partida",
         NameRange(16, 20),
         {"Tempo de espera para partir S", "Tentativas de partida S", "Duração do pulso de partida S",
          "Pressão para desligar motor de partida S", "Velocidade para desligar motor de partida S"}},
        {"TfraGroupTemperature",
         PC_Q71VANTA,
         false,
         "Temperatura",
         NameRange(35, 38),
         {"Sensor de temperatura C", "Temperatura máxima S", "Temperatura de pré-aquecimento S",
          "Limite de tempo de alta temperatura S"}},
        {"TfraGroupWaterLevel",
         PC_ORVANE_ZUVIX,
         false,
         "Nível de água",
         NameRange(72, 73),
         {"Limite de tempo de nível de água baixo S", "Ação quando houver nível de água baixo C"}},
        {"TfraGroupGMGConfig",
         PC_ORVANE_ZUVIX,
         false,
         "Configurações do GMG",
         NameRange(86, 91),
         {"TC da rede S", "TC's do GMG S", "Primário do TP S", "Secundário do TP S",
          "Potência nominal do gerador S", "Frequência nominal do gerador C"}},
    };
    for (const TLayoutCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Class) + " " + std::to_string(Case.Constant) +
                     (Case.Extended ? " extended" : ""));
        TfraControllerCatalogue Page(nullptr, Identification(Case.Extended), Case.Constant);
        const TfraGroupBase* Group = GroupNamed(Page, Case.Class);
        ASSERT_NE(Group, nullptr);
        EXPECT_EQ(Group->lblTitle->text(), QString::fromUtf8(Case.Title));
        QStringList Shown;
        QStringList Captions;
        for (const TfraKeyValueBase* Editor : Group->Temp_Reg_Array()) {
            Shown << Editor->objectName();
            // Caption, a space, then the kind letter. A spin box captioned "Tempo de parada" gives
            // "Tempo de parada S".
            Captions << Editor->fraKeyBase->lblKey->text() + QLatin1Char(' ') + QLatin1String(KindOf(Editor));
        }
        EXPECT_EQ(Shown, Case.Names);
        // A case with an empty caption list skips this check.
        if (!Case.Captions.isEmpty()) {
            EXPECT_EQ(Captions, Case.Captions);
        }
    }
}

TEST(ParamsGroupLayouts, AConstantWithoutLayoutGivesAnEmptyGroupThatNothingBreaks) {
    // Constants 0 and 4 have no layout in any group class. Each group built for them must still
    // have a title, no editors and no rule combo, and it must get through resizing, password
    // changes and its own group-specific calls.
    for (const TGroupClass& Class : GroupClasses()) {
        SCOPED_TRACE(Class.Name);
        for (TProductCode Constant : {TProductCode{0}, TProductCode{4}}) {
            EXPECT_FALSE(Class.HasLayoutFor(Constant));
            std::unique_ptr<TfraGroupBase> Group(Class.Create(nullptr, Constant));
            EXPECT_TRUE(Group->Temp_Reg_Array().empty());
            EXPECT_EQ(Group->RuleCombo(), nullptr);
            EXPECT_FALSE(Group->lblTitle->text().isEmpty());
            Group->resize(800, 120);
            Group->ResizeGroupFrame();
            // With no rows, ResizeGroupFrame leaves the height set by resize unchanged.
            EXPECT_EQ(Group->height(), 120);
            Group->SetHasValidPassword(false);
            if (auto* Inputs = qobject_cast<TfraGroupAuxiliarInput*>(Group.get())) {
                Inputs->Init();
                Inputs->ExecOnClosePopup();
                // Asking an empty group for input 0 gives null rather than failing.
                EXPECT_EQ(Inputs->FunctionEditor(0), nullptr);
            }
            if (auto* Velocity = qobject_cast<TfraGroupVelocity*>(Group.get()))
                Velocity->DoUpdate();
            if (auto* Ignition = qobject_cast<TfraGroupIgnition*>(Group.get())) {
                Ignition->SetHas_Pressure_Sensor(true);
                Ignition->SetHas_Velocity_Sensor(true);
            }
        }
    }
    // A group with rows, built for a model it does not serve.
    TfraGroupTransformer Transformer(nullptr, PC_Q71MIRK);
    EXPECT_TRUE(Transformer.Temp_Reg_Array().empty());
    EXPECT_EQ(Transformer.lblTitle->text(), QStringLiteral("Transformador"));
}

// -------------------------------------------------------------------------------------------------------
// Visibility rules.

const QStringList TemperatureSensors{"Desativado", "PT-100"};
// Option lists injected for rule parameters. The cases below choose options by their index in
// these lists.
const QStringList VantaTemperatureSensors{"Desativado", "Termostato aberto", "Termostato fechado", "PT-100"};
const QStringList VantaPressureSensors{"Desativado", "Pressostato aberto", "Pressostato fechado",
                                       "Sensor 0-10 bar"};
const QStringList NoYes{"Não", "Sim"};
const QStringList Transitions{"Aberta", "Fechada", "Suave (Rampa)"};

// Before any value arrives, a group with a rule combo shows only that combo. The listed
// water-level, synchronism and ignition groups are the exceptions and show several editors.
TEST(ParamsGroupRules, OnlyTheRuleComboShowsBeforeAValueArrivesExceptInTheRuleLessStart) {
    const struct {
        const char* Class;
        TProductCode Constant;
        QStringList Visible;
    } Cases[] = {
        {"TfraGroupTemperature", PC_Q71JAX, Names({45})},
        {"TfraGroupTemperature", PC_Q71VANTA, Names({35})},
        {"TfraGroupVelocity", PC_ORVANE_ZUVIX, Names({65})},
        {"TfraGroupMaintainance", PC_Q71MIRK_300, Names({51})},
        {"TfraGroupPressure", PC_Q71VANTA, Names({39})},
        {"TfraGroupPressure", PC_ORVANE_200, Names({52})},
        {"TfraGroupWaterLevel", PC_ORVANE_2_00, NameRange(63, 64)},
        {"TfraGroupSynchronism", PC_ORVANE_200, NameRange(83, 99, {89, 91, 96})},
        {"TfraGroupIgnition", PC_Q71VANTA, NameRange(16, 20)},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Class) + " " + std::to_string(Case.Constant));
        TfraControllerCatalogue Page(nullptr, Identification(false), Case.Constant);
        const TfraGroupBase* Group = GroupNamed(Page, Case.Class);
        ASSERT_NE(Group, nullptr);
        EXPECT_EQ(VisibleNames(Group), Case.Visible);
    }
}

// RuleID is the rule combo's parameter, Options is its injected list, Choice is the index
// selected, and Visible is the editor names expected afterwards.
struct TRuleCase {
    const char* Class;
    TProductCode Constant;
    int RuleID;
    QStringList Options;
    int Choice;
    QStringList Visible;
};

// The same table for a choice and for a value read from the controller or imported.
const TRuleCase RuleCases[] = {
    {"TfraGroupTemperature", PC_Q71JAX, 45, TemperatureSensors, 0, Names({45})},
    {"TfraGroupTemperature", PC_Q71JAX, 45, TemperatureSensors, 1, NameRange(45, 48)},
    {"TfraGroupTemperature", PC_ORVANE_ZUVIX, 55, TemperatureSensors, 1, NameRange(55, 59)},
    {"TfraGroupTemperature", PC_Q71VANTA, 35, VantaTemperatureSensors, 0, Names({35})},
    {"TfraGroupTemperature", PC_Q71VANTA, 35, VantaTemperatureSensors, 1, Names({35, 38})},
    {"TfraGroupTemperature", PC_Q71VANTA, 35, VantaTemperatureSensors, 2, Names({35, 38})},
    {"TfraGroupTemperature", PC_Q71VANTA, 35, VantaTemperatureSensors, 3, NameRange(35, 38)},
    {"TfraGroupPressure", PC_Q71VANTA, 39, VantaPressureSensors, 0, Names({39})},
    {"TfraGroupPressure", PC_Q71VANTA, 39, VantaPressureSensors, 2, Names({39, 41})},
    {"TfraGroupPressure", PC_Q71VANTA, 39, VantaPressureSensors, 3, NameRange(39, 41)},
    {"TfraGroupPressure", PC_ORVANE_ZUVIX, 60, NoYes, 1, NameRange(60, 64)},
    {"TfraGroupVelocity", PC_Q71JAX, 51, NoYes, 0, Names({51})},
    {"TfraGroupVelocity", PC_Q71JAX, 51, NoYes, 1, NameRange(51, 54)},
    {"TfraGroupMaintainance", PC_Q71MIRK, 41, NoYes, 0, Names({41})},
    {"TfraGroupMaintainance", PC_Q71MIRK, 41, NoYes, 1, NameRange(41, 42)},
    {"TfraGroupWaterLevel", PC_ORVANE_2_00, 63, NoYes, 0, Names({63})},
    {"TfraGroupWaterLevel", PC_ORVANE_2_00, 63, NoYes, 1, NameRange(63, 64)},
    {"TfraGroupWaterLevel", PC_ORVANE_ZUVIX, 73, NoYes, 1, NameRange(72, 73)},
    {"TfraGroupWaterLevel", PC_ORVANE_ZUVIX, 73, NoYes, 0, NameRange(72, 73)},
    {"TfraGroupSynchronism", PC_ORVANE_200, 87, Transitions, 0, NameRange(83, 87)},
    {"TfraGroupSynchronism", PC_ORVANE_200, 87, Transitions, 2, NameRange(83, 99, {89, 91, 96})},
    {"TfraGroupSynchronism", PC_ORVANE_2_00, 87, Transitions, 0, NameRange(83, 87)},
    {"TfraGroupSynchronism", PC_ORVANE_2_00, 87, Transitions, 1, NameRange(83, 99)},
};

// The three ways a rule value can arrive: the user picks it in the combo, it is in the block read
// from the controller, or it is set through SetValue_New.
enum class TChoiceBy { User, Read, Import };

class ParamsGroupRuleTable : public ::testing::TestWithParam<TChoiceBy> {};

TEST_P(ParamsGroupRuleTable, TheChoiceDecidesWhichEditorsShow) {
    for (const TRuleCase& Case : RuleCases) {
        SCOPED_TRACE(std::string(Case.Class) + " " + std::to_string(Case.Constant) + " option " +
                     std::to_string(Case.Choice));
        // A fresh page for each case, so visibility left by an earlier case cannot carry over.
        TPageUnderTest Under(Case.Constant);
        Under.Lists[Case.RuleID] = Case.Options;
        const TfraGroupBase* Group = GroupNamed(*Under.Page, Case.Class);
        ASSERT_NE(Group, nullptr);
        // The group's rule combo must be the editor for RuleID, or the table row is wrong.
        ASSERT_EQ(Group->RuleCombo(), Under.Editor<TfraRegCombo>(Case.RuleID));
        // Start from the other end of the list, so that every case is a change.
        const int Other = Case.Choice == 0 ? static_cast<int>(Case.Options.size()) - 1 : 0;
        // Parameter IDs start at 1, so parameter 45 goes in Values[44]. For Read the choice itself
        // is read. For User and Import the read holds the other end of the list, e.g. index 3 of
        // four options when the choice is 0, so the later change is a real one.
        TWords Values(BlockLength, 0);
        Values[static_cast<std::size_t>(Case.RuleID - 1)] =
            static_cast<std::uint16_t>(GetParam() == TChoiceBy::Read ? Case.Choice : Other);
        Under.Read(Values);
        switch (GetParam()) {
        case TChoiceBy::User:
            Group->RuleCombo()->cmbValue->setCurrentIndex(Case.Choice);
            break;
        case TChoiceBy::Read:
            break;
        case TChoiceBy::Import:
            Group->RuleCombo()->SetValue_New(static_cast<std::uint16_t>(Case.Choice));
            break;
        }
        EXPECT_EQ(VisibleNames(Group), Case.Visible);
        // The changed marker is the editor's own.
        EXPECT_EQ(Group->RuleCombo()->IsAlertShown(), GetParam() != TChoiceBy::Read);
    }
}

INSTANTIATE_TEST_SUITE_P(ByEveryRoad, ParamsGroupRuleTable,
                         ::testing::Values(TChoiceBy::User, TChoiceBy::Read, TChoiceBy::Import),
                         [](const auto& Info) {
                             return Info.param == TChoiceBy::User   ? std::string("User")
                                    : Info.param == TChoiceBy::Read ? std::string("Read")
                                                                    : std::string("Import");
                         });

// After a thermostat, PT-100 must bring rows 36 and 37 back above row 38, the time limit, rather
// than after it.
TEST(ParamsGroupRules, ThePT100BringsTheTemperaturesBackAboveTheTimeLimit) {
    TPageUnderTest Under(PC_Q71VANTA);
    Under.Lists[35] = VantaTemperatureSensors;
    Under.Read(TWords(BlockLength, 0));
    auto* Group = Under.Page->Group<TfraGroupTemperature>();
    Under.Page->resize(1000, 700);
    // The page is shown so the layout gives real positions, and processEvents lets the pending
    // layout run before y() is compared.
    Under.Page->show();
    // Index 1 shows only 38 next to the combo. Index 3 then brings back 36 and 37.
    Group->RuleCombo()->cmbValue->setCurrentIndex(1);
    Group->RuleCombo()->cmbValue->setCurrentIndex(3);
    QApplication::processEvents();
    EXPECT_LT(Under.Editor(36)->y(), Under.Editor(37)->y());
    EXPECT_LT(Under.Editor(37)->y(), Under.Editor(38)->y());
}

TEST(ParamsGroupRules, OnlyTheVantaSensorChoicesReachThePage) {
    // Shows which combo changes raise a page notice when the user picks index 3. The inline notes
    // give the reason for each row.
    const struct {
        TProductCode Constant;
        int ID;
        int Notices;
    } Cases[] = {
        {PC_Q71VANTA, 39, 1},     // pressure sensor: the starter cut-off by pressure depends on it
        {PC_Q71VANTA, 42, 1},     // speed sensor: the starter cut-off by speed depends on it
        {PC_Q71VANTA, 35, 0},     // temperature sensor
        {PC_ORVANE_ZUVIX, 60, 0}, // pressure sensor elsewhere
        {PC_ORVANE_ZUVIX, 55, 0}, // temperature sensor
        {PC_ORVANE_ZUVIX, 59, 1}, // an action of the temperature group keeps the editor's own handler
        {PC_ORVANE_ZUVIX, 73, 0}, // the water-level action is that group's rule combo
        {PC_ORVANE_ZUVIX, 94, 1}, // the synchronism combos of this model keep their own handler
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Constant) + " parameter " + std::to_string(Case.ID));
        TPageUnderTest Under(Case.Constant);
        // The same four-option list is injected whatever the parameter, just so that index 3
        // exists.
        Under.Lists[Case.ID] = VantaPressureSensors;
        Under.Read(TWords(BlockLength, 0));
        auto* Combo = Under.Editor<TfraRegCombo>(Case.ID);
        ASSERT_NE(Combo, nullptr);
        Combo->cmbValue->setCurrentIndex(3);
        EXPECT_EQ(Under.Page->Notices, Case.Notices);
        // Whether or not the page is told, the combo shows its own changed alert.
        EXPECT_TRUE(Combo->IsAlertShown());
    }
}

TEST(ParamsGroupRules, TheStartGroupFollowsTheSensorsOnlyOnTheVanta) {
    TfraControllerCatalogue Vanta(nullptr, Identification(false), PC_Q71VANTA);
    auto* Ignition = Vanta.Group<TfraGroupIgnition>();
    // Both show until the page first reports; then each follows its sensor.
    EXPECT_EQ(VisibleNames(Ignition), NameRange(16, 20));
    // Velocity alone hides 19, the cut-off by pressure, because pressure is still false. Setting
    // pressure brings 19 back, and clearing velocity then hides 20.
    Ignition->SetHas_Velocity_Sensor(true);
    EXPECT_EQ(VisibleNames(Ignition), Names({16, 17, 18, 20}));
    Ignition->SetHas_Pressure_Sensor(true);
    EXPECT_EQ(VisibleNames(Ignition), NameRange(16, 20));
    Ignition->SetHas_Velocity_Sensor(false);
    EXPECT_EQ(VisibleNames(Ignition), NameRange(16, 19));

    // On PC_Q71JAX the sensor flags change nothing: rows 20 to 23 stay visible even with both
    // flags false.
    TfraControllerCatalogue Jax(nullptr, Identification(false), PC_Q71JAX);
    auto* JaxIgnition = Jax.Group<TfraGroupIgnition>();
    JaxIgnition->SetHas_Pressure_Sensor(false);
    JaxIgnition->SetHas_Velocity_Sensor(false);
    EXPECT_EQ(VisibleNames(JaxIgnition), NameRange(20, 23));
}

TEST(ParamsGroupRules, HiddenEditorsTakeNoRoom) {
    TPageUnderTest Under(PC_Q71JAX);
    Under.Lists[45] = TemperatureSensors;
    Under.Read(TWords(BlockLength, 0));
    Under.Page->resize(1000, 700);
    Under.Page->show();
    auto* Group = Under.Page->Group<TfraGroupTemperature>();
    // Group height is the fixed title block plus one row for each visible editor. With sensor 0
    // only the rule combo's row counts.
    const int Title = TfraGroupBase::TitleHeight + TfraGroupBase::HeaderHeight + TfraGroupBase::TopMargin;
    const int Row = TfraKeyValueBase::CellHeight + TfraKeyValueBase::TopMargin;
    QApplication::processEvents();
    EXPECT_EQ(Group->height(), Title + Row);
    // A choice the page does not hear of still makes room for the editors it shows.
    Group->RuleCombo()->cmbValue->setCurrentIndex(1);
    QApplication::processEvents();
    // Choice 1 shows parameters 45 to 48, which is four rows.
    EXPECT_EQ(Group->height(), Title + 4 * Row);
    Group->RuleCombo()->cmbValue->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(Group->height(), Title + Row);
}

// -------------------------------------------------------------------------------------------------------
// Auxiliary inputs.

const QStringList JaxFunctions = ToStringList(Aux_Input_Functions_Jax);
// Positions of these functions in the full PC_Q71JAX function list. GetValue_New must return these
// positions even when a combo shows a filtered list.
constexpr std::uint16_t Pressostato = 9;
constexpr std::uint16_t Termostato = 10;

struct ParamsAuxiliarInputs : ::testing::Test {
    // The fixture builds a new page for each test.
    TPageUnderTest Under{PC_Q71JAX};
    TWords Values = TWords(BlockLength, 0);
    TfraGroupAuxiliarInput* Inputs = nullptr;

    void SetUp() override {
        Under.Functions = JaxFunctions;
        // The logic parameters of the first three inputs, 26, 29 and 32, get a two-option list.
        // The function combos get JaxFunctions through Functions.
        Under.Lists[26] = Under.Lists[29] = Under.Lists[32] =
            QStringList{"Fechar para ativar", "Abrir para ativar"};
        Inputs = Under.Page->Group<TfraGroupAuxiliarInput>();
        ASSERT_NE(Inputs, nullptr);
        ASSERT_EQ(Inputs->InputCount(), 5);
    }
    // Input k (from 0) has its function in parameter 25 + 3k.
    static std::size_t FunctionAt(int Input) { return static_cast<std::size_t>(24 + 3 * Input); }
    // Writes function indices at the FunctionAt positions, each one less than its parameter ID
    // (input 2 is parameter 31 at Values[30]), then reads the whole block. Values keeps them for
    // later reads.
    void ReadFunctions(std::initializer_list<std::uint16_t> Functions) {
        int Input = 0;
        for (std::uint16_t Function : Functions)
            Values[FunctionAt(Input++)] = Function;
        Under.Read(Values);
    }
    TfraRegCombo* Function(int Input) const { return Inputs->FunctionEditor(Input); }
    // An input counts as editable only when both its logic row and its delay row are enabled.
    bool Editable(int Input) const {
        return Inputs->InputRegGroup(Input).Logic->isEnabled() &&
               Inputs->InputRegGroup(Input).Delay->isEnabled();
    }
    void Choose(int Input, const char* Text) {
        const int Index = Function(Input)->cmbValue->findText(QString::fromUtf8(Text));
        // A failing ASSERT returns only from Choose, so the calling test goes on.
        ASSERT_GE(Index, 0) << Text;
        Function(Input)->cmbValue->setCurrentIndex(Index);
    }
    // Every function but "Desativada" shown by at most one input, and each input offers exactly the
    // functions nobody else shows.
    void ExpectExclusive() {
        for (int I = 0; I < Inputs->InputCount(); ++I) {
            const QStringList Items = ItemsOf(Function(I));
            EXPECT_TRUE(Items.contains(QStringLiteral("Desativada"))) << I;
            for (int Other = 0; Other < Inputs->InputCount(); ++Other) {
                const QString Shown = Function(Other)->cmbValue->currentText();
                // The input's own choice, empty text and "Desativada" are exempt, since several
                // inputs may show "Desativada".
                if (Other == I || Shown.isEmpty() || Shown == QStringLiteral("Desativada"))
                    continue;
                EXPECT_FALSE(Items.contains(Shown)) << I << " offers " << Shown.toStdString();
            }
        }
    }
};

TEST_F(ParamsAuxiliarInputs, AFunctionHeldByOneInputIsOfferedByNoOther) {
    ReadFunctions({Pressostato, Termostato, 0, 0, 0});
    EXPECT_FALSE(ItemsOf(Function(0)).contains(QStringLiteral("Termostato")));
    EXPECT_TRUE(ItemsOf(Function(0)).contains(QStringLiteral("Pressostato")));
    EXPECT_FALSE(ItemsOf(Function(1)).contains(QStringLiteral("Pressostato")));
    // Input 2 lacks exactly the two held functions, Pressostato and Termostato.
    EXPECT_EQ(ItemsOf(Function(2)).size(), JaxFunctions.size() - 2);
    ExpectExclusive();
    EXPECT_TRUE(Editable(0));
    // Input 2 read function 0, so its logic and delay rows stay disabled.
    EXPECT_FALSE(Editable(2));
    // Filtered lists still give the position in the full list.
    EXPECT_EQ(Function(1)->GetValue_New(), Termostato);
    // Reading a block raises no page notice.
    EXPECT_EQ(Under.Page->Notices, 0);
}

TEST_F(ParamsAuxiliarInputs, ChoosingDesativadaFreesTheFunctionAndLocksLogicAndTime) {
    ReadFunctions({Pressostato, Termostato, 0, 0, 0});
    Choose(0, "Desativada");
    EXPECT_FALSE(Editable(0));
    for (int I = 1; I < 5; ++I)
        EXPECT_TRUE(ItemsOf(Function(I)).contains(QStringLiteral("Pressostato"))) << I;
    Choose(2, "Pressostato");
    EXPECT_TRUE(Editable(2));
    EXPECT_FALSE(ItemsOf(Function(0)).contains(QStringLiteral("Pressostato")));
    EXPECT_EQ(Function(2)->GetValue_New(), Pressostato);
    ExpectExclusive();
    // A function change is the group's business, never the page's.
    EXPECT_EQ(Under.Page->Notices, 0);
}

TEST_F(ParamsAuxiliarInputs, TheLowerInputKeepsAFunctionReadTwiceTheOtherKeepsItsWord) {
    // Inputs 1 and 2 both read Pressostato. Input 1, the lower one, shows it; input 2 shows no
    // choice and an alert but keeps the word.
    ReadFunctions({0, Pressostato, Pressostato, 0, 0});
    EXPECT_EQ(Function(1)->cmbValue->currentText(), QStringLiteral("Pressostato"));
    EXPECT_FALSE(Function(2)->HasChoice());
    EXPECT_TRUE(Function(2)->IsAlertShown());
    EXPECT_FALSE(Editable(2));
    // Nothing is lost or invented: the word read is what is saved and sent.
    EXPECT_EQ(Function(2)->GetValue_New(), Pressostato);
    // Sending produces the full 125-word block, and the clashing input's word goes out unchanged.
    Under.Page->btnUploadParameterizationClick();
    ASSERT_EQ(Under.Page->RegValuesSentList().size(), BlockLength);
    EXPECT_EQ(Under.Page->RegValuesSentList()[FunctionAt(2)], Pressostato);
    // Once the holder lets it go, the input shows its function again.
    Choose(1, "Termostato");
    EXPECT_EQ(Function(2)->cmbValue->currentText(), QStringLiteral("Pressostato"));
    EXPECT_TRUE(Editable(2));
    EXPECT_FALSE(Function(2)->IsAlertShown());
    ExpectExclusive();
}

TEST_F(ParamsAuxiliarInputs, SwappingTwoFunctionsThenReadingLeavesEveryInputAChoice) {
    ReadFunctions({Pressostato, Termostato, 0, 0, 0});
    Choose(0, "Desativada");
    Choose(1, "Pressostato");
    Choose(0, "Termostato");
    ExpectExclusive();
    // Values still holds the original functions, so this read puts back Pressostato on input 0 and
    // Termostato on input 1, the reverse of the user's swap. Neither input may end up without a
    // choice.
    Under.Read(Values);
    for (int I : {0, 1}) {
        EXPECT_TRUE(Function(I)->HasChoice()) << I;
        EXPECT_FALSE(Function(I)->IsAlertShown()) << I;
        EXPECT_TRUE(Editable(I)) << I;
    }
    EXPECT_EQ(Function(0)->cmbValue->currentText(), QStringLiteral("Pressostato"));
    EXPECT_EQ(Function(1)->cmbValue->currentText(), QStringLiteral("Termostato"));
    ExpectExclusive();
}

TEST_F(ParamsAuxiliarInputs, ImportingSwappedFunctionsLeavesEveryInputAChoice) {
    ReadFunctions({Pressostato, Termostato, 0, 0, 0});
    QTemporaryDir Documents;
    ASSERT_TRUE(Documents.isValid());
    const QString Path = Documents.filePath(QStringLiteral("swap.q71jax"));
    // The file swaps the two functions relative to what was read, so the import changes both
    // combos at once.
    TWords FromFile = Values;
    FromFile[FunctionAt(0)] = Termostato;
    FromFile[FunctionAt(1)] = Pressostato;
    // Input 3 keeps "Desativada": its logic row is disabled by the group, not locked, and still imported.
    FromFile[FunctionAt(2) + 1] = 1;
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // Built with the short identification and product PC_Q71JAX, so the file matches the page.
    File.write(BuildParamsFile(Identification(false), PC_Q71JAX, 0, FromFile));
    File.close();
    TParamsFileDialogs Dialogs;
    // The dialog hooks are replaced, so btnLoadClick opens the file without a real dialog,
    // collects messages instead of showing them and uses the temporary folder.
    Dialogs.AskOpenPath = [&Path](const QString&, const QString&, const QString&, const QString&) {
        return Path;
    };
    QStringList Messages;
    Dialogs.ShowMessage = [&Messages](const QString& Text) { Messages << Text; };
    Dialogs.DocumentsFolder = [&Documents] { return Documents.path(); };
    Under.Page->SetFileDialogs(Dialogs);
    // Every group gets a valid password so the import may change it.
    for (IRegGroup* Group : Under.Page->RegGroupList())
        Group->SetHasValidPassword(true);

    Under.Page->btnLoadClick();
    // No message means the import raised no refusal or warning.
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Function(0)->cmbValue->currentText(), QStringLiteral("Termostato"));
    EXPECT_EQ(Function(1)->cmbValue->currentText(), QStringLiteral("Pressostato"));
    EXPECT_TRUE(Function(0)->IsAlertShown());
    ExpectExclusive();
    EXPECT_FALSE(Editable(2));
    // Input 2's logic word 1 was imported even though its row is disabled.
    EXPECT_EQ(dynamic_cast<IRegisters*>(Inputs->InputRegGroup(2).Logic)->GetValue_New(), 1);

    // Under a wrong password the whole group keeps its values.
    Under.Read(Values);
    for (IRegGroup* Group : Under.Page->RegGroupList())
        Group->SetHasValidPassword(false);
    Under.Page->btnLoadClick();
    EXPECT_EQ(Function(0)->GetValue_New(), Pressostato);
    EXPECT_EQ(dynamic_cast<IRegisters*>(Inputs->InputRegGroup(2).Logic)->GetValue_New(), 0);
}

TEST_F(ParamsAuxiliarInputs, TheRuleRunsForChoicesByKeyboardAndMouse) {
    ReadFunctions({Pressostato, 0, 0, 0, 0});
    Under.Page->resize(1000, 800);
    Under.Page->show();
    // Keyboard input needs an active window and focus. The ASSERTs stop the test where the
    // platform cannot provide them.
    Under.Page.get()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Under.Page.get()));
    TComboBox* Combo = Function(1)->cmbValue;
    Combo->setFocus();
    ASSERT_TRUE(Combo->hasFocus());
    // Down moves input 1 from function 0 to the next function, which input 0 must then no longer
    // offer.
    QTest::keyClick(Combo, Qt::Key_Down);
    const QString ByKeyboard = Combo->currentText();
    EXPECT_EQ(ByKeyboard, QStringLiteral("Parada de emergência"));
    EXPECT_FALSE(ItemsOf(Function(0)).contains(ByKeyboard));
    EXPECT_TRUE(Editable(1));

    // The popup is opened and an item clicked through its view, so the choice arrives by mouse.
    // The keyboard pick is then freed for input 0, and Termostato is taken from it.
    Combo->showPopup();
    QAbstractItemView* View = Combo->view();
    const QModelIndex Item = View->model()->index(Combo->findText(QStringLiteral("Termostato")), 0);
    View->scrollTo(Item);
    QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, View->visualRect(Item).center());
    EXPECT_EQ(Combo->currentText(), QStringLiteral("Termostato"));
    EXPECT_TRUE(ItemsOf(Function(0)).contains(ByKeyboard));
    EXPECT_FALSE(ItemsOf(Function(0)).contains(QStringLiteral("Termostato")));
    ExpectExclusive();
}

// -------------------------------------------------------------------------------------------------------
// Password.

TEST(ParamsScheduleGroups, StayOpenUnderAWrongPassword) {
    // These four groups stay editable under an invalid password, while the editors of every other
    // group lock.
    const QSet<QByteArray> Schedule{"TfraGroupWeeklyExercise", "TfraGroupPeakShaving",
                                    "TfraGroupWorkingSchedule", "TfraGroupHolidays"};
    for (TProductCode Constant : PageConstants) {
        TfraControllerCatalogue Page(nullptr, Identification(true), Constant);
        for (bool Valid : {false, true}) {
            for (IRegGroup* Group : Page.RegGroupList())
                Group->SetHasValidPassword(Valid);
            for (const auto& [Class, Group] : Page.Groups()) {
                const bool Open = Valid || Schedule.contains(Class->Name);
                for (const TfraKeyValueBase* Editor : Group->Temp_Reg_Array()) {
                    EXPECT_EQ(!Editor->IsValueLocked(), Open) << Class->Name;
                    // Locking affects the value only. The key caption stays enabled relative to
                    // its editor.
                    EXPECT_TRUE(Editor->lytKey->isEnabledTo(Editor));
                }
            }
        }
    }
}

} // namespace
