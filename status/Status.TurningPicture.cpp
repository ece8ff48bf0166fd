#include "Status.TurningPicture.h"

#include "Status.AnimationClock.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QVariantAnimation>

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

TfraTurningPicture::TfraTurningPicture(QWidget* Parent)
    : QWidget(Parent), FFrames(new QVariantAnimation(this)), FClock(MonotonicMs) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The animation only keeps the pace; the angle is a function of the clock.
    FFrames->setStartValue(0.0);
    FFrames->setEndValue(1.0);
    FFrames->setDuration(1000);
    FFrames->setLoopCount(-1);
    connect(FFrames, &QVariantAnimation::valueChanged, this, [this] { Step(); });
    FFrameIntervalMs = TurningFrameIntervalMs(FPeriodMs);
    FStartMs = Now();
}

bool TfraTurningPicture::IsTurning() const {
    return FFrames->state() == QAbstractAnimation::Running;
}

// The frame is drawn on the last step of the program's animation clock before its interval would be
// passed, so it never turns further between two frames than its interval allows and falls into the
// repaint of the other animations.
void TfraTurningPicture::Step() {
    if (FLastFrame.isValid() && FLastFrame.elapsed() + TAnimationClock::FrameIntervalMs < FFrameIntervalMs)
        return;
    FLastFrame.start();
    update();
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
    if (!IsTurning())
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
    FFrameIntervalMs = TurningFrameIntervalMs(PeriodMs);
}

QSize TfraTurningPicture::sizeHint() const {
    return FPicture.IsNull() ? QSize(32, 32) : FPicture.NaturalSize().toSize();
}

void TfraTurningPicture::showEvent(QShowEvent*) {
    if (IsTurning())
        return;
    FStartMs = Now();
    FLastFrame.invalidate();
    FFrames->start();
}

void TfraTurningPicture::hideEvent(QHideEvent*) {
    if (!IsTurning())
        return;
    Rebase();
    FFrames->stop();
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
