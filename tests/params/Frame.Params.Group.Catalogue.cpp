/*
 * A registry of the 29 parameter group classes, each entry holding its Qt class name, its layout
 * predicate and a factory. GroupClassesFor walks the registry in order, keeping the classes whose
 * predicate accepts a product and leaving out the fuel group for three products when the extended
 * block is absent. TfraControllerCatalogue builds its page from that list, keeps each group with
 * its class entry, describes register properties with an optional FDescribe hook, and passes
 * change and auxiliary-input calls on to groups only when the product has them.
 */
#include "Frame.Params.Group.Catalogue.h"

#include "Frame.Params.Group.AuxiliarInput.h"
#include "Frame.Params.Group.AuxiliarOutputs.h"
#include "Frame.Params.Group.CircuitBreaker.h"
#include "Frame.Params.Group.Cooling.h"
#include "Frame.Params.Group.Demand.h"
#include "Frame.Params.Group.FailSupervision.h"
#include "Frame.Params.Group.Fuel.h"
#include "Frame.Params.Group.GMG.h"
#include "Frame.Params.Group.GMGConfig.h"
#include "Frame.Params.Group.Holidays.h"
#include "Frame.Params.Group.Ignition.h"
#include "Frame.Params.Group.Load.h"
#include "Frame.Params.Group.Mains.h"
#include "Frame.Params.Group.Maintainance.h"
#include "Frame.Params.Group.Motor.h"
#include "Frame.Params.Group.PeakShaving.h"
#include "Frame.Params.Group.Pressure.h"
#include "Frame.Params.Group.Pressurestat.h"
#include "Frame.Params.Group.Supervision.h"
#include "Frame.Params.Group.Synchronism.h"
#include "Frame.Params.Group.Temperature.h"
#include "Frame.Params.Group.Thermostatic.h"
#include "Frame.Params.Group.Throttle.h"
#include "Frame.Params.Group.Transformer.h"
#include "Frame.Params.Group.Transition.h"
#include "Frame.Params.Group.Velocity.h"
#include "Frame.Params.Group.WaterLevel.h"
#include "Frame.Params.Group.WeeklyExercise.h"
#include "Frame.Params.Group.WorkingSchedule.h"

#include <algorithm>
#include <array>

namespace {

// One instance per group type, so each registry entry can hold a plain function pointer.
template <class TGroup> TfraGroupBase* CreateGroup(TfraParamsController* Page, TProductCode Product_ID) {
    return new TGroup(Page, Product_ID);
}

template <class TGroup> TGroupClass Entry() {
    // The name comes from the Qt meta object, so every listed group class needs Q_OBJECT.
    return TGroupClass{TGroup::staticMetaObject.className(), &TGroup::HasLayoutFor, &CreateGroup<TGroup>};
}

// This order is the order in which pages create and add their groups. The array size must match
// the number of entries, or the trailing entries are value-initialised with null predicate and
// factory.
std::array<TGroupClass, 29> MakeClasses() {
    return {{
        Entry<TfraGroupMains>(),
        Entry<TfraGroupGMG>(),
        Entry<TfraGroupTransition>(),
        Entry<TfraGroupSupervision>(),
        Entry<TfraGroupLoad>(),
        Entry<TfraGroupIgnition>(),
        Entry<TfraGroupCooling>(),
        Entry<TfraGroupAuxiliarInput>(),
        Entry<TfraGroupThermostatic>(),
        Entry<TfraGroupPressurestat>(),
        Entry<TfraGroupAuxiliarOutputs>(),
        Entry<TfraGroupThrottle>(),
        Entry<TfraGroupTemperature>(),
        Entry<TfraGroupPressure>(),
        Entry<TfraGroupVelocity>(),
        Entry<TfraGroupTransformer>(),
        Entry<TfraGroupMaintainance>(),
        Entry<TfraGroupFailSupervision>(),
        Entry<TfraGroupWaterLevel>(),
        Entry<TfraGroupFuel>(),
        Entry<TfraGroupMotor>(),
        Entry<TfraGroupCircuitBreaker>(),
        Entry<TfraGroupDemand>(),
        Entry<TfraGroupSynchronism>(),
        Entry<TfraGroupGMGConfig>(),
        Entry<TfraGroupPeakShaving>(),
        Entry<TfraGroupWorkingSchedule>(),
        Entry<TfraGroupWeeklyExercise>(),
        Entry<TfraGroupHolidays>(),
    }};
}

// These pages create the fuel group only with the extended block; without it the Q71Jax and Q71JaxeQuor
// keep the engine type in the fuel group's first parameter.
constexpr TProductCode FuelOnlyExtended[]{PC_Q71JAX, PC_Q71JAXE, PC_Q71MIRK_300};

} // namespace

std::span<const TGroupClass> GroupClasses() {
    // Built once on first use; a function-local static is initialised safely even from several
    // threads. The span and every pointer into it stay valid for the rest of the program.
    static const std::array<TGroupClass, 29> Classes = MakeClasses();
    return Classes;
}

std::vector<const TGroupClass*> GroupClassesFor(TProductCode Product_ID, bool Extended) {
    std::vector<const TGroupClass*> Result;
    for (const TGroupClass& Class : GroupClasses()) {
        if (!Class.HasLayoutFor(Product_ID))
            continue;
        // The fuel entry is recognised by comparing its predicate pointer with the fuel group's.
        if (Class.HasLayoutFor == &TfraGroupFuel::HasLayoutFor && !Extended &&
            std::find(std::begin(FuelOnlyExtended), std::end(FuelOnlyExtended), Product_ID) !=
                std::end(FuelOnlyExtended))
            continue;
        Result.push_back(&Class);
    }
    return Result;
}

TfraControllerCatalogue::TfraControllerCatalogue(QWidget* Parent, const TController_Version& Version,
                                                 TProductCode Product_ID)
    : TfraParamsController(Parent, Version, ModelOf(Product_ID).Page), FConstant(Product_ID) {
    Build();
}

void TfraControllerCatalogue::CreateParameterizationFields() {
    SetProduct_ID(FConstant);
    // Groups are created in registry order, and the extended mark comes from the controller
    // version.
    for (const TGroupClass* Class : GroupClassesFor(FConstant, Version().IsExtendedIdentification())) {
        TfraGroupBase* Group = Class->Create(this, FConstant);
        FGroups.emplace_back(Class, Group);
        AddRegGroup(Group);
    }
}

void TfraControllerCatalogue::FillRegPropertyList(int I) {
    // When an existing property was refreshed, nothing is appended.
    if (RefreshRegProperty(I))
        return;
    TRegistersProperty Property = DescribeRegProperty(I);
    // The test hook, when set, may alter the described property before it is appended.
    if (FDescribe)
        FDescribe(Property);
    AppendRegProperty(std::move(Property));
}

void TfraControllerCatalogue::OnParameterChanged() {
    if (IsUpdatingController())
        return;
    // A product without a velocity group skips this step, since the lookup gives null.
    if (auto* Velocity = Group<TfraGroupVelocity>())
        Velocity->DoUpdate();
    ResizeFrames();
}

void TfraControllerCatalogue::AuxiliarInputsInit() {
    // Does nothing for products without an auxiliary-input group.
    if (auto* Inputs = Group<TfraGroupAuxiliarInput>())
        Inputs->Init();
}

void TfraControllerCatalogue::AuxiliarInputsAlign() {
    if (auto* Inputs = Group<TfraGroupAuxiliarInput>()) {
        // The frame is resized before the popup-close handling runs.
        Inputs->ResizeGroupFrame();
        Inputs->ExecOnClosePopup();
    }
}
