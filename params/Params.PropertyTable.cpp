/*
 * Picks a page kind's property table and applies it to one parameter. DescribeParameter sets the
 * two page-wide flags by membership. It then walks the row lists of the chosen outcome in order.
 * Each row naming the parameter overwrites all five description fields, so the last matching row
 * decides.
 */
#include "Params.PropertyTable.h"

#include "Params.OptionLists.h"
#include "Params.PropertyTable.Jax.h"
#include "Params.PropertyTable.Jaxe.h"
#include "Params.PropertyTable.Mirk.h"
#include "Params.PropertyTable.Mirk_300.h"
#include "Params.PropertyTable.Orvane_200_Boia.h"
#include "Params.PropertyTable.Orvane_2_00.h"
#include "Params.PropertyTable.Orvane_Zuvix.h"
#include "Params.PropertyTable.Q71Vanta.h"

const TPageProperties& PagePropertiesOf(TParamsPageKind Page) {
    switch (Page) {
    case TParamsPageKind::Jax:
        return JaxProperties();
    case TParamsPageKind::JaxeQuor:
        return JaxeQuorProperties();
    case TParamsPageKind::Mirk:
        return MirkProperties();
    case TParamsPageKind::Mirk_300:
        return Mirk_300Properties();
    case TParamsPageKind::Q71Vanta:
        return Q71VantaProperties();
    case TParamsPageKind::Orvane2:
        return Orvane2Properties();
    case TParamsPageKind::Orvane200_Boia:
        return Orvane200_BoiaProperties();
    case TParamsPageKind::OrvaneZuvix:
        return OrvaneZuvixProperties();
    case TParamsPageKind::None:
        break;
    }
    // No flags and no rows, so the property keeps the description it came in with, apart from both
    // flags becoming false.
    static constexpr TPageProperties NoTable{};
    return NoTable;
}

void DescribeParameter(TParamsPageKind Page, bool Extended, TRegistersProperty& Property) {
    const TPageProperties& Properties = PagePropertiesOf(Page);
    const int I = Property.ID;
    Property.Has_To_USe_Min_As_Disabled = Properties.MinAsDisabled.Contains(I);
    Property.Is_Input_Register = Properties.InputRegister.Contains(I);
    // For Jax without the block, parameter 40 first matches list 43 in ExtendedRows, then list 42
    // in the plain changes, and ends with list 42.
    for (const TPropertyRows Rows : Extended ? Properties.Extended : Properties.Plain) {
        for (const TPropertyRow& Row : Rows) {
            if (!Row.Parameters.Contains(I))
                continue;
            const TRowDescription& Description = Row.Description;
            // The tables hold UTF-8 literals such as ºC, so the bytes are decoded as UTF-8.
            Property.Unit = QString::fromUtf8(Description.Unit);
            Property.Scale = Description.Scale;
            Property.Increment = Description.Step;
            // List 0 or any number outside 1 to OptionListCount gives an empty list, which
            // ShownWord then shows as a plain number.
            Property.Input_Register_List = OptionList(Description.List);
            Property.List_Index_Start = Description.FirstOptionValue;
        }
    }
}
