#pragma once

#include "zelk.ksTypes.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

// The loading overlay: on request it covers the whole window it is placed on (tool bar included) and
// shows a black rounded square with a spinning arc and a line of text in its centre. When modal, the
// window takes no clicks and no keys while it is shown.

class TZelkksLoadingIndicator;

// The text settings of the overlay, read at each showing.
class TZelkksLoadingIndicatorLabel {
public:
    const QString& Text() const { return FText; }
    void SetText(const QString& text) { FText = text; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }

private:
    QString FText = QStringLiteral("LOADING...");
    bool FVisible = true;
};

// The square that is shown: 100 x 100, black, rounded, with the arc and the text painted on it. It never
// takes a click itself.
class TZelkksLoadingIndicatorObject : public QWidget {
    Q_OBJECT

public:
    explicit TZelkksLoadingIndicatorObject(QWidget* parent = nullptr);

    const QString& Text() const { return FText; }
    void SetText(const QString& text);
    bool LabelVisible() const { return FLabelVisible; }
    void SetLabelVisible(bool visible);

    // Places the arc: raised above the text when a text is shown, centred in the square otherwise.
    void LayoutArc();
    QRectF ArcRect() const { return FArcRect; }

    void StartAnimation();
    void StopAnimation();
    bool IsAnimating() const { return FTimer.isActive(); }
    // Degrees the arc has turned, 0 to 350.
    int RotationAngle() const { return FRotationAngle; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AnimationTimerTick();

    QString FText;
    bool FLabelVisible = true;
    QRectF FArcRect;
    int FRotationAngle = 0;
    QTimer FTimer;
};

class TZelkksLoadingIndicator : public TZelkksComponent {
    Q_OBJECT

public:
    // The overlay covers the window `owner` belongs to.
    explicit TZelkksLoadingIndicator(QWidget* owner);
    ~TZelkksLoadingIndicator() override;

    // Set these before ShowLoading; each showing reads them.
    TZelkksLoadingIndicatorLabel& LoadingText() { return FLoadingText; }
    bool IsModal() const { return FShowModal; }
    void SetIsModal(bool modal) { FShowModal = modal; }
    bool FadeBackground() const { return FFadeBackground; }
    void SetFadeBackground(bool fade) { FFadeBackground = fade; }

    void ShowLoading();
    // Harmless when nothing is shown.
    void HideLoading();
    bool Visible() const { return FVisible; }

    // The square, for whoever needs to see what is shown; none once its window has gone.
    const TZelkksLoadingIndicatorObject* Indicator() const { return FIndicator; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchForm(QWidget* form);
    void Unwatch();

    QPointer<QWidget> FOwner;
    QPointer<QWidget> FModalBackground;
    QPointer<TZelkksLoadingIndicatorObject> FIndicator;
    QPointer<QWidget> FForm;
    TZelkksLoadingIndicatorLabel FLoadingText;
    bool FVisible = false;
    bool FShowModal = false;
    bool FFadeBackground = false;
    bool FSwallowingKeys = false;
};
