/*
 * Maps each parameters page kind to its page class through a fixed table of eight rows. Each row
 * holds the kind, the class name read from the class's Qt meta-object, and a factory built from
 * the MakePage template. CreateParamsPage finds the row for the page kind in the product code's
 * model row, builds the page and gives it the code. ParamsPageClassName reads the name from the
 * same row. A kind with no row, such as None, gives a null page and an empty name.
 */
#include "Params.Pages.h"

#include "Frame.Params.Controller.Jax.h"
#include "Frame.Params.Controller.Jaxe.h"
#include "Frame.Params.Controller.Mirk.h"
#include "Frame.Params.Controller.Mirk_300.h"
#include "Frame.Params.Controller.Orvane_200_Boia.h"
#include "Frame.Params.Controller.Orvane_2_00.h"
#include "Frame.Params.Controller.Orvane_Zuvix.h"
#include "Frame.Params.Controller.Q71Vanta.h"

#include <algorithm>
#include <array>

namespace {

struct TPageClass {
    TParamsPageKind Kind = TParamsPageKind::None;
    const char* Name = "";
    // Builds a page of this row's class; MakePage<TPage> gives one such function per class, so
    // adding a page needs only a new row.
    TfraParamsController* (*Create)(QWidget* Parent, const TController_Version& Version) = nullptr;
};

template <class TPage> TfraParamsController* MakePage(QWidget* Parent, const TController_Version& Version) {
    return new TPage(Parent, Version);
}

template <class TPage> TPageClass Entry(TParamsPageKind Kind) {
    return {Kind, TPage::staticMetaObject.className(), &MakePage<TPage>};
}

// A function-local static, built on first call, so the table exists before any caller uses it,
// whatever order the program's static objects are set up in.
const std::array<TPageClass, 8>& PageClasses() {
    static const std::array<TPageClass, 8> Classes{{
        Entry<TfraControllerJax>(TParamsPageKind::Jax),
        Entry<TfraControllerJaxeQuor>(TParamsPageKind::JaxeQuor),
        Entry<TfraControllerMirk>(TParamsPageKind::Mirk),
        Entry<TfraControllerMirk_300>(TParamsPageKind::Mirk_300),
        Entry<TfraControllerQ71Vanta>(TParamsPageKind::Q71Vanta),
        Entry<TfraControllerOrvane2>(TParamsPageKind::Orvane2),
        Entry<TfraControllerOrvane200_Boia>(TParamsPageKind::Orvane200_Boia),
        Entry<TfraControllerOrvaneZuvix>(TParamsPageKind::OrvaneZuvix),
    }};
    return Classes;
}

const TPageClass* PageClassOf(TParamsPageKind Kind) {
    const auto& Classes = PageClasses();
    const auto It = std::find_if(Classes.begin(), Classes.end(),
                                 [Kind](const TPageClass& Class) { return Class.Kind == Kind; });
    // Null when no row has Kind, which is the case for None.
    return It == Classes.end() ? nullptr : &*It;
}

} // namespace

TfraParamsController* CreateParamsPage(TProductCode Code, QWidget* Parent,
                                       const TController_Version& Version) {
    // A code whose model names a kind with no row gives nullptr, and no page is built.
    const TPageClass* Class = PageClassOf(ModelOf(Code).Page);
    if (Class == nullptr)
        return nullptr;
    TfraParamsController* Page = Class->Create(Parent, Version);
    // The groups are built for the page's constant; what the page describes from now on is the
    // controller's own (its time and date layouts), before the first values arrive.
    Page->SetProduct_ID(Code);
    return Page;
}

const char* ParamsPageClassName(TParamsPageKind Page) {
    const TPageClass* Class = PageClassOf(Page);
    return Class == nullptr ? "" : Class->Name;
}
