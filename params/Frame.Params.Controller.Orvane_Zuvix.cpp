/*
 * Describes the Orvane Zuvix page as data for TfraControllerModel: twenty-four groups, the longest
 * list of the model pages here, each created whatever the version.
 */
#include "Frame.Params.Controller.Orvane_Zuvix.h"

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
#include "Frame.Params.Group.Synchronism.h"
#include "Frame.Params.Group.Temperature.h"
#include "Frame.Params.Group.Throttle.h"
#include "Frame.Params.Group.Velocity.h"
#include "Frame.Params.Group.WaterLevel.h"
#include "Frame.Params.Group.WeeklyExercise.h"
#include "Frame.Params.Group.WorkingSchedule.h"

namespace {

// Read left to right, then down: demand follows fuel, and the generator configuration follows
// synchronism. Moving an entry moves its group on the page; the model's rules find groups by
// class, so they are unaffected.
constexpr TPageGroup Groups[]{
    PageGroup<TfraGroupMains>(),           PageGroup<TfraGroupGMG>(),
    PageGroup<TfraGroupCircuitBreaker>(),  PageGroup<TfraGroupLoad>(),
    PageGroup<TfraGroupIgnition>(),        PageGroup<TfraGroupCooling>(),
    PageGroup<TfraGroupAuxiliarInput>(),   PageGroup<TfraGroupAuxiliarOutputs>(),
    PageGroup<TfraGroupThrottle>(),        PageGroup<TfraGroupTemperature>(),
    PageGroup<TfraGroupPressure>(),        PageGroup<TfraGroupVelocity>(),
    PageGroup<TfraGroupMaintainance>(),    PageGroup<TfraGroupFailSupervision>(),
    PageGroup<TfraGroupWaterLevel>(),      PageGroup<TfraGroupFuel>(),
    PageGroup<TfraGroupDemand>(),          PageGroup<TfraGroupMotor>(),
    PageGroup<TfraGroupSynchronism>(),     PageGroup<TfraGroupGMGConfig>(),
    PageGroup<TfraGroupPeakShaving>(),     PageGroup<TfraGroupWeeklyExercise>(),
    PageGroup<TfraGroupWorkingSchedule>(), PageGroup<TfraGroupHolidays>(),
};

// Only the kind and the groups are set. The sensor rule finds no parameter 0 and leaves the start
// group as it is, and the holidays group always stays. The throttle group shows only while one of
// the four output combos from parameter 48 holds option 1.
constexpr TParamsPageLayout Layout{
    .Kind = TParamsPageKind::OrvaneZuvix,
    .Groups = Groups,
};

} // namespace

TfraControllerOrvaneZuvix::TfraControllerOrvaneZuvix(QWidget* Parent, const TController_Version& Version)
    : TfraControllerModel(Parent, Version, Layout) {}
