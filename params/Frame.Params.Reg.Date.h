#pragma once

#include "Frame.Params.KeyValue.Base.h"
#include "Params.Registers.Interf.h"

#include <QDateEdit>

#include <optional>

class QCheckBox;

// A day-and-month edit with a tick saying the date is in use. Partly ticked with "--/--" (or the raw
// word) means nothing is shown: the word given names no date.
class TCheckedDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit TCheckedDateEdit(QWidget* Parent);

    QCheckBox* CheckBox;
    TUserEditWatched<QDateEdit>* DateEdit;

    void ShowDate(bool Ticked, int Day, int Month, int Year);
    void ShowNothing(const QString& Text, int Year);
    bool IsShowingNothing() const { return FShowingNothing; }
    // Leaves the "nothing shown" state after an edit by the user.
    void TakeUserEdit();

private:
    bool FShowingNothing = false;
};

class TfraRegDate : public TfraKeyValueBase, public IRegisters {
    Q_OBJECT
public:
    TfraRegDate(QWidget* Owner, const QString& Caption);

    void SetValue_Old(const TRegistersProperty& RegConfig) override;
    void SetValue_New(std::uint16_t Value) override;
    std::uint16_t GetValue_New() override;
    void SetOnChangeParameter(TNotifyChangeParameter) override {}
    TWordView WordView() const override { return TWordView::Date; }

    QWidget* fraValueDate;
    TCheckedDateEdit* DateEditValue;
    TCheckedDateEdit* dtedtReadOnly;

private:
    void ShowWord(TCheckedDateEdit* Edit, std::uint16_t Value, const QString& NothingText);
    void ShowNewWord(std::uint16_t Value);
    void TakeUserEdit();
    void fraValueDateDateEditValueCheckChanged();

    TRegistersProperty FRegConfig;
    bool FHasConfig = false;
    bool FSettingByCode = false;
    // A word the edit does not show as it is (no date, or an unused entry shown as 01/01 unticked); it is
    // returned until the user changes the date or the tick.
    std::optional<std::uint16_t> FUntouchedWord;
};
