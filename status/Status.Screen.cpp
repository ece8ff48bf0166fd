/*
 * Picks the status screen for a controller and hides its kind behind IStatusScreen. TPanelScreen
 * adapts a model's status panel, and TGaugeScreen adapts the gauge screen. CreateStatusScreen asks
 * ShowsGaugeScreen first and falls back to the panel factory. Both adapters hold their widget in a
 * QPointer and never own it: the Qt parent does. Once the widget is freed, every answer is dropped
 * and Widget returns none. StatusPanelOf and GaugeScreenOf recover the concrete widget by
 * dynamic_cast.
 */
#include "Status.Screen.h"

#include "Controller.Models.h"
#include "Status.Panel.Gauges.h"
#include "Status.Panel.Q71.Base.h"
#include "Status.Panels.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The model's status panel.
class TPanelScreen final : public IStatusScreen {
public:
    TPanelScreen(TfraStatusPanelQ71Base* Panel, TNotifyCommand OnCommand) : FPanel(Panel) {
        // Init runs at construction, so the panel has its command callback before the first answer
        // arrives.
        FPanel->Init(std::move(OnCommand));
    }
    QWidget* Widget() const override { return FPanel; }
    TfraStatusPanelQ71Base* Panel() const { return FPanel; }
    void StatusAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                      const TController_Version& Version,
                      const IInstallationProperties& Installation) override {
        // The QPointer is null once the page has deleted the panel, and the answer is then
        // ignored.
        if (FPanel)
            FPanel->Update(Values, Registers, Version, Installation);
    }
    // The panel tells the two blocks apart by their length.
    void ModelBlockAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                          const TController_Version& Version,
                          const IInstallationProperties& Installation) override {
        StatusAnswer(Values, Registers, Version, Installation);
    }
    void Supervision(TMainsSupervisionType Type, TProductCode Code) override {
        if (FPanel)
            FPanel->Set_Mains_Supervision_Type(Type, Code);
    }

private:
    QPointer<TfraStatusPanelQ71Base> FPanel;
};

// The gauge screen. It reads only the status block: a model block has nothing for it, and its columns
// do not follow the mains supervision.
class TGaugeScreen final : public IStatusScreen {
public:
    TGaugeScreen(const TController_Version& Version, const TControllerRegisters& Registers, QWidget* Parent,
                 TStatusScreenHooks Hooks)
        : FScreen(new TfraStatusPanelGauge(Parent)) {
        FScreen->setObjectName(QStringLiteral("fraStatusPanelGauge"));
        // The hooks are set before Init, so they are already in place while Init runs.
        FScreen->OnCommand = std::move(Hooks.OnCommand);
        FScreen->OnDateTime = std::move(Hooks.OnDateTime);
        FScreen->OnLoadGaugeChoices = std::move(Hooks.OnLoadGaugeChoices);
        FScreen->OnSaveGaugeChoices = std::move(Hooks.OnSaveGaugeChoices);
        FScreen->Init(Registers, Version);
    }
    QWidget* Widget() const override { return FScreen; }
    TfraStatusPanelGauge* Screen() const { return FScreen; }
    void StatusAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                      const TController_Version& Version,
                      const IInstallationProperties& Installation) override {
        if (FScreen)
            FScreen->UpdateGauges(Values, Registers, Version, Installation);
    }
    void ModelBlockAnswer(const std::vector<std::uint16_t>&, const TControllerRegisters&,
                          const TController_Version&, const IInstallationProperties&) override {}
    void Supervision(TMainsSupervisionType, TProductCode) override {}
    // Each name's position is the index ShowPage casts to TPage, so this order must follow that
    // enum.
    QStringList Pages() const override {
        return {QStringLiteral("home"),   QStringLiteral("engine"), QStringLiteral("generator"),
                QStringLiteral("mains"),  QStringLiteral("faults"), QStringLiteral("inout"),
                QStringLiteral("adjusts")};
    }
    void ShowPage(int Index) override {
        // Indexes outside 0 to PageCount - 1, such as -1, are ignored.
        if (FScreen && Index >= 0 && Index < TfraStatusPanelGauge::PageCount)
            FScreen->ShowPage(static_cast<TfraStatusPanelGauge::TPage>(Index));
    }
    // Gives none once the gauge screen has been freed.
    QMenu* Menu() const override { return FScreen ? FScreen->PopupMenu1() : nullptr; }

private:
    QPointer<TfraStatusPanelGauge> FScreen;
};

} // namespace

bool ShowsGaugeScreen(const TController_Version& Version, TProductCode Code) {
    return ChoosesGaugeScreen(Version.IsExtendedIdentification(), Version.GetRegister(1), Code);
}

std::unique_ptr<IStatusScreen> CreateStatusScreen(const TController_Version& Version,
                                                  const TControllerRegisters& Registers, QWidget* Parent,
                                                  TStatusScreenHooks Hooks) {
    const TProductCode code = Registers.Get_Product_Code();
    // Checked before the panel factory, so a product code that has a panel still gets the gauge
    // screen when it is chosen.
    if (ShowsGaugeScreen(Version, code))
        return std::make_unique<TGaugeScreen>(Version, Registers, Parent, std::move(Hooks));
    TfraStatusPanelQ71Base* panel = CreateStatusPanel(code, Parent);
    // A product code without a panel yields no screen at all, not an empty one.
    if (panel == nullptr)
        return nullptr;
    return std::make_unique<TPanelScreen>(panel, std::move(Hooks.OnCommand));
}

TfraStatusPanelQ71Base* StatusPanelOf(const IStatusScreen* Screen) {
    // dynamic_cast gives null both for the other kind and for a null Screen.
    const auto* panel = dynamic_cast<const TPanelScreen*>(Screen);
    return panel != nullptr ? panel->Panel() : nullptr;
}

TfraStatusPanelGauge* GaugeScreenOf(const IStatusScreen* Screen) {
    const auto* gauge = dynamic_cast<const TGaugeScreen*>(Screen);
    return gauge != nullptr ? gauge->Screen() : nullptr;
}

QScrollArea* AddScreenScroller(QWidget* Screen, const QString& Name) {
    auto* outer = new QVBoxLayout(Screen);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroller = new QScrollArea(Screen);
    scroller->setObjectName(Name);
    scroller->setFrameShape(QFrame::NoFrame);
    // A resizable widget follows the viewport's size, so scroll bars appear only when the viewport
    // is smaller than the screen's minimum size.
    scroller->setWidgetResizable(true);
    // Neither the scroll area nor its viewport paints a background, so the screen's own background
    // shows through.
    scroller->viewport()->setAutoFillBackground(false);
    scroller->setAutoFillBackground(false);
    outer->addWidget(scroller);
    return scroller;
}
