#include "Status.TurningPicture.h"

#include "Status.AnimationClock.h"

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

int TurningFrameIndex(double Angle, int Folds) {
    const int frames = 360 / std::max(1, Folds);
    const auto degree = static_cast<long long>(std::llround(Angle));
    const long long index = degree % frames;
    return static_cast<int>(index < 0 ? index + frames : index);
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
    // The timers only keep the pace; the angle is a function of the clock.
    FFrameIntervalMs = TurningFrameIntervalMs(FPeriodMs);
    FFrames.setInterval(FFrameIntervalMs);
    connect(&FFrames, &QTimer::timeout, this, [this] { DrawFrame(); });
    if (TAnimationClock* animations = TAnimationClock::Installed()) {
        connect(animations, &QAnimationDriver::started, this, [this] { Pace(); });
        connect(animations, &QAnimationDriver::stopped, this, [this] { Pace(); });
        connect(animations, &TAnimationClock::Ticked, this, [this] { Tick(); });
    }
    FStartMs = Now();
}

bool TfraTurningPicture::IsTurning() const {
    return FTurning;
}

// Alone, the picture wakes the program only at its own frame interval. While other animations run, the
// program wakes every 50 ms for them anyway, so the picture draws on their steps and its frames fall
// into their repaints instead of adding repaints of their own.
bool TfraTurningPicture::OnAnimationClock() const {
    const TAnimationClock* animations = TAnimationClock::Installed();
    return animations != nullptr && animations->isRunning();
}

void TfraTurningPicture::Pace() {
    if (FTurning && !OnAnimationClock()) {
        if (!FFrames.isActive())
            FFrames.start();
    } else {
        FFrames.stop();
    }
}

// On the animation clock the frame is drawn on the last step before its interval would be passed, so it
// never turns further between two frames than its interval allows.
void TfraTurningPicture::Tick() {
    if (!FTurning || FFrames.isActive())
        return;
    if (FLastFrame.isValid() && FLastFrame.elapsed() + TAnimationClock::FrameIntervalMs < FFrameIntervalMs)
        return;
    DrawFrame();
}

void TfraTurningPicture::DrawFrame() {
    FLastFrame.start();
    update();
}

void TfraTurningPicture::SetPicture(const TPicture& Picture) {
    FPicture = Picture;
    FFrameImages.clear();
    update();
}

void TfraTurningPicture::SetSymmetry(int Folds) {
    const int folds = std::clamp(Folds, 1, 360);
    if (folds == FFolds)
        return;
    FFolds = folds;
    FFrameImages.clear();
    update();
}

void TfraTurningPicture::resizeEvent(QResizeEvent*) {
    FFrameImages.clear();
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
    FFrames.setInterval(FFrameIntervalMs);
}

QSize TfraTurningPicture::sizeHint() const {
    return FPicture.IsNull() ? QSize(32, 32) : FPicture.NaturalSize().toSize();
}

void TfraTurningPicture::showEvent(QShowEvent*) {
    if (IsTurning())
        return;
    FStartMs = Now();
    FLastFrame.invalidate();
    FTurning = true;
    Pace();
}

void TfraTurningPicture::hideEvent(QHideEvent*) {
    if (!IsTurning())
        return;
    Rebase();
    FTurning = false;
    Pace();
}

// The frame is drawn on a transparent image as it would be drawn on the widget, so copying it onto the
// backdrop gives the pixels drawing it there would.
const QImage& TfraTurningPicture::Frame(int Index, qreal Ratio) {
    if (Ratio != FFrameRatio || FFrameImages.size() != static_cast<std::size_t>(360 / FFolds)) {
        FFrameImages.assign(static_cast<std::size_t>(360 / FFolds), QImage());
        FFrameRatio = Ratio;
    }
    QImage& frame = FFrameImages[static_cast<std::size_t>(Index)];
    if (!frame.isNull())
        return frame;
    frame = QImage((QSizeF(size()) * Ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(Ratio);
    frame.fill(Qt::transparent);
    const QRectF box = FPicture.Placement(QRectF(rect()), TImageWrapMode::Fit);
    if (box.isEmpty())
        return frame;
    QPainter painter(&frame);
    // Smooth sampling alone: the picture's transparent border softens its edges, and antialiasing a
    // turned picture costs three times as much.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(box.center());
    painter.rotate(Index);
    painter.translate(-box.center());
    FPicture.Draw(painter, box, TImageWrapMode::Fit);
    return frame;
}

void TfraTurningPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (FBackdrop) {
        painter.save();
        FBackdrop(painter);
        painter.restore();
    }
    if (FPicture.IsNull() || size().isEmpty())
        return;
    // A turn of a whole degree at most half a degree early or late is not to be seen, and it makes each
    // frame one of a few kept ones.
    painter.drawImage(QPointF(0, 0), Frame(TurningFrameIndex(Angle(), FFolds), devicePixelRatioF()));
}
