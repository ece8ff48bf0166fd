#include "Status.TurningPicture.h"

#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>
#include <cmath>

double TurningAngle(double StartAngle, std::int64_t StartMs, std::int64_t NowMs, int PeriodMs) {
    if (PeriodMs <= 0)
        return std::fmod(StartAngle, 360.0);
    const std::int64_t elapsed = NowMs > StartMs ? NowMs - StartMs : 0;
    const double turned = 360.0 * static_cast<double>(elapsed % PeriodMs) / PeriodMs;
    const double angle = std::fmod(StartAngle + turned, 360.0);
    return angle < 0 ? angle + 360.0 : angle;
}

int TurningFrameIntervalMs(int PeriodMs) {
    constexpr int StepDegrees = 29;
    return std::clamp(PeriodMs * StepDegrees / 360, 40, 250);
}

namespace {
std::int64_t MonotonicMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}
} // namespace

TfraTurningPicture::TfraTurningPicture(QWidget* Parent) : QWidget(Parent), FClock(MonotonicMs) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A coarse timer: a few milliseconds of jitter do not show on a turning gear, and the machine
    // sleeps between frames.
    FFrames.setTimerType(Qt::CoarseTimer);
    FFrames.setInterval(TurningFrameIntervalMs(FPeriodMs));
    connect(&FFrames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    FStartMs = Now();
}

void TfraTurningPicture::SetPicture(const TPicture& Picture) {
    FPicture = Picture;
    update();
}

void TfraTurningPicture::SetBackdrop(std::function<void(QPainter&)> Backdrop) {
    FBackdrop = std::move(Backdrop);
    setAttribute(Qt::WA_OpaquePaintEvent, static_cast<bool>(FBackdrop));
    update();
}

void TfraTurningPicture::SetClock(std::function<std::int64_t()> Clock) {
    FStartAngle = Angle();
    FClock = std::move(Clock);
    FStartMs = Now();
}

double TfraTurningPicture::Angle() const {
    if (!FFrames.isActive())
        return TurningAngle(FStartAngle, 0, 0, FPeriodMs);
    return TurningAngle(FStartAngle, FStartMs, Now(), FPeriodMs);
}

void TfraTurningPicture::Rebase() {
    FStartAngle = Angle();
    FStartMs = Now();
}

void TfraTurningPicture::SetTurnPeriodMs(int PeriodMs) {
    if (PeriodMs <= 0 || PeriodMs == FPeriodMs)
        return;
    Rebase();
    FPeriodMs = PeriodMs;
    // Setting the interval of a running timer restarts it: only when it changes.
    const int interval = TurningFrameIntervalMs(PeriodMs);
    if (FFrames.interval() != interval)
        FFrames.setInterval(interval);
}

QSize TfraTurningPicture::sizeHint() const {
    return FPicture.IsNull() ? QSize(32, 32) : FPicture.NaturalSize().toSize();
}

void TfraTurningPicture::showEvent(QShowEvent*) {
    if (FFrames.isActive())
        return;
    FStartMs = Now();
    FFrames.start();
}

void TfraTurningPicture::hideEvent(QHideEvent*) {
    if (!FFrames.isActive())
        return;
    Rebase();
    FFrames.stop();
}

void TfraTurningPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (FBackdrop) {
        painter.save();
        FBackdrop(painter);
        painter.restore();
    }
    // Smooth sampling alone: the picture's transparent border softens its edges, and antialiasing a
    // turned picture costs three times as much with every frame.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = FPicture.Placement(QRectF(rect()), TImageWrapMode::Fit);
    if (box.isEmpty())
        return;
    painter.translate(box.center());
    painter.rotate(Angle());
    painter.translate(-box.center());
    FPicture.Draw(painter, box, TImageWrapMode::Fit);
}
