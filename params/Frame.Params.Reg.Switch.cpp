/*
 * Shows a 16-bit register word as a check box with a text beside it and raises the alert when the
 * word left differs from the controller's. SetValue_Old stores the controller's property, fills
 * the read-only field and loads the box through ShowWord; SetValue_New does nothing until a
 * property is stored. A word SwitchOfRaw maps to neither on nor off shows as partly checked, and
 * GetValue_New then returns that word unchanged. FSettingByCode marks changes made by ShowWord, so
 * that the state handler leaves the tristate mode as ShowWord set it.
 */
#include "Frame.Params.Reg.Switch.h"

#include "Params.Registers.Codec.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TfraRegSwitch::TfraRegSwitch(QWidget* Owner, const QString& Caption)
    : TfraKeyValueBase(Owner, Caption), fraValueSwitch(new QWidget(lytValue)),
      switchValue(new QCheckBox(fraValueSwitch)), lblInfo(new QLabel(SwitchText(false), fraValueSwitch)) {
    fraValueSwitch->setObjectName(QStringLiteral("fraValueSwitch"));
    switchValue->setObjectName(QStringLiteral("switchValue"));
    switchValue->setAccessibleName(Caption);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignCenter);
    auto* Layout = new QHBoxLayout(fraValueSwitch);
    Layout->setContentsMargins(8, 0, 0, 0);
    Layout->addWidget(switchValue);
    Layout->addWidget(lblInfo, 1);
    SetValueFrame(fraValueSwitch);
    // In Qt's tristate cycle a click moves partly checked to checked. Turning tristate off once
    // the user leaves the partly checked state stops a later click from returning to it.
    connect(switchValue, CheckBoxStateChanged, this, [this] {
        if (!FSettingByCode && switchValue->checkState() != Qt::PartiallyChecked)
            switchValue->setTristate(false);
        fraValueSwitchswitchValueSwitch();
    });
}

void TfraRegSwitch::ShowWord(std::uint16_t Value) {
    FGivenWord = Value;
    FSettingByCode = true;
    const auto On = SwitchOfRaw(Value);
    // Tristate is allowed only for a word that is neither on nor off, so a defined word can only
    // be toggled between the two states.
    switchValue->setTristate(!On.has_value());
    switchValue->setCheckState(!On ? Qt::PartiallyChecked : (*On ? Qt::Checked : Qt::Unchecked));
    FSettingByCode = false;
    // Called directly because setCheckState emits no signal when the state is unchanged, and the
    // label and alert must still follow the new word.
    fraValueSwitchswitchValueSwitch();
}

void TfraRegSwitch::SetValue_Old(const TRegistersProperty& RegConfig) {
    FRegConfig = RegConfig;
    FHasConfig = true;
    const auto On = SwitchOfRaw(RegConfig.Value);
    // A word that is neither on nor off appears here as its raw number, since no switch text fits
    // it.
    edtReadOnly->setText(On ? SwitchText(*On) : QString::number(RegConfig.Value));
    ShowWord(RegConfig.Value);
}

void TfraRegSwitch::SetValue_New(std::uint16_t Value) {
    if (FHasConfig)
        ShowWord(Value);
}

std::uint16_t TfraRegSwitch::GetValue_New() {
    switch (switchValue->checkState()) {
    case Qt::Checked:
        return RawOfSwitch(true);
    case Qt::Unchecked:
        return RawOfSwitch(false);
    case Qt::PartiallyChecked:
        break;
    }
    // A partly checked box means the user has not chosen, so the word given is written back as it
    // was.
    return FGivenWord;
}

void TfraRegSwitch::fraValueSwitchswitchValueSwitch() {
    const Qt::CheckState State = switchValue->checkState();
    lblInfo->setText(State == Qt::PartiallyChecked ? QString() : SwitchText(State == Qt::Checked));
    // For example, if the controller holds 1 and the user unchecks the box, RawOfSwitch(false)
    // differs from 1 and the alert is set.
    if (FHasConfig)
        SetAlert(GetValue_New() != FRegConfig.Value);
}
