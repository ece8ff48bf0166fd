/*
 * Sets up the mains parameter group: the constructor passes the product table to BuildEditors
 * under the caption "Rede", and HasLayoutFor reports whether a product code appears in any row.
 * The four editor lists share the voltage limits but order them differently for each product
 * family.
 */
#include "Frame.Params.Group.Mains.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout JaxMirk[]{
    {"Tensão mínima", SpinBox},
    {"Tempo de estabilização", SpinBox},
    {"Tensão máxima", SpinBox},
    {"Limite de tempo de chave de rede", SpinBox},
};

constexpr TEditorLayout Orvane2VantaOrvane200[]{
    {"Tensão mínima", SpinBox},
    {"Tensão máxima", SpinBox},
    {"Tempo de estabilização", SpinBox},
};

constexpr TEditorLayout JaxeZuvix[]{
    {"Tensão mínima", SpinBox},
    {"Limite de tempo de subtensão", SpinBox},
    {"Tensão máxima", SpinBox},
    {"Tempo de estabilização", SpinBox},
};

constexpr TEditorLayout Mirk300[]{
    {"Tensão mínima", SpinBox},
    {"Tempo de estabilização", SpinBox},
    {"Tensão máxima", SpinBox},
    {"Tempo de estabilização", SpinBox},
};

// Every row starts at ID 1, so the products differ only in which editors follow and in what order.
// PC_Q71JAXE and PC_ORVANE_ZUVIX add an undervoltage time limit as their second entry.
constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71MIRK}, .FirstID = 1, .Editors = JaxMirk},
    {.Products = {PC_ORVANE_2_00, PC_Q71VANTA, PC_ORVANE_200},
     .FirstID = 1,
     .Editors = Orvane2VantaOrvane200},
    {.Products = {PC_Q71JAXE, PC_ORVANE_ZUVIX}, .FirstID = 1, .Editors = JaxeZuvix},
    {.Products = {PC_Q71MIRK_300}, .FirstID = 1, .Editors = Mirk300},
};
} // namespace

TfraGroupMains::TfraGroupMains(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Rede")) {
    BuildEditors(Layout);
}

bool TfraGroupMains::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
