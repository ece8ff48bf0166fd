/*
 * Builds the auxiliary output group from a per-product table: one function combo per output, at
 * consecutive parameter numbers from the row's first ID. The page's throttle rule finds these
 * combos through their object names and shows the throttle group while any of them holds option 1.
 */
#include "Frame.Params.Group.AuxiliarOutputs.h"

namespace {
using enum TEditorKind;

// Shared by the Q71JAX row and the Orvane Zuvix row, which differ only in their first parameter.
constexpr TEditorLayout FourOutputs[]{
    {"Função da saída auxiliar 01", Combo},
    {"Função da saída auxiliar 02", Combo},
    {"Função da saída auxiliar 03", Combo},
    {"Função da saída auxiliar 04", Combo},
};

constexpr TEditorLayout OneOutput[]{
    {"Função da saída auxiliar 01", Combo},
};

constexpr TEditorLayout SixOutputs[]{
    {"Função da saída auxiliar 01", Combo}, {"Função da saída auxiliar 02", Combo},
    {"Função da saída auxiliar 03", Combo}, {"Função da saída auxiliar 04", Combo},
    {"Função da saída auxiliar 05", Combo}, {"Função da saída auxiliar 06", Combo},
};

constexpr TEditorLayout TwoOutputs[]{
    {"Função da saída auxiliar 01", Combo},
    {"Função da saída auxiliar 02", Combo},
};

constexpr TEditorLayout ThreeOutputs[]{
    {"Função da saída auxiliar 01", Combo},
    {"Função da saída auxiliar 02", Combo},
    {"Função da saída auxiliar 03", Combo},
};

// The editor count of each row is the product's number of outputs. A product found in no row gets
// an empty group that shows only its title.
constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 40, .Editors = FourOutputs},
    {.Products = {PC_Q71MIRK}, .FirstID = 31, .Editors = OneOutput},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 41, .Editors = SixOutputs},
    {.Products = {PC_Q71VANTA}, .FirstID = 32, .Editors = TwoOutputs},
    {.Products = {PC_Q71MIRK_300}, .FirstID = 39, .Editors = ThreeOutputs},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 48, .Editors = FourOutputs},
};
} // namespace

TfraGroupAuxiliarOutputs::TfraGroupAuxiliarOutputs(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Saídas auxiliares")) {
    BuildEditors(Layout);
}

// True only for a product listed in some row of the table; it uses the same lookup as
// BuildEditors.
bool TfraGroupAuxiliarOutputs::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
