/*
 * Builds and shows the list of active faults and warnings. BuildFaultList copies the controller
 * record's fault texts, then its warning texts, into plain items. SetItems compares those items
 * with the ones last shown and rebuilds the QListWidget only when they differ, storing each line's
 * kind as an int under a custom role. At paint time the delegate reads that role back, takes the
 * matching picture from PictureOf and draws the text in white after it. Both pictures are built on
 * first use and then shared by every line.
 */
#include "Status.FaultList.h"

#include "Status.Colors.h"
#include "Telvaro.Resources.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The role that carries a line's TProblemKind as an int: SetItems writes it and the delegate reads
// it. It sits above Qt::UserRole, so it does not clash with the display or tooltip data of the
// same item.
constexpr int KindRole = Qt::UserRole + 1;
constexpr int PictureSide = 24;
constexpr int TextGap = 8;

// Draws a line as the status screens show it: picture, then the text in white; no selection look.
class TProblemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        const QRect line =
            Option.rect.adjusted(TfraFaultList::ItemLeftMargin, TfraFaultList::ItemTopMargin, 0, 0);
        const auto kind = static_cast<TProblemKind>(Index.data(KindRole).toInt());
        const QRectF picture(line.left(), line.top() + (line.height() - PictureSide) / 2.0, PictureSide,
                             PictureSide);
        // The painter is shared with the other items and the view, so antialiasing, pen and font
        // are set inside save/restore and do not leak out.
        Painter->save();
        Painter->setRenderHint(QPainter::Antialiasing);
        TfraFaultList::PictureOf(kind).Draw(*Painter, picture, TImageWrapMode::Fit);
        Painter->setPen(QColor::fromRgba(StatusColors::TextArgb));
        Painter->setFont(Option.font);
        // The text starts 24 + 8 = 32 px after the line's left edge and stops 4 px short of its
        // right edge.
        const QRect text = line.adjusted(PictureSide + TextGap, 0, -4, 0);
        // Drawn on one line with a right ellipsis when too long; SetItems puts the full text in
        // the item's tooltip.
        Painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                          Option.fontMetrics.elidedText(Index.data(Qt::DisplayRole).toString(),
                                                        Qt::ElideRight, text.width()));
        Painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        const QSize base = QStyledItemDelegate::sizeHint(Option, Index);
        // The width adds the margin, picture and gap to the base text width. The height is always
        // 30 + 3 = 33 whatever the font, which fits setUniformItemSizes in the constructor.
        return {base.width() + TfraFaultList::ItemLeftMargin + PictureSide + TextGap,
                TfraFaultList::ItemHeight + TfraFaultList::ItemTopMargin};
    }
};

} // namespace

TProblemList BuildFaultList(const TControllerRegisters& Registers) {
    TProblemList items;
    const QStringList faults = Registers.Get_Faults_List();
    const QStringList warnings = Registers.Get_Warnings_List();
    items.reserve(static_cast<std::size_t>(faults.size() + warnings.size()));
    for (const QString& text : faults)
        items.push_back({text, TProblemKind::Fault});
    for (const QString& text : warnings)
        items.push_back({text, TProblemKind::Warning});
    return items;
}

TfraFaultList::TfraFaultList(QWidget* Parent) : QListWidget(Parent) {
    InitTelvaroResources();
    setObjectName(QStringLiteral("lstbx_faults_warnings"));
    setAccessibleName(QStringLiteral("Falhas e avisos"));
    setItemDelegate(new TProblemDelegate(this));
    // No selection and no focus, so a tap never highlights a line.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // Every line is ItemHeight high, so the view may take one item's size for all of them.
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QPalette palette = this->palette();
    // A transparent base, together with the viewport not filling its own background, lets the
    // panel behind show through the list.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, QColor::fromRgba(StatusColors::TextArgb));
    setPalette(palette);
    viewport()->setAutoFillBackground(false);
}

// Function-local statics are built on the first call and reused. Any kind other than Warning gets
// the fault picture.
const TPicture& TfraFaultList::PictureOf(TProblemKind Kind) {
    static const TPicture Fault = TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::StatusFault));
    static const TPicture Warning = TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::StatusWarning));
    return Kind == TProblemKind::Warning ? Warning : Fault;
}

bool TfraFaultList::SetItems(const TProblemList& Items) {
    // Skips the rebuild only when the items equal the stored ones and the widget still holds that
    // many rows. If rows were removed some other way, the same items are shown again.
    if (Items == FItems && count() == static_cast<int>(Items.size()))
        return false;
    FItems = Items;
    // One layout pass for the whole rebuild.
    setUpdatesEnabled(false);
    clear();
    for (const TProblemItem& problem : Items) {
        auto* item = new QListWidgetItem(problem.Text, this);
        item->setData(KindRole, static_cast<int>(problem.Kind));
        // Enabled but neither selectable nor editable.
        item->setFlags(Qt::ItemIsEnabled);
        item->setForeground(QColor::fromRgba(StatusColors::TextArgb));
        item->setToolTip(problem.Text);
    }
    setUpdatesEnabled(true);
    return true;
}
