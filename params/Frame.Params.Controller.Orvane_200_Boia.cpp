/*
 * Describes the Orvane 200 page as data for TfraControllerModel, which creates its twenty-two
 * groups in the order listed. Unlike the Mirk 300 page, the fuel group here is created for every
 * version.
 */
#include "Frame.Params.Controller.Orvane_200_Boia.h"

#include "Frame.Params.Group.AuxiliarInput.h"
#include "Frame.Params.Group.AuxiliarOutputs.h"
#include "Frame.Params.Group.CircuitBreaker.h"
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
#include "Frame.Params.Group.Pressure.h"
#include "Frame.Params.Group.Synchronism.h"
#include "Frame.Params.Group.Temperature.h"
#include "Frame.Params.Group.Throttle.h"
#include "Frame.Params.Group.Velocity.h"
#include "Frame.Params.Group.WaterLevel.h"
#include "Frame.Params.Group.WeeklyExercise.h"
#include "Frame.Params.Group.WorkingSchedule.h"

namespace {

// Two entries per line only to save room. Display order runs left to right, then down: Mains, GMG,
// CircuitBreaker, Load and so on, with the holidays group last.
constexpr TPageGroup Groups[]{
    PageGroup<TfraGroupMains>(),          PageGroup<TfraGroupGMG>(),
    PageGroup<TfraGroupCircuitBreaker>(), PageGroup<TfraGroupLoad>(),
    PageGroup<TfraGroupIgnition>(),       PageGroup<TfraGroupCooling>(),
    PageGroup<TfraGroupAuxiliarInput>(),  PageGroup<TfraGroupAuxiliarOutputs>(),
    PageGroup<TfraGroupThrottle>(),       PageGroup<TfraGroupTemperature>(),
    PageGroup<TfraGroupPressure>(),       PageGroup<TfraGroupVelocity>(),
    PageGroup<TfraGroupMaintainance>(),   PageGroup<TfraGroupFailSupervision>(),
    PageGroup<TfraGroupWaterLevel>(),     PageGroup<TfraGroupMotor>(),
    PageGroup<TfraGroupSynchronism>(),    PageGroup<TfraGroupFuel>(),
    PageGroup<TfraGroupWeeklyExercise>(), PageGroup<TfraGroupWorkingSchedule>(),
    PageGroup<TfraGroupPeakShaving>(),    PageGroup<TfraGroupHolidays>(),
};

// There are no sensor choices, so NewValueOf(0) finds nothing and the start group's cut-off
// editors stay as the group sets them. With HolidaysNeedEditors at 0 the holidays group is never
// dropped. The throttle group still follows the six output combos from parameter 41.
constexpr TParamsPageLayout Layout{
    .Kind = TParamsPageKind::Orvane200_Boia,
    .Groups = Groups,
};

} // namespace

TfraControllerOrvane200_Boia::TfraControllerOrvane200_Boia(QWidget* Parent,
                                                           const TController_Version& Version)
    : TfraControllerModel(Parent, Version, Layout) {}
