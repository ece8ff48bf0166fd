/*
 * Edits a register word as hours and minutes, decoding and encoding it through the time layout of
 * the stored product. SetValue_Old stores the property, fills the read-only field and loads the
 * edit through ShowWord. A word that does not decode is held in FUntouchedWord and shown as
 * "--:--" over the minimum time. GetValue_New returns that word until the user edits. Each change
 * recomputes the alert against the controller's word.
 */
#include "Frame.Params.Reg.Time.h"

#include "Params.Registers.Codec.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace {
// Qt shows the special value text in place of the time whenever the edit holds its minimum.
const QString NothingShown = QStringLiteral("--:--");
} // namespace

TfraRegTime::TfraRegTime(QWidget* Owner, const QString& Caption)
    : TfraKeyValueBase(Owner, Caption), fraValueTime(new QWidget(lytValue)),
      TimeEditValue(new TUserEditWatched<QTimeEdit>(fraValueTime)) {
    fraValueTime->setObjectName(QStringLiteral("fraValueTime"));
    TimeEditValue->setObjectName(QStringLiteral("TimeEditValue"));
    TimeEditValue->setDisplayFormat(QStringLiteral("HH:mm"));
    TimeEditValue->setAlignment(Qt::AlignCenter);
    TakeWheelOnlyWithFocus(TimeEditValue);
    TimeEditValue->setKeyboardTracking(false);
    auto* Layout = new QHBoxLayout(fraValueTime);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(TimeEditValue);
    SetValueFrame(fraValueTime);
    // "--:--" stands over 00:00: a digit typed or a step leaves it (so 00:00 itself can be chosen);
    // the edit reading "--:--" back on Return or on leaving it is no choice, and the word stays.
    TimeEditValue->OnUserEdit = [this] {
        // The untouched word must be cleared first; otherwise the timeChanged handler that follows
        // would restore "--:--" and discard the user's edit.
        LeaveNothingShown();
        fraValueTimeTimeEditValueChange();
    };
    connect(TimeEditValue, &QTimeEdit::timeChanged, this, [this] {
        // A change while the word is untouched that ShowWord did not make is put back to the blank
        // display, so the untouched word stays the result.
        if (!FSettingByCode && FUntouchedWord)
            ShowWord(*FUntouchedWord);
        fraValueTimeTimeEditValueChange();
    });
}

void TfraRegTime::LeaveNothingShown() {
    if (!FUntouchedWord)
        return;
    FUntouchedWord.reset();
    TimeEditValue->setSpecialValueText(QString());
    TimeEditValue->StartAtFirstSection();
}

void TfraRegTime::ShowWord(std::uint16_t Value) {
    FSettingByCode = true;
    // The layout comes from FRegConfig.Product, which is why SetValue_Old stores the property
    // before calling ShowWord.
    const auto Time = DecodeTime(Value, TimeLayoutOf(FRegConfig.Product));
    if (Time) {
        FUntouchedWord.reset();
        TimeEditValue->setSpecialValueText(QString());
        TimeEditValue->setTime(QTime(Time->Hour, Time->Minute));
    } else {
        // The special text stands in for the minimum, 00:00, until the user picks a time.
        FUntouchedWord = Value;
        TimeEditValue->setSpecialValueText(NothingShown);
        // Moving to the minimum is what makes the special text appear.
        TimeEditValue->setTime(TimeEditValue->minimumTime());
    }
    FSettingByCode = false;
    fraValueTimeTimeEditValueChange();
}

void TfraRegTime::SetValue_Old(const TRegistersProperty& RegConfig) {
    FRegConfig = RegConfig;
    FHasConfig = true;
    const auto Time = DecodeTime(RegConfig.Value, TimeLayoutOf(RegConfig.Product));
    edtReadOnly->setText(Time ? FormatTime(*Time) : QString::number(RegConfig.Value));
    ShowWord(RegConfig.Value);
}

void TfraRegTime::SetValue_New(std::uint16_t Value) {
    if (FHasConfig)
        ShowWord(Value);
}

std::uint16_t TfraRegTime::GetValue_New() {
    if (FUntouchedWord)
        return *FUntouchedWord;
    const QTime Time = TimeEditValue->time();
    // When the chosen time has no encoding in this layout, the controller's own word is returned,
    // so nothing new is written and no alert is raised.
    return EncodeTime({Time.hour(), Time.minute()}, TimeLayoutOf(FRegConfig.Product))
        .value_or(FRegConfig.Value);
}

void TfraRegTime::fraValueTimeTimeEditValueChange() {
    if (FHasConfig)
        SetAlert(GetValue_New() != FRegConfig.Value);
}
