// The window's pictures come out whole on a system without Qt's image and icon plugins. Some systems do
// not install them (a fresh Debian 13 lacks the SVG icon plugin), and a picture that needs one is empty
// there: a tool button then shows only its words. This program runs with no plugin folder but the
// platform's, so it sees what such a system shows, whatever this machine has installed.
#include "Controller.Version.h"
#include "Frame.Params.Controller.Base.h"
#include "Params.Pages.h"
#include "Telvaro.Resources.h"
#include "uMain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The share of a picture's pixels that something was drawn on.
double CoveredShare(const QImage& Picture) {
    if (Picture.isNull())
        return 0;
    const QImage pixels = Picture.convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(pixels.pixel(x, y)) > 0)
                ++covered;
    return static_cast<double>(covered) / (pixels.width() * pixels.height());
}

double CoveredShare(const QIcon& Icon, QIcon::Mode Mode, int Side) {
    return CoveredShare(Icon.pixmap(QSize(Side, Side), Mode).toImage());
}

// Even the thinnest of our tool pictures covers more than this of its square.
constexpr double Drawn = 0.05;

TEST(PicturesWithoutPlugins, NoPluginIsThere) {
    // Without this, the cases below could pass on the plugins they are meant to do without.
    InitTelvaroResources();
    EXPECT_FALSE(QImageReader::supportedImageFormats().contains("svg"));
    EXPECT_TRUE(QIcon(QString::fromLatin1(TelvaroPictures::ToolConnect)).pixmap(32).isNull());
}

TEST(PicturesWithoutPlugins, TheToolBarShowsItsThreePictures) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TformMain window;
    window.show();
    for (const char* name : {"actConnect", "actConfig", "actDisconnect"}) {
        SCOPED_TRACE(name);
        const auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr);
        for (const int side : {32, 64}) {
            EXPECT_GT(CoveredShare(action->icon(), QIcon::Normal, side), Drawn) << side;
            EXPECT_GT(CoveredShare(action->icon(), QIcon::Disabled, side), Drawn) << side;
        }
        // The button shows the picture, not the words in its place.
        const auto* button = window.findChild<QToolButton*>(QString::fromLatin1(name) + "Button");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_GT(CoveredShare(button->icon(), button->isEnabled() ? QIcon::Normal : QIcon::Disabled,
                               button->iconSize().width()),
                  Drawn);
    }
    // The disconnect button starts disabled: its picture is the one a technician sees first.
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("actDisconnect"))->isEnabled());

    const auto* logo = window.findChild<QLabel*>(QStringLiteral("imgLogo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_GT(CoveredShare(logo->pixmap().toImage()), Drawn);
}

TEST(PicturesWithoutPlugins, TheParametersPageShowsItsButtonsAndAlert) {
    std::unique_ptr<TfraParamsController> page(CreateParamsPage(1, nullptr, TController_Version()));
    ASSERT_NE(page, nullptr);
    for (const char* name :
         {"btnDownloadParameterization", "btnUploadParameterization", "btnSave", "btnLoad"}) {
        const auto* button = page->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_GT(CoveredShare(button->icon(), QIcon::Normal, 32), Drawn) << name;
    }
    const auto* alert = page->findChild<QLabel*>(QStringLiteral("imgAlert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_GT(CoveredShare(alert->pixmap().toImage()), Drawn);
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Only the platform plugin is found, in its own folder; no other plugin folder is searched.
    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    setenv("QT_QPA_PLATFORM_PLUGIN_PATH", platforms.toLocal8Bit().constData(), 1);
    unsetenv("QT_PLUGIN_PATH");
    QCoreApplication::setLibraryPaths({});
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
