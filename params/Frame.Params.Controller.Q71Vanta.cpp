/*
 * Describes the Q71Vanta page for TfraControllerModel: fifteen groups, plus the two sensor choices
 * that drive the start group's starter cut-off editors.
 */
#include "Frame.Params.Controller.Q71Vanta.h"

#include "Frame.Params.Group.AuxiliarInput.h"
#include "Frame.Params.Group.AuxiliarOutputs.h"
#include "Frame.Params.Group.Cooling.h"
#include "Frame.Params.Group.FailSupervision.h"
#include "Frame.Params.Group.GMG.h"
#include "Frame.Params.Group.Ignition.h"
#include "Frame.Params.Group.Load.h"
#include "Frame.Params.Group.Mains.h"
#include "Frame.Params.Group.Maintainance.h"
#include "Frame.Params.Group.Pressure.h"
#include "Frame.Params.Group.Temperature.h"
#include "Frame.Params.Group.Throttle.h"
#include "Frame.Params.Group.Transformer.h"
#include "Frame.Params.Group.Transition.h"
#include "Frame.Params.Group.Velocity.h"

namespace {

constexpr TPageGroup Groups[]{
    PageGroup<TfraGroupMains>(),
    PageGroup<TfraGroupGMG>(),
    PageGroup<TfraGroupLoad>(),
    PageGroup<TfraGroupIgnition>(),
    PageGroup<TfraGroupFailSupervision>(),
    PageGroup<TfraGroupTransition>(),
    PageGroup<TfraGroupCooling>(),
    PageGroup<TfraGroupAuxiliarInput>(),
    PageGroup<TfraGroupAuxiliarOutputs>(),
    PageGroup<TfraGroupThrottle>(),
    PageGroup<TfraGroupTemperature>(),
    PageGroup<TfraGroupPressure>(),
    PageGroup<TfraGroupVelocity>(),
    PageGroup<TfraGroupTransformer>(),
    PageGroup<TfraGroupMaintainance>(),
};

// After a read or a change, the model compares parameter 39 with 3 and parameter 42 with 1. For
// example, with 39 holding 3 and 42 holding 0, SetHas_Pressure_Sensor gets true and
// SetHas_Velocity_Sensor gets false. A parameter beyond the controller's block, or one without an
// editor, gives no value, and that choice is left as it was.
constexpr TParamsPageLayout Layout{
    .Kind = TParamsPageKind::Q71Vanta,
    .Groups = Groups,
    .PressureSensor = {.ID = 39, .Value = 3},
    .VelocitySensor = {.ID = 42, .Value = 1},
};

} // namespace

TfraControllerQ71Vanta::TfraControllerQ71Vanta(QWidget* Parent, const TController_Version& Version)
    : TfraControllerModel(Parent, Version, Layout) {}
