/*
 * Sets up the transfer-time group, a single spin box. Four Q71 codes start it at ID 5 and
 * PC_Q71VANTA at ID 22. The Orvane codes have no row, so HasLayoutFor returns false for them.
 */
#include "Frame.Params.Group.Transition.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout TransferTime[]{
    {"Tempo de transição entre rede/grupo", SpinBox},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71MIRK, PC_Q71JAXE, PC_Q71MIRK_300}, .FirstID = 5, .Editors = TransferTime},
    {.Products = {PC_Q71VANTA}, .FirstID = 22, .Editors = TransferTime},
};
} // namespace

TfraGroupTransition::TfraGroupTransition(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Transição")) {
    BuildEditors(Layout);
}

bool TfraGroupTransition::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
