/*
 * Builds the circuit breaker group from a two-row layout. PC_ORVANE_200 gets two combos on
 * parameters 13 and 14, and PC_ORVANE_ZUVIX gets four combos on 18 to 21. HasLayoutFor is true
 * only for these two constants, so the catalogue creates the group on no other page.
 */
#include "Frame.Params.Group.CircuitBreaker.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout Orvane200[]{
    {"Configuração de chave de rede", Combo},
    {"Configuração de chave de grupo", Combo},
};

constexpr TEditorLayout Zuvix[]{
    {"Tipo de chave de rede", Combo},
    {"Tipo de confirmação de chave de rede", Combo},
    {"Tipo de chave de grupo", Combo},
    {"Tipo de confirmação de chave de grupo", Combo},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_ORVANE_200}, .FirstID = 13, .Editors = Orvane200},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 18, .Editors = Zuvix},
};
} // namespace

TfraGroupCircuitBreaker::TfraGroupCircuitBreaker(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Contatores/Disjuntores")) {
    BuildEditors(Layout);
}

bool TfraGroupCircuitBreaker::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
