#include "Frame.Params.KeyValue.Base.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace {
class TWheelOnlyWithFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Wheel) {
            auto* Control = qobject_cast<QWidget*>(Watched);
            if (Control != nullptr && !Control->hasFocus()) {
                Event->ignore();
                return true;
            }
        }
        return false;
    }
};
} // namespace

void TakeWheelOnlyWithFocus(QWidget* Control) {
    Control->setFocusPolicy(Qt::StrongFocus);
    Control->installEventFilter(new TWheelOnlyWithFocus(Control));
}

TfraKeyBase::TfraKeyBase(QWidget* Parent) : QWidget(Parent), lblKey(new QLabel(this)) {
    setObjectName(QStringLiteral("fraKeyBase"));
    lblKey->setObjectName(QStringLiteral("lblKey"));
    // A long caption wraps rather than being cut off; its row grows to hold it.
    lblKey->setWordWrap(true);
    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(CaptionMargin, 0, CaptionMargin, 0);
    Layout->addWidget(lblKey);
}

int TfraKeyBase::HeightFor(int Width) const {
    if (lblKey->fontMetrics().horizontalAdvance(lblKey->text()) + 2 * CaptionMargin <= Width)
        return lblKey->fontMetrics().height();
    return heightForWidth(Width);
}

TfraKeyValueBase::TfraKeyValueBase(QWidget* Owner, const QString& Caption)
    : QWidget(Owner), lytKey(new QWidget(this)), fraKeyBase(new TfraKeyBase(lytKey)),
      lytViewOnly(new QWidget(this)), edtReadOnly(new QLineEdit(lytViewOnly)),
      lblReadOnlyUnit(new QLabel(lytViewOnly)), lytValue(new QWidget(this)), imgAlert(new QLabel(lytValue)) {
    lytKey->setObjectName(QStringLiteral("lytKey"));
    lytViewOnly->setObjectName(QStringLiteral("lytViewOnly"));
    edtReadOnly->setObjectName(QStringLiteral("edtReadOnly"));
    lblReadOnlyUnit->setObjectName(QStringLiteral("lblReadOnlyUnit"));
    lytValue->setObjectName(QStringLiteral("lytValue"));
    imgAlert->setObjectName(QStringLiteral("imgAlert"));

    fraKeyBase->lblKey->setText(Caption);
    auto* KeyLayout = new QHBoxLayout(lytKey);
    KeyLayout->setContentsMargins(0, 0, 0, 0);
    KeyLayout->addWidget(fraKeyBase);

    edtReadOnly->setReadOnly(true);
    edtReadOnly->setFocusPolicy(Qt::NoFocus);
    edtReadOnly->setAlignment(Qt::AlignCenter);
    lblReadOnlyUnit->setFixedWidth(UnitWidth);
    auto* ViewLayout = new QHBoxLayout(lytViewOnly);
    ViewLayout->setContentsMargins(0, 2, 0, 2);
    ViewLayout->setSpacing(0);
    ViewLayout->addWidget(edtReadOnly);
    ViewLayout->addWidget(lblReadOnlyUnit);
    // Every editor sets the configured text through setText, which tells textChanged.
    connect(edtReadOnly, &QLineEdit::textChanged, this, [this] { FitConfiguredText(); });

    imgAlert->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(AlertSize, AlertSize));
    imgAlert->setFixedSize(AlertSize, AlertSize);
    imgAlert->setToolTip(QStringLiteral("Novo valor diferente do configurado"));
    imgAlert->setAccessibleName(imgAlert->toolTip());
    QSizePolicy AlertPolicy = imgAlert->sizePolicy();
    AlertPolicy.setRetainSizeWhenHidden(true);
    imgAlert->setSizePolicy(AlertPolicy);
    imgAlert->hide();
    auto* ValueLayout = new QHBoxLayout(lytValue);
    ValueLayout->setContentsMargins(0, 2, (UnitWidth - AlertSize) / 2, 2);
    ValueLayout->setSpacing(0);
    ValueLayout->addWidget(imgAlert);

    setFixedHeight(CellHeight);
    ResizeKeyValue();
}

void TfraKeyValueBase::SetValueFrame(QWidget* Frame) {
    auto* ValueLayout = static_cast<QHBoxLayout*>(lytValue->layout());
    ValueLayout->insertWidget(0, Frame, 1);
}

void TfraKeyValueBase::SetAlert(bool Visible) {
    imgAlert->setVisible(Visible);
}

bool TfraKeyValueBase::IsAlertShown() const {
    return !imgAlert->isHidden();
}

void TfraKeyValueBase::SetBeyondBlock(bool Beyond) {
    // Only a change touches the row, so a row inside the block keeps whatever else set it.
    if (Beyond == FBeyondBlock)
        return;
    FBeyondBlock = Beyond;
    // The row is disabled as a whole: the password only switches the new-value cell, which stays
    // disabled under a disabled row.
    UpdateRowEnabled();
    if (Beyond) {
        edtReadOnly->clear();
        SetAlert(false);
    }
}

void TfraKeyValueBase::SetDisabledByRule(bool Disabled) {
    FDisabledByRule = Disabled;
    UpdateRowEnabled();
}

void TfraKeyValueBase::UpdateRowEnabled() {
    setEnabled(!FBeyondBlock && !FDisabledByRule);
}

bool TfraKeyValueBase::IsValueEnabled() const {
    return lytValue->isEnabled();
}

void TfraKeyValueBase::SetValueLocked(bool Locked) {
    FValueLocked = Locked;
    lytValue->setEnabled(!Locked);
}

bool TfraKeyValueBase::IsConfiguredShown() const {
    return !lytViewOnly->isHidden();
}

void TfraKeyValueBase::ResizeKeyValue() {
    FColumns = width() / CellWidth;
    const int Cell = FColumns == 0 ? width() : CellWidth;
    // On its own line the caption takes the whole width.
    const int KeyWidth = FColumns <= 1 ? width() : Cell;
    const int KeyHeight = std::max(CellHeight, fraKeyBase->HeightFor(KeyWidth) + 2 * CaptionPadding);
    // Beside a caption of several lines the values stand in the middle.
    const int ValueTop = (KeyHeight - CellHeight) / 2;
    // A new value wider than its cell (a long option) takes the room right of the cell, as far as the
    // row goes, so that it is read whole.
    const int Needed = ValueFrameWidth() + AlertSize + (UnitWidth - AlertSize) / 2;
    const auto ValueWidth = [this, Cell, Needed](int Left) {
        return std::max(Cell, std::min(Needed, width() - Left));
    };
    lytKey->setGeometry(0, 0, KeyWidth, KeyHeight);
    if (FColumns <= 1) {
        lytViewOnly->hide();
        lytValue->setGeometry(0, KeyHeight, ValueWidth(0), CellHeight);
        setFixedHeight(KeyHeight + CellHeight);
    } else if (FColumns == 2) {
        lytViewOnly->hide();
        lytValue->setGeometry(Cell, ValueTop, ValueWidth(Cell), CellHeight);
        setFixedHeight(KeyHeight);
    } else {
        lytViewOnly->show();
        lytViewOnly->setGeometry(Cell, ValueTop, Cell, CellHeight);
        lytValue->setGeometry(2 * Cell, ValueTop, ValueWidth(2 * Cell), CellHeight);
        setFixedHeight(KeyHeight);
    }
}

// Options that differ only at their end ("... fechado (NF)", "... aberto (NA)") must be read whole in the
// configured cell too: a text wider than the cell is drawn in a smaller font, and carries the whole text
// as tool tip where even the smallest font cuts it.
void TfraKeyValueBase::FitConfiguredText() {
    const QString Text = edtReadOnly->text();
    QFont Font = font();
    // A font given in pixels has no point size to shrink; it keeps its size and the tool tip tells.
    const qreal Full = std::max<qreal>(Font.pointSizeF(), 0);
    const int Room = CellWidth - UnitWidth - ConfiguredTextPadding;
    for (qreal Size = Full; Size > 0 && Size >= Full * SmallestConfiguredFont; Size -= 0.5) {
        Font.setPointSizeF(Size);
        if (QFontMetrics(Font).horizontalAdvance(Text) <= Room)
            break;
    }
    edtReadOnly->setFont(Font);
    edtReadOnly->setCursorPosition(0);
    edtReadOnly->setToolTip(QFontMetrics(font()).horizontalAdvance(Text) > Room ? Text : QString());
}

void TfraKeyValueBase::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    ResizeKeyValue();
}
