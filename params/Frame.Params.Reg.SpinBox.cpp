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

namespace {
// The typed text with both marks as the locale's decimal mark.
QString WithDecimalMark(QString Text, const QLocale& Locale) {
    const QString Mark = Locale.decimalPoint();
    Text.replace(QLatin1Char(','), Mark);
    Text.replace(QLatin1Char('.'), Mark);
    return Text;
}
} // namespace

QValidator::State TSpinBoxValue::validate(QString& Text, int& Pos) const {
    if (!specialValueText().isEmpty() && Text == specialValueText())
        return QDoubleSpinBox::validate(Text, Pos);
    const QString Mark = locale().decimalPoint();
    const QString Typed = WithDecimalMark(Text, locale());
    // Qt's spin box reads a number with group separators (fr_FR's "1 000") whatever the locale's options
    // say; a locale that rejects them is followed here.
    const QString Group = locale().groupSeparator();
    if (locale().numberOptions().testFlag(QLocale::RejectGroupSeparator) && !Group.isEmpty() &&
        Typed.contains(Group))
        return QValidator::Invalid;
    // Shown in place as the decimal mark; a one-character mark keeps the cursor where it was.
    if (Mark.size() == 1)
        Text = Typed;
    const qsizetype At = Typed.indexOf(Mark);
    if (At < 0)
        return QDoubleSpinBox::validate(Text, Pos);
    const QString Fraction = Typed.mid(At + Mark.size());
    if (!std::all_of(Fraction.begin(), Fraction.end(), [](QChar C) { return C.isDigit(); }))
        return QValidator::Invalid;
    // The spin box judges the number as far as it holds decimals; the rest is rounded when read.
    const qsizetype HeldDigits = std::min<qsizetype>(decimals(), Fraction.size());
    QString Held = Typed.left(At + (decimals() > 0 ? Mark.size() + HeldDigits : 0));
    int HeldPos = static_cast<int>(std::min<qsizetype>(Pos, Held.size()));
    return QDoubleSpinBox::validate(Held, HeldPos);
}

double TSpinBoxValue::valueFromText(const QString& Text) const {
    QString Number = WithDecimalMark(Text, locale()).trimmed();
    // "12," is 12.
    if (Number.endsWith(locale().decimalPoint()))
        Number.chop(locale().decimalPoint().size());
    bool Ok = false;
    const double Typed = locale().toDouble(Number, &Ok);
    return SnapToScale(Ok ? Typed : QDoubleSpinBox::valueFromText(Text), FScale);
}

void TSpinBoxValue::CommitTypedText() {
    // Putting the decimal mark in place of the one typed leaves the line unmarked as modified.
    const bool ShowsValue =
        text() ==
        (!specialValueText().isEmpty() && value() == minimum() ? specialValueText() : textFromValue(value()));
    if (lineEdit()->isModified() || !ShowsValue)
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
