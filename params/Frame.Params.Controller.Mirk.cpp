/*
 * Describes the Mirk parameters page as data and hands it to TfraControllerModel, which creates
 * the listed groups in this order and gives each the page's product code. The layout names no
 * sensor choice and leaves HolidaysNeedEditors at 0. Of the model's rules, only the throttle rule
 * acts here: NewValueOf(0) finds no parameter, and the holidays rule returns at once.
 */
#include "Frame.Params.Controller.Mirk.h"

#include "Frame.Params.Group.AuxiliarInput.h"
#include "Frame.Params.Group.AuxiliarOutputs.h"
#include "Frame.Params.Group.Cooling.h"
#include "Frame.Params.Group.FailSupervision.h"
#include "Frame.Params.Group.GMG.h"
#include "Frame.Params.Group.Ignition.h"
#include "Frame.Params.Group.Load.h"
#include "Frame.Params.Group.Mains.h"
#include "Frame.Params.Group.Maintainance.h"
#include "Frame.Params.Group.Pressurestat.h"
#include "Frame.Params.Group.Supervision.h"
#include "Frame.Params.Group.Temperature.h"
#include "Frame.Params.Group.Thermostatic.h"
#include "Frame.Params.Group.Throttle.h"
#include "Frame.Params.Group.Transition.h"
#include "Frame.Params.Group.Velocity.h"
#include "Frame.Params.Group.WeeklyExercise.h"

namespace {

// Every entry is created whatever the version. The throttle group shows only while the single
// auxiliary output (parameter 31) holds option 1.
constexpr TPageGroup Groups[]{
    PageGroup<TfraGroupMains>(),
    PageGroup<TfraGroupTransition>(),
    PageGroup<TfraGroupGMG>(),
    PageGroup<TfraGroupSupervision>(),
    PageGroup<TfraGroupLoad>(),
    PageGroup<TfraGroupIgnition>(),
    PageGroup<TfraGroupCooling>(),
    PageGroup<TfraGroupAuxiliarInput>(),
    PageGroup<TfraGroupThermostatic>(),
    PageGroup<TfraGroupPressurestat>(),
    PageGroup<TfraGroupAuxiliarOutputs>(),
    PageGroup<TfraGroupThrottle>(),
    PageGroup<TfraGroupTemperature>(),
    PageGroup<TfraGroupVelocity>(),
    PageGroup<TfraGroupMaintainance>(),
    PageGroup<TfraGroupFailSupervision>(),
    PageGroup<TfraGroupWeeklyExercise>(),
};

constexpr TParamsPageLayout Layout{
    .Kind = TParamsPageKind::Mirk,
    .Groups = Groups,
};

} // namespace

TfraControllerMirk::TfraControllerMirk(QWidget* Parent, const TController_Version& Version)
    : TfraControllerModel(Parent, Version, Layout) {}
