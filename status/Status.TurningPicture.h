#pragma once

#include "Status.Picture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// The angle, in degrees from 0 to below 360, of a picture that was at StartAngle when its clock read
// StartMs and turns once every PeriodMs.
double TurningAngle(double StartAngle, std::int64_t StartMs, std::int64_t NowMs, int PeriodMs);

// The time between two frames of a picture turning once every PeriodMs: a step of 29 degrees, under half
// the 72 degrees between two teeth of the gear (so it never seems to turn backwards), and no more frames
// than that, since every frame costs the machine a wake-up and a repaint; between 40 and 250 ms.
int TurningFrameIntervalMs(int PeriodMs);

// The frame of a picture that looks the same every 360 / Folds degrees (a gear of Folds teeth) drawn for
// Angle: the angle rounded to a whole degree, within one turn of the symmetry; from 0 to 360 / Folds - 1.
int TurningFrameIndex(double Angle, int Folds);

// A picture that turns about its middle while it is visible (the gear on the generator while the
// engine runs). A new period takes effect from the angle it has reached, so the picture never jumps
// and never starts over; a period equal to the current one changes nothing.
class TfraTurningPicture : public QWidget {
    Q_OBJECT
public:
    explicit TfraTurningPicture(QWidget* Parent = nullptr);

    void SetPicture(const TPicture& Picture);
    void SetTurnPeriodMs(int PeriodMs);
    int TurnPeriodMs() const { return FPeriodMs; }
    double Angle() const;
    bool IsTurning() const;
    int FrameIntervalMs() const { return FFrameIntervalMs; }
    // Turning on a timer of its own, not on the steps of other animations.
    bool PacesItself() const { return FFrames.isActive(); }
    // The clock in milliseconds; tests give one they drive.
    void SetClock(std::function<std::int64_t()> Clock);
    // What lies under the picture, painted by the picture itself (in its own coordinates) before each
    // frame: a picture with a backdrop repaints only itself, nothing behind it.
    void SetBackdrop(std::function<void(QPainter&)> Backdrop);
    // The picture looks the same every 360 / Folds degrees: that many fewer frames are drawn and kept.
    void SetSymmetry(int Folds);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    std::int64_t Now() const { return FClock(); }
    void Rebase();

    bool OnAnimationClock() const;
    void Pace();
    void Tick();
    void DrawFrame();
    const QImage& Frame(int Index, qreal Ratio);

    TPicture FPicture;
    bool FTurning = false;
    // Its own pace while no other animation runs; see Pace.
    QTimer FFrames;
    QElapsedTimer FLastFrame;
    int FFrameIntervalMs = 0;
    std::function<std::int64_t()> FClock;
    std::function<void(QPainter&)> FBackdrop;
    int FPeriodMs = 1000;
    double FStartAngle = 0;
    std::int64_t FStartMs = 0;
    int FFolds = 1;
    // The picture turned to each whole degree it has been shown at, drawn once at the widget's size in
    // device pixels: a frame of a turning gear is a copy, not a resampling.
    std::vector<QImage> FFrameImages;
    qreal FFrameRatio = 0;
};
