#pragma once

#include "Frame.Params.Controller.Base.h"
#include "Frame.Params.Group.Base.h"

#include <functional>
#include <span>
#include <vector>

// Every parameter group class, for the tests that look at groups apart from the model pages: a group is
// checked here on every page constant it has a layout for, with options the test chooses.
struct TGroupClass {
    const char* Name = "";
    bool (*HasLayoutFor)(TProductCode Product_ID) = nullptr;
    TfraGroupBase* (*Create)(TfraParamsController* Page, TProductCode Product_ID) = nullptr;
};

// In a fixed order: the topics from mains to engine as the pages mostly show them, then the schedule
// groups (mains, generator, transition, mains supervision, load, start, cooling, auxiliary inputs,
// thermostat, pressure switch, auxiliary outputs, throttle, temperature, pressure, speed, transformer,
// maintenance, fault supervision, water level, fuel, engine, breakers, demand, synchronism, generator
// settings, peak hours, working hours, periodic start, holidays).
std::span<const TGroupClass> GroupClasses();

// The classes that have a layout for a page constant, in that order. The fuel group of the Q71Jax,
// Q71JaxeQuor and Q71Mirk 300 is left out without the extended identification block, as those pages
// leave it out.
std::vector<const TGroupClass*> GroupClassesFor(TProductCode Product_ID, bool Extended);

// A page showing every group of a page constant in the order above, without the model pages' change
// rules. Its parameters are described by the property table of the page kind the constant names (the
// model row of that code), then by Describe when given.
class TfraControllerCatalogue : public TfraParamsController {
    Q_OBJECT
public:
    using TDescribe = std::function<void(TRegistersProperty& Property)>;

    TfraControllerCatalogue(QWidget* Parent, const TController_Version& Version, TProductCode Product_ID);

    void SetDescribe(TDescribe Describe) { FDescribe = std::move(Describe); }
    // The page's groups with their class names, in order.
    const std::vector<std::pair<const TGroupClass*, TfraGroupBase*>>& Groups() const { return FGroups; }
    template <class TGroup> TGroup* Group() const {
        for (const auto& Item : FGroups) {
            if (auto* Found = qobject_cast<TGroup*>(Item.second))
                return Found;
        }
        return nullptr;
    }

protected:
    void CreateParameterizationFields() override;
    void FillRegPropertyList(int I) override;
    void OnParameterChanged() override;
    void AuxiliarInputsInit() override;
    void AuxiliarInputsAlign() override;

private:
    TProductCode FConstant;
    TDescribe FDescribe;
    std::vector<std::pair<const TGroupClass*, TfraGroupBase*>> FGroups;
};
