#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

#include <span>

// The largest pixel size from Largest down to Smallest at which Text, drawn with the font Font and the
// text flags Flags (alignment, Qt::TextWordWrap), stays whole inside Room; Smallest when none does.
int FittingPixelSize(const QFont& Font, const QString& Text, const QSize& Room, int Flags, int Largest,
                     int Smallest);

// A text and the room it is drawn in.
struct TFitText {
    QString Text;
    QSize Room;
};
// The largest pixel size from Largest down to Smallest at which every one of Texts stays whole in its own
// room: the one size of a table whose cells are read side by side.
int SharedFittingPixelSize(const QFont& Font, std::span<const TFitText> Texts, int Flags, int Largest,
                           int Smallest);

// A label that draws its text with its own font where the text fits, and with a smaller one where it
// would be cut: a long reading or caption in a narrow place stays whole. Its font stays as set (the
// size it is meant to be read at); only the drawing shrinks.
class TfraFitLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int SmallestPixelSize = 7;

    using QLabel::QLabel;

    // The font the text is drawn with now.
    QFont ShownFont() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    int TextFlags() const;

    // The last fit, kept for the text, room and font it was found for.
    mutable QString FFitText;
    mutable QSize FFitRoom;
    mutable QFont FFitFont;
    mutable int FFitPixelSize = 0; // 0: the text fits in the label's own font
};
