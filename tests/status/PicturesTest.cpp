/*
 * Checks the compiled SVG picture resources and how TPicture and the picture box draw them. The
 * first and third tests load each listed resource with QSvgRenderer, check it is valid and
 * non-empty, and compare its default size with the size the components expect. The two middle
 * tests compare TPicture::Draw in stretch mode with a reference: the whole image from ToImage, at
 * the box size rounded up to whole pixels, drawn into the box by QPainter::drawImage. One uses
 * fractional boxes and the other a rotated painter. The last test grabs a TfraPictureBox and
 * counts its near-white and lime pixels to see what SetTint and SetGlow change.
 */
#include "Status.PictureBox.h"
#include "StatusTestSupport.h"
#include "Telvaro.Resources.h"

#include <QFile>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

TEST(Pictures, EveryCompiledPictureLoads) {
    InitTelvaroResources();
    const QStringList pictures = AllTelvaroPictures();
    // Building a set from the list and comparing sizes fails if any path appears twice.
    EXPECT_EQ(QSet<QString>(pictures.begin(), pictures.end()).size(), pictures.size());
    // Each of these names must be among the compiled pictures; a missing one fails with its name
    // streamed after the check.
    for (const char* required :
         {TelvaroPictures::FrameDefault, TelvaroPictures::NeedleDefault, TelvaroPictures::LogoDefault,
          TelvaroPictures::ScaleTypeDefault, TelvaroPictures::ToolConnect, TelvaroPictures::ToolSettings,
          TelvaroPictures::ToolDisconnect, TelvaroPictures::IconFuel, TelvaroPictures::DiagramGear,
          TelvaroPictures::StatusFault, TelvaroPictures::StatusWarning, TelvaroPictures::LogoQ71Jaxe}) {
        EXPECT_TRUE(pictures.contains(QString::fromLatin1(required))) << required;
    }
    for (const QString& path : pictures) {
        // ASSERT ends the whole test at the first path that does not exist, before a renderer is
        // built on it.
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid()) << path.toStdString();
        // A valid file is not enough: QSize::isEmpty is true when the width or height is zero or
        // less, so the default size must have both above zero.
        EXPECT_FALSE(renderer.defaultSize().isEmpty()) << path.toStdString();
    }
}

// A picture drawn in a box of a fractional size (a gauge's bezel) keeps the pixels of its rendered image
// resampled into that box, at the first repaint and at every one after it.
TEST(Pictures, AFractionalBoxDrawsTheResampledPixels) {
    InitTelvaroResources();
    // The frame picture plays the gauge bezel; the null check stops the test before the cases if
    // it did not load.
    const TPicture bezel = TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::FrameDefault));
    ASSERT_FALSE(bezel.IsNull());
    struct TCase {
        QRectF Box;
        QPoint Shift;
        bool Antialiased;
    };
    // The boxes have fractional origins and sizes, some with a shifted painter or antialiasing on.
    // The last box has whole-pixel numbers and serves as a control. Example: a width of 80.4 gives
    // ceil 81 pixels of image, which drawImage then squeezes into 80.4.
    for (const TCase& c :
         {TCase{{3.3, 2.6, 80.4, 71.7}, {0, 0}, false}, TCase{{0, 0, 85.7, 85.7}, {6, 9}, false},
          TCase{{1.5, 0.25, 60.5, 90.2}, {2, 3}, true}, TCase{{4, 4, 80, 80}, {1, 1}, false}}) {
        // Every drawing starts on the same opaque blue canvas, so exact equality compares only
        // what the picture adds.
        auto canvas = [] {
            QImage image(110, 110, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(20, 90, 160));
            return image;
        };
        QImage expected = canvas();
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing, c.Antialiased);
            // Only the reference turns smooth resampling on by hand; the painter handed to Draw
            // below does not, yet its pixels must still match.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(c.Shift);
            // Rounding up: ceil(85.7) = 86, so the image has at least as many pixels as the box
            // covers.
            const QSize pixels(static_cast<int>(std::ceil(c.Box.width())),
                               static_cast<int>(std::ceil(c.Box.height())));
            painter.drawImage(c.Box, bezel.ToImage(pixels));
        }
        // Two passes: the second repaint must give the same pixels as the first, whatever Draw
        // keeps between calls.
        for (int repaint = 0; repaint < 2; ++repaint) {
            QImage drawn = canvas();
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing, c.Antialiased);
            painter.translate(c.Shift);
            bezel.Draw(painter, c.Box, TImageWrapMode::Stretch);
            // Ending the painter flushes its drawing into the image before the comparison.
            painter.end();
            EXPECT_EQ(drawn, expected) << c.Box.width() << " x " << c.Box.height() << ", repaint " << repaint;
        }
    }
}

// A turned picture (a needle) is resampled only where its rendered image has pixels: it must draw what
// resampling the whole image draws, but for a step of rounding at its smoothed edges.
TEST(Pictures, ATurnedPictureDrawsWhatTurningItsWholeImageDraws) {
    InitTelvaroResources();
    const TPicture needle = TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::NeedleDefault));
    ASSERT_FALSE(needle.IsNull());
    struct TCase {
        QRectF Box;
        qreal Angle;
    };
    // Each box runs from minus its width to 0 along x and is centred on y. Example: {-244, -8,
    // 244, 16} spans x from -244 to 0 and y from -8 to 8, so the origin sits at the right end,
    // where a needle turns. The angles include a fractional one and a negative one.
    for (const TCase& c : {TCase{{-244, -8, 244, 16}, 30}, TCase{{-180.4, -5.9, 180.4, 11.8}, 71.5},
                           TCase{{-100, -6, 100, 12}, -4}}) {
        // Both drawings meet the same transform: a grey 300 x 300 canvas, the origin moved to a
        // fractional point and turned by the case's angle.
        const auto drawn = [&c](const std::function<void(QPainter&)>& Draw) {
            QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(200, 200, 200));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(260.3, 270.6);
            painter.rotate(c.Angle);
            Draw(painter);
            return image;
        };
        const QImage whole = drawn([&](QPainter& Painter) {
            const QSize pixels(static_cast<int>(std::ceil(c.Box.width())),
                               static_cast<int>(std::ceil(c.Box.height())));
            // The reference: the full rendered needle image resampled into the box.
            Painter.drawImage(c.Box, needle.ToImage(pixels));
        });
        const QImage part =
            drawn([&](QPainter& Painter) { needle.Draw(Painter, c.Box, TImageWrapMode::Stretch); });
        // Comparing with an empty drawing proves the needle reached the canvas; two blank images
        // would otherwise pass the next check.
        EXPECT_NE(whole, drawn([](QPainter&) {})) << "the needle shows";
        // The part-drawn needle may differ from the reference by at most 8, as LargestDifference
        // measures it, to allow for rounding at smoothed edges.
        EXPECT_LE(LargestDifference(part, whole), 8) << c.Angle;
    }
}

TEST(Pictures, SizesTheComponentsExpect) {
    InitTelvaroResources();
    // The default sizes of the SVGs, in their own units. A drawing saved with another size fails
    // here with its path.
    const std::pair<const char*, QSize> sizes[] = {
        {TelvaroPictures::FrameDefault, {600, 600}},  {TelvaroPictures::NeedleDefault, {541, 30}},
        {TelvaroPictures::LogoDefault, {554, 550}},   {TelvaroPictures::ScaleTypeDefault, {1153, 413}},
        {TelvaroPictures::EngineStart, {24, 24}},     {TelvaroPictures::EngineStop, {24, 24}},
        {TelvaroPictures::BreakerClose, {60, 60}},    {TelvaroPictures::BreakerOpen, {60, 60}},
        {TelvaroPictures::IconTemperature, {72, 72}}, {TelvaroPictures::IconBattery, {72, 72}},
        {TelvaroPictures::IconEngine, {72, 72}},      {TelvaroPictures::IconOil, {72, 72}},
        {TelvaroPictures::IconFuel, {72, 72}},        {TelvaroPictures::DiagramGenerator, {80, 80}},
        {TelvaroPictures::DiagramLoad, {80, 80}},     {TelvaroPictures::DiagramMains, {80, 80}},
        {TelvaroPictures::DiagramGear, {32, 32}},     {TelvaroPictures::StatusFault, {64, 64}},
        {TelvaroPictures::StatusWarning, {64, 64}},   {TelvaroPictures::LogoQ71Jax, {240, 40}},
        {TelvaroPictures::LogoQ71Jaxe, {240, 40}},    {TelvaroPictures::LogoQ71Mirk, {240, 40}},
        {TelvaroPictures::LogoQ71Vanta, {240, 40}},
    };
    for (const auto& [path, size] : sizes)
        EXPECT_EQ(QSvgRenderer(QString::fromLatin1(path)).defaultSize(), size) << path;
}

} // namespace

namespace {

// The colours a picture box shows, counted over its pixels.
struct TColours {
    // Count of pixels whose channels are all above 240.
    int White = 0;
    // Count of pixels with red and blue under 40 and green above 200.
    int Lime = 0;
};

// Grabs the widget as it paints now and counts its pixels by colour; any pixel that fits neither
// colour counts nothing.
TColours ColoursOf(TfraPictureBox& Box) {
    // Converting to non-premultiplied ARGB32 makes pixelColor report channels that are not scaled
    // down by alpha.
    const QImage image = Box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    TColours colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Mostly transparent pixels (alpha under 200) count as neither colour.
            if (c.alpha() < 200)
                continue;
            if (c.red() > 240 && c.green() > 240 && c.blue() > 240)
                ++colours.White;
            else if (c.red() < 40 && c.green() > 200 && c.blue() < 40)
                ++colours.Lime;
        }
    return colours;
}

// The load and the mains turn lime when they are supplied, the generator glows: the looks the gauge
// screen gives its diagram.
TEST(PictureBox, TintAndGlow) {
    InitTelvaroResources();
    TfraPictureBox box;
    // 80 x 80 is the default size that the size table gives the load diagram.
    box.resize(80, 80);
    box.SetPicture(TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::DiagramLoad)));
    const TColours plain = ColoursOf(box);
    // Untinted, the load shows more than 200 near-white pixels and no lime.
    EXPECT_GT(plain.White, 200);
    EXPECT_EQ(plain.Lime, 0);
    // With this tint no near-white pixel may remain, and lime must cover more than half as many
    // pixels as white did before.
    box.SetTint(0xFF00FF00);
    const TColours tinted = ColoursOf(box);
    EXPECT_EQ(tinted.White, 0);
    EXPECT_GT(tinted.Lime, plain.White / 2);
    // The tint is cleared before the glow is set, so the glow is checked alone: white comes back
    // above 100 pixels, and lime pixels appear around the outline.
    box.SetTint(std::nullopt);
    box.SetGlow(true);
    const TColours glowing = ColoursOf(box);
    EXPECT_GT(glowing.White, 100);
    EXPECT_GT(glowing.Lime, 0) << "the halo around the outline";
}

} // namespace
