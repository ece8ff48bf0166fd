#pragma once

#include "Frame.Params.KeyValue.Base.h"
#include "Params.Registers.Interf.h"

#include <QTimeEdit>

#include <optional>

class TfraRegTime : public TfraKeyValueBase, public IRegisters {
    Q_OBJECT
public:
    TfraRegTime(QWidget* Owner, const QString& Caption);

    void SetValue_Old(const TRegistersProperty& RegConfig) override;
    void SetValue_New(std::uint16_t Value) override;
    std::uint16_t GetValue_New() override;
    void SetOnChangeParameter(TNotifyChangeParameter) override {}
    TWordView WordView() const override { return TWordView::Time; }

    QWidget* fraValueTime;
    TUserEditWatched<QTimeEdit>* TimeEditValue;

private:
    void ShowWord(std::uint16_t Value);
    void LeaveNothingShown();
    void fraValueTimeTimeEditValueChange();

    TRegistersProperty FRegConfig;
    bool FHasConfig = false;
    bool FSettingByCode = false;
    // Set while the edit shows nothing because the word given does not decode; returned until the user
    // changes the time.
    std::optional<std::uint16_t> FUntouchedWord;
};
