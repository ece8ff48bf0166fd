/*
 * Finds the layout row that serves a page constant.
 */
#include "Frame.Params.Group.Layout.h"

#include <algorithm>

const TGroupLayoutRow* LayoutRowOf(TGroupLayout Layout, TProductCode Product_ID) {
    // Unused product slots hold 0, so without this check a 0 constant would match any row that has
    // a spare slot.
    if (Product_ID == 0)
        return nullptr;
    // The first row listing the constant wins.
    const auto It = std::find_if(Layout.begin(), Layout.end(), [Product_ID](const TGroupLayoutRow& Row) {
        return std::find(Row.Products.begin(), Row.Products.end(), Product_ID) != Row.Products.end();
    });
    return It == Layout.end() ? nullptr : &*It;
}
