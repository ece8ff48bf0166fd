/*
 * Maps a panel kind or product code to its status panel: a fixed table of seven descriptors is
 * searched by kind, CreateStatusPanel picks the panel class from the model row of a code, and the
 * last two functions turn a wordmark kind into its picture and its shown name. Codes whose model
 * rows name the same panel kind get the same class.
 */
#include "Status.Panels.h"

#include "Status.Panel.Orvane_2_00.h"
#include "Status.Panel.Q71.Base.h"
#include "Status.Panel.Q71Jax.h"
#include "Status.Panel.Q71Jaxe_Quor.h"
#include "Status.Panel.Q71Mirk.h"
#include "Status.Panel.Q71Mirk_300.h"
#include "Status.Panel.Q71Vanta.h"
#include "Status.Panel.Q71_Orvane_Zuvix.h"
#include "Telvaro.Resources.h"

#include <array>

namespace {

using Kind = TStatusPanelKind;
using Logo = TModelLogo;

// The seven panels. Codes 1 and 11 share the Q71Jax panel, laid out as code 7; 12 the Q71Jaxe Quor
// panel (6), 14 the Q71Mirk 300 panel (13) and 15 the Orvane Zuvix panel (302).
constexpr std::array<TStatusPanelDescriptor, 7> Descriptors{{
    {Kind::Q71Jax, PC_Q71JAX_7, Logo::Q71Jax, 969, 824},
    {Kind::Q71Mirk, PC_Q71MIRK, Logo::Q71Mirk, 1034, 824},
    {Kind::Q71JaxeQuor, PC_Q71JAXE_QUOR, Logo::None, 969, 824},
    {Kind::Q71Orvane_2_00, PC_ORVANE_2_00, Logo::None, 1034, 848},
    {Kind::Q71Vanta, PC_Q71VANTA, Logo::Q71Vanta, 1128, 826},
    {Kind::Q71Mirk_300, PC_Q71MIRK_300, Logo::None, 1034, 848},
    {Kind::Q71Orvane_Zuvix, PC_ORVANE_ZUVIX, Logo::None, 1034, 848},
}};

// A value-initialised descriptor with static storage, so the reference returned for an unlisted
// kind, such as None, stays valid.
constexpr TStatusPanelDescriptor NoPanel{};

} // namespace

const TStatusPanelDescriptor& StatusPanelDescriptor(TStatusPanelKind Kind) {
    // A linear scan over the seven rows; the first row with a matching kind is returned.
    for (const TStatusPanelDescriptor& descriptor : Descriptors)
        if (descriptor.Kind == Kind)
            return descriptor;
    return NoPanel;
}

TfraStatusPanelQ71Base* CreateStatusPanel(TProductCode Code, QWidget* Parent) {
    // The choice goes through the model row, not the code itself, so codes 1, 7 and 11 all yield a
    // Q71Jax panel.
    switch (ModelOf(Code).Panel) {
    case Kind::Q71Jax:
        return new TfraStatusPanelQ71Jax(Parent);
    case Kind::Q71Mirk:
        return new TfraStatusPanelQ71Mirk(Parent);
    case Kind::Q71JaxeQuor:
        return new TfraStatusPanelQ71JaxeQuor(Parent);
    case Kind::Q71Orvane_2_00:
        return new TfraStatusPanelQ71Orvane_2_00(Parent);
    case Kind::Q71Vanta:
        return new TfraStatusPanelQ71Vanta(Parent);
    case Kind::Q71Mirk_300:
        return new TfraStatusPanelQ71Mirk_300(Parent);
    case Kind::Q71Orvane_Zuvix:
        return new TfraStatusPanelQ71Orvane_Zuvix(Parent);
    case Kind::None:
        break;
    }
    // Reached only for Kind::None, which yields no panel.
    return nullptr;
}

QString ModelLogoPicture(TModelLogo Logo) {
    // Called on every lookup, before any picture constant is read.
    InitTelvaroResources();
    switch (Logo) {
    case Logo::Q71Jax:
        return QString::fromLatin1(TelvaroPictures::LogoQ71Jax);
    case Logo::Q71Jaxe:
        return QString::fromLatin1(TelvaroPictures::LogoQ71Jaxe);
    case Logo::Q71Mirk:
        return QString::fromLatin1(TelvaroPictures::LogoQ71Mirk);
    case Logo::Q71Vanta:
        return QString::fromLatin1(TelvaroPictures::LogoQ71Vanta);
    case Logo::None:
        break;
    }
    // No wordmark gives an empty string, which callers read as no picture.
    return {};
}

QString ModelLogoName(TModelLogo Logo) {
    switch (Logo) {
    case Logo::Q71Jax:
        return QStringLiteral("Q71Jax");
    case Logo::Q71Jaxe:
        return QStringLiteral("Q71Jaxe");
    case Logo::Q71Mirk:
        return QStringLiteral("Q71Mirk");
    case Logo::Q71Vanta:
        return QStringLiteral("Q71Vanta");
    case Logo::None:
        break;
    }
    return {};
}
