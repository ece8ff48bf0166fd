/*
 * Describes the Mirk 300 page as data for TfraControllerModel: seventeen groups in display order,
 * with no sensor choices and no holidays threshold. The sensor and holidays rules therefore leave
 * this page untouched.
 */
#include "Frame.Params.Controller.Mirk_300.h"

#include "Frame.Params.Group.AuxiliarInput.h"
#include "Frame.Params.Group.AuxiliarOutputs.h"
#include "Frame.Params.Group.Cooling.h"
#include "Frame.Params.Group.FailSupervision.h"
#include "Frame.Params.Group.Fuel.h"
#include "Frame.Params.Group.GMG.h"
#include "Frame.Params.Group.Ignition.h"
#include "Frame.Params.Group.Load.h"
#include "Frame.Params.Group.Mains.h"
#include "Frame.Params.Group.Maintainance.h"
#include "Frame.Params.Group.Supervision.h"
#include "Frame.Params.Group.Temperature.h"
#include "Frame.Params.Group.Throttle.h"
#include "Frame.Params.Group.Transition.h"
#include "Frame.Params.Group.Velocity.h"
#include "Frame.Params.Group.WeeklyExercise.h"
#include "Frame.Params.Group.WorkingSchedule.h"

namespace {

// CreateParameterizationFields skips the fuel entry when the version lacks the extended
// identification, so the groups after it move up. The page's rules look groups up by class, not by
// position, so the skip breaks none of them.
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
    PageGroup<TfraGroupFuel>(TGroupCondition::Extended),
    PageGroup<TfraGroupWeeklyExercise>(),
    PageGroup<TfraGroupWorkingSchedule>(),
};

constexpr TParamsPageLayout Layout{
    .Kind = TParamsPageKind::Mirk_300,
    .Groups = Groups,
};

} // namespace

TfraControllerMirk_300::TfraControllerMirk_300(QWidget* Parent, const TController_Version& Version)
    : TfraControllerModel(Parent, Version, Layout) {}
