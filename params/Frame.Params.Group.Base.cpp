#include "Frame.Params.Group.Base.h"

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
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

TfraGroupBase::~TfraGroupBase() = default;

void TfraGroupBase::AppendRegister(TfraKeyValueBase* Editor, int ID) {
    Editor->setObjectName(RegisterEditorName(ID));
    FTemp_Reg_Array.push_back(Editor);
    FBodyLayout->addWidget(Editor);
}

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
    FHasPasswordProtection = Value;
}

void TfraGroupBase::SetHasValidPassword(bool Value) {
    FHasValidPassword = Value;
    const bool Enabled = !FHasPasswordProtection || FHasValidPassword;
    FLocked = !Enabled;
    for (TfraKeyValueBase* Editor : FTemp_Reg_Array)
        Editor->lytValue->setEnabled(Enabled);
}

void TfraGroupBase::FrameResize() {
    GridLayout1->setVisible(3 * TfraKeyValueBase::CellWidth <= width());
}

void TfraGroupBase::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    FrameResize();
}
