#pragma once

#include <QWidget>

class TfraFitLabel;

// One reading, right-aligned over a thin white line. Where the display is narrower than the reading,
// the reading is drawn smaller rather than cut.
class TfraMeasureDisplay : public QWidget {
    Q_OBJECT
public:
    // The size a reading is meant to be read at.
    static constexpr int ValuePixelSize = 16;

    explicit TfraMeasureDisplay(QWidget* Parent = nullptr);

    void SetValue(const QString& Value);
    QString Text() const;
    // The widest text the display is to show, from which it asks for its room.
    void SetWidestText(const QString& Widest);
    TfraFitLabel* ValueLabel() const { return lblValue; }
    // The size readings are set at, for a row of displays that shows its readings at one size; the room
    // the display asks for stays that of ValuePixelSize.
    void SetValuePixelSize(int PixelSize);
    // The room a reading has.
    QSize ValueRoom() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TfraFitLabel* lblValue = nullptr;
    int FWidestWidth = 86; // the design's 90 pixels, until the widest text is known
};
