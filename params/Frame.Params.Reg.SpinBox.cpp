#include "Frame.Params.Reg.SpinBox.h"

#include "Params.Registers.Codec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {
const QString DisabledText = QStringLiteral("Desabilitado");
}

TSpinBoxValue::TSpinBoxValue(QWidget* Parent) : QDoubleSpinBox(Parent) {
    setObjectName(QStringLiteral("SpinBoxValue"));
    TakeWheelOnlyWithFocus(this);
    setKeyboardTracking(false);
    setAlignment(Qt::AlignCenter);
    setAccelerated(true);
    setLocale(EditorLocale());
}

double TSpinBoxValue::valueFromText(const QString& Text) const {
    return SnapToScale(QDoubleSpinBox::valueFromText(Text), FScale);
}

void TSpinBoxValue::CommitTypedText() {
    if (lineEdit()->isModified())
        interpretText();
}

TfraRegSpinBox::TfraRegSpinBox(QWidget* Owner, const QString& Caption)
    : TfraKeyValueBase(Owner, Caption), fraValueSpinBox(new QWidget(lytValue)),
      SpinBoxValue(new TSpinBoxValue(fraValueSpinBox)), lblUnit(new QLabel(fraValueSpinBox)) {
    fraValueSpinBox->setObjectName(QStringLiteral("fraValueSpinBox"));
    lblUnit->setObjectName(QStringLiteral("lblUnit"));
    lblUnit->setMinimumWidth(UnitWidth);
    auto* Layout = new QHBoxLayout(fraValueSpinBox);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    Layout->addWidget(SpinBoxValue, 1);
    Layout->addWidget(lblUnit);
    SetValueFrame(fraValueSpinBox);
    connect(SpinBoxValue, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!FSettingByCode && FUntouchedWord) {
            FUntouchedWord.reset();
            RestoreLimits();
        }
        fraValueSpinBoxSpinBoxValueChange();
    });
}

void TfraRegSpinBox::SetValue_Old(const TRegistersProperty& RegConfig) {
    FRegConfig = RegConfig;
    FHasConfig = true;
    const QLocale Locale = EditorLocale();
    FSettingByCode = true;
    SpinBoxValue->SetScale(RegConfig.Scale);
    SpinBoxValue->setDecimals(ScaleDecimals(RegConfig.Scale));
    double Step = RegConfig.Increment;
    if (RegConfig.Scale >= 1.0 && (Step <= 0.0 || SnapToScale(Step, RegConfig.Scale) != Step))
        Step = RegConfig.Scale;
    SpinBoxValue->setSingleStep(Step);
    FSettingByCode = false;

    lblUnit->setText(RegConfig.Unit);
    lblReadOnlyUnit->setText(RegConfig.Unit);
    const bool Disabled = RegConfig.Has_To_USe_Min_As_Disabled && RegConfig.Value == RegConfig.Min;
    edtReadOnly->setText(Disabled ? DisabledText : FormatScaled(RegConfig.Value, RegConfig.Scale, Locale));
    lblReadOnlyUnit->setVisible(!Disabled);
    ShowWord(RegConfig.Value);
}

// Only the controller's own word is shown outside its limits (it is what the controller holds); any
// other word is held at the nearer bound.
void TfraRegSpinBox::SetValue_New(std::uint16_t Value) {
    if (!FHasConfig)
        return;
    if (Value != FRegConfig.Value && FRegConfig.Min <= FRegConfig.Max)
        Value = std::clamp(Value, FRegConfig.Min, FRegConfig.Max);
    ShowWord(Value);
}

void TfraRegSpinBox::RestoreLimits() {
    const double Low = ScaledValue(FRegConfig.Min, FRegConfig.Scale);
    const double High = ScaledValue(std::max(FRegConfig.Min, FRegConfig.Max), FRegConfig.Scale);
    SpinBoxValue->setSpecialValueText(FRegConfig.Has_To_USe_Min_As_Disabled ? DisabledText : QString());
    SpinBoxValue->setRange(Low, High);
}

void TfraRegSpinBox::ShowWord(std::uint16_t Value) {
    FSettingByCode = true;
    const double Shown = ScaledValue(Value, FRegConfig.Scale);
    if (Value < FRegConfig.Min || Value > FRegConfig.Max) {
        // Widen the range just enough to show the word as it is; the first edit brings the limits back.
        FUntouchedWord = Value;
        SpinBoxValue->setSpecialValueText(QString());
        SpinBoxValue->setRange(std::min(Shown, ScaledValue(FRegConfig.Min, FRegConfig.Scale)),
                               std::max(Shown, ScaledValue(FRegConfig.Max, FRegConfig.Scale)));
    } else {
        FUntouchedWord.reset();
        RestoreLimits();
    }
    SpinBoxValue->setValue(Shown);
    FSettingByCode = false;
    fraValueSpinBoxSpinBoxValueChange();
}

std::uint16_t TfraRegSpinBox::GetValue_New() {
    if (FUntouchedWord)
        return *FUntouchedWord;
    if (!FHasConfig)
        return 0;
    return RawOfScaled(SpinBoxValue->value(), FRegConfig.Scale).value_or(FRegConfig.Value);
}

void TfraRegSpinBox::CommitPendingEdit() {
    SpinBoxValue->CommitTypedText();
}

void TfraRegSpinBox::fraValueSpinBoxSpinBoxValueChange() {
    if (!FHasConfig)
        return;
    const bool ShowsDisabled = !FUntouchedWord && FRegConfig.Has_To_USe_Min_As_Disabled &&
                               SpinBoxValue->value() == SpinBoxValue->minimum();
    lblUnit->setVisible(!ShowsDisabled);
    SetAlert(GetValue_New() != FRegConfig.Value);
}
