/*
 * Maps every parameter group class to its layout check and its factory, and builds a controller
 * page from them. GroupClassesFor walks the fixed Classes table in order and keeps the classes
 * that have a layout row for the page constant. It also drops the fuel group on three pages whose
 * controller lacks the extended block. CreateParameterizationFields then creates those groups in
 * that order, records each one with its class in FGroups and registers it with the page. The
 * page's change and auxiliary-input hooks reach a group only if that group was created.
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

// The factory stored in each entry: every group is built from the page and the page constant
// alone.
template <class TGroup> TfraGroupBase* CreateGroup(TfraParamsController* Page, TProductCode Product_ID) {
    return new TGroup(Page, Product_ID);
}

// Ties a class's name to its static layout check and its factory. Storing the address of
// HasLayoutFor lets GroupClassesFor recognise the fuel entry by comparing function pointers.
template <class TGroup> constexpr TGroupClass Entry(const char* Name) {
    return TGroupClass{Name, &TGroup::HasLayoutFor, &CreateGroup<TGroup>};
}

// The order here is the order in which groups are created and added to a page. A new group needs
// both an entry and a larger array size.
const std::array<TGroupClass, 29> Classes{{
    Entry<TfraGroupMains>("TfraGroupMains"),
    Entry<TfraGroupGMG>("TfraGroupGMG"),
    Entry<TfraGroupTransition>("TfraGroupTransition"),
    Entry<TfraGroupSupervision>("TfraGroupSupervision"),
    Entry<TfraGroupLoad>("TfraGroupLoad"),
    Entry<TfraGroupIgnition>("TfraGroupIgnition"),
    Entry<TfraGroupCooling>("TfraGroupCooling"),
    Entry<TfraGroupAuxiliarInput>("TfraGroupAuxiliarInput"),
    Entry<TfraGroupThermostatic>("TfraGroupThermostatic"),
    Entry<TfraGroupPressurestat>("TfraGroupPressurestat"),
    Entry<TfraGroupAuxiliarOutputs>("TfraGroupAuxiliarOutputs"),
    Entry<TfraGroupThrottle>("TfraGroupThrottle"),
    Entry<TfraGroupTemperature>("TfraGroupTemperature"),
    Entry<TfraGroupPressure>("TfraGroupPressure"),
    Entry<TfraGroupVelocity>("TfraGroupVelocity"),
    Entry<TfraGroupTransformer>("TfraGroupTransformer"),
    Entry<TfraGroupMaintainance>("TfraGroupMaintainance"),
    Entry<TfraGroupFailSupervision>("TfraGroupFailSupervision"),
    Entry<TfraGroupWaterLevel>("TfraGroupWaterLevel"),
    Entry<TfraGroupFuel>("TfraGroupFuel"),
    Entry<TfraGroupMotor>("TfraGroupMotor"),
    Entry<TfraGroupCircuitBreaker>("TfraGroupCircuitBreaker"),
    Entry<TfraGroupDemand>("TfraGroupDemand"),
    Entry<TfraGroupSynchronism>("TfraGroupSynchronism"),
    Entry<TfraGroupGMGConfig>("TfraGroupGMGConfig"),
    Entry<TfraGroupPeakShaving>("TfraGroupPeakShaving"),
    Entry<TfraGroupWorkingSchedule>("TfraGroupWorkingSchedule"),
    Entry<TfraGroupWeeklyExercise>("TfraGroupWeeklyExercise"),
    Entry<TfraGroupHolidays>("TfraGroupHolidays"),
}};

// These pages give the fuel group's parameters to the engine type without the extended block.
constexpr TProductCode FuelOnlyExtended[]{PC_Q71JAX, PC_Q71JAXE, PC_Q71MIRK_300};

} // namespace

std::span<const TGroupClass> GroupClasses() {
    return Classes;
}

std::vector<const TGroupClass*> GroupClassesFor(TProductCode Product_ID, bool Extended) {
    std::vector<const TGroupClass*> Result;
    for (const TGroupClass& Class : Classes) {
        if (!Class.HasLayoutFor(Product_ID))
            continue;
        // The fuel entry is found by its layout function. Example: on PC_Q71JAX with Extended
        // false the fuel row exists (FirstID 59), but the group is skipped; with Extended true it
        // is kept.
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
    // The page's product is set before any group is created from it.
    SetProduct_ID(FConstant);
    // Extended comes from the page's controller version, so the same constant can yield the fuel
    // group or not.
    for (const TGroupClass* Class : GroupClassesFor(FConstant, Version().IsExtendedIdentification())) {
        TfraGroupBase* Group = Class->Create(this, FConstant);
        FGroups.emplace_back(Class, Group);
        AddRegGroup(Group);
    }
}

void TfraControllerCatalogue::FillRegPropertyList(int I) {
    // A property already listed is refreshed in place and nothing is appended. Otherwise a new
    // description passes through the optional FDescribe hook, which can change it before it is
    // appended.
    if (RefreshRegProperty(I))
        return;
    TRegistersProperty Property = DescribeRegProperty(I);
    if (FDescribe)
        FDescribe(Property);
    AppendRegProperty(std::move(Property));
}

void TfraControllerCatalogue::OnParameterChanged() {
    // Changes made while the controller itself is being updated are ignored, so no velocity update
    // or resize runs during that update.
    if (IsUpdatingController())
        return;
    // Only pages that created the velocity group run its update, and the frames are resized in
    // every case afterwards.
    if (auto* Velocity = Group<TfraGroupVelocity>())
        Velocity->DoUpdate();
    ResizeFrames();
}

void TfraControllerCatalogue::AuxiliarInputsInit() {
    // Nothing happens on pages without the auxiliary input group.
    if (auto* Inputs = Group<TfraGroupAuxiliarInput>())
        Inputs->Init();
}

void TfraControllerCatalogue::AuxiliarInputsAlign() {
    if (auto* Inputs = Group<TfraGroupAuxiliarInput>()) {
        // The group is resized before its close-popup handling runs.
        Inputs->ResizeGroupFrame();
        Inputs->ExecOnClosePopup();
    }
}
