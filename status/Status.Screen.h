#pragma once

#include "Controller.Installation.h"
#include "Controller.Version.h"
#include "Provolt.Consts.h"
#include "Provolt.Controller.Registers.h"
#include "Status.Gauges.Square.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QScrollArea;
class QWidget;
class TfraStatusPanelGauge;
class TfraStatusPanelQ71Base;

// The status screen of a connected controller as the window drives it: the model's status panel, or
// the gauge screen that replaces it for the controllers the model table sends there. It is made on the
// first status answer after setup and then given every answer; its widget belongs to the page it was
// made under.
class IStatusScreen {
public:
    virtual ~IStatusScreen() = default;
    // None once the widget has been freed.
    virtual QWidget* Widget() const = 0;
    // An answer at 19001; the record has just been built from it.
    virtual void StatusAnswer(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                              const TController_Version& Version,
                              const IInstallationProperties& Installation) = 0;
    // An answer of the model's own block (at 1 or 20001); the record is that of the last status answer.
    virtual void ModelBlockAnswer(const std::vector<std::uint16_t>& Values,
                                  const TControllerRegisters& Registers, const TController_Version& Version,
                                  const IInstallationProperties& Installation) = 0;
    // What the parameters say of the mains supervision.
    virtual void Supervision(TMainsSupervisionType Type, TProductCode Code) = 0;
    // The pages a screen shows one at a time (the gauge screen's); none for a screen of one page.
    virtual QStringList Pages() const { return {}; }
    virtual void ShowPage(int Index) { (void)Index; }
    // The screen's menu; none for a screen without one.
    virtual QMenu* Menu() const { return nullptr; }
};

// What a screen reports, and where the gauge screen keeps its gauges' choices; each is called only when
// assigned.
struct TStatusScreenHooks {
    TNotifyCommand OnCommand;
    TNotifyNoParameter OnDateTime;
    std::function<std::optional<TGaugeChoices>(const QString& Section)> OnLoadGaugeChoices;
    std::function<void(const QString& Section, const TGaugeChoices& Choices)> OnSaveGaugeChoices;
};

// Whether the controller's status screen is the gauge screen rather than its model's panel.
bool ShowsGaugeScreen(const TController_Version& Version, TProductCode Code);

// The status screen of a controller, made under Parent and initialised with its identification and its
// status record; none for a product code without a panel.
std::unique_ptr<IStatusScreen> CreateStatusScreen(const TController_Version& Version,
                                                  const TControllerRegisters& Registers, QWidget* Parent,
                                                  TStatusScreenHooks Hooks);

// The widgets behind a screen, for whoever looks inside them; none when the screen is the other kind.
TfraStatusPanelQ71Base* StatusPanelOf(const IStatusScreen* Screen);
TfraStatusPanelGauge* GaugeScreenOf(const IStatusScreen* Screen);

// Fills Screen with a frameless scroll area over its own background, so below its smallest size a
// screen scrolls instead of holding the window larger than the screen.
QScrollArea* AddScreenScroller(QWidget* Screen, const QString& Name);
