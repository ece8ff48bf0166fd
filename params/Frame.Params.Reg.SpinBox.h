#pragma once

#include "Frame.Params.KeyValue.Base.h"
#include "Params.Registers.Interf.h"

#include <QDoubleSpinBox>

#include <optional>

class QLabel;

// The spin box of a numeric editor. It takes the focus and typed values, snaps what is typed to the
// scale so that the value shown is the value written, and reacts to the wheel only when focused.
// A typed "," and "." are both the decimal mark, whatever the locale: a parameter is never typed with a
// group separator, and one read as such would multiply the number by 10 or 1000. Digits after the mark
// that the scale does not hold are rounded away rather than refused, so "12.5" is never read as 125.
class TSpinBoxValue : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TSpinBoxValue(QWidget* Parent);
    void SetScale(double Scale) { FScale = Scale; }
    // Takes text typed but not yet confirmed.
    void CommitTypedText();
    double valueFromText(const QString& Text) const override;
    QValidator::State validate(QString& Text, int& Pos) const override;

private:
    double FScale = 1.0;
};

class TfraRegSpinBox : public TfraKeyValueBase, public IRegisters {
    Q_OBJECT
public:
    TfraRegSpinBox(QWidget* Owner, const QString& Caption);

    void SetValue_Old(const TRegistersProperty& RegConfig) override;
    void SetValue_New(std::uint16_t Value) override;
    std::uint16_t GetValue_New() override;
    void SetOnChangeParameter(TNotifyChangeParameter) override {}
    TWordView WordView() const override { return TWordView::Number; }
    void CommitPendingEdit() override;

    QWidget* fraValueSpinBox;
    TSpinBoxValue* SpinBoxValue;
    QLabel* lblUnit;

private:
    void ShowWord(std::uint16_t Value);
    void fraValueSpinBoxSpinBoxValueChange();
    void RestoreLimits();

    TRegistersProperty FRegConfig;
    bool FHasConfig = false;
    bool FSettingByCode = false;
    // The word last given while the spin box cannot hold it (outside the controller's limits); it is
    // returned unchanged until the user edits the value.
    std::optional<std::uint16_t> FUntouchedWord;
};
