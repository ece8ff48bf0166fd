/*
 * Finds font pixel sizes at which a text fits its room. FittingPixelSize steps down one pixel at a
 * time, measuring with the given flags. SharedFittingPixelSize chains that search across several
 * texts so that all of them get one size. TfraFitLabel keeps the label's own font unchanged: it
 * caches the fitted size per text, room and font, and paints with a shrunken copy only when the
 * text would be cut.
 */
#include "Status.FitLabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

int FittingPixelSize(const QFont& Font, const QString& Text, const QSize& Room, int Flags, int Largest,
                     int Smallest) {
    QFont font = Font;
    // Smallest itself is never measured. With Largest 14 and Smallest 7 the sizes tried are 14
    // down to 8, and 7 is returned when none fits. A Largest at or below Smallest returns Smallest
    // at once.
    for (int size = Largest; size > Smallest; --size) {
        font.setPixelSize(size);
        const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), Room), Flags, Text);
        if (needed.width() <= Room.width() && needed.height() <= Room.height())
            return size;
    }
    return Smallest;
}

int SharedFittingPixelSize(const QFont& Font, std::span<const TFitText> Texts, int Flags, int Largest,
                           int Smallest) {
    // Each text can only lower the size the ones before it allow.
    int size = Largest;
    for (const TFitText& text : Texts)
        size = FittingPixelSize(Font, text.Text, text.Room, Flags, size, Smallest);
    return size;
}

int TfraFitLabel::TextFlags() const {
    return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QFont TfraFitLabel::ShownFont() const {
    const QSize room = contentsRect().size();
    // The fit is found again only when the text, the contents size or the font has changed; the
    // cache fields are mutable so this const method can refresh them.
    if (text() != FFitText || room != FFitRoom || font() != FFitFont) {
        FFitText = text();
        FFitRoom = room;
        FFitFont = font();
        // A reading changes at every answer and nearly always fits: the widget's own metrics answer
        // that at once, where a font of another size would be looked up for every step down.
        const QFontMetrics metrics = fontMetrics();
        // A single unwrapped line only needs its advance and line height; other texts are measured
        // with the label's flags inside the room.
        const bool oneLine = !wordWrap() && !text().contains(QLatin1Char('\n'));
        const QSize needed =
            oneLine ? QSize(metrics.horizontalAdvance(text()), metrics.height())
                    : metrics.boundingRect(QRect(QPoint(0, 0), room), TextFlags(), text()).size();
        if (needed.width() <= room.width() && needed.height() <= room.height()) {
            FFitPixelSize = 0;
        } else {
            // pixelSize() is -1 for a font set in points, so QFontInfo supplies the real pixel
            // size. The search starts one below it, since the own size has just failed.
            const int own = std::max(font().pixelSize(), QFontInfo(font()).pixelSize());
            FFitPixelSize = FittingPixelSize(font(), text(), room, TextFlags(), own - 1, SmallestPixelSize);
        }
    }
    if (FFitPixelSize == 0)
        return font();
    QFont shown = font();
    shown.setPixelSize(FFitPixelSize);
    return shown;
}

void TfraFitLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(ShownFont());
    style()->drawItemText(&painter, contentsRect(), TextFlags(), palette(), isEnabled(), text(),
                          foregroundRole());
}
