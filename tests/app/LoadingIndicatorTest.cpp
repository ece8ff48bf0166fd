/*
 * Checks the loading overlay from the outside, through a real main window. A fixture builds the
 * window with a tool bar action that has a Ctrl+K shortcut and a central button, each counting its
 * uses. It then attaches the indicator to the window. The tests show and hide the overlay and
 * check the square's geometry, text, arc position and spin, whether input is blocked, and the
 * painted pixels. Each test starts from a fresh fixture, so the counters and indicator settings
 * never carry over between tests.
 */
#include "zelk.ksLoadingIndicator.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// A main window with a tool bar button, a central button and a window shortcut, each counting its uses.
class LoadingOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        Form.resize(400, 300);
        auto* toolBar = Form.addToolBar(QStringLiteral("tools"));
        Action = toolBar->addAction(QStringLiteral("Conectar"));
        Action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        QObject::connect(Action, &QAction::triggered, [this] { ++Triggered; });
        Central = new QPushButton(QStringLiteral("central"));
        QObject::connect(Central, &QPushButton::clicked, [this] { ++Clicked; });
        Form.setCentralWidget(Central);
        Form.show();
        Form.activateWindow();
        // Clicks and the shortcut only reach the window once it is active; the ASSERT ends the
        // test here instead of letting later expectations fail for an unrelated reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
        // Created after the central widget and tool bar exist, so the overlay must cover widgets
        // that are already there.
        Indicator = new TZelkksLoadingIndicator(&Form);
    }

    // A click on the window where the widget lies, found the way the platform finds it.
    void ClickOn(QWidget* widget) {
        // The point is in window coordinates, so the click lands on whatever widget is topmost
        // there, which is the overlay when it blocks input.
        const QPoint at = widget->mapTo(&Form, widget->rect().center());
        QTest::mouseClick(Form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QWidget* ToolButton() { return Form.findChild<QToolBar*>()->widgetForAction(Action); }

    // Looked up by object name, so it is null until the indicator has built its background.
    QWidget* Background() { return Form.findChild<QWidget*>(QStringLiteral("ksLoadingBackground")); }

    QMainWindow Form;
    QAction* Action = nullptr;
    QPushButton* Central = nullptr;
    TZelkksLoadingIndicator* Indicator = nullptr;
    int Triggered = 0;
    int Clicked = 0;
};

} // namespace

TEST_F(LoadingOverlay, StartsHiddenWithItsDefaults) {
    EXPECT_FALSE(Indicator->Visible());
    EXPECT_EQ(Indicator->LoadingText().Text(), QStringLiteral("LOADING..."));
    EXPECT_TRUE(Indicator->LoadingText().Visible());
    EXPECT_FALSE(Indicator->IsModal());
    EXPECT_FALSE(Indicator->FadeBackground());
    Indicator->HideLoading();
    EXPECT_FALSE(Indicator->Visible());
    // Hiding an indicator that was never shown leaves it hidden.
    EXPECT_EQ(Indicator->Indicator()->isVisible(), false);
}

TEST_F(LoadingOverlay, ShowsCentredOverTheWholeWindowAndHides) {
    Indicator->LoadingText().SetText(QStringLiteral("Aguarde..."));
    Indicator->ShowLoading();
    const TZelkksLoadingIndicatorObject* square = Indicator->Indicator();
    EXPECT_TRUE(Indicator->Visible());
    EXPECT_TRUE(square->isVisible());
    EXPECT_EQ(square->Text(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(square->size(), QSize(100, 100));
    EXPECT_EQ(square->mapTo(&Form, square->rect().center()), Form.rect().center());
    ASSERT_NE(Background(), nullptr);
    EXPECT_EQ(Background()->geometry(), Form.rect());
    EXPECT_TRUE(square->IsAnimating());

    // The overlay follows later resizes: at 600x500 the background still matches the window and
    // the square's centre moves to (300, 250).
    Form.resize(600, 500);
    EXPECT_EQ(Background()->geometry(), Form.rect());
    EXPECT_EQ(square->mapTo(&Form, square->rect().center()), Form.rect().center());

    Indicator->HideLoading();
    EXPECT_FALSE(Indicator->Visible());
    EXPECT_FALSE(square->isVisible());
    EXPECT_FALSE(square->IsAnimating());

    // A text set while hidden is taken when the overlay is next shown.
    Indicator->LoadingText().SetText(QStringLiteral("Lendo parâmetros"));
    Indicator->ShowLoading();
    EXPECT_EQ(square->Text(), QStringLiteral("Lendo parâmetros"));
    EXPECT_TRUE(square->isVisible());
}

TEST_F(LoadingOverlay, ArcSpins) {
    Indicator->ShowLoading();
    const int start = Indicator->Indicator()->RotationAngle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Indicator->Indicator()->RotationAngle() != start; }, 5000));
    // The angle moves in steps of ten degrees.
    EXPECT_EQ(Indicator->Indicator()->RotationAngle() % 10, 0);
}

TEST_F(LoadingOverlay, ArcIsCentredWithoutAText) {
    const struct {
        bool Visible;
        const char* Text;
        qreal Top;
    } cases[] = {{true, "Aguarde...", 15}, {false, "Aguarde...", 30}, {true, "", 30}};
    for (const auto& c : cases) {
        Indicator->LoadingText().SetVisible(c.Visible);
        Indicator->LoadingText().SetText(QString::fromUtf8(c.Text));
        // Hide before show so that each case's text settings are applied.
        Indicator->HideLoading();
        Indicator->ShowLoading();
        EXPECT_EQ(Indicator->Indicator()->ArcRect(), QRectF(30, c.Top, 40, 40)) << c.Visible << c.Text;
    }
}

TEST_F(LoadingOverlay, ModalTakesClicksAndKeysTheOtherLetsThemThrough) {
    for (const bool modal : {true, false}) {
        Triggered = Clicked = 0;
        Central->setFocus();
        Indicator->SetIsModal(modal);
        Indicator->ShowLoading();
        ClickOn(Central);
        ClickOn(ToolButton());
        QTest::keyClick(Central, Qt::Key_Space);
        QTest::keyClick(Central, Qt::Key_K, Qt::ControlModifier);
        // Not modal, both clicks and both keys get through: the mouse click and Space press the
        // central button twice, and the tool click and Ctrl+K trigger the action twice.
        const int expected = modal ? 0 : 2;
        EXPECT_EQ(Clicked, expected) << "modal " << modal;
        EXPECT_EQ(Triggered, expected) << "modal " << modal;
        Indicator->HideLoading();
    }
    Triggered = Clicked = 0;
    ClickOn(Central);
    ClickOn(ToolButton());
    EXPECT_EQ(Clicked, 1) << "after hiding";
    EXPECT_EQ(Triggered, 1) << "after hiding";
}

TEST_F(LoadingOverlay, StaysAboveWidgetsAddedLater) {
    Indicator->SetIsModal(true);
    Indicator->ShowLoading();
    // Added while the overlay is shown and covering the whole window; the overlay must stay above
    // it and keep taking the click.
    auto* late = new QPushButton(QStringLiteral("late"), &Form);
    QObject::connect(late, &QPushButton::clicked, [this] { ++Clicked; });
    late->setGeometry(Form.rect());
    late->show();
    // Lets the late button be shown and laid out before it is clicked.
    QCoreApplication::processEvents();
    ClickOn(late);
    EXPECT_EQ(Clicked, 0);
}

TEST_F(LoadingOverlay, PaintsABlackRoundedSquare) {
    Indicator->LoadingText().SetText(QStringLiteral("Aguarde..."));
    Indicator->ShowLoading();
    const QImage image = Form.grab().toImage();
    const QPoint corner = Indicator->Indicator()->mapTo(&Form, QPoint(0, 0));
    // Five pixels in from the left edge at mid-height lies inside the square.
    EXPECT_EQ(image.pixelColor(corner + QPoint(5, 50)), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(corner + QPoint(0, 0)), QColor(Qt::black)) << "rounded corner";
    const QColor outside = image.pixelColor(corner - QPoint(5, 5));
    EXPECT_NE(outside, QColor(Qt::black));

    Indicator->HideLoading();
    Indicator->SetFadeBackground(true);
    Indicator->ShowLoading();
    const QColor faded = Form.grab().toImage().pixelColor(corner - QPoint(5, 5));
    // With fading, the area outside the square is darker than without it, yet not solid black.
    EXPECT_LT(faded.lightness(), outside.lightness());
    EXPECT_NE(faded, QColor(Qt::black)) << "half see-through";
}
