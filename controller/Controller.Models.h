#pragma once

#include "Controller.Installation.h"
#include "Provolt.Consts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Everything that differs between controller models, one row per product code. A model is added by
// adding its row (and, when it gets screens of its own, its page and panel classes); no other code
// switches on product codes.

// The product codes the program knows (status register 0).
enum TProductCodes : TProductCode {
    PC_Q71JAX = 1,
    PC_Q71JAXE_OLD = 2, // older Q71Jaxe firmware: texts, file type and logo only
    PC_TEXTS_ONLY_3 = 3,
    PC_TEXTS_ONLY_4 = 4,
    PC_Q71MIRK = 5,
    PC_Q71JAXE_QUOR = 6,
    PC_Q71JAX_7 = 7,
    PC_ORVANE_2_00 = 9,
    PC_Q71VANTA = 10,
    PC_Q71JAX_11 = 11,
    PC_Q71JAXE = 12,
    PC_Q71MIRK_300 = 13,
    PC_Q71MIRK_300_VANTA = 14,
    PC_ORVANE_200 = 15,
    PC_ORVANE_ZUVIX = 302,
};

// The parameters page class a model gets. Its product constant is the code the page builds its
// groups and descriptions for (see ParamsPageConstantOf).
enum class TParamsPageKind : std::uint8_t {
    None,
    Jax,
    JaxeQuor,
    Mirk,
    Mirk_300,
    Q71Vanta,
    Orvane2,
    Orvane200_Boia,
    OrvaneZuvix,
};

// The status panel class a model gets.
enum class TStatusPanelKind : std::uint8_t {
    None,
    Q71Jax,
    Q71Mirk,
    Q71JaxeQuor,
    Q71Orvane_2_00,
    Q71Vanta,
    Q71Mirk_300,
    Q71Orvane_Zuvix,
};

// The measurement columns the one-line diagram lays out for a product code.
enum class TDiagramColumns : std::uint8_t {
    Complete,                // every column but the mains frequency
    LoadOnly,                // load (one value) over generator line voltage (one value), frequency, mains
    LoadAndApparent,         // load and apparent power (one value) over every bottom column
    WithoutApparentAndTotal, // load, active, reactive and power factor over every bottom column
    CompleteWithTest,        // every column, and the test-mode button
};

// The diagram columns that the mains supervision switches between one and three values.
enum class TSupervisedColumns : std::uint8_t {
    None,
    MainsLine,          // the mains line voltages
    MainsGensetAndLoad, // the mains and generator line voltages and the load currents
};

// A model's own status block (read from 20001 or 1), which feeds the diagram in place of the status
// block when an answer has its length.
enum class TModelBlockLayout : std::uint8_t { None, Orvane_2_00, Q71Vanta, Q71Jaxe };

struct TModelBlockFeed {
    TModelBlockLayout Layout = TModelBlockLayout::None;
    std::uint16_t Length = 0;
    bool WithoutExtended = false; // only controllers without the extended identification block send it
};

// The wordmark shown for a model.
enum class TModelLogo : std::uint8_t { None, Q71Jax, Q71Jaxe, Q71Mirk, Q71Vanta };

// The identification families (identification register 1) whose extended controllers of a product code
// show the gauge screen.
enum class TGaugeFamilies : std::uint8_t {
    None,           // never: the status panel
    Families200720, // families 200 and 720
    AnyGaugeFamily, // also families 10 and 300 to 302
};

// How the gauge screen's generator and mains pages lay out their columns for a model.
enum class TGaugeMeasures : std::uint8_t {
    AsLaidOut,     // every column, three values each
    ApparentTotal, // no power columns; the total is the apparent power; phase columns follow the phases
    Complete,      // every column with three phases, frequency, line voltage and load with one
    LoadOnly,      // frequency, line voltage and load (the mains line voltage follows the phases)
    MainsMeasured, // the mains load and totals from the mains' own registers, no mains power columns
};

// When an auxiliary input counts as active, from its bit in the input-output word and its logic
// parameter ("Abrir p/ Ativar" true).
enum class TAuxInputRule : std::uint8_t {
    BitEqualsLogic,  // active when the bit equals the logic flag
    BitDiffersLogic, // active when the bit differs from it
};

// The gauge menu tables a model offers (one per phase system).
enum class TGaugeMenu : std::uint8_t { None, Q71Jax, Q71Jaxe, Q71Mirk300Vanta, Q71Zuvix };

struct TGaugeScreenRow {
    TGaugeFamilies Families = TGaugeFamilies::None;
    TGaugeMeasures Measures = TGaugeMeasures::AsLaidOut;
    // Auxiliary inputs and outputs the input/output page lists.
    std::uint8_t InputRows = 6;
    std::uint8_t OutputRows = 6;
    TAuxInputRule InputRule = TAuxInputRule::BitDiffersLogic;
    // The breaker buttons may close one breaker onto the other closed one.
    bool WithoutInterlock = false;
    TGaugeMenu Menu = TGaugeMenu::None;
};

// Which of the five sets of fault and warning texts a model reads.
enum class TBitTextSet : std::uint8_t { None, A, B, C, D, E };

// How a time-of-day parameter is stored in its word.
enum class TTimeLayout : std::uint8_t {
    MinutesSinceMidnight, // hour * 60 + minute
    Packed,               // hour in bits 6 to 10, minute in bits 0 to 5
    None,                 // the model has no time parameters
};

// How a day-and-month date with its "in use" tick is stored in its word.
enum class TDateLayout : std::uint8_t {
    A, // bit 15 set when not in use, month in bits 8 to 14, day in bits 0 to 7
    B, // bit 9 set when in use, day in bits 4 to 8, month in bits 0 to 3
};

// One read of holding registers.
struct TStatusRead {
    std::uint16_t Start = 0;
    std::uint16_t Count = 0;
    friend bool operator==(const TStatusRead&, const TStatusRead&) = default;
};

// The parameter-file type of a model: the filter shown when saving, the one shown when opening, and
// the extension (without the dot) a saved file gets. Empty for a model without a file type.
struct TParamsFileNames {
    const char* SaveFilter = "";
    const char* OpenFilter = "";
    const char* Extension = "";
};

struct TModelRow {
    TProductCode Code = 0;
    const char* Name = "";
    TParamsPageKind Page = TParamsPageKind::None;
    TStatusPanelKind Panel = TStatusPanelKind::None;
    // The complete status read, without and with the extended identification block.
    std::optional<TStatusRead> CompleteRead;
    std::optional<TStatusRead> CompleteReadExtended;
    // After setup only the complete read is repeated (also for the extended block when its complete
    // read is the status block at 19001).
    bool RepeatsOnlyCompleteRead = false;
    TBitTextSet Texts = TBitTextSet::None;
    TParamsFileNames File;
    TTimeLayout TimeLayout = TTimeLayout::None;
    TDateLayout DateLayout = TDateLayout::B;
    // Parameter index (from 0) the read-back check leaves out, without and with the extended block.
    std::optional<std::size_t> ReadBackException;
    std::optional<std::size_t> ReadBackExceptionExtended;
    // Status registers 8 to 10 hold the generator's currents instead of the load's.
    bool StatusHasGensetCurrents = false;
    // The engine-reading row shows oil pressure.
    bool ShowsOilPressure = false;
    // The tab "Informações" is offered (it is never offered to extended controllers either).
    bool HasInformationTab = true;
    TInstallationSources Installation;
    // The one-line diagram: its columns, the ones the mains supervision switches, the model block that
    // feeds it, and whether its breaker buttons may close one breaker onto the other closed one.
    TDiagramColumns DiagramColumns = TDiagramColumns::Complete;
    TSupervisedColumns SupervisedColumns = TSupervisedColumns::None;
    TModelBlockFeed ModelBlock;
    bool DiagramWithoutInterlock = false;
    TModelLogo Logo = TModelLogo::None;
    // The gauge screen. Only models whose extended controllers poll the complete status block (60
    // registers from 19001) alone show it: the screen shows registers up to 59 on every answer.
    TGaugeScreenRow Gauge;

    // A served model has a parameters page and a status panel.
    bool Served() const { return Page != TParamsPageKind::None; }
};

// Every row, in product-code order.
std::span<const TModelRow> ModelRows();

// The row of a product code; a code without a row gets an empty row (not served, no texts, no file
// type, no installation sources).
const TModelRow& ModelOf(TProductCode Code);

bool IsServedProductCode(TProductCode Code);

// The complete status read of a product code; none for a code without one.
std::optional<TStatusRead> CompleteStatusReadFor(TProductCode Code, bool Extended);

// After setup the small and the complete status read take turns, except for these controllers, which
// repeat only the complete read: the rows that say so, and extended controllers whose complete read is
// the status block itself.
bool RepeatsOnlyCompleteRead(TProductCode Code, bool Extended);

// The parameter left out of the read-back comparison (index in the parameter block), if any.
std::optional<std::size_t> ReadBackExceptionIndex(TProductCode Code, bool Extended);

// Whether the gauge screen replaces the status panel, from the identification block's extended mark
// and family code, and the product code (its row's gauge families).
bool ChoosesGaugeScreen(bool Extended, std::uint16_t FamilyCode, TProductCode Code);

// The layout of an answer of Length words that feeds the diagram; None when the status record feeds it.
TModelBlockLayout DiagramFeedFor(TProductCode Code, bool Extended, std::size_t Length);

// Whether the status record of this controller ever holds the complete status block (60 registers),
// or only ever the 30 of the small read.
bool StatusRecordIsComplete(TProductCode Code, bool Extended);

// The product code a page class builds its groups and descriptions for.
TProductCode ParamsPageConstantOf(TParamsPageKind Page);
