/*
 * Shows a modal-capable loading overlay on the window that holds the owner widget.
 * TZelkksLoadingIndicator creates a background widget with no parent and, at each ShowLoading,
 * reparents it onto the owner's window, stretches it over that window and raises it. The square is
 * a child of that background and is centred on it; a 25 ms timer turns its arc 10 degrees per
 * tick. While the overlay is shown, an event filter on the window keeps the background sized and
 * on top, and in modal mode a filter on the whole application swallows key events for that window.
 * HideLoading stops the timer, removes the filters and hides the background.
 */
#include "zelk.ksLoadingIndicator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

// Colours and sizes of the overlay.
constexpr int SquareSize = 100;
constexpr qreal CornerRadius = 10;
const QColor SquareFill = QColor::fromRgba(0xFF000000);
const QColor ArcStart = QColor::fromRgba(0xFFFFFFFF);
const QColor ArcEnd = QColor::fromRgba(0xFF000000);
const QColor TextColour = QColor::fromRgba(0xFFFFFFFF);
const QColor FadeColour(0, 0, 0, 128);
constexpr qreal ArcStroke = 3;
constexpr qreal ArcSize = 40;
constexpr qreal ArcLeft = 30;
constexpr qreal ArcTopWithText = 15;
constexpr qreal ArcTopCentred = 30;
// The arc starts at the bottom of its circle and runs half way round, clockwise.
constexpr int ArcStartAngle = 90;
constexpr int ArcSweepAngle = 180;
constexpr int LabelHeight = 30;
constexpr int FontPixelSize = 14;
constexpr int AnimationInterval = 25;
constexpr int AnimationStep = 10;

// Pointer, wheel, tablet, touch and context-menu events only; key events are eaten separately, by
// the application-wide filter.
bool IsInputEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Lies over the whole window, under the square. Transparent to the mouse unless modal, when it takes
// every click so that nothing beneath it gets one.
class TModalBackground : public QWidget {
public:
    explicit TModalBackground(QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("ksLoadingBackground"));
        hide();
    }

    void SetFade(bool fade) {
        if (FFade == fade)
            return;
        FFade = fade;
        update();
    }

protected:
    // Eats every pointer event that arrives; when not modal, WA_TransparentForMouseEvents is set,
    // so mouse events go to the widgets beneath instead.
    bool event(QEvent* event) override {
        if (IsInputEvent(event->type())) {
            event->accept();
            return true;
        }
        return QWidget::event(event);
    }

    // Without fade nothing is painted and the window shows through; with fade, black at alpha 128
    // of 255 dims it.
    void paintEvent(QPaintEvent*) override {
        if (!FFade)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), FadeColour);
    }

    // Keeps the square centred as the window resizes: a width of 800 with the 100-pixel square
    // puts it at x 350.
    void resizeEvent(QResizeEvent*) override {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move((width() - child->width()) / 2, (height() - child->height()) / 2);
    }

private:
    bool FFade = false;
};

} // namespace

// The square ignores the mouse, so clicks fall to the background. The timer is only configured
// here, not started.
TZelkksLoadingIndicatorObject::TZelkksLoadingIndicatorObject(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ksLoadingIndicator"));
    setFixedSize(SquareSize, SquareSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    FTimer.setInterval(AnimationInterval);
    connect(&FTimer, &QTimer::timeout, this, &TZelkksLoadingIndicatorObject::AnimationTimerTick);
    LayoutArc();
}

void TZelkksLoadingIndicatorObject::SetText(const QString& text) {
    if (FText == text)
        return;
    FText = text;
    update();
}

void TZelkksLoadingIndicatorObject::SetLabelVisible(bool visible) {
    if (FLabelVisible == visible)
        return;
    FLabelVisible = visible;
    update();
}

// With a text the arc box is (30, 15, 40, 40), centred at y 35 above the label band; without one
// it is (30, 30, 40, 40), centred at 50, the middle of the square.
void TZelkksLoadingIndicatorObject::LayoutArc() {
    const bool withText = FLabelVisible && !FText.isEmpty();
    FArcRect = QRectF(ArcLeft, withText ? ArcTopWithText : ArcTopCentred, ArcSize, ArcSize);
    update();
}

void TZelkksLoadingIndicatorObject::StartAnimation() {
    FTimer.start();
}

void TZelkksLoadingIndicatorObject::StopAnimation() {
    FTimer.stop();
}

QSize TZelkksLoadingIndicatorObject::sizeHint() const {
    return {SquareSize, SquareSize};
}

// Angles run 0, 10, ..., 350 and then wrap to 0; at 25 ms a tick, a full turn takes 36 ticks, or
// 900 ms.
void TZelkksLoadingIndicatorObject::AnimationTimerTick() {
    FRotationAngle = (FRotationAngle + AnimationStep) % 360;
    update();
}

void TZelkksLoadingIndicatorObject::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SquareFill);
    painter.drawRoundedRect(QRectF(0, 0, SquareSize, SquareSize), CornerRadius, CornerRadius);

    painter.save();
    // Rotating about the arc's centre makes it spin in place; the gradient is set in the rotated
    // coordinates, so its shading turns with the arc.
    painter.translate(FArcRect.center());
    painter.rotate(FRotationAngle);
    const QRectF circle(-ArcSize / 2, -ArcSize / 2, ArcSize, ArcSize);
    QLinearGradient gradient(circle.topLeft(), circle.bottomLeft());
    gradient.setColorAt(0, ArcStart);
    gradient.setColorAt(1, ArcEnd);
    QPen pen(QBrush(gradient), ArcStroke);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Qt counts angles anticlockwise in sixteenths of a degree; the arc's are clockwise degrees.
    const qreal inset = ArcStroke / 2;
    // The pen straddles the path, so shrinking the circle by half the stroke keeps the 3-pixel
    // line inside the 40-pixel box. An angle of -90 × 16 starts at six o'clock, and a sweep of
    // -180 × 16 runs clockwise through nine o'clock to twelve.
    painter.drawArc(circle.adjusted(inset, inset, -inset, -inset), -ArcStartAngle * 16, -ArcSweepAngle * 16);
    painter.restore();

    // Same test as LayoutArc, so the text is drawn exactly when the arc was raised to make room
    // for it.
    if (!FLabelVisible || FText.isEmpty())
        return;
    QFont font = painter.font();
    font.setPixelSize(FontPixelSize);
    painter.setFont(font);
    painter.setPen(TextColour);
    // A text too wide for one line wraps, and its band grows upwards from the bottom edge.
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    const QRect needed = painter.boundingRect(QRect(0, 0, SquareSize, SquareSize), flags, FText);
    // One line fits the 30-pixel band at the bottom (y 70 to 100); a wrapped text taller than 30
    // pixels moves the band's top up by the difference.
    const int band = std::max(LabelHeight, needed.height());
    painter.drawText(QRect(0, SquareSize - band, SquareSize, band), flags, FText);
}

// The background has no parent until it is shown, so that it can be placed on whatever window the
// owner is in; the square, as its child, moves and dies with it.
TZelkksLoadingIndicator::TZelkksLoadingIndicator(QWidget* owner)
    : TZelkksComponent(owner), FOwner(owner), FModalBackground(new TModalBackground),
      FIndicator(new TZelkksLoadingIndicatorObject(FModalBackground)) {}

// The filters are removed before the object goes. If the window has already deleted the
// background, the QPointer is null and the delete does nothing.
TZelkksLoadingIndicator::~TZelkksLoadingIndicator() {
    Unwatch();
    delete FModalBackground.data();
}

// FVisible records the request even when nothing can be shown. Unwatch first, so that a repeated
// call never installs the filters twice and a change of modality takes effect.
void TZelkksLoadingIndicator::ShowLoading() {
    FVisible = true;
    QWidget* form = FOwner ? FOwner->window() : nullptr;
    if (!form || !FModalBackground || !FIndicator)
        return;
    Unwatch();
    auto* background = static_cast<TModalBackground*>(FModalBackground.data());
    // The owner may now be in a different window than at the last showing; setParent hides the
    // widget, which is why show follows.
    if (background->parentWidget() != form)
        background->setParent(form);
    background->setAttribute(Qt::WA_TransparentForMouseEvents, !FShowModal);
    background->SetFade(FFadeBackground);
    background->setGeometry(form->rect());
    background->show();
    background->raise();

    FIndicator->SetLabelVisible(FLoadingText.Visible());
    FIndicator->SetText(FLoadingText.Text());
    // The label settings decide where the arc goes, and the setters do not relayout, so this call
    // must come after them.
    FIndicator->LayoutArc();
    FIndicator->move((background->width() - FIndicator->width()) / 2,
                     (background->height() - FIndicator->height()) / 2);
    FIndicator->show();
    FIndicator->raise();
    FIndicator->StartAnimation();
    WatchForm(form);
}

// Safe to call repeatedly; every step checks or resets its own state.
void TZelkksLoadingIndicator::HideLoading() {
    if (FIndicator)
        FIndicator->StopAnimation();
    Unwatch();
    if (FModalBackground)
        FModalBackground->hide();
    FVisible = false;
}

// Key events go to the focused widget, not the window, so only an application-wide filter sees
// them all; it is installed only in modal mode.
void TZelkksLoadingIndicator::WatchForm(QWidget* form) {
    FForm = form;
    form->installEventFilter(this);
    if (FShowModal) {
        QCoreApplication::instance()->installEventFilter(this);
        FSwallowingKeys = true;
    }
}

void TZelkksLoadingIndicator::Unwatch() {
    if (FForm)
        FForm->removeEventFilter(this);
    FForm = nullptr;
    if (FSwallowingKeys && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    FSwallowingKeys = false;
}

bool TZelkksLoadingIndicator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FForm && FModalBackground) {
        if (event->type() == QEvent::Resize)
            FModalBackground->setGeometry(FForm->rect());
        else if (event->type() == QEvent::ChildAdded)
            // A widget added to the window later would lie above the overlay.
            QMetaObject::invokeMethod(FModalBackground, &QWidget::raise, Qt::QueuedConnection);
    }
    if (FSwallowingKeys) {
        const auto type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // Only keys aimed at widgets in the covered window are eaten; other windows, such as
            // dialogs, still get theirs.
            if (widget && FForm && widget->window() == FForm) {
                // An accepted shortcut override keeps the window's shortcuts from firing too.
                event->accept();
                return true;
            }
        }
    }
    // Every other event continues to its target.
    return QObject::eventFilter(watched, event);
}
