/*
 * Sets up a one-editor timing group, which the constructor captions "Estrangulador". Most products
 * get the throttle time, while PC_ORVANE_200 and PC_ORVANE_ZUVIX get a stop time.
 */
#include "Frame.Params.Group.Throttle.h"

namespace {
using enum TEditorKind;

constexpr TEditorLayout ThrottleTime[]{
    {"Tempo do estrangulador", SpinBox},
};

constexpr TEditorLayout StopTime[]{
    {"Tempo de parada", SpinBox},
};

constexpr TGroupLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE}, .FirstID = 44, .Editors = ThrottleTime},
    {.Products = {PC_Q71MIRK}, .FirstID = 32, .Editors = ThrottleTime},
    {.Products = {PC_ORVANE_2_00}, .FirstID = 47, .Editors = ThrottleTime},
    {.Products = {PC_Q71VANTA}, .FirstID = 34, .Editors = ThrottleTime},
    {.Products = {PC_Q71MIRK_300}, .FirstID = 42, .Editors = ThrottleTime},
    {.Products = {PC_ORVANE_200}, .FirstID = 47, .Editors = StopTime, .Title = "Parada"},
    {.Products = {PC_ORVANE_ZUVIX}, .FirstID = 54, .Editors = StopTime, .Title = "Parada"},
};
} // namespace

TfraGroupThrottle::TfraGroupThrottle(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Estrangulador")) {
    BuildEditors(Layout);
}

bool TfraGroupThrottle::HasLayoutFor(TProductCode Product_ID) {
    return LayoutRowOf(Layout, Product_ID) != nullptr;
}
