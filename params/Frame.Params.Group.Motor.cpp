/*
 * Sets up the engine type group, whose only editor is a combo.
 */
#include "Frame.Params.Group.Motor.h"

#include "Frame.Params.Controller.Base.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout EngineType[]{
    {"Tipo do motor", Combo},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 65, .Editors = EngineType, .FirstIDWithoutExtended = 59},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200}, .FirstID = 65, .Editors = EngineType},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 84, .Editors = EngineType},
};
} // namespace

TfraGroupMotor::TfraGroupMotor(TfraParamsController* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Motor")) {
    // Owner is the params controller rather than a plain widget so that its version can be read,
    // and a null owner passes false. Only the PC_Q71JAX/PC_Q71JAXE row also carries
    // FirstIDWithoutExtended, 59 against a FirstID of 65.
    BuildEditors(Layout, Owner != nullptr && Owner->Version().IsExtendedIdentification());
}

bool TfraGroupMotor::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
