/*
 * Builds the status screen a controller gets and wraps it behind IStatusScreen so a replay can
 * feed it answers. MakeScreenWithGauges reads the product code from the registers and passes it to
 * ChoosesGaugeScreen, with the extended-identification flag and version register 1, to pick the
 * gauge screen; otherwise it builds the model's panel. The panel wrapper sends both status and
 * model-block answers to the panel's Update. The gauge wrapper feeds only status answers and
 * ignores model blocks and supervision. PanelOf and GaugeScreenOf recover the underlying widget by
 * dynamic_cast and yield null for the other kind.
 */
#include "Statusshot.Screens.h"

#include "Controller.Models.h"
#include "Status.Panel.Gauges.h"
#include "Status.Panel.Q71.Base.h"
#include "Status.Panels.h"

namespace statusshot {

namespace {

// The per-model status panel, fed as the shell feeds it.
class TPanelScreen final : public IStatusScreen {
public:
    // CreateStatusPanel can return null for a code without a panel, in which case Init is skipped
    // and Valid reports false. Commands the panel would send to the device go to an empty callback
    // and are dropped.
    TPanelScreen(TProductCode Code, QWidget* Parent) : FPanel(CreateStatusPanel(Code, Parent)) {
        if (FPanel)
            FPanel->Init([](TDeviceCommand) {});
    }
    bool Valid() const { return FPanel != nullptr; }
    TfraStatusPanelQ71Base* Panel() const { return FPanel; }
    QWidget* Widget() override { return FPanel; }
    void StatusAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                      const TController_Version& Version,
                      const IInstallationProperties& Installation) override {
        FPanel->Update(Values, Registers, Version, Installation);
    }
    void ModelBlockAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                          const TController_Version& Version,
                          const IInstallationProperties& Installation) override {
        // Model-block answers take the same Update path as status answers.
        FPanel->Update(Values, Registers, Version, Installation);
    }
    void Supervision(TMainsSupervisionType Type, TProductCode Code) override {
        FPanel->Set_Mains_Supervision_Type(Type, Code);
    }

private:
    TfraStatusPanelQ71Base* FPanel;
};

// The gauge screen, for the controllers that show it instead of a panel.
class TGaugeScreen final : public IStatusScreen {
public:
    TGaugeScreen(const TController_Version& Version, const TControllerRegisters& Registers, QWidget* Parent,
                 const std::optional<TGaugeChoices>& Gauges)
        : FScreen(new TfraStatusPanelGauge(Parent)) {
        FScreen->setObjectName(QStringLiteral("fraStatusPanelGauge"));
        // With Gauges given, the load hook ignores the key it is passed and always returns the
        // captured choices; without them the screen keeps its own hook.
        if (Gauges)
            FScreen->OnLoadGaugeChoices = [Gauges](const QString&) { return Gauges; };
        FScreen->Init(Registers, Version);
    }
    QWidget* Widget() override { return FScreen; }
    TfraStatusPanelGauge* Screen() const { return FScreen; }
    void StatusAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                      const TController_Version& Version,
                      const IInstallationProperties& Installation) override {
        FScreen->UpdateGauges(Values, Registers, Version, Installation);
    }
    // Model-block answers and mains supervision have no effect on the gauge screen.
    void ModelBlockAnswer(const std::vector<std::uint16_t>&, const TControllerRegisters&,
                          const TController_Version&, const IInstallationProperties&) override {}
    void Supervision(TMainsSupervisionType, TProductCode) override {}
    // ShowPage casts a position in this list straight to TPage, so the names must stay in that
    // enum's order.
    QStringList Pages() const override {
        return {QStringLiteral("home"),   QStringLiteral("engine"), QStringLiteral("generator"),
                QStringLiteral("mains"),  QStringLiteral("faults"), QStringLiteral("inout"),
                QStringLiteral("adjusts")};
    }
    void ShowPage(int Index) override { FScreen->ShowPage(static_cast<TfraStatusPanelGauge::TPage>(Index)); }
    QMenu* Menu() const override { return FScreen->PopupMenu1(); }

private:
    TfraStatusPanelGauge* FScreen;
};

} // namespace

std::unique_ptr<IStatusScreen> MakeScreen(const TController_Version& Version,
                                          const TControllerRegisters& Registers, QWidget* Parent) {
    return MakeScreenWithGauges(Version, Registers, Parent, std::nullopt);
}

std::unique_ptr<IStatusScreen> MakeScreenWithGauges(const TController_Version& Version,
                                                    const TControllerRegisters& Registers, QWidget* Parent,
                                                    const std::optional<TGaugeChoices>& Gauges) {
    const TProductCode code = Registers.Get_Product_Code();
    // The gauge path always yields a screen; only the panel path can yield none.
    if (ChoosesGaugeScreen(Version.IsExtendedIdentification(), Version.GetRegister(1), code))
        return std::make_unique<TGaugeScreen>(Version, Registers, Parent, Gauges);
    auto panel = std::make_unique<TPanelScreen>(code, Parent);
    // A code without a panel yields no screen rather than a wrapper around null, so callers must
    // test the result.
    if (!panel->Valid())
        return nullptr;
    return panel;
}

TfraStatusPanelQ71Base* PanelOf(IStatusScreen* Screen) {
    // A null Screen or a gauge screen makes the cast null, and so the result.
    auto* panel = dynamic_cast<TPanelScreen*>(Screen);
    return panel != nullptr ? panel->Panel() : nullptr;
}

TfraStatusPanelGauge* GaugeScreenOf(IStatusScreen* Screen) {
    auto* gauge = dynamic_cast<TGaugeScreen*>(Screen);
    return gauge != nullptr ? gauge->Screen() : nullptr;
}

} // namespace statusshot
