/*
 * Builds the generator group from three editor lists that differ only in the extra combos they
 * insert. Because an ID is the first ID plus the position, each inserted combo shifts every later
 * parameter by one.
 */
#include "Frame.Params.Group.GMG.h"

namespace {
using enum TEditorKind;

// The confirmation combo sits at position 5, so on PC_Q71JAX the minimum frequency is parameter 6
// + 6 = 12. On the Q71MIRK pages, which use the list without that combo, it is 6 + 5 = 11.
constexpr TEditorLayout WithConfirmation[]{
    {"Tensão mínima", SpinBox},
    {"Limite de tempo de subtensão", SpinBox},
    {"Tensão máxima", SpinBox},
    {"Limite de tempo de sobretensão", SpinBox},
    {"Tempo de estabilização para ligar chave de grupo (CGR)", SpinBox},
    {"Confirmação de retorno de CRD e CGR", Combo},
    {"Frequência mínima", SpinBox},
    {"Limite de tempo de subfrequência", SpinBox},
    {"Frequência máxima", SpinBox},
    {"Limite de tempo de sobrefrequência", SpinBox},
};

constexpr TEditorLayout WithoutConfirmation[]{
    {"Tensão mínima", SpinBox},
    {"Limite de tempo de subtensão", SpinBox},
    {"Tensão máxima", SpinBox},
    {"Limite de tempo de sobretensão", SpinBox},
    {"Tempo de estabilização para ligar chave de grupo (CGR)", SpinBox},
    {"Frequência mínima", SpinBox},
    {"Limite de tempo de subfrequência", SpinBox},
    {"Frequência máxima", SpinBox},
    {"Limite de tempo de sobrefrequência", SpinBox},
};

// An action combo follows each limit time, giving thirteen editors; on PC_ORVANE_ZUVIX they span
// parameters 5 to 17.
constexpr TEditorLayout WithActions[]{
    {"Tensão mínima", SpinBox},
    {"Limite de tempo de subtensão", SpinBox},
    {"Ação quando houver subtensão", Combo},
    {"Tensão máxima", SpinBox},
    {"Limite de tempo de sobretensão", SpinBox},
    {"Ação quando houver sobretensão", Combo},
    {"Tempo de estabilização para ligar chave de grupo (CGR)", SpinBox},
    {"Frequência mínima", SpinBox},
    {"Limite de tempo de subfrequência", SpinBox},
    {"Ação quando houver subfrequência", Combo},
    {"Frequência máxima", SpinBox},
    {"Limite de tempo de sobrefrequência", SpinBox},
    {"Ação quando houver sobrefrequência", Combo},
};

// Two rows share FirstID 6 but use different lists. PC_ORVANE_2_00, PC_Q71VANTA and PC_ORVANE_200
// run from 4 to 12.
constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 6, .Editors = WithConfirmation},
    {.Products = {PC_Q71MIRK, PC_Q71MIRK_300}, .FirstID = 6, .Editors = WithoutConfirmation},
    {.Products = {PC_ORVANE_2_00, PC_Q71VANTA, PC_ORVANE_200}, .FirstID = 4, .Editors = WithoutConfirmation},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 5, .Editors = WithActions},
};
} // namespace

TfraGroupGMG::TfraGroupGMG(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Gerador (GMG)")) {
    BuildEditors(Layout);
}

bool TfraGroupGMG::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
