/*
 * Describes the Q71Jaxe and Quor page as data: a list of parameter groups and a layout that names
 * the page kind. The constructor hands that layout to TfraControllerModel, and that constructor
 * ends with Build(), so the groups exist once this page is constructed.
 */
#include "Frame.Params.Controller.Jaxe.h"

#include "Frame.Params.Group.AuxiliarInput.h"
#include "Frame.Params.Group.AuxiliarOutputs.h"
#include "Frame.Params.Group.Cooling.h"
#include "Frame.Params.Group.FailSupervision.h"
#include "Frame.Params.Group.Fuel.h"
#include "Frame.Params.Group.GMG.h"
#include "Frame.Params.Group.Holidays.h"
#include "Frame.Params.Group.Ignition.h"
#include "Frame.Params.Group.Load.h"
#include "Frame.Params.Group.Mains.h"
#include "Frame.Params.Group.Maintainance.h"
#include "Frame.Params.Group.Motor.h"
#include "Frame.Params.Group.PeakShaving.h"
#include "Frame.Params.Group.Supervision.h"
#include "Frame.Params.Group.Temperature.h"
#include "Frame.Params.Group.Throttle.h"
#include "Frame.Params.Group.Transition.h"
#include "Frame.Params.Group.Velocity.h"
#include "Frame.Params.Group.WaterLevel.h"
#include "Frame.Params.Group.WeeklyExercise.h"
#include "Frame.Params.Group.WorkingSchedule.h"

namespace {

// The fuel group is the only entry here given a condition, the extended identification block; the
// other entries pass none.
constexpr TPageGroup Groups[]{
    PageGroup<TfraGroupMains>(),
    PageGroup<TfraGroupTransition>(),
    PageGroup<TfraGroupGMG>(),
    PageGroup<TfraGroupSupervision>(),
    PageGroup<TfraGroupLoad>(),
    PageGroup<TfraGroupIgnition>(),
    PageGroup<TfraGroupCooling>(),
    PageGroup<TfraGroupAuxiliarInput>(),
    PageGroup<TfraGroupAuxiliarOutputs>(),
    PageGroup<TfraGroupThrottle>(),
    PageGroup<TfraGroupTemperature>(),
    PageGroup<TfraGroupVelocity>(),
    PageGroup<TfraGroupMaintainance>(),
    PageGroup<TfraGroupFailSupervision>(),
    PageGroup<TfraGroupWaterLevel>(),
    PageGroup<TfraGroupFuel>(TGroupCondition::Extended),
    PageGroup<TfraGroupMotor>(),
    PageGroup<TfraGroupPeakShaving>(),
    PageGroup<TfraGroupWeeklyExercise>(),
    PageGroup<TfraGroupWorkingSchedule>(),
    PageGroup<TfraGroupHolidays>(),
};

// HolidaysNeedEditors is the number of parameters with editors the holidays group needs, so a
// shorter block leaves the page without holidays.
constexpr TParamsPageLayout Layout{
    .Kind = TParamsPageKind::JaxeQuor,
    .Groups = Groups,
    .HolidaysNeedEditors = 79,
};

} // namespace

// No setup of its own beyond passing the layout.
TfraControllerJaxeQuor::TfraControllerJaxeQuor(QWidget* Parent, const TController_Version& Version)
    : TfraControllerModel(Parent, Version, Layout) {}
