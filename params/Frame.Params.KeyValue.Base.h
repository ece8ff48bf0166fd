#pragma once

#include "Params.Registers.Codec.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <functional>

// A check box's change signal: Qt 6.7 deprecates stateChanged(int) for checkStateChanged(Qt::CheckState),
// and Debian 12 has Qt 6.4.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
inline constexpr auto CheckBoxStateChanged = &QCheckBox::checkStateChanged;
#else
inline constexpr auto CheckBoxStateChanged = &QCheckBox::stateChanged;
#endif

class QLabel;
class QLineEdit;

// Scrolling the page must never change a value: a control given this reacts to the wheel only while it
// has the focus, and otherwise lets the wheel go on to the scroll area.
void TakeWheelOnlyWithFocus(QWidget* Control);

// A date or time edit that tells the user's own changes (a step by arrow key, button or wheel, or a digit
// typed) from the edit reading its text back (Return, leaving the field), which changes nothing the user
// chose. OnUserEdit runs before the change is made.
template <class TEdit> class TUserEditWatched : public TEdit {
public:
    using TEdit::TEdit;
    std::function<void()> OnUserEdit;

    // Leaving the special text: what the user types next starts the first section, as in a field entered
    // with Tab.
    void StartAtFirstSection() { this->setSelectedSection(this->sectionAt(0)); }

    void stepBy(int Steps) override {
        if (OnUserEdit)
            OnUserEdit();
        TEdit::stepBy(Steps);
    }

protected:
    void keyPressEvent(QKeyEvent* Event) override {
        // Showing its special text, the edit would keep Tab to walk sections it does not show: Tab leaves
        // the field as it does everywhere else.
        const bool Tab = Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab;
        if (Tab && !this->specialValueText().isEmpty() && this->text() == this->specialValueText()) {
            Event->accept();
            this->QWidget::focusNextPrevChild(Event->key() == Qt::Key_Tab &&
                                              !Event->modifiers().testFlag(Qt::ShiftModifier));
            return;
        }
        const QString Typed = Event->text();
        if (OnUserEdit && std::any_of(Typed.begin(), Typed.end(), [](QChar C) { return C.isDigit(); }))
            OnUserEdit();
        TEdit::keyPressEvent(Event);
    }
};

// Caption cell of a row.
class TfraKeyBase : public QWidget {
    Q_OBJECT
public:
    static constexpr int CaptionMargin = 4;

    explicit TfraKeyBase(QWidget* Parent);
    // The height the caption needs in a cell this wide: one line, or as many as it wraps to.
    int HeightFor(int Width) const;
    QLabel* lblKey;
};

// One parameter row: caption, configured value (last read from the controller) and new value, laid in
// cells 250 wide and 33 high. The row shows as many cells as its width holds: one column puts the new
// value under the caption, two drop the configured value, three show all. A caption too long for its
// cell wraps, and the row grows to show it whole.
class TfraKeyValueBase : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellWidth = 250;
    static constexpr int CellHeight = 33;
    static constexpr int TopMargin = 8;
    // Above and below a caption of several lines.
    static constexpr int CaptionPadding = 2;
    // The unit column right of a value; in the new-value cell the alert mark stands centred in it.
    static constexpr int UnitWidth = 38;
    static constexpr int AlertSize = 24;

    TfraKeyValueBase(QWidget* Owner, const QString& Caption);

    void ResizeKeyValue();
    int Columns() const { return FColumns; }
    bool IsConfiguredShown() const;

    // Typed text not yet taken by a control becomes its value (before a send or a save).
    virtual void CommitPendingEdit() {}
    // How the editor shows a word, for messages that name values as the page shows them.
    virtual TWordView WordView() const = 0;
    // The new value can be changed by the user: neither the password lock nor a rule of its group
    // disables it.
    bool IsValueEnabled() const;
    // The password lock alone; a rule of the group that disables the row is no lock.
    void SetValueLocked(bool Locked);
    bool IsValueLocked() const { return FValueLocked; }
    bool IsAlertShown() const;
    void SetAlert(bool Visible);
    // A parameter beyond the controller's block is never read nor sent: its row is shown disabled and
    // empty, whatever the password allows.
    void SetBeyondBlock(bool Beyond);
    bool IsBeyondBlock() const { return FBeyondBlock; }
    // A rule of the row's group disables the whole row (an auxiliary input without a function has no
    // logic or time limit to edit). It is no lock: an import still fills the row.
    void SetDisabledByRule(bool Disabled);

    QWidget* lytKey;
    TfraKeyBase* fraKeyBase;
    QWidget* lytViewOnly;
    QLineEdit* edtReadOnly;
    QLabel* lblReadOnlyUnit;
    QWidget* lytValue;
    QLabel* imgAlert;

protected:
    // The width the editor's value frame asks for; a frame that fits its cell asks for nothing.
    virtual int ValueFrameWidth() const { return 0; }
    // Puts the editor's value frame into the new-value cell, left of the alert mark.
    void SetValueFrame(QWidget* Frame);
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The line edit's frame and margins around the configured text, and how small its font may get.
    static constexpr int ConfiguredTextPadding = 10;
    static constexpr qreal SmallestConfiguredFont = 0.7;
    void UpdateRowEnabled();
    void FitConfiguredText();

    int FColumns = 3;
    bool FValueLocked = false;
    bool FBeyondBlock = false;
    bool FDisabledByRule = false;
};
