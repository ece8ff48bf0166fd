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
    TWordView WordView() const override { return TWordView::Option; }

    // The full option list; an input-function combo may show only part of it.
    const QStringList& Values_List() const { return FValues_List; }

    // Runs whenever the selection may have changed: a choice by mouse or keyboard, a value read from the
    // controller, an imported value. By default it is the editor's own handler; a group that installs its
    // own takes over both the changed marker and the page notice (it may call the two below).
    void SetOnSelectionChanged(std::function<void()> Handler);
    // The editor's own handler: the changed marker, then the page notice.
    void fraValueCombocmbValueChange();
    // The alert shows when the new value differs from the configured one.
    void UpdateChangedMarker();
    // Tells the page that the new value changed, when it listens.
    void NotifyParameterChanged();

    // Shows only these options (texts of the full list) and keeps the new value: its option is selected
    // when shown; otherwise nothing is selected and the word is kept, so it is never lost or replaced.
    void ShowOnly(const QStringList& Items);
    // The option the new value names in the full list; empty when the word names none.
    QString ValueText();
    bool HasChoice() const;

    QWidget* fraValueCombo;
    TComboBox* cmbValue;

protected:
    int ValueFrameWidth() const override;

private:
    void ShowWord(std::uint16_t Value);
    void RefillItems();
    void SelectionChanged();

    TRegistersProperty FRegConfig;
    bool FHasConfig = false;
    QStringList FValues_List;
    TNotifyChangeParameter FOnChangeParameter;
    // The word last given; returned while no option is chosen, so a word outside the list survives.
    std::uint16_t FGivenWord = 0;
    // Some options are not shown; the chosen text, not its row, names the value.
    bool FFiltered = false;
    std::function<void()> FOnSelectionChanged;
};
