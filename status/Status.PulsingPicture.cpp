#include "Status.PulsingPicture.h"

#include "Status.Colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

double PulseMargin(std::int64_t ElapsedMs, double HalfPeriodMs, double Amplitude) {
    if (HalfPeriodMs <= 0 || ElapsedMs < 0)
        return -Amplitude;
    const double phase = std::fmod(static_cast<double>(ElapsedMs), 2 * HalfPeriodMs) / HalfPeriodMs;
    // 0 to 1 goes out, 1 to 2 comes back.
    const double share = phase <= 1 ? phase : 2 - phase;
    return -Amplitude + 2 * Amplitude * share;
}

double PulseFrameMargin(double Margin) {
    return std::round(Margin * 2) / 2;
}

namespace {
constexpr QRgb DisabledArgb = 0xFF6A6A6A;
} // namespace

TfraPulsingPicture::TfraPulsingPicture(QWidget* Parent)
    : QWidget(Parent), FAnimation(new QVariantAnimation(this)) {
    // The animation only keeps time (it steps with the program's other animations, so their frames
    // fall together); the margin is a function of that time.
    FAnimation->setStartValue(0.0);
    FAnimation->setEndValue(1.0);
    FAnimation->setLoopCount(-1);
    FAnimation->setDuration(static_cast<int>(2 * FHalfPeriodMs));
    connect(FAnimation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TfraPulsingPicture::SetPicture(const TPicture& Picture) {
    FPicture = Picture;
    FLookSize = {};
    FFrames.clear();
    update();
}

void TfraPulsingPicture::SetTint(std::optional<QRgb> Tint) {
    if (Tint == FTint)
        return;
    FTint = Tint;
    FLookSize = {};
    FFrames.clear();
    update();
}

void TfraPulsingPicture::SetPulseShape(double Amplitude, double HalfPeriodMs) {
    FAmplitude = std::fabs(Amplitude);
    FHalfPeriodMs = HalfPeriodMs;
    FAnimation->setDuration(std::max(1, static_cast<int>(std::lround(2 * HalfPeriodMs))));
    FLookSize = {};
    FFrames.clear();
    update();
}

void TfraPulsingPicture::SetPulsing(bool Pulsing) {
    if (Pulsing == FPulsing)
        return;
    FPulsing = Pulsing;
    FAnimation->stop();
    FAnimation->setCurrentTime(0);
    UpdateRunning();
    update();
}

double TfraPulsingPicture::Margin() const {
    if (!FPulsing)
        return 0;
    return PulseMargin(FAnimation->currentTime(), FHalfPeriodMs, FAmplitude);
}

void TfraPulsingPicture::SetClickable(bool Clickable) {
    FClickable = Clickable;
    setAttribute(Qt::WA_TransparentForMouseEvents, !Clickable);
    setCursor(Clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QSize TfraPulsingPicture::sizeHint() const {
    const int room = static_cast<int>(std::ceil(2 * FAmplitude));
    return FPicture.IsNull() ? QSize(48, 48) : FPicture.NaturalSize().toSize() + QSize(room, room);
}

// The pulse runs only while it shows; hidden, it waits where it was.
void TfraPulsingPicture::UpdateRunning() {
    if (!FPulsing || !isVisible()) {
        if (FAnimation->state() == QAbstractAnimation::Running)
            FAnimation->pause();
    } else if (FAnimation->state() == QAbstractAnimation::Paused)
        FAnimation->resume();
    else if (FAnimation->state() == QAbstractAnimation::Stopped)
        FAnimation->start();
}

void TfraPulsingPicture::showEvent(QShowEvent*) {
    UpdateRunning();
}

void TfraPulsingPicture::hideEvent(QHideEvent*) {
    UpdateRunning();
}

void TfraPulsingPicture::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(Event);
}

void TfraPulsingPicture::mouseReleaseEvent(QMouseEvent* Event) {
    if (FClickable && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()))
        emit Clicked();
}

// The box the picture stands in without pulse: its own box less the amplitude, so that the largest
// picture of the pulse still fits.
QRectF TfraPulsingPicture::Base() const {
    const QRectF room = QRectF(rect()).adjusted(FAmplitude, FAmplitude, -FAmplitude, -FAmplitude);
    return FPicture.Placement(room, TImageWrapMode::Fit);
}

// Drawn on a transparent image as it would be drawn on the widget, at the same fractions of a pixel, so
// copying it onto the widget gives the pixels drawing it there would.
const TfraPulsingPicture::TPulseFrame& TfraPulsingPicture::Frame(double Margin) {
    const QRectF base = Base();
    // Drawn once at the largest size of the pulse, then scaled: the pulse costs no drawing of the picture.
    const QRectF largest = base.adjusted(-FAmplitude, -FAmplitude, FAmplitude, FAmplitude);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(largest.width() * ratio)),
                       static_cast<int>(std::ceil(largest.height() * ratio)));
    if (pixels != FLookSize || FLookEnabled != isEnabled()) {
        FLook = FPicture.ToImage(pixels);
        const std::optional<QRgb> colour = isEnabled() ? FTint : std::optional<QRgb>(DisabledArgb);
        if (colour) {
            QPainter tint(&FLook);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(FLook.rect(), QColor::fromRgba(*colour));
        }
        FLookSize = pixels;
        FLookEnabled = isEnabled();
        FFrames.clear();
    }
    // The margins of a pulse are bounded, and so are its frames; the bound guards against a shape that
    // would have too many.
    constexpr std::size_t KeptFrames = 64;
    if (FFrames.size() >= KeptFrames && !FFrames.contains(Margin))
        FFrames.clear();
    const QRectF box = base.adjusted(Margin, Margin, -Margin, -Margin);
    const QRect covered = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
    TPulseFrame& frame = FFrames[Margin];
    if (frame.Covered != covered || frame.Image.devicePixelRatio() != ratio) {
        frame.Covered = covered;
        frame.Image = QImage(covered.size(), QImage::Format_ARGB32_Premultiplied);
        frame.Image.setDevicePixelRatio(ratio);
        frame.Image.fill(Qt::transparent);
        QPainter painter(&frame.Image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(-QPointF(covered.topLeft()) / ratio);
        painter.drawImage(box, FLook);
    }
    return frame;
}

void TfraPulsingPicture::paintEvent(QPaintEvent*) {
    if (Base().isEmpty())
        return;
    const TPulseFrame& frame = Frame(PulseFrameMargin(Margin()));
    QPainter painter(this);
    painter.drawImage(QPointF(frame.Covered.topLeft()) / painter.device()->devicePixelRatioF(), frame.Image);
}
