#pragma once

#include "Status.Picture.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <map>
#include <optional>

class QVariantAnimation;

// The margin of a pulsing picture ElapsedMs after its pulse started: from -Amplitude to +Amplitude in
// HalfPeriodMs, back again in as long, and so on. Negative margins make the picture larger.
double PulseMargin(std::int64_t ElapsedMs, double HalfPeriodMs, double Amplitude);

// The margin a pulse's frame is drawn with: Margin to the nearest half pixel, a step no eye follows at
// the speed a pulse moves (several pixels a frame), which makes each frame one of a few kept ones.
double PulseFrameMargin(double Margin);

// A picture that can be shown in one colour and can pulse: it grows and shrinks by its margins while
// the pulse runs, and stands at its own size when the pulse stops. It is drawn inside its box less the
// pulse's amplitude, so the largest picture still fits. Disabled, it is drawn grey. A click on it is
// reported when it is clickable.
class TfraPulsingPicture : public QWidget {
    Q_OBJECT
public:
    explicit TfraPulsingPicture(QWidget* Parent = nullptr);

    void SetPicture(const TPicture& Picture);
    const TPicture& Picture() const { return FPicture; }
    // The whole picture in one colour; none: as drawn.
    void SetTint(std::optional<QRgb> Tint);
    std::optional<QRgb> Tint() const { return FTint; }
    void SetPulseShape(double Amplitude, double HalfPeriodMs);
    void SetPulsing(bool Pulsing);
    bool IsPulsing() const { return FPulsing; }
    // The margin the picture is drawn with now; 0 when the pulse is stopped.
    double Margin() const;
    void SetClickable(bool Clickable);
    // The animation that runs the pulse, one way out and back per loop.
    QVariantAnimation* PulseAnimation() const { return FAnimation; }

    QSize sizeHint() const override;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void UpdateRunning();
    QRectF Base() const;

    TPicture FPicture;
    std::optional<QRgb> FTint;
    double FAmplitude = 3;
    double FHalfPeriodMs = 300;
    bool FPulsing = false;
    bool FClickable = false;
    QVariantAnimation* FAnimation;
    QImage FLook;
    QSize FLookSize;
    bool FLookEnabled = true;
    // The picture drawn at each margin it has been shown with, on the pixels it covers: a frame of the
    // pulse is a copy, not a resampling. Cleared with the look.
    struct TPulseFrame {
        QRect Covered; // in device pixels
        QImage Image;
    };
    const TPulseFrame& Frame(double Margin);
    std::map<double, TPulseFrame> FFrames;
};
