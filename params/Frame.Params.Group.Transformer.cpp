/*
 * Sets up the voltage transformer group with the primary and secondary spin boxes starting at ID
 * 44. Its only row is for PC_Q71VANTA, so HasLayoutFor is false for other codes.
 */
#include "Frame.Params.Group.Transformer.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout Vanta[]{
    {"Primário do TP", SpinBox},
    {"Secundário do TP", SpinBox},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71VANTA}, .FirstID = 44, .Editors = Vanta},
};
} // namespace

TfraGroupTransformer::TfraGroupTransformer(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Transformador")) {
    BuildEditors(Layout);
}

bool TfraGroupTransformer::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
