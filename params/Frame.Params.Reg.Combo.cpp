/*
 * Edits a register whose word picks one option of a list, shown in a combo box. For most registers
 * the word is the option's position plus `List_Index_Start`; for an input register the option text
 * is looked up with `InputComboRawOfText`. `SetValue_Old` stores the configuration, fills the full
 * list and shows both the configured and the new value, and `SetValue_New` does nothing until it
 * has run. Code-made changes run under a signal blocker and then call `SelectionChanged` once,
 * which runs the installed handler or else the changed marker and the page notice. `FGivenWord`
 * keeps a word that names no shown option, and `FFiltered` makes the chosen text, not its row,
 * decide the word once `ShowOnly` hides options.
 */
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
    // Options that differ only at their end ("... fechado (NF)", "... aberto (NA)") must be read whole:
    // the combo asks for the width of its longest option, and the row gives it what room it has.
    cmbValue->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* Layout = new QHBoxLayout(fraValueCombo);
    // 38 − 24 = 14: this margin and the alert mark placed right of the frame together take the
    // unit column's width, so the combo ends where other values do.
    Layout->setContentsMargins(0, 0, UnitWidth - AlertSize, 0);
    Layout->addWidget(cmbValue);
    SetValueFrame(fraValueCombo);
    // Changes made by code block this signal and run the handler once they are complete.
    connect(cmbValue, &QComboBox::currentIndexChanged, this, [this] { SelectionChanged(); });
}

int TfraRegCombo::ValueFrameWidth() const {
    // Adds the same 14 as the layout margin, so the width asked for matches what the frame really
    // needs.
    return cmbValue->sizeHint().width() + UnitWidth - AlertSize;
}

void TfraRegCombo::SetOnSelectionChanged(std::function<void()> Handler) {
    FOnSelectionChanged = std::move(Handler);
}

void TfraRegCombo::SelectionChanged() {
    // Where the row cannot give the room, the option is still read whole under the pointer.
    cmbValue->setToolTip(cmbValue->currentText());
    if (FOnSelectionChanged)
        FOnSelectionChanged();
    else
        fraValueCombocmbValueChange();
}

void TfraRegCombo::SetOnChangeParameter(TNotifyChangeParameter OnChangeParameter) {
    FOnChangeParameter = std::move(OnChangeParameter);
}

void TfraRegCombo::RefillItems() {
    // An empty option list leaves the items and the stored list as they were.
    if (FRegConfig.Input_Register_List.isEmpty())
        return;
    FValues_List = FRegConfig.Input_Register_List;
    // The full list is shown again, so any earlier filtering is undone.
    FFiltered = false;
    cmbValue->clear();
    cmbValue->addItems(FValues_List);
    ResizeKeyValue();
}

void TfraRegCombo::ShowWord(std::uint16_t Value) {
    FGivenWord = Value;
    const auto Index = ComboIndexOfRaw(Value, FRegConfig.List_Index_Start, cmbValue->count());
    // A word that names no option leaves nothing selected (index −1), and `GetValue_New` then
    // returns the word stored above.
    cmbValue->setCurrentIndex(Index.value_or(-1));
}

void TfraRegCombo::SetValue_Old(const TRegistersProperty& RegConfig) {
    FRegConfig = RegConfig;
    FHasConfig = true;
    {
        // The blocker keeps the clear, refill and selection from firing the handler on a
        // half-built state; it runs once, after the block ends.
        const QSignalBlocker Blocker(cmbValue);
        RefillItems();
        ShowWord(RegConfig.Value);
        const auto Index = ComboIndexOfRaw(RegConfig.Value, RegConfig.List_Index_Start, cmbValue->count());
        // The configured text is the option's text, or the raw number when the word names no
        // option.
        edtReadOnly->setText(Index ? cmbValue->itemText(*Index) : QString::number(RegConfig.Value));
    }
    SelectionChanged();
}

void TfraRegCombo::SetValue_New(std::uint16_t Value) {
    // Without a configuration there is no option list or index start to show the word with.
    if (!FHasConfig)
        return;
    {
        const QSignalBlocker Blocker(cmbValue);
        RefillItems();
        ShowWord(Value);
    }
    SelectionChanged();
}

std::uint16_t TfraRegCombo::GetValue_New() {
    const int Index = cmbValue->currentIndex();
    // Nothing chosen: the word last given is returned unchanged.
    if (Index < 0)
        return FGivenWord;
    if (FRegConfig.Is_Input_Register)
        return InputComboRawOfText(cmbValue->currentText(), FValues_List).value_or(FGivenWord);
    // Rows no longer match positions in the full list: with full list A, B, C and only B, C shown,
    // row 0 is B at position 1, so the word is `ComboRawOfIndex(1, start)`.
    if (FFiltered) {
        const auto Position = FValues_List.indexOf(cmbValue->currentText());
        return Position < 0 ? FGivenWord
                            : ComboRawOfIndex(static_cast<int>(Position), FRegConfig.List_Index_Start);
    }
    return ComboRawOfIndex(Index, FRegConfig.List_Index_Start);
}

bool TfraRegCombo::HasChoice() const {
    return cmbValue->currentIndex() >= 0;
}

QString TfraRegCombo::ValueText() {
    const std::uint16_t Word = GetValue_New();
    // The 16-bit cast makes a word below the start wrap to a large value that fails the bound
    // check: with start 1, word 0 gives 65535 and an empty text.
    const auto Position =
        FRegConfig.Is_Input_Register ? Word : static_cast<std::uint16_t>(Word - FRegConfig.List_Index_Start);
    return Position < FValues_List.size() ? FValues_List[Position] : QString();
}

void TfraRegCombo::ShowOnly(const QStringList& Items) {
    // Read before the items are replaced, since both results depend on what the combo currently
    // lists.
    const std::uint16_t Word = GetValue_New();
    const QString Text = ValueText();
    const int Wanted = Text.isEmpty() ? -1 : static_cast<int>(Items.indexOf(Text));
    QStringList Shown;
    for (int I = 0; I < cmbValue->count(); ++I)
        Shown << cmbValue->itemText(I);
    // Same items and same selection: nothing is rebuilt and no handler runs.
    if (Shown == Items && cmbValue->currentIndex() == Wanted)
        return;
    const QSignalBlocker Blocker(cmbValue);
    if (Shown != Items) {
        cmbValue->clear();
        cmbValue->addItems(Items);
        ResizeKeyValue();
    }
    FFiltered = Items != FValues_List;
    // Kept so `GetValue_New` still returns this word when its option is not among the shown items.
    FGivenWord = Word;
    cmbValue->setCurrentIndex(Wanted);
    // The blocker stops `SelectionChanged`, so its tooltip update is done here; no handler is run.
    cmbValue->setToolTip(cmbValue->currentText());
}

void TfraRegCombo::UpdateChangedMarker() {
    // The alert compares against the configured word, which exists only after `SetValue_Old`.
    if (FHasConfig)
        SetAlert(GetValue_New() != FRegConfig.Value);
}

void TfraRegCombo::NotifyParameterChanged() {
    if (FOnChangeParameter)
        FOnChangeParameter();
}

void TfraRegCombo::fraValueCombocmbValueChange() {
    UpdateChangedMarker();
    NotifyParameterChanged();
}
