/*
 * Declares the switch editor of a register word, which implements IRegisters on the key-value
 * frame. It keeps the controller's property, the last word shown and a flag for changes made by
 * code.
 */
#pragma once

#include "Frame.Params.KeyValue.Base.h"
#include "Params.Registers.Interf.h"

#include <optional>

class QCheckBox;
class QLabel;

class TfraRegSwitch : public TfraKeyValueBase, public IRegisters {
    Q_OBJECT
public:
    TfraRegSwitch(QWidget* Owner, const QString& Caption);

    void SetValue_Old(const TRegistersProperty& RegConfig) override;
    void SetValue_New(std::uint16_t Value) override;
    std::uint16_t GetValue_New() override;
    void SetOnChangeParameter(TNotifyChangeParameter) override {}
    TWordView WordView() const override { return TWordView::Switch; }

    QWidget* fraValueSwitch;
    // Partly checked means "nothing chosen": the word given was neither 0 nor 1.
    QCheckBox* switchValue;
    QLabel* lblInfo;

private:
    void ShowWord(std::uint16_t Value);
    void fraValueSwitchswitchValueSwitch();

    TRegistersProperty FRegConfig;
    // Set by SetValue_Old; SetValue_New and the alert are ignored until then, since there is no
    // word to compare against.
    bool FHasConfig = false;
    bool FSettingByCode = false;
    // The last word passed to ShowWord, returned by GetValue_New while the box is partly checked.
    std::uint16_t FGivenWord = 0;
};
