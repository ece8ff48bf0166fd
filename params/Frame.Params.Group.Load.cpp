/*
 * Sets up the load parameter group. A table maps each product code to its first parameter ID and
 * the editors to show, and the constructor hands that table to BuildEditors under the caption
 * "Carga". The static HasLayoutFor lets a caller ask beforehand whether a product has a row at
 * all.
 */
#include "Frame.Params.Group.Load.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout WithCurrentTransformer[]{
    {"Relação de TC da carga", SpinBox},
    {"Carga máxima por fase para o GMG", SpinBox},
    {"Limite de tempo de sobrecarga", SpinBox},
};

// The PC_ORVANE_2_00 and PC_ORVANE_200 row uses this list. It lacks the transformer ratio that
// WithCurrentTransformer puts first.
constexpr TEditorLayout LoadLimits[]{
    {"Carga máxima por fase para o GMG", SpinBox},
    {"Limite de tempo de sobrecarga", SpinBox},
};

constexpr TEditorLayout WithAction[]{
    {"Carga máxima por fase para o GMG", SpinBox},
    {"Limite de tempo de sobrecarga", SpinBox},
    {"Ação quando houver sobrecarga", Combo},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 17, .Editors = WithCurrentTransformer},
    {.Products = {PC_Q71MIRK, PC_Q71MIRK_300}, .FirstID = 16, .Editors = WithCurrentTransformer},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 15, .Editors = LoadLimits},
    {.Products = {PC_Q71VANTA}, .FirstID = 13, .Editors = WithCurrentTransformer},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 22, .Editors = WithAction},
};
} // namespace

TfraGroupLoad::TfraGroupLoad(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Carga")) {
    BuildEditors(Layout);
}

bool TfraGroupLoad::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
