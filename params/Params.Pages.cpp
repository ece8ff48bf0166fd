#include "Params.Pages.h"

#include "Controller.Models.h"
#include "Frame.Params.Controller.Base.h"

TfraParamsController* CreateParamsPage(TProductCode Code, QWidget* Parent,
                                       const TController_Version& Version) {
    if (!IsServedProductCode(Code))
        return nullptr;
    // Every served model uses the common page, described by its kind's table, until its own page class
    // exists.
    return new TfraParamsController(Parent, Version, ModelOf(Code).Page);
}

const char* ParamsPageClassName(TParamsPageKind Page) {
    switch (Page) {
    case TParamsPageKind::Jax:
        return "TfraControllerJax";
    case TParamsPageKind::JaxeQuor:
        return "TfraControllerJaxeQuor";
    case TParamsPageKind::Mirk:
        return "TfraControllerMirk";
    case TParamsPageKind::Mirk_300:
        return "TfraControllerMirk_300";
    case TParamsPageKind::Q71Vanta:
        return "TfraControllerQ71Vanta";
    case TParamsPageKind::Orvane2:
        return "TfraControllerOrvane2";
    case TParamsPageKind::Orvane200_Boia:
        return "TfraControllerOrvane200_Boia";
    case TParamsPageKind::OrvaneZuvix:
        return "TfraControllerOrvaneZuvix";
    case TParamsPageKind::None:
        break;
    }
    return "";
}
