#pragma once

#include "Status.Picture.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

// The angle, in degrees from 0 to below 360, of a picture that was at StartAngle when its clock read
// StartMs and turns once every PeriodMs.
double TurningAngle(double StartAngle, std::int64_t StartMs, std::int64_t NowMs, int PeriodMs);

// A picture that turns about its middle while it is visible (the gear on the generator while the
// engine runs). A new period takes effect from the angle it has reached, so the picture never jumps
// and never starts over; a period equal to the current one changes nothing.
class TfraTurningPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int FrameIntervalMs = 40;

    explicit TfraTurningPicture(QWidget* Parent = nullptr);

    void SetPicture(const TPicture& Picture);
    void SetTurnPeriodMs(int PeriodMs);
    int TurnPeriodMs() const { return FPeriodMs; }
    double Angle() const;
    bool IsTurning() const { return FFrames.isActive(); }
    // The clock in milliseconds; tests give one they drive.
    void SetClock(std::function<std::int64_t()> Clock);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    std::int64_t Now() const { return FClock(); }
    void Rebase();

    TPicture FPicture;
    QTimer FFrames;
    std::function<std::int64_t()> FClock;
    int FPeriodMs = 1000;
    double FStartAngle = 0;
    std::int64_t FStartMs = 0;
};
