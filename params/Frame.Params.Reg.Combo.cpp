#include "Frame.Params.Reg.Combo.h"

#include "Params.Registers.Codec.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

TfraRegCombo::TfraRegCombo(QWidget* Owner, const QString& Caption)
    : TfraKeyValueBase(Owner, Caption), fraValueCombo(new QWidget(lytValue)),
      cmbValue(new TComboBox(fraValueCombo)) {
    fraValueCombo->setObjectName(QStringLiteral("fraValueCombo"));
    cmbValue->setObjectName(QStringLiteral("cmbValue"));
    auto* Layout = new QHBoxLayout(fraValueCombo);
    Layout->setContentsMargins(0, 0, UnitWidth - AlertSize, 0);
    Layout->addWidget(cmbValue);
    SetValueFrame(fraValueCombo);
    FChangeConnection =
        connect(cmbValue, &QComboBox::currentIndexChanged, this, [this] { fraValueCombocmbValueChange(); });
}

void TfraRegCombo::ReplaceChangeHandler(std::function<void()> Handler) {
    disconnect(FChangeConnection);
    FChangeConnection = connect(cmbValue, &QComboBox::currentIndexChanged, this, std::move(Handler));
}

void TfraRegCombo::SetOnChangeParameter(TNotifyChangeParameter OnChangeParameter) {
    FOnChangeParameter = std::move(OnChangeParameter);
}

void TfraRegCombo::RefillItems() {
    if (FRegConfig.Input_Register_List.isEmpty())
        return;
    FValues_List = FRegConfig.Input_Register_List;
    cmbValue->clear();
    cmbValue->addItems(FValues_List);
}

void TfraRegCombo::ShowWord(std::uint16_t Value) {
    FGivenWord = Value;
    const auto Index = ComboIndexOfRaw(Value, FRegConfig.List_Index_Start, cmbValue->count());
    cmbValue->setCurrentIndex(Index.value_or(-1));
}

void TfraRegCombo::SetValue_Old(const TRegistersProperty& RegConfig) {
    FRegConfig = RegConfig;
    FHasConfig = true;
    {
        const QSignalBlocker Blocker(cmbValue);
        RefillItems();
        ShowWord(RegConfig.Value);
        const auto Index = ComboIndexOfRaw(RegConfig.Value, RegConfig.List_Index_Start, cmbValue->count());
        edtReadOnly->setText(Index ? cmbValue->itemText(*Index) : QString::number(RegConfig.Value));
    }
    fraValueCombocmbValueChange();
}

void TfraRegCombo::SetValue_New(std::uint16_t Value) {
    if (!FHasConfig)
        return;
    {
        const QSignalBlocker Blocker(cmbValue);
        RefillItems();
        ShowWord(Value);
    }
    fraValueCombocmbValueChange();
}

std::uint16_t TfraRegCombo::GetValue_New() {
    const int Index = cmbValue->currentIndex();
    if (Index < 0)
        return FGivenWord;
    if (FRegConfig.Is_Input_Register)
        return InputComboRawOfText(cmbValue->currentText(), FValues_List).value_or(FGivenWord);
    return ComboRawOfIndex(Index, FRegConfig.List_Index_Start);
}

void TfraRegCombo::fraValueCombocmbValueChange() {
    if (FHasConfig)
        SetAlert(GetValue_New() != FRegConfig.Value);
    if (FOnChangeParameter)
        FOnChangeParameter();
}
