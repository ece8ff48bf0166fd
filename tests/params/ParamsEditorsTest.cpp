/*
 * Drives the parameter row widgets (spin box, combo, switch, time, date) through their public
 * calls and through simulated keys, wheel turns and clicks. After each action it checks the word
 * GetValue_New returns and whether IsAlertShown marks a change. Each editor first gets the
 * controller's word through SetValue_Old, which fills both the configured cell and the new-value
 * cell. After that, SetValue_New, user input or a group's filtering changes only the new value.
 * The closing tests build a small group of four spin boxes to check naming, height, the header row
 * and password locking.
 */
#include "Frame.Params.Group.Base.h"
#include "Frame.Params.Reg.Combo.h"
#include "Frame.Params.Reg.Date.h"
#include "Frame.Params.Reg.SpinBox.h"
#include "Frame.Params.Reg.Switch.h"
#include "Frame.Params.Reg.Time.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimeEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

namespace {

// Product 1 gives minutes-since-midnight times and layout B dates. Min and Max default to the full
// word range, so no word is clamped unless a test asks for it.
TRegistersProperty Description(std::uint16_t Value, std::uint16_t Min = 0, std::uint16_t Max = 0xFFFF) {
    TRegistersProperty Property;
    Property.ID = 1;
    Property.Value = Value;
    Property.Min = Min;
    Property.Max = Max;
    Property.Product = 1;
    return Property;
}

// Each row has no parent, the same key text and one cell of height, so a test controls the layout
// only through Width.
template <class TEditor> std::unique_ptr<TEditor> MakeEditor(int Width = 800) {
    auto Editor = std::make_unique<TEditor>(nullptr, QStringLiteral("Tensão nominal"));
    Editor->resize(Width, TfraKeyValueBase::CellHeight);
    return Editor;
}

// Turns the wheel one notch over the control; true when the control took the turn.
bool TurnWheel(QWidget* Control, int Delta) {
    // 120 units of angle delta is one wheel notch. The event is sent straight to the control, and
    // its accepted flag tells whether the control handled it or left it for a parent.
    QWheelEvent Wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Control, &Wheel);
    return Wheel.isAccepted();
}

// The spin box shows decimals with the system locale's mark, so expected texts are built the same
// way instead of fixing a comma or a point.
QString Decimal(const char* Integer, const char* Fraction) {
    return QString::fromUtf8(Integer) + QLocale::system().decimalPoint() + QString::fromUtf8(Fraction);
}

// Cells start every 250 pixels. From 750 up, key, configured and new value sit side by side, with
// the value at x 500. From 600 to 749 the configured cell is hidden and the value moves to x 250.
// At 300 and below the value wraps onto a second line at y 33, doubling the height.
TEST(ParamsRowLayout, ShowsAsManyCellsAsTheWidthHolds) {
    const struct {
        int Width;
        int Height;
        bool ConfiguredShown;
        int ValueX;
        int ValueY;
    } Cases[] = {
        {200, 66, false, 0, 33},  {300, 66, false, 0, 33}, {600, 33, false, 250, 0},
        {749, 33, false, 250, 0}, {750, 33, true, 500, 0}, {800, 33, true, 500, 0},
    };
    for (const auto& Case : Cases) {
        auto Row = MakeEditor<TfraRegSpinBox>(Case.Width);
        Row->ResizeKeyValue();
        EXPECT_EQ(Row->height(), Case.Height) << Case.Width;
        EXPECT_EQ(Row->IsConfiguredShown(), Case.ConfiguredShown) << Case.Width;
        EXPECT_EQ(Row->lytValue->geometry().topLeft(), QPoint(Case.ValueX, Case.ValueY)) << Case.Width;
    }
}

TEST(ParamsRowLayout, BlockEndAndGroupRuleDisableTheRowEachOnItsOwn) {
    // One call per step; the row is enabled only while neither reason holds, whatever the order.
    const struct {
        bool SetsBeyond;
        bool Value;
        bool Enabled;
    } Steps[] = {{false, true, false}, {true, true, false},  {false, false, false}, {true, false, true},
                 {true, true, false},  {false, true, false}, {true, false, false},  {false, false, true}};
    // Traced: rule on, beyond on, rule off (beyond still holds) all leave the row disabled, and
    // beyond off enables it. Then beyond on, rule on, beyond off (rule still holds) stay disabled,
    // and rule off enables it again.
    auto Row = MakeEditor<TfraRegSpinBox>();
    int Step = 0;
    for (const auto& [SetsBeyond, Value, Enabled] : Steps) {
        if (SetsBeyond)
            Row->SetBeyondBlock(Value);
        else
            Row->SetDisabledByRule(Value);
        // Step advances inside the message, so each failure names its row of the table.
        EXPECT_EQ(Row->isEnabled(), Enabled) << "step " << Step++;
        // Neither is the password lock.
        EXPECT_FALSE(Row->IsValueLocked());
    }
}

// Word 125 at scale 0.1 shows as 12.5 in both cells. GetValue_New returns the word, not the shown
// number, and an unchanged value raises no marker.
TEST(ParamsSpinBoxEditor, DecimalScaleShowsAndReturnsTheWord) {
    auto Editor = MakeEditor<TfraRegSpinBox>();
    TRegistersProperty Property = Description(125);
    Property.Scale = 0.1;
    Property.Increment = 0.1;
    Property.Unit = QStringLiteral("V");
    Editor->SetValue_Old(Property);
    EXPECT_EQ(Editor->edtReadOnly->text(), Decimal("12", "5"));
    EXPECT_EQ(Editor->SpinBoxValue->text(), Decimal("12", "5"));
    EXPECT_EQ(Editor->lblUnit->text(), QStringLiteral("V"));
    EXPECT_EQ(Editor->GetValue_New(), 125);
    EXPECT_FALSE(Editor->IsAlertShown());

    // Reloading at scale 0.01 with the increment still 0.1 moves 0.29 to 0.39, word 39. The marker
    // appears because 39 differs from the configured 29.
    Property.Value = 29;
    Property.Scale = 0.01;
    Editor->SetValue_Old(Property);
    EXPECT_EQ(Editor->GetValue_New(), 29);
    Editor->SpinBoxValue->stepBy(1);
    EXPECT_EQ(Editor->GetValue_New(), 39);
    EXPECT_TRUE(Editor->IsAlertShown());
}

TEST(ParamsSpinBoxEditor, ScaleFiveSnapsTypedValues) {
    auto Editor = MakeEditor<TfraRegSpinBox>();
    TRegistersProperty Property = Description(40);
    Property.Scale = 5;
    Property.Increment = 5;
    Editor->SetValue_Old(Property);
    EXPECT_EQ(Editor->SpinBoxValue->text(), QStringLiteral("200"));
    EXPECT_EQ(Editor->edtReadOnly->text(), QStringLiteral("200"));

    const struct {
        const char* Typed;
        const char* Shown;
        std::uint16_t Word;
    } Cases[] = {{"212", "210", 42}, {"213", "215", 43}, {"200", "200", 40}};
    // selectAll makes the typed digits replace the shown text; CommitPendingEdit applies them, so
    // 212 snaps to 210 (word 42) and 213 to 215 (word 43).
    for (const auto& Case : Cases) {
        Editor->SpinBoxValue->selectAll();
        QTest::keyClicks(Editor->SpinBoxValue, QString::fromUtf8(Case.Typed));
        Editor->CommitPendingEdit();
        EXPECT_EQ(Editor->SpinBoxValue->text(), QString::fromUtf8(Case.Shown)) << Case.Typed;
        EXPECT_EQ(Editor->GetValue_New(), Case.Word) << Case.Typed;
    }
}

// Under pt_BR "." is the group separator, under C ",": typed into a parameter either is the decimal
// mark, and a number is never multiplied by one. Under fr_FR the group separator is a narrow or plain
// no-break space, by Qt's version: "1 000" pasted is no number, and the value stays.
TEST(ParamsSpinBoxEditor, BothMarksAreTheDecimalMarkInEveryLocale) {
    // At scale 1, "12.5" rounds to 13 and "12,4" to 12, and "1.000" and "1,000" are both 1, never
    // 1000. At scale 5, 3.14159 snaps to 5, word 1. At 0.01, "12,345" is 1234.5 hundredths and
    // rounds to 1235. A trailing mark is ignored. Both space-grouped texts leave the starting word
    // 0.
    const struct {
        double Scale;
        const char* Typed;
        std::uint16_t Word;
    } Cases[] = {{1, "12.5", 13},      {1, "12,4", 12},        {1, "1.000", 1},      {1, "1,000", 1},
                 {1, "230", 230},      {5, "3.14159", 1},      {5, "1000", 200},     {0.1, "12.5", 125},
                 {0.1, "12,5", 125},   {0.1, "60", 600},       {0.01, "1.000", 100}, {0.01, "1,000", 100},
                 {0.01, "1.5", 150},   {0.01, "12,345", 1235}, {1, "12.", 12},       {0.1, "12,", 120},
                 {1, "1\u202F000", 0}, {1, "1\u00A0000", 0}};
    // The default locale is process-wide, so it is saved here and restored after the loop for the
    // tests that follow.
    const QLocale Previous;
    for (const char* Name : {"pt_BR", "C", "fr_FR"}) {
        const QLocale Locale(QString::fromLatin1(Name));
        // Guards the table: if a locale is not available, its decimal mark would differ and every
        // case would test something else.
        ASSERT_EQ(Locale.decimalPoint(), QString::fromLatin1(std::string_view(Name) == "C" ? "." : ","));
        // Editors built after this call take this locale, which is why a new editor is made inside
        // the inner loop.
        QLocale::setDefault(Locale);
        for (const auto& Case : Cases) {
            // A fresh editor per case keeps text left by one case from reaching the next.
            auto Editor = MakeEditor<TfraRegSpinBox>();
            TRegistersProperty Property = Description(0);
            Property.Scale = Case.Scale;
            Property.Increment = Case.Scale;
            Editor->SetValue_Old(Property);
            Editor->SpinBoxValue->selectAll();
            // What no key gives is pasted.
            const QString Typed = QString::fromUtf8(Case.Typed);
            // QTest::keyClicks types only what keys produce, so texts holding non-ASCII spaces are
            // inserted into the spin box's line edit as a paste.
            if (std::all_of(Typed.begin(), Typed.end(), [](QChar C) { return C.unicode() < 0x80; }))
                QTest::keyClicks(Editor->SpinBoxValue, Typed);
            else
                Editor->SpinBoxValue->findChild<QLineEdit*>()->insert(Typed);
            Editor->CommitPendingEdit();
            EXPECT_EQ(Editor->GetValue_New(), Case.Word)
                << Name << ": " << Case.Typed << " at " << Case.Scale;
            // The shown text must carry none of the current locale's group separators, so it can
            // never be read back as a grouped number.
            EXPECT_FALSE(Editor->SpinBoxValue->text().contains(Locale.groupSeparator()))
                << Name << ": " << Case.Typed;
        }
    }
    QLocale::setDefault(Previous);
}

// One step up from 200 must reach 205 (word 41) whether the table gives 5, 1 or 0 as the
// increment, so the step follows the scale.
TEST(ParamsSpinBoxEditor, ScaleFiveStepsByFiveWhateverStepTheTableGives) {
    // Tables give some rows of scale 5 a step of 1: a click must still land on a value the word can hold.
    for (const double TableStep : {5.0, 1.0, 0.0}) {
        auto Editor = MakeEditor<TfraRegSpinBox>();
        TRegistersProperty Property = Description(40);
        Property.Scale = 5;
        Property.Increment = TableStep;
        Editor->SetValue_Old(Property);
        Editor->SpinBoxValue->stepBy(1);
        EXPECT_EQ(Editor->SpinBoxValue->text(), QStringLiteral("205")) << TableStep;
        EXPECT_EQ(Editor->GetValue_New(), 41) << TableStep;
    }
}

// Word 10 equals Min with the flag set, so both cells read "Desabilitado" and the unit is hidden.
// One step up shows 11 with the unit and marks the change.
TEST(ParamsSpinBoxEditor, MinimumAsDisabledShowsDesabilitado) {
    auto Editor = MakeEditor<TfraRegSpinBox>();
    TRegistersProperty Property = Description(10, 10, 100);
    Property.Has_To_USe_Min_As_Disabled = true;
    Property.Unit = QStringLiteral("s");
    Editor->SetValue_Old(Property);
    EXPECT_EQ(Editor->edtReadOnly->text(), QStringLiteral("Desabilitado"));
    EXPECT_EQ(Editor->SpinBoxValue->text(), QStringLiteral("Desabilitado"));
    EXPECT_TRUE(Editor->lblUnit->isHidden());
    EXPECT_FALSE(Editor->IsAlertShown());

    Editor->SpinBoxValue->stepBy(1);
    EXPECT_EQ(Editor->SpinBoxValue->text(), QStringLiteral("11"));
    EXPECT_FALSE(Editor->lblUnit->isHidden());
    EXPECT_TRUE(Editor->IsAlertShown());
    EXPECT_EQ(Editor->GetValue_New(), 11);
}

// 200 lies above Max 100, yet it is shown and returned as is, and SetValue_New with the same word
// keeps it. The first step down brings the value inside 10..100.
TEST(ParamsSpinBoxEditor, TheControllersWordOutsideTheLimitsIsKeptUntilEdited) {
    auto Editor = MakeEditor<TfraRegSpinBox>();
    Editor->SetValue_Old(Description(200, 10, 100));
    EXPECT_EQ(Editor->SpinBoxValue->text(), QStringLiteral("200"));
    EXPECT_EQ(Editor->GetValue_New(), 200);
    // Both columns show what the controller holds: nothing to mark.
    EXPECT_FALSE(Editor->IsAlertShown());
    Editor->SetValue_New(200);
    EXPECT_EQ(Editor->GetValue_New(), 200);

    Editor->SpinBoxValue->stepBy(-1);
    EXPECT_LE(Editor->GetValue_New(), 100);
    EXPECT_GE(Editor->GetValue_New(), 10);
    EXPECT_TRUE(Editor->IsAlertShown());
}

// Any other word given to SetValue_New is clamped: 5 and 0 go up to Min 10, 101 and 65535 go down
// to Max 100, and 60 is kept.
TEST(ParamsSpinBoxEditor, AnyOtherWordIsHeldAtTheNearerBound) {
    auto Editor = MakeEditor<TfraRegSpinBox>();
    Editor->SetValue_Old(Description(50, 10, 100));
    const struct {
        std::uint16_t Given;
        std::uint16_t Held;
    } Cases[] = {{5, 10}, {0, 10}, {101, 100}, {65535, 100}, {60, 60}};
    for (const auto& Case : Cases) {
        Editor->SetValue_New(Case.Given);
        EXPECT_EQ(Editor->GetValue_New(), Case.Held) << Case.Given;
    }
}

// Without focus the turn is left unaccepted and the value stays 50. Qt::StrongFocus means the
// wheel cannot give the spin box focus either.
TEST(ParamsSpinBoxEditor, TheWheelChangesNothingWithoutFocus) {
    auto Editor = MakeEditor<TfraRegSpinBox>();
    Editor->SetValue_Old(Description(50));
    EXPECT_FALSE(TurnWheel(Editor->SpinBoxValue, 120));
    EXPECT_EQ(Editor->GetValue_New(), 50);
    EXPECT_EQ(Editor->SpinBoxValue->focusPolicy(), Qt::StrongFocus);
}

// With the list starting at 1, words 1 and 3 select indexes 0 and 2. Words 0 and 4 leave no
// selection, the configured cell shows the number, and the word is returned unchanged. Picking
// index 1 then gives word 2, marked unless the word already was 2.
TEST(ParamsComboEditor, SelectsWithinTheListAndKeepsOtherWords) {
    const struct {
        std::uint16_t Raw;
        int Index;
        const char* Configured;
    } Cases[] = {{1, 0, "Um"}, {3, 2, "Três"}, {0, -1, "0"}, {4, -1, "4"}};
    for (const auto& Case : Cases) {
        auto Editor = MakeEditor<TfraRegCombo>();
        TRegistersProperty Property = Description(Case.Raw);
        Property.Input_Register_List = QStringList{"Um", "Dois", "Três"};
        Property.List_Index_Start = 1;
        Editor->SetValue_Old(Property);
        EXPECT_EQ(Editor->cmbValue->currentIndex(), Case.Index) << Case.Raw;
        EXPECT_EQ(Editor->edtReadOnly->text(), QString::fromUtf8(Case.Configured)) << Case.Raw;
        EXPECT_EQ(Editor->GetValue_New(), Case.Raw) << Case.Raw;
        EXPECT_FALSE(Editor->IsAlertShown()) << Case.Raw;

        Editor->cmbValue->setCurrentIndex(1);
        EXPECT_EQ(Editor->GetValue_New(), 2) << Case.Raw;
        EXPECT_EQ(Editor->IsAlertShown(), Case.Raw != 2) << Case.Raw;
    }
}

// Options that differ only at their end must be told apart in the configured cell as well.
TEST(ParamsComboEditor, TheConfiguredCellShowsALongOptionWhole) {
    // The row is shown and events are processed so the real width applies. The text's pixel width
    // is then compared with the style's content rectangle of the configured line edit.
    for (const std::uint16_t Raw : {0, 1, 2}) {
        auto Editor = MakeEditor<TfraRegCombo>();
        TRegistersProperty Property = Description(Raw);
        Property.Input_Register_List =
            QStringList{QStringLiteral("Sem confirmação"), QStringLiteral("Contato normalmente fechado (NF)"),
                        QStringLiteral("Contato normalmente aberto (NA)")};
        Editor->SetValue_Old(Property);
        Editor->show();
        QApplication::processEvents();
        QLineEdit* Cell = Editor->edtReadOnly;
        QStyleOptionFrame Option;
        Option.initFrom(Cell);
        Option.lineWidth = Cell->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, Cell);
        const QRect Room = Cell->style()->subElementRect(QStyle::SE_LineEditContents, &Option, Cell);
        EXPECT_LE(Cell->fontMetrics().horizontalAdvance(Cell->text()), Room.width())
            << Cell->text().toStdString();
        EXPECT_EQ(Cell->text(), Property.Input_Register_List[Raw]);
    }
}

// Input functions ignore the start, so word 3 selects the fourth text. After the group narrows the
// items, GetValue_New maps the current text back to its full-list position, so "Termostato" at
// index 1 still gives 3.
TEST(ParamsComboEditor, InputFunctionComboReturnsThePositionInTheFullList) {
    auto Editor = MakeEditor<TfraRegCombo>();
    TRegistersProperty Property = Description(3);
    Property.Is_Input_Register = true;
    Property.Input_Register_List =
        QStringList{"Desativada", "Parada de emergência", "Pressostato", "Termostato"};
    Editor->SetValue_Old(Property);
    EXPECT_EQ(Editor->cmbValue->currentText(), QStringLiteral("Termostato"));
    // A group filters the visible items.
    Editor->cmbValue->clear();
    Editor->cmbValue->addItems({"Desativada", "Termostato"});
    Editor->cmbValue->setCurrentIndex(1);
    EXPECT_EQ(Editor->GetValue_New(), 3);
    // Left without a choice, it keeps the word it was given.
    Editor->cmbValue->setCurrentIndex(-1);
    EXPECT_EQ(Editor->GetValue_New(), 3);
    // The full option list is kept apart from the items the combo shows.
    EXPECT_EQ(Editor->Values_List().size(), 4);
}

// Three states are tried in turn: no focus, focus with the wheel turned off, and focus with the
// wheel allowed. Only the last moves from A to B, word 1, on a downward turn of -120.
TEST(ParamsComboEditor, TheWheelActsOnlyOnAFocusedComboThatAllowsIt) {
    auto Editor = MakeEditor<TfraRegCombo>();
    TRegistersProperty Property = Description(0);
    Property.Input_Register_List = QStringList{"A", "B", "C"};
    Editor->SetValue_Old(Property);
    const auto Turn = [&Editor] { return TurnWheel(Editor->cmbValue, -120); };
    ASSERT_FALSE(Editor->cmbValue->hasFocus());
    EXPECT_FALSE(Turn());
    EXPECT_EQ(Editor->GetValue_New(), 0);

    Editor->show();
    Editor.get()->activateWindow();
    // A widget only gets focus in an active window, so the test waits for activation before
    // calling setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Editor.get()));
    Editor->cmbValue->setFocus();
    ASSERT_TRUE(Editor->cmbValue->hasFocus());
    Editor->cmbValue->SetDontUseMouseWheel(true);
    EXPECT_FALSE(Turn());
    EXPECT_EQ(Editor->GetValue_New(), 0);

    Editor->cmbValue->SetDontUseMouseWheel(false);
    Turn();
    EXPECT_EQ(Editor->GetValue_New(), 1);
}

// One selection change gives exactly one callback.
TEST(ParamsComboEditor, FiresItsCallbackOnChange) {
    auto Editor = MakeEditor<TfraRegCombo>();
    TRegistersProperty Property = Description(0);
    Property.Input_Register_List = QStringList{"A", "B"};
    Editor->SetValue_Old(Property);
    int Calls = 0;
    Editor->SetOnChangeParameter([&Calls] { ++Calls; });
    Editor->cmbValue->setCurrentIndex(1);
    EXPECT_EQ(Calls, 1);
}

// The hook runs for SetValue_Old, a user choice and SetValue_New alike, three runs in all. While
// it is set, the page callback never fires and the marker stays as it was until
// UpdateChangedMarker compares word 1 with the configured 0.
TEST(ParamsComboEditor, OneSelectionHookRunsForChoicesReadsAndImports) {
    auto Editor = MakeEditor<TfraRegCombo>();
    TRegistersProperty Property = Description(0);
    Property.Input_Register_List = QStringList{"A", "B", "C"};
    int PageNotices = 0;
    Editor->SetOnChangeParameter([&PageNotices] { ++PageNotices; });
    int Runs = 0;
    Editor->SetOnSelectionChanged([&Runs] { ++Runs; });
    Editor->SetValue_Old(Property);
    EXPECT_EQ(Runs, 1);
    Editor->cmbValue->setCurrentIndex(2);
    EXPECT_EQ(Runs, 2);
    Editor->SetValue_New(1);
    EXPECT_EQ(Runs, 3);
    // The hook replaces the editor's own handler: no marker, no page notice unless it asks for them.
    EXPECT_EQ(PageNotices, 0);
    EXPECT_FALSE(Editor->IsAlertShown());
    Editor->UpdateChangedMarker();
    EXPECT_TRUE(Editor->IsAlertShown());

    // Clearing the hook restores the editor's own handling: choosing index 0 notifies the page
    // once and clears the marker, since 0 is the configured word.
    Editor->SetOnSelectionChanged(nullptr);
    Editor->cmbValue->setCurrentIndex(0);
    EXPECT_EQ(Runs, 3);
    EXPECT_EQ(PageNotices, 1);
    EXPECT_FALSE(Editor->IsAlertShown());
}

// Both kinds hold the word for "C": an input function starting at 0 stores 2, an ordinary list
// starting at 1 stores 3.
TEST(ParamsComboEditor, ShowingPartOfTheListKeepsTheValue) {
    for (bool InputFunction : {false, true}) {
        auto Editor = MakeEditor<TfraRegCombo>();
        TRegistersProperty Property = Description(InputFunction ? 2 : 3);
        Property.Is_Input_Register = InputFunction;
        Property.List_Index_Start = InputFunction ? 0 : 1;
        Property.Input_Register_List = QStringList{"A", "B", "C", "D"};
        Editor->SetValue_Old(Property);
        ASSERT_EQ(Editor->ValueText(), QStringLiteral("C")) << InputFunction;
        int Runs = 0;
        Editor->SetOnSelectionChanged([&Runs] { ++Runs; });

        // With "C" hidden the combo has no choice, but the word is kept and ValueText still
        // reports "C" from the full list.
        Editor->ShowOnly({"A", "D"});
        EXPECT_FALSE(Editor->HasChoice());
        EXPECT_EQ(Editor->GetValue_New(), Property.Value) << InputFunction;
        EXPECT_EQ(Editor->ValueText(), QStringLiteral("C"));

        Editor->ShowOnly({"A", "C", "D"});
        EXPECT_EQ(Editor->cmbValue->currentText(), QStringLiteral("C"));
        EXPECT_EQ(Editor->GetValue_New(), Property.Value) << InputFunction;
        // A choice among the shown options gives that option's word from the full list.
        Editor->cmbValue->setCurrentIndex(2);
        EXPECT_EQ(Editor->GetValue_New(), InputFunction ? 3 : 4);
        EXPECT_EQ(Runs, 1);
        EXPECT_EQ(Editor->Values_List().size(), 4);
    }
}

// Word 2 shows as a partial check, with the number in the configured cell and no info text.
// Clicking it moves to a definite state, word 0 or 1, and marks the change.
TEST(ParamsSwitchEditor, ShowsZeroAndOneAndKeepsOtherWords) {
    const struct {
        std::uint16_t Raw;
        const char* Configured;
        Qt::CheckState State;
        const char* Info;
    } Cases[] = {{0, "Desabilitado", Qt::Unchecked, "Desabilitado"},
                 {1, "Habilitado", Qt::Checked, "Habilitado"},
                 {2, "2", Qt::PartiallyChecked, ""}};
    for (const auto& Case : Cases) {
        auto Editor = MakeEditor<TfraRegSwitch>();
        Editor->SetValue_Old(Description(Case.Raw));
        EXPECT_EQ(Editor->edtReadOnly->text(), QString::fromUtf8(Case.Configured));
        EXPECT_EQ(Editor->switchValue->checkState(), Case.State);
        EXPECT_EQ(Editor->lblInfo->text(), QString::fromUtf8(Case.Info));
        EXPECT_EQ(Editor->GetValue_New(), Case.Raw);
        EXPECT_FALSE(Editor->IsAlertShown());
    }
    auto Editor = MakeEditor<TfraRegSwitch>();
    Editor->SetValue_Old(Description(2));
    Editor->switchValue->click();
    EXPECT_NE(Editor->switchValue->checkState(), Qt::PartiallyChecked);
    EXPECT_LE(Editor->GetValue_New(), 1);
    EXPECT_TRUE(Editor->IsAlertShown());
}

// Code 6 reads 0x0145 packed and code 1 reads 305 minutes, both as 05:05. 1500 minutes is 25:00,
// and code 10 has no times, so for those the configured cell keeps the number, the edit shows
// "--:--", and the word is kept. Later, 06:30 under product 1 gives 6 * 60 + 30 = 390.
TEST(ParamsTimeEditor, DecodesByProductAndKeepsWordsThatDoNotDecode) {
    const struct {
        TProductCode Product;
        std::uint16_t Raw;
        const char* Configured;
        const char* Shown;
    } Cases[] = {{6, 0x0145, "05:05", "05:05"},
                 {1, 305, "05:05", "05:05"},
                 {1, 1500, "1500", "--:--"},
                 {10, 305, "305", "--:--"}};
    for (const auto& Case : Cases) {
        auto Editor = MakeEditor<TfraRegTime>();
        TRegistersProperty Property = Description(Case.Raw);
        Property.Product = Case.Product;
        Editor->SetValue_Old(Property);
        EXPECT_EQ(Editor->edtReadOnly->text(), QString::fromUtf8(Case.Configured)) << Case.Raw;
        EXPECT_EQ(Editor->TimeEditValue->text(), QString::fromUtf8(Case.Shown)) << Case.Raw;
        EXPECT_EQ(Editor->GetValue_New(), Case.Raw) << Case.Raw;
        EXPECT_FALSE(Editor->IsAlertShown());
    }
    auto Editor = MakeEditor<TfraRegTime>();
    Editor->SetValue_Old(Description(305));
    Editor->TimeEditValue->setTime(QTime(6, 30));
    EXPECT_EQ(Editor->GetValue_New(), 390);
    EXPECT_TRUE(Editor->IsAlertShown());
}

// "--:--" stands over 00:00 inside the edit: Return reads "--:--" back and keeps the word, while 00:00
// typed is a choice of its own and changes it.
TEST(ParamsTimeEditor, MidnightCanBeTypedFromNothingShown) {
    auto Editor = MakeEditor<TfraRegTime>();
    TRegistersProperty Property = Description(1500);
    Property.Product = 1;
    Editor->SetValue_Old(Property);
    ASSERT_EQ(Editor->TimeEditValue->text(), QStringLiteral("--:--"));
    // Return on the placeholder reads back the time beneath it, 00:00, and must still leave 1500
    // alone.
    QTest::keyClick(Editor->TimeEditValue, Qt::Key_Return);
    EXPECT_EQ(Editor->TimeEditValue->text(), QStringLiteral("--:--"));
    EXPECT_EQ(Editor->GetValue_New(), 1500);
    EXPECT_FALSE(Editor->IsAlertShown());

    // Typing 0000 and Return is an explicit choice, so word 0 is taken even though it is the time
    // the placeholder covers.
    QTest::keyClicks(Editor->TimeEditValue, QStringLiteral("0000"));
    QTest::keyClick(Editor->TimeEditValue, Qt::Key_Return);
    EXPECT_EQ(Editor->TimeEditValue->text(), QStringLiteral("00:00"));
    EXPECT_EQ(Editor->GetValue_New(), 0);
    EXPECT_TRUE(Editor->IsAlertShown());
    // A new read shows "--:--" again for a word that does not decode.
    Editor->SetValue_Old(Property);
    EXPECT_EQ(Editor->GetValue_New(), 1500);
    EXPECT_FALSE(Editor->IsAlertShown());
    // A step from "--:--" is a change too.
    Editor->TimeEditValue->stepBy(1);
    EXPECT_NE(Editor->GetValue_New(), 1500);
    EXPECT_TRUE(Editor->IsAlertShown());
}

// Code 6 stores hour and minute packed in their own bits, both ways.
TEST(ParamsTimeEditor, Code6ReadsAndWritesPackedTimes) {
    // 18:30 packs as 18 * 64 + 30 = 1182, and an imported 23 * 64 + 59 shows as 23:59.
    auto Editor = MakeEditor<TfraRegTime>();
    TRegistersProperty Property = Description(0x0145);
    Property.Product = 6;
    Editor->SetValue_Old(Property);
    EXPECT_EQ(Editor->edtReadOnly->text(), QStringLiteral("05:05"));
    EXPECT_EQ(Editor->TimeEditValue->text(), QStringLiteral("05:05"));
    Editor->TimeEditValue->setTime(QTime(18, 30));
    EXPECT_EQ(Editor->GetValue_New(), 18 * 64 + 30);
    Editor->SetValue_New(23 * 64 + 59);
    EXPECT_EQ(Editor->TimeEditValue->text(), QStringLiteral("23:59"));
    EXPECT_EQ(Editor->GetValue_New(), 23 * 64 + 59);
}

// As with the spin box, an unfocused time edit refuses the turn and 305 stays.
TEST(ParamsTimeEditor, TheWheelChangesNothingWithoutFocus) {
    auto Editor = MakeEditor<TfraRegTime>();
    Editor->SetValue_Old(Description(305));
    EXPECT_FALSE(TurnWheel(Editor->TimeEditValue, 120));
    EXPECT_EQ(Editor->GetValue_New(), 305);
}

// Code 12 uses layout A and code 1 layout B. A zero word shows an unticked 01/01 in both cells.
// 0xFFFF in A and 0x0D01 in B decode to nothing: the tick box turns tristate and partially
// checked, the edit shows "--/--", and the configured cell shows the decimal word.
TEST(ParamsDateEditor, DecodesBothLayoutsAndKeepsWordsThatDoNotDecode) {
    const struct {
        TProductCode Product;
        std::uint16_t Raw;
        Qt::CheckState Ticked;
        const char* Shown;
        const char* Configured;
    } Cases[] = {{12, 0x0C19, Qt::Checked, "25/12", "25/12"},
                 {12, 0x8C19, Qt::Unchecked, "25/12", "25/12"},
                 {1, 0x0391, Qt::Checked, "25/01", "25/01"},
                 // An unused entry: 01/01 unticked in both cells.
                 {12, 0, Qt::Unchecked, "01/01", "01/01"},
                 {1, 0, Qt::Unchecked, "01/01", "01/01"},
                 // 29/02 is a day like the others, in any year.
                 {12, 0x021D, Qt::Checked, "29/02", "29/02"},
                 {1, 0x200 | (29 << 4) | 2, Qt::Checked, "29/02", "29/02"},
                 {12, 0xFFFF, Qt::PartiallyChecked, "--/--", "65535"},
                 {1, 0x0D01, Qt::PartiallyChecked, "--/--", "3329"}};
    for (const auto& Case : Cases) {
        auto Editor = MakeEditor<TfraRegDate>();
        TRegistersProperty Property = Description(Case.Raw);
        Property.Product = Case.Product;
        Editor->SetValue_Old(Property);
        EXPECT_EQ(Editor->DateEditValue->CheckBox->checkState(), Case.Ticked) << Case.Raw;
        EXPECT_EQ(Editor->DateEditValue->DateEdit->text(), QString::fromUtf8(Case.Shown)) << Case.Raw;
        EXPECT_EQ(Editor->dtedtReadOnly->CheckBox->checkState(), Case.Ticked) << Case.Raw;
        EXPECT_EQ(Editor->dtedtReadOnly->DateEdit->text(), QString::fromUtf8(Case.Configured)) << Case.Raw;
        EXPECT_EQ(Editor->DateEditValue->CheckBox->isTristate(), Case.Ticked == Qt::PartiallyChecked)
            << Case.Raw;
        EXPECT_EQ(Editor->GetValue_New(), Case.Raw) << Case.Raw;
        EXPECT_FALSE(Editor->IsAlertShown()) << Case.Raw;
        // An import of the same word shows it the same way and keeps it.
        Editor->SetValue_New(Case.Raw);
        EXPECT_EQ(Editor->GetValue_New(), Case.Raw) << Case.Raw;
    }
    // Ticking an unused entry uses it on 01/01.
    auto Editor = MakeEditor<TfraRegDate>();
    // The configured date keeps the unit column's room, clear of the new value.
    Editor->show();
    // The geometry check needs the row shown and laid out; the configured date must end before the
    // unit column's width at the right of the view-only cell.
    QApplication::processEvents();
    EXPECT_LE(Editor->dtedtReadOnly->geometry().right() + 1,
              Editor->lytViewOnly->width() - TfraKeyValueBase::UnitWidth);
    TRegistersProperty Property = Description(0);
    Property.Product = 12;
    Editor->SetValue_Old(Property);
    // Ticking an unused layout A entry gives 0x0101: day 1 in the low byte, month 1 above it, in
    // use.
    Editor->DateEditValue->CheckBox->click();
    EXPECT_EQ(Editor->GetValue_New(), 0x0101);
    EXPECT_TRUE(Editor->IsAlertShown());
    // From "--/--" the tick and then a date are the user's.
    Property.Value = 0xFFFF;
    Editor->SetValue_Old(Property);
    Editor->DateEditValue->CheckBox->click();
    // From 0xFFFF the click ticks the box, and day 2 of month 11 then gives 0x0B02.
    Editor->DateEditValue->DateEdit->setDate(QDate(Editor->DateEditValue->DateEdit->date().year(), 11, 2));
    EXPECT_EQ(Editor->GetValue_New(), 0x0B02);
    EXPECT_TRUE(Editor->IsAlertShown());
    // Stepping the day from an unused entry is an edit.
    Property.Value = 0;
    Editor->SetValue_Old(Property);
    // Product is still 12, so stepping the day keeps the entry unticked: 0x8102 is 02/01 with
    // layout A's 0x8000 not-in-use bit.
    Editor->DateEditValue->DateEdit->stepBy(1);
    EXPECT_EQ(Editor->GetValue_New(), 0x8102);
}

// -------------------------------------------------------------------------------------------------------
// A word an editor cannot show as it is stays the word until the user changes the value: focus, modifier
// keys, Tab, Escape and Return are no change.

struct TUnshownCase {
    // Make builds a fresh row for each run, typed as the base, so every editor kind fits one
    // table.
    const char* Name;
    std::function<std::unique_ptr<TfraKeyValueBase>()> Make;
    TRegistersProperty Property;
    // An imported word keeps it too (a file value outside a spin box's limits is the import's business).
    bool AlsoFromFile = true;
};

// The editor is released from its own unique_ptr and taken over by one of the base type.
template <class TEditor> std::function<std::unique_ptr<TfraKeyValueBase>()> Maker() {
    return [] { return std::unique_ptr<TfraKeyValueBase>(MakeEditor<TEditor>().release()); };
}

// Like Description, but also sets the product code and option list, so each table row states how
// its word is laid out.
TRegistersProperty Described(std::uint16_t Value, TProductCode Product, std::uint16_t Min = 0,
                             std::uint16_t Max = 0xFFFF, QStringList List = {}) {
    TRegistersProperty Property = Description(Value, Min, Max);
    Property.Product = Product;
    Property.Input_Register_List = std::move(List);
    return Property;
}

// Each row holds a word its editor cannot show as it is: above Max, outside the list, neither 0
// nor 1, beyond the minute or packed limits, or 0xFFFF and zero dates.
const TUnshownCase UnshownCases[] = {
    {"spin box above its limits", Maker<TfraRegSpinBox>(), Described(200, 1, 10, 100), false},
    {"combo outside its list", Maker<TfraRegCombo>(), Described(7, 1, 0, 0xFFFF, {"Um", "Dois"})},
    {"switch neither on nor off", Maker<TfraRegSwitch>(), Described(2, 1)},
    {"time of 65535 in minutes", Maker<TfraRegTime>(), Described(0xFFFF, 1)},
    {"time of 1440 in minutes", Maker<TfraRegTime>(), Described(1440, 12)},
    {"time of 65535 packed", Maker<TfraRegTime>(), Described(0xFFFF, 6)},
    {"date of 65535, layout A", Maker<TfraRegDate>(), Described(0xFFFF, 12)},
    {"date of 65535, layout B", Maker<TfraRegDate>(), Described(0xFFFF, 1)},
    {"unused date, layout A", Maker<TfraRegDate>(), Described(0, 15)},
    {"unused date, layout B", Maker<TfraRegDate>(), Described(0, 1)},
};

// Only keys that do not edit are used: Tab, Backtab, modifiers, Escape, Return and Enter, each
// pressed plain and again with Shift and Control.
TEST(ParamsEditorsUnshownWord, NoKeyButAnEditChangesIt) {
    const Qt::Key Keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Shift,  Qt::Key_Control, Qt::Key_Alt,
                            Qt::Key_Meta, Qt::Key_Escape,  Qt::Key_Return, Qt::Key_Enter};
    for (const TUnshownCase& Case : UnshownCases) {
        for (const bool FromFile : {false, true}) {
            // The spin box row is tried only as a controller word, never as an import.
            if (FromFile && !Case.AlsoFromFile)
                continue;
            const auto Row = Case.Make();
            auto* Editor = dynamic_cast<IRegisters*>(Row.get());
            ASSERT_NE(Editor, nullptr);
            Row->show();
            Row->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Row.get()));
            TRegistersProperty Property = Case.Property;
            const std::uint16_t Word = Property.Value;
            if (FromFile)
                Property.Value = 0x1234;
            Editor->SetValue_Old(Property);
            if (FromFile)
                Editor->SetValue_New(Word);
            const bool Alert = Row->IsAlertShown();
            // Every control of the new-value cell in turn takes the focus, hears every key and loses it.
            for (QWidget* Control : Row->lytValue->findChildren<QWidget*>()) {
                // A hidden control, or one that takes no focus, cannot receive the keys.
                if (Control->focusPolicy() == Qt::NoFocus || !Control->isVisible())
                    continue;
                Control->setFocus();
                for (const Qt::Key Key : Keys) {
                    QTest::keyClick(Control, Key);
                    QTest::keyClick(Control, Key, Qt::ShiftModifier | Qt::ControlModifier);
                }
                // Losing focus is checked too: it must not change the word. Events are processed
                // before the next control takes focus.
                Control->clearFocus();
                QApplication::processEvents();
            }
            // Focusing the row makes the last control lose focus before the word is read.
            Row->setFocus();
            EXPECT_EQ(Editor->GetValue_New(), Word) << Case.Name << (FromFile ? ", from a file" : "");
            EXPECT_EQ(Row->IsAlertShown(), Alert) << Case.Name << (FromFile ? ", from a file" : "");
        }
    }
}

// A minimal group, id 1, titled "Rede", with four spin boxes for registers 7 to 10; passing false
// for Protected turns password protection off.
class TfraGroupOfFour : public TfraGroupBase {
public:
    TfraGroupOfFour(QWidget* Owner, bool Protected) : TfraGroupBase(Owner, 1, QStringLiteral("Rede")) {
        if (!Protected)
            SetHasPasswordProtection(false);
        for (int I = 0; I < 4; ++I)
            AddRegister<TfraRegSpinBox>(QStringLiteral("Parâmetro"), 7 + I);
    }
};

// Object names are set as editors are added, but RegList stays empty until ResizeGroupFrame fills
// it, and CloseAll empties it again.
TEST(ParamsGroupBase, NamesItsEditorsAfterTheirRegisters) {
    TfraGroupOfFour Group(nullptr, true);
    ASSERT_EQ(Group.Temp_Reg_Array().size(), 4u);
    EXPECT_EQ(Group.Temp_Reg_Array()[0]->objectName(), QStringLiteral("Reg307"));
    EXPECT_EQ(Group.Temp_Reg_Array()[3]->objectName(), QStringLiteral("Reg310"));
    EXPECT_TRUE(Group.RegList().empty());
    Group.ResizeGroupFrame();
    EXPECT_EQ(Group.RegList().size(), 4u);
    Group.CloseAll();
    EXPECT_TRUE(Group.RegList().empty());
}

// At width 800 the height is four rows of 41 plus 25, 33 and 4, giving 226 pixels; the header row
// counts because the width is at least 750.
TEST(ParamsGroupBase, HeightCountsTitleHeaderAndRows) {
    TfraGroupOfFour Group(nullptr, true);
    Group.resize(800, 10);
    Group.ResizeGroupFrame();
    EXPECT_EQ(Group.height(), 4 * 41 + 25 + 33 + 4);
}

// The column header shows from the same 750 width at which rows show their configured cell.
TEST(ParamsGroupBase, HeaderRowOnlyWhenAllThreeCellsShow) {
    TfraGroupOfFour Group(nullptr, true);
    Group.resize(700, 300);
    Group.show();
    EXPECT_TRUE(Group.GridLayout1->isHidden());
    Group.resize(750, 300);
    EXPECT_FALSE(Group.GridLayout1->isHidden());
}

// Across false, true, false, a protected group enables only the new-value cell, and only with a
// valid password; key and configured cells stay enabled. An unprotected group stays editable
// throughout.
TEST(ParamsGroupBase, PasswordLocksOnlyProtectedGroups) {
    TfraGroupOfFour Protected(nullptr, true);
    TfraGroupOfFour Schedule(nullptr, false);
    for (bool Valid : {false, true, false}) {
        Protected.SetHasValidPassword(Valid);
        Schedule.SetHasValidPassword(Valid);
        for (TfraKeyValueBase* Row : Protected.Temp_Reg_Array()) {
            EXPECT_EQ(Row->IsValueEnabled(), Valid);
            EXPECT_TRUE(Row->lytKey->isEnabled());
            EXPECT_TRUE(Row->lytViewOnly->isEnabled());
        }
        for (TfraKeyValueBase* Row : Schedule.Temp_Reg_Array())
            EXPECT_TRUE(Row->IsValueEnabled());
    }
}

// Turning protection off does not unlock the rows at once; the next SetHasValidPassword call
// applies it, even with false.
TEST(ParamsGroupBase, ProtectionChangeWaitsForThePasswordResult) {
    TfraGroupOfFour Group(nullptr, true);
    Group.SetHasValidPassword(false);
    Group.SetHasPasswordProtection(false);
    EXPECT_FALSE(Group.Temp_Reg_Array()[0]->IsValueEnabled());
    Group.SetHasValidPassword(false);
    EXPECT_TRUE(Group.Temp_Reg_Array()[0]->IsValueEnabled());
}

} // namespace
