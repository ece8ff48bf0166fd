#pragma once

#include "Frame.Params.KeyValue.Base.h"
#include "Params.Registers.Interf.h"
#include "uFMXTComboBoxNoMouseWheel.h"

#include <QStringList>

class TfraRegCombo : public TfraKeyValueBase, public IRegisters {
    Q_OBJECT
public:
    TfraRegCombo(QWidget* Owner, const QString& Caption);

    void SetValue_Old(const TRegistersProperty& RegConfig) override;
    void SetValue_New(std::uint16_t Value) override;
    std::uint16_t GetValue_New() override;
    void SetOnChangeParameter(TNotifyChangeParameter OnChangeParameter) override;

    // The full option list; an input-function combo may show only part of it.
    const QStringList& Values_List() const { return FValues_List; }
    // The change handler of the combo; a group may run its own instead (auxiliary inputs).
    void fraValueCombocmbValueChange();
    // Disconnects the editor's own change handler so that a group can install its own.
    void ReplaceChangeHandler(std::function<void()> Handler);

    QWidget* fraValueCombo;
    TComboBox* cmbValue;

private:
    void ShowWord(std::uint16_t Value);
    void RefillItems();

    TRegistersProperty FRegConfig;
    bool FHasConfig = false;
    QStringList FValues_List;
    TNotifyChangeParameter FOnChangeParameter;
    // The word last given; returned while no option is chosen, so a word outside the list survives.
    std::uint16_t FGivenWord = 0;
    QMetaObject::Connection FChangeConnection;
};
