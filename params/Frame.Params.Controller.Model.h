#pragma once

#include "Frame.Params.Controller.Base.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TfraGroupAuxiliarInput;
class TfraGroupAuxiliarOutputs;
class TfraGroupBase;
class TfraGroupHolidays;
class TfraGroupIgnition;
class TfraGroupThrottle;
class TfraGroupVelocity;

// A model's parameters page is data: the groups it shows, in order, and the few facts its change rules
// need. Every model page is a TfraControllerModel given its layout; the page classes only name it.

using TGroupFactory = TfraGroupBase* (*)(TfraParamsController* Page, TProductCode Product_ID);

template <class TGroup> TfraGroupBase* MakeGroup(TfraParamsController* Page, TProductCode Product_ID) {
    return new TGroup(Page, Product_ID);
}

// When a group of a page's list is created.
enum class TGroupCondition : std::uint8_t {
    Always,
    // Only for a controller with the extended identification block (its parameters hold other things
    // without it).
    Extended,
};

struct TPageGroup {
    TGroupFactory Create = nullptr;
    TGroupCondition When = TGroupCondition::Always;
};

template <class TGroup> constexpr TPageGroup PageGroup(TGroupCondition When = TGroupCondition::Always) {
    return {&MakeGroup<TGroup>, When};
}

// A parameter whose value tells the page that a sensor is fitted: the parameter holds Value.
struct TSensorChoice {
    int ID = 0; // 0: the page has no such choice
    std::uint16_t Value = 0;
};

struct TParamsPageLayout {
    TParamsPageKind Kind = TParamsPageKind::None;
    // In display order.
    std::span<const TPageGroup> Groups;
    // The start group shows the starter cut-off by pressure, or by speed, only with the matching sensor.
    TSensorChoice PressureSensor;
    TSensorChoice VelocitySensor;
    // A controller whose block gives editors to fewer parameters than this has no holidays: the group
    // is dropped for good at the first read that shows it. 0: the holidays always stay.
    std::size_t HolidaysNeedEditors = 0;
};

// The page of one model, built from its layout. Its rules run once after each read of the values and
// at once whenever the user changes a value that one of them reads:
// - the throttle group shows while an auxiliary output has the throttle function (option 1 of every
//   output list); while some output lies beyond the controller's block it is left as it is;
// - the start group's starter cut-off editors follow the sensor choices of the layout;
// - the holidays group goes when too few parameters have editors.
// The rules read the editors by parameter number; they never run the register iterator, which would
// rebind the change callbacks while one of them runs and rewrite the list being sent.
class TfraControllerModel : public TfraParamsController {
    Q_OBJECT
public:
    TfraControllerModel(QWidget* Parent, const TController_Version& Version, const TParamsPageLayout& Layout);

    // The page's groups in display order.
    std::vector<TfraGroupBase*> Groups() const;
    // The page's group of a class; none when the page has none (or dropped it).
    template <class TGroup> TGroup* Group() const {
        for (TfraGroupBase* Item : Groups()) {
            if (auto* Found = qobject_cast<TGroup*>(Item))
                return Found;
        }
        return nullptr;
    }

protected:
    void CreateParameterizationFields() override;
    void OnParameterChanged() override;
    void AuxiliarInputsInit() override;
    void AuxiliarInputsAlign() override;

private:
    void ApplyThrottleRule();
    void ApplySensorRule();
    void ApplyHolidaysRule();
    // The value the user set for parameter ID, when the parameter lies inside the block and has an editor.
    std::optional<std::uint16_t> NewValueOf(int ID) const;

    const TParamsPageLayout& FLayout;
    TfraGroupAuxiliarInput* FfraGroupAuxiliarInput = nullptr;
    TfraGroupAuxiliarOutputs* FfraGroupAuxiliarOutputs = nullptr;
    TfraGroupThrottle* FfraGroupThrottle = nullptr;
    TfraGroupIgnition* FfraGroupIgnition = nullptr;
    TfraGroupVelocity* FfraGroupVelocity = nullptr;
    TfraGroupHolidays* FfraGroupHolidays = nullptr;
};
