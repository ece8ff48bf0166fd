#include "Frame.Params.Controller.Model.h"

#include "Frame.Params.Group.AuxiliarInput.h"
#include "Frame.Params.Group.AuxiliarOutputs.h"
#include "Frame.Params.Group.Holidays.h"
#include "Frame.Params.Group.Ignition.h"
#include "Frame.Params.Group.Throttle.h"
#include "Frame.Params.Group.Velocity.h"

namespace {
// The throttle function comes right after the disabled entry in every output list.
constexpr std::uint16_t ThrottleFunction = 1;
} // namespace

TfraControllerModel::TfraControllerModel(QWidget* Parent, const TController_Version& Version,
                                         const TParamsPageLayout& Layout)
    : TfraParamsController(Parent, Version, Layout.Kind), FLayout(Layout) {
    Build();
}

std::vector<TfraGroupBase*> TfraControllerModel::Groups() const {
    std::vector<TfraGroupBase*> Result;
    for (IRegGroup* Item : RegGroupList()) {
        if (auto* Frame = dynamic_cast<TfraGroupBase*>(Item))
            Result.push_back(Frame);
    }
    return Result;
}

void TfraControllerModel::CreateParameterizationFields() {
    const TProductCode Constant = ParamsPageConstantOf(FLayout.Kind);
    SetProduct_ID(Constant);
    const bool Extended = Version().IsExtendedIdentification();
    for (const TPageGroup& Item : FLayout.Groups) {
        if (Item.When == TGroupCondition::Extended && !Extended)
            continue;
        AddRegGroup(Item.Create(this, Constant));
    }
    FfraGroupAuxiliarInput = Group<TfraGroupAuxiliarInput>();
    FfraGroupAuxiliarOutputs = Group<TfraGroupAuxiliarOutputs>();
    FfraGroupThrottle = Group<TfraGroupThrottle>();
    FfraGroupIgnition = Group<TfraGroupIgnition>();
    FfraGroupVelocity = Group<TfraGroupVelocity>();
    FfraGroupHolidays = Group<TfraGroupHolidays>();
}

std::optional<std::uint16_t> TfraControllerModel::NewValueOf(int ID) const {
    if (ID < 1 || static_cast<std::size_t>(ID) > RegValuesList().size())
        return std::nullopt;
    IRegisters* Editor = RegisterEditor(ID);
    if (Editor == nullptr)
        return std::nullopt;
    return Editor->GetValue_New();
}

void TfraControllerModel::OnParameterChanged() {
    // A read pushes every value first; the rules then run once, on the values as they stand.
    if (IsUpdatingController())
        return;
    ApplyHolidaysRule();
    ApplyThrottleRule();
    ApplySensorRule();
    if (FfraGroupVelocity != nullptr)
        FfraGroupVelocity->DoUpdate();
    ResizeFrames();
}

void TfraControllerModel::ApplyThrottleRule() {
    if (FfraGroupThrottle == nullptr || FfraGroupAuxiliarOutputs == nullptr)
        return;
    bool HasThrottle = false;
    for (TfraKeyValueBase* Editor : FfraGroupAuxiliarOutputs->Temp_Reg_Array()) {
        const std::optional<int> ID = RegisterEditorID(Editor->objectName());
        const std::optional<std::uint16_t> Value = ID ? NewValueOf(*ID) : std::nullopt;
        // An output the controller did not send says nothing: the group stays as it is.
        if (!Value)
            return;
        HasThrottle = HasThrottle || *Value == ThrottleFunction;
    }
    FfraGroupThrottle->setVisible(HasThrottle);
}

void TfraControllerModel::ApplySensorRule() {
    if (FfraGroupIgnition == nullptr)
        return;
    if (const auto Value = NewValueOf(FLayout.PressureSensor.ID))
        FfraGroupIgnition->SetHas_Pressure_Sensor(*Value == FLayout.PressureSensor.Value);
    if (const auto Value = NewValueOf(FLayout.VelocitySensor.ID))
        FfraGroupIgnition->SetHas_Velocity_Sensor(*Value == FLayout.VelocitySensor.Value);
}

void TfraControllerModel::ApplyHolidaysRule() {
    if (FfraGroupHolidays == nullptr || FLayout.HolidaysNeedEditors == 0)
        return;
    std::size_t Editors = 0;
    for (std::size_t I = 1; I <= RegValuesList().size(); ++I) {
        if (RegisterEditor(static_cast<int>(I)) != nullptr)
            ++Editors;
    }
    if (Editors >= FLayout.HolidaysNeedEditors)
        return;
    // From now on the holidays are parameters without an editor: they are sent and saved as read.
    TfraGroupHolidays* Holidays = FfraGroupHolidays;
    FfraGroupHolidays = nullptr;
    RemoveFromRegDict(Holidays);
    delete Holidays;
}

void TfraControllerModel::AuxiliarInputsInit() {
    if (FfraGroupAuxiliarInput != nullptr)
        FfraGroupAuxiliarInput->Init();
}

void TfraControllerModel::AuxiliarInputsAlign() {
    // The group works out which input holds which function by itself after every change of a value;
    // after a pass over the registers it only needs its height.
    if (FfraGroupAuxiliarInput != nullptr)
        FfraGroupAuxiliarInput->ResizeGroupFrame();
}
