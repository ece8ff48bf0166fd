/*
 * Builds the frame shared by parameter groups: a title with a rule beneath it, a heading row over
 * the configured and new-value cells, and a body column of editor rows. Rows are added at
 * construction, one at a time through AppendRegister or from a product's layout row through
 * BuildEditors. Each row is named after its parameter number. A rule combo shows or hides
 * conditional rows. ResizeGroupFrame gathers the register editors on its first call and sets the
 * height from the rows shown.
 */
#include "Frame.Params.Group.Base.h"

#include "Frame.Params.Reg.Combo.h"
#include "Frame.Params.Reg.Date.h"
#include "Frame.Params.Reg.SpinBox.h"
#include "Frame.Params.Reg.Switch.h"
#include "Frame.Params.Reg.Time.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfraGroupBase::TfraGroupBase(QWidget* Owner, TProductCode Product_ID, const QString& Title)
    : QWidget(Owner), lytTitle(new QWidget(this)), lblTitle(new QLabel(Title, lytTitle)),
      lytBody(new QWidget(this)), GridLayout1(new QWidget(lytBody)),
      lblConfigured(new QLabel(QStringLiteral("Configurado"), GridLayout1)),
      lblNewValue(new QLabel(QStringLiteral("Novo valor"), GridLayout1)), FProduct_ID(Product_ID),
      FBodyLayout(new QVBoxLayout(lytBody)) {
    lytTitle->setObjectName(QStringLiteral("lytTitle"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lytBody->setObjectName(QStringLiteral("lytBody"));
    GridLayout1->setObjectName(QStringLiteral("GridLayout1"));
    lblConfigured->setObjectName(QStringLiteral("lblConfigured"));
    lblNewValue->setObjectName(QStringLiteral("lblNewValue"));

    QFont TitleFont = lblTitle->font();
    TitleFont.setPointSize(22);
    lblTitle->setFont(TitleFont);
    auto* Line1 = new QFrame(lytTitle);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    auto* TitleLayout = new QVBoxLayout(lytTitle);
    TitleLayout->setContentsMargins(4, 0, 0, 0);
    TitleLayout->setSpacing(0);
    TitleLayout->addWidget(lblTitle, 1);
    TitleLayout->addWidget(Line1);
    lytTitle->setFixedHeight(TitleHeight);

    // The headings stand over the configured and new-value cells of the rows (cells 250 wide).
    auto* HeaderLayout = new QHBoxLayout(GridLayout1);
    HeaderLayout->setContentsMargins(0, 0, 0, 0);
    HeaderLayout->setSpacing(0);
    // The heading row mirrors a row's cells. The caption cell is skipped; then each heading is one
    // cell less its unit column, followed by a gap the width of that column, so each heading
    // centres over its value cell.
    HeaderLayout->addSpacing(TfraKeyValueBase::CellWidth);
    for (QLabel* Heading : {lblConfigured, lblNewValue}) {
        Heading->setAlignment(Qt::AlignCenter);
        Heading->setFixedWidth(TfraKeyValueBase::CellWidth - TfraKeyValueBase::UnitWidth);
        HeaderLayout->addWidget(Heading);
        HeaderLayout->addSpacing(TfraKeyValueBase::UnitWidth);
    }
    HeaderLayout->addStretch(1);
    GridLayout1->setFixedHeight(HeaderHeight);
    // The headings never make the group wider; narrow groups hide them.
    GridLayout1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    FBodyLayout->setContentsMargins(0, 0, 0, 0);
    FBodyLayout->setSpacing(TfraKeyValueBase::TopMargin);
    FBodyLayout->addWidget(GridLayout1);

    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, TopMargin, 0, 0);
    FrameLayout->setSpacing(0);
    FrameLayout->addWidget(lytTitle);
    FrameLayout->addWidget(lytBody);
    // Fixed vertically: the group's height is the one ResizeGroupFrame and ShowEditorsWhere derive
    // from the size hint, not one the page stretches.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

TfraGroupBase::~TfraGroupBase() = default;

void TfraGroupBase::AppendRegister(TfraKeyValueBase* Editor, int ID, TShowWhen Show) {
    Editor->setObjectName(RegisterEditorName(ID));
    FTemp_Reg_Array.push_back(Editor);
    FShowWhen.push_back(Show);
    FBodyLayout->addWidget(Editor);
}

void TfraGroupBase::BuildEditors(TGroupLayout Layout, bool Extended) {
    const TGroupLayoutRow* Row = LayoutRowOf(Layout, FProduct_ID);
    if (Row == nullptr)
        return;
    if (Row->Title != nullptr)
        lblTitle->setText(QString::fromUtf8(Row->Title));
    FRuleTellsPage = Row->RuleTellsPage;
    int ID = Row->FirstIDFor(Extended);
    for (const TEditorLayout& Position : Row->Editors) {
        const QString Caption = QString::fromUtf8(Position.Caption);
        // The number advances before the empty-caption check, so an empty caption holds a
        // parameter without an editor. Starting from 10, captions A, empty, B give A the number 10
        // and B the number 12.
        const int PositionID = ID++;
        if (Caption.isEmpty())
            continue;
        TfraKeyValueBase* Editor = nullptr;
        switch (Position.Kind) {
        case TEditorKind::SpinBox:
            Editor = new TfraRegSpinBox(lytBody, Caption);
            break;
        case TEditorKind::Combo:
            Editor = new TfraRegCombo(lytBody, Caption);
            break;
        case TEditorKind::RuleCombo: {
            auto* Combo = new TfraRegCombo(lytBody, Caption);
            // The rule replaces the editor's own handler, for values read and imported as for choices.
            Combo->SetOnSelectionChanged([this] { OnRuleComboChange(); });
            // One rule combo per group: should a layout list two, the rule reads the last one
            // built.
            FRuleCombo = Combo;
            Editor = Combo;
            break;
        }
        case TEditorKind::Switch:
            Editor = new TfraRegSwitch(lytBody, Caption);
            break;
        case TEditorKind::Time:
            Editor = new TfraRegTime(lytBody, Caption);
            break;
        case TEditorKind::Date:
            Editor = new TfraRegDate(lytBody, Caption);
            break;
        }
        AppendRegister(Editor, PositionID, Position.Show);
    }
}

int TfraGroupBase::RuleItem() const {
    return FRuleCombo == nullptr ? -1 : FRuleCombo->cmbValue->currentIndex();
}

// Decide returns nullopt to leave an editor alone. Editors marked Always are never passed to it.
void TfraGroupBase::ShowEditorsWhere(const std::function<std::optional<bool>(TShowWhen)>& Decide) {
    bool Changed = false;
    for (std::size_t I = 0; I < FTemp_Reg_Array.size(); ++I) {
        if (FShowWhen[I] == TShowWhen::Always)
            continue;
        const std::optional<bool> Shown = Decide(FShowWhen[I]);
        TfraKeyValueBase* Editor = FTemp_Reg_Array[I];
        if (!Shown || *Shown == !Editor->isHidden())
            continue;
        // A row that was hidden missed the group's resizes; it takes the column's width first, so that
        // its height is right when the layout makes room for it.
        if (*Shown) {
            Editor->resize(lytBody->width(), Editor->height());
            Editor->ResizeKeyValue();
        }
        Editor->setVisible(*Shown);
        Changed = true;
    }
    // The group's height follows at once, also for a choice the page does not hear of.
    if (Changed) {
        // Activating both layouts recomputes the size hint now, and updateGeometry tells the
        // parent to lay out again.
        FBodyLayout->activate();
        layout()->activate();
        updateGeometry();
    }
}

void TfraGroupBase::ApplyRule() {
    if (FRuleCombo == nullptr)
        return;
    // Index 0 hides RuleSet rows and any later item shows them; RuleFourth rows show only at index
    // 3. For example, index 2 shows RuleSet rows and hides RuleFourth rows, and an empty combo
    // gives -1, which hides both.
    const int Item = RuleItem();
    ShowEditorsWhere([Item](TShowWhen When) -> std::optional<bool> {
        switch (When) {
        case TShowWhen::RuleSet:
            return Item > 0;
        case TShowWhen::RuleFourth:
            return Item == 3;
        default:
            return std::nullopt;
        }
    });
}

// The rule combo's choice is no change the page needs to hear of, unless it shows or hides editors of
// another group; its changed marker behaves as the editor's own.
void TfraGroupBase::OnRuleComboChange() {
    // The marker and the rows are updated before the page is told, so the page sees the new layout
    // when it handles the change.
    FRuleCombo->UpdateChangedMarker();
    ApplyRule();
    if (FRuleTellsPage)
        FRuleCombo->NotifyParameterChanged();
}

// Searches the child tree but stops at each row. A row counts once, as its own register editor if
// it is one, and nothing inside it is gathered.
void TfraGroupBase::CollectRegisters(QObject* Parent) {
    for (QObject* Child : Parent->children()) {
        if (auto* Row = qobject_cast<TfraKeyValueBase*>(Child)) {
            if (auto* Editor = dynamic_cast<IRegisters*>(Row))
                FRegList.push_back(Editor);
            continue;
        }
        CollectRegisters(Child);
    }
}

void TfraGroupBase::ResizeGroupFrame() {
    if (FRegList.empty()) {
        // Editors are gathered only while the list is empty. Rows added after the first call are
        // not picked up until CloseAll clears the list.
        CollectRegisters(this);
        // Rows take the group's width before the layout has run, so their height is right at once.
        for (IRegisters* Editor : FRegList) {
            auto* Row = dynamic_cast<TfraKeyValueBase*>(Editor);
            Row->resize(width(), Row->height());
            Row->ResizeKeyValue();
        }
    }
    if (FRegList.empty())
        return;
    // Hidden rows take no room, so the height follows the rows that are shown.
    layout()->activate();
    resize(width(), sizeHint().height());
}

void TfraGroupBase::CloseAll() {
    FRegList.clear();
}

void TfraGroupBase::SetHasPasswordProtection(bool Value) {
    // Only stores the flag; the editors' lock changes at the next SetHasValidPassword call.
    FHasPasswordProtection = Value;
}

void TfraGroupBase::SetHasValidPassword(bool Value) {
    FHasValidPassword = Value;
    // Editors stay unlocked when there is no protection or the password is valid. With protection
    // on and an invalid password, every editor in FTemp_Reg_Array is locked.
    const bool Enabled = !FHasPasswordProtection || FHasValidPassword;
    for (TfraKeyValueBase* Editor : FTemp_Reg_Array)
        Editor->SetValueLocked(!Enabled);
}

void TfraGroupBase::FrameResize() {
    // The headings show only when the group is three cells wide: the caption plus two values. With
    // cells 250 wide, that means 750 or more.
    GridLayout1->setVisible(3 * TfraKeyValueBase::CellWidth <= width());
}

void TfraGroupBase::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    FrameResize();
}
