#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

// Segments a to g of a digit, as bits 0 to 6 (a top, b top right, c bottom right, d bottom, e bottom
// left, f top left, g middle). A digit outside 0 to 9 lights nothing.
std::uint8_t SevenSegmentMask(int Digit);

// The digits a display of DigitCount places shows for Value, left to right; a blank place is -1. The
// value is limited to what the places can show (all nines), leading zeros are blank and 0 shows "0".
std::vector<int> SevenSegmentDigits(std::uint32_t Value, int DigitCount);

// A seven-segment display: lit segments in one colour, unlit ones faintly, on a dark face. Writing a
// value repaints only when the value shown changes, and several writes before the next paint cost one.
class TfraSevenSegment : public QWidget {
    Q_OBJECT
public:
    explicit TfraSevenSegment(QWidget* Parent = nullptr);

    void SetDigitCount(int Count);
    int DigitCount() const { return FDigitCount; }
    // The largest value shown; a larger one shows this.
    void SetMaximum(std::uint32_t Maximum);
    std::uint32_t Maximum() const { return FMaximum; }
    void SetValue(std::uint32_t Value);
    std::uint32_t Value() const { return FValue; }
    void SetColors(QRgb Segment, QRgb Face);

    // The digits as shown, blanks as spaces.
    QString Text() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    int FDigitCount = 1;
    std::uint32_t FMaximum = 9;
    std::uint32_t FValue = 0;
    QRgb FSegment = 0xFF23B3FF;
    QRgb FFace = 0xFF2C2C2C;
};
