/*
 * Turns numbers into seven-segment drawings: SevenSegmentMask maps a digit to a bitmask of lit
 * segments, and SevenSegmentDigits splits a value into right-aligned digits with blank places in
 * front, capped at all nines. The widget's setters compare Text before and after a change, so only
 * a visible change schedules a repaint. paintEvent sends the value, limited to the maximum,
 * through the same split and draws each place as seven shared polygons, scaled to fit and slanted.
 */
#include "Status.SevenSegment.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace {

// Indexed by digit; bit i lights the polygon at index i of Segments.
constexpr std::array<std::uint8_t, 10> DigitMasks{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// One digit is drawn in a cell of this size, its segments this thick, slanted like a meter's.
constexpr qreal CellWidth = 56;
constexpr qreal CellHeight = 100;
constexpr qreal Thickness = 10;
constexpr qreal Gap = 1.5;
constexpr qreal Slant = 0.08;
constexpr qreal CellPadding = 8;
constexpr int UnlitAlpha = 28;

// A hexagon with pointed ends lying along Y from X1 to X2, Thickness tall; Gap pulls each end in
// so neighbouring segments meet with a small space between them.
QPolygonF Horizontal(qreal Y, qreal X1, qreal X2) {
    const qreal h = Thickness / 2;
    return QPolygonF({{X1 + Gap, Y},
                      {X1 + Gap + h, Y - h},
                      {X2 - Gap - h, Y - h},
                      {X2 - Gap, Y},
                      {X2 - Gap - h, Y + h},
                      {X1 + Gap + h, Y + h}});
}

QPolygonF Vertical(qreal X, qreal Y1, qreal Y2) {
    const qreal h = Thickness / 2;
    return QPolygonF({{X, Y1 + Gap},
                      {X + h, Y1 + Gap + h},
                      {X + h, Y2 - Gap - h},
                      {X, Y2 - Gap},
                      {X - h, Y2 - Gap - h},
                      {X - h, Y1 + Gap + h}});
}

// Segments a to g in the cell's own units.
const std::array<QPolygonF, 7>& Segments() {
    // Built on first use and kept, so every paint reuses the same seven polygons.
    static const std::array<QPolygonF, 7> segments = [] {
        const qreal left = Thickness / 2;
        const qreal right = CellWidth - Thickness / 2;
        const qreal top = Thickness / 2;
        const qreal middle = CellHeight / 2;
        const qreal bottom = CellHeight - Thickness / 2;
        return std::array<QPolygonF, 7>{
            Horizontal(top, left, right),    Vertical(right, top, middle),   Vertical(right, middle, bottom),
            Horizontal(bottom, left, right), Vertical(left, middle, bottom), Vertical(left, top, middle),
            Horizontal(middle, left, right),
        };
    }();
    return segments;
}

// All nines for DigitCount places, capped at nine places because ten nines would not fit in 32
// bits; 3 gives 999.
std::uint32_t LargestOf(int DigitCount) {
    std::uint32_t largest = 0;
    for (int i = 0; i < std::min(DigitCount, 9); ++i)
        largest = largest * 10 + 9;
    return largest;
}

} // namespace

std::uint8_t SevenSegmentMask(int Digit) {
    if (Digit < 0 || Digit > 9)
        return 0;
    return DigitMasks[static_cast<std::size_t>(Digit)];
}

std::vector<int> SevenSegmentDigits(std::uint32_t Value, int DigitCount) {
    const int places = std::max(DigitCount, 1);
    std::vector<int> digits(static_cast<std::size_t>(places), -1);
    // Value 1234 with 3 places is cut to 999 and shows 9 9 9; Value 7 gives -1 -1 7, leaving the
    // leading places blank.
    std::uint32_t rest = std::min(Value, LargestOf(places));
    for (int place = places - 1; place >= 0; --place) {
        digits[static_cast<std::size_t>(place)] = static_cast<int>(rest % 10);
        rest /= 10;
        // The digit is written before this test, so a value of 0 still shows one 0 in the last
        // place, while the places left of the highest digit stay -1.
        if (rest == 0)
            break;
    }
    return digits;
}

TfraSevenSegment::TfraSevenSegment(QWidget* Parent) : QWidget(Parent) {
    // paintEvent fills the whole rectangle with the face colour, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TfraSevenSegment::SetDigitCount(int Count) {
    Count = std::clamp(Count, 1, 9);
    if (Count == FDigitCount)
        return;
    FDigitCount = Count;
    updateGeometry();
    update();
}

void TfraSevenSegment::SetMaximum(std::uint32_t Maximum) {
    if (Maximum == FMaximum)
        return;
    const QString before = Text();
    FMaximum = Maximum;
    // A change that leaves the shown text alone, such as raising the maximum while the value stays
    // below it, needs no repaint.
    if (Text() != before)
        update();
}

void TfraSevenSegment::SetValue(std::uint32_t Value) {
    if (Value == FValue)
        return;
    const QString before = Text();
    FValue = Value;
    if (Text() != before)
        update();
}

void TfraSevenSegment::SetColors(QRgb Segment, QRgb Face) {
    if (Segment == FSegment && Face == FFace)
        return;
    FSegment = Segment;
    FFace = Face;
    update();
}

QString TfraSevenSegment::Text() const {
    QString text;
    for (int digit : SevenSegmentDigits(std::min(FValue, FMaximum), FDigitCount))
        text += digit < 0 ? QLatin1Char(' ') : QLatin1Char(static_cast<char>('0' + digit));
    return text;
}

QSize TfraSevenSegment::sizeHint() const {
    return {FDigitCount * 28 + 8, 58};
}

void TfraSevenSegment::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(FFace));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Cells side by side, as large as the height allows, centred.
    const qreal cellW = CellWidth + 2 * CellPadding;
    const qreal cellH = CellHeight + 2 * CellPadding;
    // With padding, each cell is 72 by 116 units; the smaller ratio fits all cells without
    // stretching. A zero-sized widget gets only the face fill.
    const qreal scale = std::min(width() / (cellW * FDigitCount), height() / cellH);
    if (scale <= 0)
        return;
    painter.translate((width() - cellW * FDigitCount * scale) / 2, (height() - cellH * scale) / 2);
    painter.scale(scale, scale);
    QColor unlit = QColor::fromRgba(FSegment);
    unlit.setAlpha(UnlitAlpha);
    const QColor lit = QColor::fromRgba(FSegment);
    const std::vector<int> digits = SevenSegmentDigits(std::min(FValue, FMaximum), FDigitCount);
    for (std::size_t place = 0; place < digits.size(); ++place) {
        painter.save();
        painter.translate(static_cast<qreal>(place) * cellW + CellPadding, CellPadding);
        // Slanted forwards about the middle of the cell.
        painter.setTransform(QTransform(1, 0, -Slant, 1, Slant * CellHeight / 2, 0), true);
        const std::uint8_t mask = SevenSegmentMask(digits[place]);
        for (std::size_t segment = 0; segment < Segments().size(); ++segment) {
            // Unlit segments are drawn in the segment colour at low alpha, so a blank place (mask
            // 0) shows all seven faintly.
            painter.setBrush(((mask >> segment) & 1U) != 0 ? lit : unlit);
            painter.drawPolygon(Segments()[segment]);
        }
        painter.restore();
    }
}
