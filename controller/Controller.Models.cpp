/*
 * Holds a constant table with one row per product code, each built from reusable
 * installation-source and gauge-screen pieces, and answers every model question from it.
 * Installation sources start from one family layout, and small constexpr helpers each overwrite
 * their own fields in a copy. ModelOf finds a row by its code. A code without a row gets a default
 * row. The query functions then pick between a row's plain and extended values, and the only extra
 * input some take is the identification family code or an answer's length.
 */
#include "Controller.Models.h"

#include <algorithm>
#include <array>

namespace {

// Both reads start at 19001, so RepeatsOnlyCompleteRead counts either one as the status block
// because it compares only Start. StatusRecordIsComplete compares the whole read, so only the
// 60-register read counts there.
constexpr TStatusRead StatusSmall{19001, 30};
constexpr TStatusRead StatusComplete{19001, 60};

// The same filter is used for saving and opening. The Orvane Zuvix row spells out its three names
// instead, because its open filter differs from its save filter.
constexpr TParamsFileNames FileOf(const char* Filter, const char* Extension) {
    return TParamsFileNames{Filter, Filter, Extension};
}

// Installation sources. The models of one family share their layout; where a model's own table puts a
// value elsewhere it has a row of its own.

// The Q71Jax family's inputs and outputs (codes 1, 4, 6, 7, 11 and 12).
constexpr TInstallationSources JaxInputsAndOutputs{
    .AuxInputFirst = 25,
    .AuxInputCount = 5,
    .AuxInputFunctions = Aux_Input_Functions_Jax,
    .AuxOutputFirst = 40,
    .AuxOutputCount = 4,
    .AuxOutputFunctions = Aux_Output_Functions_Jax,
    .MainsVoltageMax = 3,
};

// Every model of the family but code 4 also has the mains supervision choice and the temperature sensor
// choice at parameter 45 (option list "Desativado", "PT-100"); codes 6 and 12 included.
constexpr TInstallationSources WithSupervisionAndTemperature(TInstallationSources Sources) {
    // Sources is taken by value, so JaxInputsAndOutputs itself stays unchanged and can be the base
    // of several different compositions.
    Sources.MainsSupervision = 16;
    Sources.Temperature = {45, TSensorTest::NonZero};
    return Sources;
}

// The oil sensor choice at 49 is tested with AboveTwo, where the temperature choice uses NonZero.
// Only JaxSources and Jax7Sources add it; neither Jaxe set has an oil sensor.
constexpr TInstallationSources WithOilSensor(TInstallationSources Sources) {
    Sources.Oil = {49, TSensorTest::AboveTwo};
    return Sources;
}

// Codes 1, 11 and 12 give their nominal values and have the pressure-switch and thermostat rule.
constexpr TInstallationSources WithNominalValues(TInstallationSources Sources) {
    // Mirk300Sources has these two function indices the other way round (pressure switch 10,
    // thermostat 9).
    Sources.GensetCurrentMax = 18;
    Sources.GensetTcRatio = 17;
    Sources.GensetVoltageMax = 8;
    Sources.PressurestatFunction = 9;
    Sources.ThermostatFunction = 10;
    return Sources;
}

// Used by codes 1 and 11. The three helpers set disjoint fields, so the order they are nested in
// does not change the result.
constexpr TInstallationSources JaxSources =
    WithNominalValues(WithOilSensor(WithSupervisionAndTemperature(JaxInputsAndOutputs)));
// Code 7 has the Q71Jax layout but none of its nominal values.
constexpr TInstallationSources Jax7Sources =
    WithOilSensor(WithSupervisionAndTemperature(JaxInputsAndOutputs));
// Used by code 12: nominal values, mains supervision and temperature, but no oil sensor.
constexpr TInstallationSources JaxeSources =
    WithNominalValues(WithSupervisionAndTemperature(JaxInputsAndOutputs));
// Used by code 6: the inputs, outputs, supervision and temperature only. Code 4's row takes
// JaxInputsAndOutputs with none of the additions.
constexpr TInstallationSources JaxeQuorSources = WithSupervisionAndTemperature(JaxInputsAndOutputs);

// The Q71Mirk has one auxiliary input (parameter 24) and one output (parameter 31).
constexpr TInstallationSources MirkSources{
    .AuxInputFirst = 24,
    .AuxInputCount = 1,
    .AuxInputFunctions = Aux_Input_Functions_Q71Mirk,
    .AuxOutputFirst = 31,
    .AuxOutputCount = 1,
    .AuxOutputFunctions = Aux_Output_Functions_Mirk_300,
    .Temperature = {33, TSensorTest::NonZero},
    .MainsSupervision = 15,
    .MainsVoltageMax = 3,
};

// Codes 13 and 14.
constexpr TInstallationSources Mirk300Sources{
    .AuxInputFirst = 24,
    .AuxInputCount = 5,
    .AuxInputFunctions = Aux_Input_Functions_Mirk,
    .AuxOutputFirst = 39,
    .AuxOutputCount = 3,
    .AuxOutputFunctions = Aux_Output_Functions_Mirk,
    .Temperature = {43, TSensorTest::NonZero},
    .MainsSupervision = 15,
    .GensetCurrentMax = 17,
    .GensetTcRatio = 16,
    .GensetVoltageMax = 8,
    .MainsVoltageMax = 3,
    .PressurestatFunction = 10,
    .ThermostatFunction = 9,
};

// The mains group of codes 9, 10 and 15 holds the maximum voltage in parameter 2.
constexpr TInstallationSources Orvane2Sources{
    .Oil = {52, TSensorTest::NonZero},
    .Temperature = {48, TSensorTest::NonZero},
    .MainsVoltageMax = 2,
};

// No auxiliary inputs or outputs are set, so those fields keep their defaults. Both sensors are
// tested with AboveTwo here.
constexpr TInstallationSources VantaSources{
    .Oil = {39, TSensorTest::AboveTwo},
    .Temperature = {35, TSensorTest::AboveTwo},
    .MainsVoltageMax = 2,
};

// Orvane 200: oil sensor choice 52, temperature sensor choice 48, maximum current 15 ("A", scale 10),
// generator CT 84 ("TC's do GMG", scale 5), generator maximum voltage 6, power 94 ("kW").
constexpr TInstallationSources Orvane200Sources{
    .AuxInputFirst = 22,
    .AuxInputCount = 6,
    .AuxInputFunctions = Aux_Input_Functions_Orvane_200,
    .AuxOutputFirst = 41,
    .AuxOutputCount = 6,
    .AuxOutputFunctions = Aux_Output_Functions_Orvane_200,
    .Oil = {52, TSensorTest::NonZero},
    .Temperature = {48, TSensorTest::NonZero},
    .GensetCurrentMax = 15,
    .GensetTcRatio = 84,
    .GensetVoltageMax = 6,
    .MainsVoltageMax = 2,
    .NominalPower = 94,
    .PressurestatFunction = 9,
    .ThermostatFunction = 10,
};

// Orvane Zuvix: the generator CT is parameter 87 ("TC's do GMG", scale 5); 22 is the maximum current.
constexpr TInstallationSources OrvaneZuvixSources{
    .AuxInputFirst = 30,
    .AuxInputCount = 5,
    .AuxInputFunctions = Aux_Input_Functions_Orvane_Zuvix,
    .AuxOutputFirst = 48,
    .AuxOutputCount = 4,
    .AuxOutputFunctions = Aux_Output_Functions_Orvane_Zuvix,
    .Oil = {60, TSensorTest::NonZero},
    .Temperature = {55, TSensorTest::NonZero},
    .GensetCurrentMax = 22,
    .GensetTcRatio = 87,
    .GensetVoltageMax = 8,
    .MainsVoltageMax = 3,
    .NominalPower = 90,
    .PressurestatFunction = 9,
    .ThermostatFunction = 10,
};

// The gauge screen. It shows every register up to 59 on every answer, so only the models whose extended
// controllers repeat the complete status read (60 registers from 19001) show it: 11, 12, 14, 15 and 302.
// Extended controllers of 1, 5, 7 and 13 only ever send 30 registers and those of 6, 9 and 10 are polled
// at their own blocks; they keep their status panels. The rows of 1, 9 and 13 still say how the pages
// would read them.
constexpr TGaugeScreenRow JaxGauge{.Measures = TGaugeMeasures::ApparentTotal,
                                   .InputRows = 5,
                                   .OutputRows = 4,
                                   .InputRule = TAuxInputRule::BitEqualsLogic};
// Code 11's row. It differs from JaxGauge, which code 1 uses, by Families200720 and its menu.
// JaxGauge leaves Families at None, so ChoosesGaugeScreen never picks the gauge for code 1.
constexpr TGaugeScreenRow Jax11Gauge{.Families = TGaugeFamilies::Families200720,
                                     .Measures = TGaugeMeasures::ApparentTotal,
                                     .InputRows = 5,
                                     .OutputRows = 4,
                                     .InputRule = TAuxInputRule::BitEqualsLogic,
                                     .Menu = TGaugeMenu::Q71Jax};
// Code 12's row. It lays out Complete measures where the Jax rows use ApparentTotal.
constexpr TGaugeScreenRow JaxeGauge{.Families = TGaugeFamilies::Families200720,
                                    .Measures = TGaugeMeasures::Complete,
                                    .InputRows = 5,
                                    .OutputRows = 4,
                                    .InputRule = TAuxInputRule::BitEqualsLogic,
                                    .Menu = TGaugeMenu::Q71Jaxe};
// Code 13's row. Families stays None, so the gauge is never chosen for it, and InputRule keeps the
// default BitDiffersLogic.
constexpr TGaugeScreenRow Mirk300Gauge{.Measures = TGaugeMeasures::LoadOnly, .InputRows = 5, .OutputRows = 3};
// Code 14's row. AnyGaugeFamily adds families 10 and 300 to 302 to 200 and 720.
constexpr TGaugeScreenRow Mirk300VantaGauge{.Families = TGaugeFamilies::AnyGaugeFamily,
                                            .Measures = TGaugeMeasures::LoadOnly,
                                            .InputRows = 5,
                                            .OutputRows = 3,
                                            .Menu = TGaugeMenu::Q71Mirk300Vanta};
// Code 9's row. Families stays None, so this row is never used to choose the gauge screen.
constexpr TGaugeScreenRow Orvane2Gauge{
    .Measures = TGaugeMeasures::MainsMeasured, .InputRows = 5, .OutputRows = 4, .WithoutInterlock = true};
// InputRows and OutputRows are not set, so the defaults of 6 and 6 apply. This matches the six
// inputs and six outputs in Orvane200Sources.
constexpr TGaugeScreenRow Orvane200Gauge{.Families = TGaugeFamilies::Families200720,
                                         .Measures = TGaugeMeasures::MainsMeasured,
                                         .WithoutInterlock = true,
                                         .Menu = TGaugeMenu::Q71Zuvix};
// Code 302's row, offered to every gauge family.
constexpr TGaugeScreenRow OrvaneZuvixGauge{.Families = TGaugeFamilies::AnyGaugeFamily,
                                           .Measures = TGaugeMeasures::MainsMeasured,
                                           .InputRows = 5,
                                           .OutputRows = 4,
                                           .WithoutInterlock = true,
                                           .Menu = TGaugeMenu::Q71Zuvix};

// Shared file types: Q71JaxFile by codes 1, 7 and 11, Q71JaxeFile by codes 2, 6 and 12.
constexpr TParamsFileNames Q71JaxFile = FileOf("Arquivos Q71Jax (*.q71jax)", "q71jax");
constexpr TParamsFileNames Q71JaxeFile = FileOf("Arquivos Q71Jaxe (*.q71jaxe)", "q71jaxe");

using enum TParamsPageKind;
using Panel = TStatusPanelKind;
using Texts = TBitTextSet;
using Time = TTimeLayout;
using Columns = TDiagramColumns;
using Supervised = TSupervisedColumns;
using Block = TModelBlockLayout;
using Logo = TModelLogo;

// Fields a row omits keep the TModelRow defaults. For codes 2, 3 and 4 that means no page, so they
// are not served and only supply texts, a file type or installation sources. The array size must
// equal the number of rows, because a larger size would add default rows with code 0. ModelOf
// searches linearly, so lookup does not depend on the order, but ModelRows hands the rows out in
// this order.
constexpr std::array<TModelRow, 15> Rows{{
    {.Code = PC_Q71JAX,
     .Name = "Q71Jax",
     .Page = Jax,
     .Panel = Panel::Q71Jax,
     .CompleteRead = StatusSmall,
     .CompleteReadExtended = StatusSmall,
     .Texts = Texts::A,
     .File = Q71JaxFile,
     .TimeLayout = Time::MinutesSinceMidnight,
     .Installation = JaxSources,
     .DiagramColumns = Columns::LoadAndApparent,
     .SupervisedColumns = Supervised::MainsGensetAndLoad,
     .Logo = Logo::Q71Jax,
     .Gauge = JaxGauge},
    {.Code = PC_Q71JAXE_OLD,
     .Name = "Q71Jaxe",
     .Texts = Texts::A,
     .File = Q71JaxeFile,
     .Installation = {.MainsSupervision = 16, .MainsVoltageMax = 3},
     .Logo = Logo::Q71Jaxe},
    {.Code = PC_TEXTS_ONLY_3, .Name = "", .Texts = Texts::A, .Installation = {.MainsVoltageMax = 3}},
    {.Code = PC_TEXTS_ONLY_4, .Name = "", .Texts = Texts::A, .Installation = JaxInputsAndOutputs},
    {.Code = PC_Q71MIRK,
     .Name = "Q71Mirk",
     .Page = Mirk,
     .Panel = Panel::Q71Mirk,
     .CompleteRead = StatusSmall,
     .CompleteReadExtended = StatusSmall,
     .Texts = Texts::B,
     .File = FileOf("Arquivos Q71Mirk (*.q71mirk)", "q71mirk"),
     .TimeLayout = Time::MinutesSinceMidnight,
     .Installation = MirkSources,
     .DiagramColumns = Columns::LoadOnly,
     .SupervisedColumns = Supervised::MainsLine,
     .Logo = Logo::Q71Mirk},
    {.Code = PC_Q71JAXE_QUOR,
     .Name = "Q71Jaxe Quor",
     .Page = JaxeQuor,
     .Panel = Panel::Q71JaxeQuor,
     .CompleteRead = TStatusRead{20001, 54},
     .CompleteReadExtended = TStatusRead{20001, 54},
     .Texts = Texts::C,
     .File = Q71JaxeFile,
     // It shares the Q71Jaxe's page (code 12) but keeps its own words: times packed and holidays in
     // layout B, where the Q71Jaxe stores minutes since midnight and layout A. The page describes its
     // parameters for the controller's own code, so its editors read and write these.
     .TimeLayout = Time::Packed,
     .Installation = JaxeQuorSources,
     .Logo = Logo::Q71Jaxe},
    {.Code = PC_Q71JAX_7,
     .Name = "Q71Jax",
     .Page = Jax,
     .Panel = Panel::Q71Jax,
     .CompleteRead = StatusSmall,
     .CompleteReadExtended = StatusSmall,
     .Texts = Texts::B,
     .File = Q71JaxFile,
     .TimeLayout = Time::MinutesSinceMidnight,
     .Installation = Jax7Sources,
     .DiagramColumns = Columns::LoadAndApparent,
     .SupervisedColumns = Supervised::MainsGensetAndLoad,
     .Logo = Logo::Q71Jax},
    {.Code = PC_ORVANE_2_00,
     .Name = "Orvane 2.00",
     .Page = Orvane2,
     .Panel = Panel::Q71Orvane_2_00,
     .CompleteRead = TStatusRead{20001, 59},
     .CompleteReadExtended = TStatusRead{20001, 59},
     .Texts = Texts::E,
     .File = FileOf("Arquivos Q71Orvane (*.q71orvane)", "q71orvane"),
     .TimeLayout = Time::MinutesSinceMidnight,
     .ShowsOilPressure = true,
     .Installation = Orvane2Sources,
     .DiagramColumns = Columns::WithoutApparentAndTotal,
     .ModelBlock = {Block::Orvane_2_00, 59},
     .DiagramWithoutInterlock = true,
     .Gauge = Orvane2Gauge},
    {.Code = PC_Q71VANTA,
     .Name = "Q71Vanta",
     .Page = Q71Vanta,
     .Panel = Panel::Q71Vanta,
     .CompleteRead = TStatusRead{1, 61},
     .CompleteReadExtended = TStatusRead{1, 61},
     .Texts = Texts::B,
     .File = FileOf("Arquivos Q71Vanta (*.q71vanta)", "q71vanta"),
     .ShowsOilPressure = true,
     .HasInformationTab = false,
     .Installation = VantaSources,
     .DiagramColumns = Columns::CompleteWithTest,
     .ModelBlock = {Block::Q71Vanta, 61},
     .Logo = Logo::Q71Vanta},
    {.Code = PC_Q71JAX_11,
     .Name = "Q71Jax",
     .Page = Jax,
     .Panel = Panel::Q71Jax,
     .CompleteRead = TStatusRead{1, 60},
     .CompleteReadExtended = StatusComplete,
     .Texts = Texts::B,
     .File = Q71JaxFile,
     .TimeLayout = Time::MinutesSinceMidnight,
     .Installation = JaxSources,
     .DiagramColumns = Columns::LoadAndApparent,
     .SupervisedColumns = Supervised::MainsGensetAndLoad,
     .Logo = Logo::Q71Jax,
     .Gauge = Jax11Gauge},
    {.Code = PC_Q71JAXE,
     .Name = "Q71Jaxe",
     .Page = JaxeQuor,
     .Panel = Panel::Q71JaxeQuor,
     .CompleteRead = TStatusRead{1, 60},
     .CompleteReadExtended = StatusComplete,
     .Texts = Texts::D,
     .File = Q71JaxeFile,
     .TimeLayout = Time::MinutesSinceMidnight,
     .DateLayout = TDateLayout::A,
     .ReadBackException = 86,
     .ReadBackExceptionExtended = 82,
     .Installation = JaxeSources,
     .ModelBlock = {Block::Q71Jaxe, 60, true},
     .Logo = Logo::Q71Jaxe,
     .Gauge = JaxeGauge},
    // The two Mirk 300 types save under a default extension their historical pattern does not match;
    // the filter lists both so that a saved file can be found again.
    {.Code = PC_Q71MIRK_300,
     .Name = "Q71Mirk 300",
     .Page = Mirk_300,
     .Panel = Panel::Q71Mirk_300,
     .CompleteRead = StatusSmall,
     .CompleteReadExtended = StatusSmall,
     .Texts = Texts::B,
     .File = FileOf("Arquivos Q71Mirk 300 (*.q71mirk300 *.q71mirk_300)", "q71mirk_300"),
     .TimeLayout = Time::MinutesSinceMidnight,
     .Installation = Mirk300Sources,
     .DiagramColumns = Columns::LoadOnly,
     .SupervisedColumns = Supervised::MainsLine,
     .Logo = Logo::Q71Mirk,
     .Gauge = Mirk300Gauge},
    {.Code = PC_Q71MIRK_300_VANTA,
     .Name = "Q71Mirk 300 Vanta",
     .Page = Mirk_300,
     .Panel = Panel::Q71Mirk_300,
     .CompleteRead = StatusSmall,
     .CompleteReadExtended = StatusComplete,
     .Texts = Texts::B,
     .File = FileOf("Arquivos Q71Mirk 300 Vanta (*.q71mirk300 *.q71mirk_300_vanta)", "q71mirk_300_vanta"),
     .TimeLayout = Time::MinutesSinceMidnight,
     .Installation = Mirk300Sources,
     .DiagramColumns = Columns::LoadOnly,
     .SupervisedColumns = Supervised::MainsLine,
     .Logo = Logo::Q71Mirk,
     .Gauge = Mirk300VantaGauge},
    {.Code = PC_ORVANE_200,
     .Name = "Orvane 200",
     .Page = Orvane200_Boia,
     .Panel = Panel::Q71Orvane_Zuvix,
     .CompleteRead = StatusComplete,
     .CompleteReadExtended = StatusComplete,
     .RepeatsOnlyCompleteRead = true,
     .Texts = Texts::E,
     .File = FileOf("Arquivos Q71Orvane (*.q71orvane201)", "q71orvane201"),
     .TimeLayout = Time::MinutesSinceMidnight,
     .DateLayout = TDateLayout::A,
     .StatusHasGensetCurrents = true,
     .ShowsOilPressure = true,
     .Installation = Orvane200Sources,
     .Gauge = Orvane200Gauge},
    {.Code = PC_ORVANE_ZUVIX,
     .Name = "Orvane Zuvix",
     .Page = OrvaneZuvix,
     .Panel = Panel::Q71Orvane_Zuvix,
     .CompleteRead = StatusComplete,
     .CompleteReadExtended = StatusComplete,
     .RepeatsOnlyCompleteRead = true,
     .Texts = Texts::E,
     .File = {"Arquivos Q71Orvane (*.q71orvanezuvix)", "Arquivos Q71OrvaneZuvix (*.q71orvanezuvix)",
              "q71orvanezuvix"},
     .TimeLayout = Time::MinutesSinceMidnight,
     .DateLayout = TDateLayout::A,
     .StatusHasGensetCurrents = true,
     .ShowsOilPressure = true,
     .Installation = OrvaneZuvixSources,
     .Gauge = OrvaneZuvixGauge},
}};

// Has static storage, so ModelOf can return a reference to it for any code without a row. It has
// code 0, no page, no reads, no texts and no file type.
constexpr TModelRow UnknownModel{};

} // namespace

// The span views the static array directly, so it stays valid for the whole program.
std::span<const TModelRow> ModelRows() {
    return Rows;
}

const TModelRow& ModelOf(TProductCode Code) {
    // This is a linear search over the 15 rows, and the first row with the code wins. An unlisted
    // code such as 8 falls through to UnknownModel.
    const auto It =
        std::find_if(Rows.begin(), Rows.end(), [Code](const TModelRow& Row) { return Row.Code == Code; });
    return It == Rows.end() ? UnknownModel : *It;
}

bool IsServedProductCode(TProductCode Code) {
    // True only for rows with a page: every listed code except 2, 3 and 4. Unknown codes are
    // false.
    return ModelOf(Code).Served();
}

std::optional<TStatusRead> CompleteStatusReadFor(TProductCode Code, bool Extended) {
    const TModelRow& Row = ModelOf(Code);
    // Codes 2, 3 and 4 and unknown codes give an empty optional. For example, code 11 gives {1,
    // 60} without the extended block and {19001, 60} with it.
    return Extended ? Row.CompleteReadExtended : Row.CompleteRead;
}

bool RepeatsOnlyCompleteRead(TProductCode Code, bool Extended) {
    // Codes 15 and 302 set the flag and repeat only the complete read whether or not the
    // controller is extended.
    if (ModelOf(Code).RepeatsOnlyCompleteRead)
        return true;
    // An extended controller may repeat its complete read alone only when that read is the status block
    // itself: one read from its own model block would leave the LED word, faults and modes unread.
    const std::optional<TStatusRead> read = CompleteStatusReadFor(Code, Extended);
    // For example, code 11 extended reads {19001, 60}, so it gives true, but it gives false
    // without the extended block. Code 1 extended also gives true, because StatusSmall itself
    // starts at 19001. Code 6 extended reads {20001, 54} and gives false. An extended controller
    // with no complete read at all (codes 2 to 4 or an unknown code) gives true.
    return Extended && (!read || read->Start == StatusSmall.Start);
}

std::optional<std::size_t> ReadBackExceptionIndex(TProductCode Code, bool Extended) {
    const TModelRow& Row = ModelOf(Code);
    // Only code 12 sets these: index 86 without the extended block and 82 with it. Every other
    // code gives an empty optional.
    return Extended ? Row.ReadBackExceptionExtended : Row.ReadBackException;
}

bool ChoosesGaugeScreen(bool Extended, std::uint16_t FamilyCode, TProductCode Code) {
    // Without the extended block the status panel is always kept, whatever the family or code.
    if (!Extended)
        return false;
    const TGaugeFamilies families = ModelOf(Code).Gauge.Families;
    // Families 200 and 720 pick the gauge for codes 11, 12, 14, 15 and 302. Families 10 and 300 to
    // 302 pick it only for codes 14 and 302. Any other family code keeps the panel.
    switch (FamilyCode) {
    case 200:
    case 720:
        return families != TGaugeFamilies::None;
    case 10:
    case 300:
    case 301:
    case 302:
        return families == TGaugeFamilies::AnyGaugeFamily;
    default:
        return false;
    }
}

TModelBlockLayout DiagramFeedFor(TProductCode Code, bool Extended, std::size_t Length) {
    const TModelBlockFeed& block = ModelOf(Code).ModelBlock;
    // The block feeds the diagram only when the answer's length matches exactly. For example, code
    // 9 with 59 words gives Orvane_2_00 but with 30 words gives None. Code 12 with 60 words gives
    // Q71Jaxe only when not extended, because its block is marked WithoutExtended.
    if (block.Layout == TModelBlockLayout::None || Length != block.Length ||
        (Extended && block.WithoutExtended))
        return TModelBlockLayout::None;
    return block.Layout;
}

bool StatusRecordIsComplete(TProductCode Code, bool Extended) {
    // Both start and count must match. Code 11 gives false without the extended block ({1, 60})
    // and true with it. Code 14 gives true only when extended. Codes 15 and 302 always give true.
    // An empty optional never equals a value, so codes without reads give false.
    return CompleteStatusReadFor(Code, Extended) == StatusComplete;
}

TProductCode ParamsPageConstantOf(TParamsPageKind Page) {
    // JaxeQuor maps to code 12, so code 6, which shares that page, has its parameters described
    // for code 12.
    switch (Page) {
    case TParamsPageKind::Jax:
        return PC_Q71JAX;
    case TParamsPageKind::JaxeQuor:
        return PC_Q71JAXE;
    case TParamsPageKind::Mirk:
        return PC_Q71MIRK;
    case TParamsPageKind::Mirk_300:
        return PC_Q71MIRK_300;
    case TParamsPageKind::Q71Vanta:
        return PC_Q71VANTA;
    case TParamsPageKind::Orvane2:
        return PC_ORVANE_2_00;
    case TParamsPageKind::Orvane200_Boia:
        return PC_ORVANE_200;
    case TParamsPageKind::OrvaneZuvix:
        return PC_ORVANE_ZUVIX;
    case TParamsPageKind::None:
        break;
    }
    // Reached for None, and for any value outside the listed cases. Code 0 has no row, so ModelOf
    // treats it as unknown.
    return 0;
}
