/*
 * Edits a register word that holds a day, a month and a tick, encoded with a layout chosen by the
 * product. `TCheckedDateEdit` pairs a tick box with a dd/MM edit confined to one year, and either
 * shows a date or a "nothing shown" state: partly ticked, with a special text. `TfraRegDate` uses
 * one of these, read-only, for the configured word and one for the new word. A word the edit
 * cannot show as it is stays in `FUntouchedWord` and is returned until the user changes the date
 * or the tick. `FSettingByCode` tells the signal handlers apart from the user's own changes, and
 * `SetValue_Old` must run before `SetValue_New` has any effect.
 */
#include "Frame.Params.Reg.Date.h"

#include "Params.Registers.Codec.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString NothingShown = QStringLiteral("--/--");

std::uint16_t WordOf(const TCheckedDateEdit& Edit, TDateLayout Layout) {
    const QDate Date = Edit.DateEdit->date();
    // Only a full tick counts as ticked; a partly ticked box encodes as unticked.
    return EncodeDate({Edit.CheckBox->checkState() == Qt::Checked, Date.day(), Date.month()}, Layout);
}
} // namespace

TCheckedDateEdit::TCheckedDateEdit(QWidget* Parent)
    : QWidget(Parent), CheckBox(new QCheckBox(this)), DateEdit(new TUserEditWatched<QDateEdit>(this)) {
    DateEdit->setDisplayFormat(QStringLiteral("dd/MM"));
    DateEdit->setAlignment(Qt::AlignCenter);
    TakeWheelOnlyWithFocus(DateEdit);
    DateEdit->setKeyboardTracking(false);
    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(CheckBox);
    Layout->addWidget(DateEdit, 1);
}

void TCheckedDateEdit::ShowDate(bool Ticked, int Day, int Month, int Year) {
    FShowingNothing = false;
    // Without tristate, a click on the tick only toggles between ticked and unticked.
    CheckBox->setTristate(false);
    CheckBox->setCheckState(Ticked ? Qt::Checked : Qt::Unchecked);
    DateEdit->setSpecialValueText(QString());
    // Keeping the range to one year means day and month alone decide the date shown.
    DateEdit->setDateRange(QDate(Year, 1, 1), QDate(Year, 12, 31));
    DateEdit->setDate(QDate(Year, Month, Day));
}

void TCheckedDateEdit::ShowNothing(const QString& Text, int Year) {
    FShowingNothing = true;
    CheckBox->setTristate(true);
    CheckBox->setCheckState(Qt::PartiallyChecked);
    // The day before the year stands for "no date" and shows the special text.
    DateEdit->setDateRange(QDate(Year - 1, 12, 31), QDate(Year, 12, 31));
    DateEdit->setSpecialValueText(Text);
    DateEdit->setDate(DateEdit->minimumDate());
}

void TCheckedDateEdit::TakeUserEdit() {
    if (!FShowingNothing)
        return;
    FShowingNothing = false;
    // The user leaves the partly ticked state with an unticked date.
    if (CheckBox->checkState() == Qt::PartiallyChecked)
        CheckBox->setCheckState(Qt::Unchecked);
    CheckBox->setTristate(false);
    DateEdit->setSpecialValueText(QString());
    // The maximum is still 31 December of the year given to `ShowNothing`.
    const int Year = DateEdit->maximumDate().year();
    // Setting the year's range moves the date up from the day before the year, which stood for "no
    // date", into that year.
    DateEdit->setDateRange(QDate(Year, 1, 1), QDate(Year, 12, 31));
    // A digit typed next goes into the first section rather than wherever the cursor was left.
    DateEdit->StartAtFirstSection();
}

TfraRegDate::TfraRegDate(QWidget* Owner, const QString& Caption)
    : TfraKeyValueBase(Owner, Caption), fraValueDate(new QWidget(lytValue)),
      DateEditValue(new TCheckedDateEdit(fraValueDate)), dtedtReadOnly(new TCheckedDateEdit(lytViewOnly)) {
    fraValueDate->setObjectName(QStringLiteral("fraValueDate"));
    DateEditValue->setObjectName(QStringLiteral("DateEditValue"));
    dtedtReadOnly->setObjectName(QStringLiteral("dtedtReadOnly"));
    auto* Layout = new QHBoxLayout(fraValueDate);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(DateEditValue);
    SetValueFrame(fraValueDate);

    // The configured date takes the place of the configured text.
    edtReadOnly->clear();
    edtReadOnly->hide();
    lblReadOnlyUnit->hide();
    // The configured date only displays: it takes neither the mouse nor the focus, and shows no
    // step buttons.
    dtedtReadOnly->setAttribute(Qt::WA_TransparentForMouseEvents);
    dtedtReadOnly->setFocusPolicy(Qt::NoFocus);
    dtedtReadOnly->DateEdit->setReadOnly(true);
    dtedtReadOnly->DateEdit->setFocusPolicy(Qt::NoFocus);
    dtedtReadOnly->DateEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    dtedtReadOnly->CheckBox->setFocusPolicy(Qt::NoFocus);
    auto* ViewLayout = static_cast<QHBoxLayout*>(lytViewOnly->layout());
    ViewLayout->insertWidget(0, dtedtReadOnly, 1);
    // The configured date keeps the unit column's room, clear of the new value.
    ViewLayout->insertSpacing(1, UnitWidth);

    // Only the user's own change leaves a word the edit does not show as it is: a digit typed, a step,
    // the tick. The edit reading its text back (Return, leaving it) changes nothing.
    DateEditValue->DateEdit->OnUserEdit = [this] {
        // `OnUserEdit` runs before the step or digit is applied, so the edit first leaves the
        // "nothing shown" state and its widened range.
        TakeUserEdit();
        fraValueDateDateEditValueCheckChanged();
    };
    connect(DateEditValue->DateEdit, &QDateEdit::dateChanged, this, [this] {
        // While a word is kept, a date change not made by code is the edit reading its text back,
        // so the kept word is shown again rather than lost.
        if (!FSettingByCode && FUntouchedWord)
            ShowNewWord(*FUntouchedWord);
        else
            fraValueDateDateEditValueCheckChanged();
    });
    connect(DateEditValue->CheckBox, CheckBoxStateChanged, this, [this] {
        // The tick set by code (`ShowDate`, `ShowNothing`) leaves the kept word; a click by the
        // user drops it.
        if (!FSettingByCode)
            TakeUserEdit();
        fraValueDateDateEditValueCheckChanged();
    });
}

void TfraRegDate::TakeUserEdit() {
    if (!FUntouchedWord)
        return;
    // While the flag is set, the signals raised by the tick and range changes only update the
    // marker; the kept word is dropped afterwards, so the date handler does not restore it
    // meanwhile.
    FSettingByCode = true;
    DateEditValue->TakeUserEdit();
    FSettingByCode = false;
    FUntouchedWord.reset();
}

void TfraRegDate::ShowWord(TCheckedDateEdit* Edit, std::uint16_t Value, const QString& NothingText) {
    const int Year = DateEditYear();
    // An unused entry: 01/01, not in use.
    if (Value == 0) {
        Edit->ShowDate(false, 1, 1, Year);
        return;
    }
    // An undecodable word shows the given text: the raw number for the configured edit, "--/--"
    // for the new one.
    const auto Date = DecodeDate(Value, DateLayoutOf(FRegConfig.Product), Year);
    if (Date)
        Edit->ShowDate(Date->Ticked, Date->Day, Date->Month, Year);
    else
        Edit->ShowNothing(NothingText, Year);
}

void TfraRegDate::SetValue_Old(const TRegistersProperty& RegConfig) {
    FRegConfig = RegConfig;
    FHasConfig = true;
    ShowWord(dtedtReadOnly, RegConfig.Value, QString::number(RegConfig.Value));
    ShowNewWord(RegConfig.Value);
}

void TfraRegDate::SetValue_New(std::uint16_t Value) {
    if (FHasConfig)
        ShowNewWord(Value);
}

void TfraRegDate::ShowNewWord(std::uint16_t Value) {
    FSettingByCode = true;
    ShowWord(DateEditValue, Value, NothingShown);
    const bool ShownAsIs = !DateEditValue->IsShowingNothing() &&
                           WordOf(*DateEditValue, DateLayoutOf(FRegConfig.Product)) == Value;
    FUntouchedWord = ShownAsIs ? std::nullopt : std::optional<std::uint16_t>(Value);
    // Cleared before the marker is updated, so any later date change is taken as the user's.
    FSettingByCode = false;
    fraValueDateDateEditValueCheckChanged();
}

std::uint16_t TfraRegDate::GetValue_New() {
    // The kept word, not what the edit shows, until the user makes a change.
    if (FUntouchedWord)
        return *FUntouchedWord;
    return WordOf(*DateEditValue, DateLayoutOf(FRegConfig.Product));
}

void TfraRegDate::fraValueDateDateEditValueCheckChanged() {
    // Before `SetValue_Old` there is no configured word to compare with.
    if (FHasConfig)
        SetAlert(GetValue_New() != FRegConfig.Value);
}
