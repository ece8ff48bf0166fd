/*
 * Draws the face of a circular gauge dial. DialScale gives each gauge its range, marks, red band,
 * unit and icon. DialValueAngle turns a raw value into a needle angle, and DialDirection turns
 * that angle into a screen vector. PaintDialFace uses these to lay out the rim, red band, ticks,
 * labels, faint icon and unit, each sized as a fraction of the radius. DialFacePicture paints one
 * face onto a transparent square image and wraps it as a TPicture.
 */
#include "Status.Gauge.DialFace.h"

#include "Status.Colors.h"
#include "Status.Reading.h"
#include "Telvaro.Resources.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

// Fields left unset keep the TDialScale defaults: a zero at -30 degrees and a sweep of 240. Labels
// divide raw values by LabelDivisor, so the oil mark at 200 reads as 2.
TDialScale DialScale(TDialFaceKind Kind) {
    TDialScale scale;
    switch (Kind) {
    case TDialFaceKind::OilPressure:
        scale.Max = 1200;
        scale.MajorStep = 200;
        scale.MinorPerMajor = 4;
        scale.LabelDivisor = 100;
        scale.Unit = QStringLiteral("bar");
        scale.RedFrom = 0;
        scale.RedTo = 100;
        scale.Icon = QString::fromLatin1(TelvaroPictures::IconOil);
        break;
    case TDialFaceKind::EngineSpeed:
        scale.Max = 2400;
        scale.MajorStep = 300;
        scale.MinorPerMajor = 3;
        scale.LabelDivisor = 100;
        scale.Unit = QStringLiteral("rpm x100");
        scale.RedFrom = 2100;
        scale.RedTo = 2400;
        scale.Icon = QString::fromLatin1(TelvaroPictures::IconEngine);
        break;
    case TDialFaceKind::Temperature:
        scale.Max = 120;
        scale.MajorStep = 20;
        scale.MinorPerMajor = 4;
        scale.LabelDivisor = 1;
        scale.Unit = QStringLiteral("ºC");
        scale.RedFrom = 100;
        scale.RedTo = 120;
        scale.Icon = QString::fromLatin1(TelvaroPictures::IconTemperature);
        break;
    }
    return scale;
}

qreal DialValueAngle(const TDialScale& Scale, float Value) {
    // A zero maximum would divide by zero, so every value sits at the zero angle.
    if (Scale.Max == 0.0F)
        return Scale.ZeroAngle;
    // Engine speed 1200 of 2400 gives 240 * 0.5 - 30 = 90 degrees. A value of 0 gives -30 and the
    // maximum gives 210.
    return static_cast<qreal>(Scale.SweepAngle) * Value / Scale.Max + Scale.ZeroAngle;
}

QPointF DialDirection(qreal AngleDegrees) {
    const qreal t = AngleDegrees * std::numbers::pi / 180.0;
    // Screen y grows downwards: 90 degrees gives (0, -1), straight up; -30 gives (-0.87, 0.5),
    // left and down; 210 gives (0.87, 0.5), right and down.
    return {-std::cos(t), -std::sin(t)};
}

std::vector<QString> DialLabels(const TDialScale& Scale) {
    std::vector<QString> labels;
    if (Scale.MajorStep <= 0.0F || Scale.LabelDivisor == 0.0F)
        return labels;
    // The 1e-4 keeps a quotient that lands a hair under a whole number from losing its last mark.
    // Oil pressure gives 1200 / 200 = 6, so there are 7 labels.
    const int majors = static_cast<int>(std::floor(Scale.Max / Scale.MajorStep + 1e-4F));
    for (int i = 0; i <= majors; ++i)
        labels.push_back(FormatGeneral(static_cast<double>(Scale.MajorStep) * i / Scale.LabelDivisor));
    return labels;
}

void PaintDialFace(QPainter& Painter, const QRectF& Box, const TDialScale& Scale) {
    const qreal side = std::min(Box.width(), Box.height());
    // An empty box or a step that is not positive draws nothing.
    if (side <= 0 || Scale.MajorStep <= 0.0F)
        return;
    const QPointF centre = Box.center();
    const qreal radius = side / 2;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);

    // The rim pen is 5% of the radius and the circle 96.5% of it, so the pen's outer half reaches
    // 99% and stays inside the box.
    Painter.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), radius * 0.05));
    Painter.setBrush(QColor::fromRgba(StatusColors::DialFaceArgb));
    Painter.drawEllipse(centre, radius * 0.965, radius * 0.965);

    const qreal tickOuter = radius * 0.86;
    if (Scale.RedTo > Scale.RedFrom) {
        // Qt's arcs run counter-clockwise from three o'clock; the dial's angles clockwise from nine.
        const qreal from = 180.0 - DialValueAngle(Scale, Scale.RedFrom);
        // For temperature, from = 180 - 170 = 10 and to = 180 - 210 = -30. The span of -40 degrees
        // (in sixteenths) runs clockwise over 100 to 120 ºC.
        const qreal to = 180.0 - DialValueAngle(Scale, Scale.RedTo);
        // The band runs just inside the outer end of the ticks.
        const qreal bandRadius = tickOuter - radius * 0.03;
        const QRectF arcBox(centre.x() - bandRadius, centre.y() - bandRadius, 2 * bandRadius, 2 * bandRadius);
        Painter.setPen(
            QPen(QColor::fromRgba(StatusColors::DialRedZoneArgb), radius * 0.06, Qt::SolidLine, Qt::FlatCap));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawArc(arcBox, static_cast<int>(std::lround(from * 16)),
                        static_cast<int>(std::lround((to - from) * 16)));
    }

    const QColor mark = QColor::fromRgba(StatusColors::DialMarkArgb);
    // Engine speed has 300 / 3 = 100 per minor step, so 24 steps and 25 ticks, with every third
    // one major. The divisor is kept at least 1.
    const float minorStep = Scale.MajorStep / static_cast<float>(std::max(1, Scale.MinorPerMajor));
    const int minorCount = static_cast<int>(std::floor(Scale.Max / minorStep + 1e-4F));
    for (int i = 0; i <= minorCount; ++i) {
        const bool major = Scale.MinorPerMajor <= 1 || i % Scale.MinorPerMajor == 0;
        const QPointF direction = DialDirection(DialValueAngle(Scale, minorStep * static_cast<float>(i)));
        const qreal length = major ? radius * 0.13 : radius * 0.07;
        Painter.setPen(QPen(mark, major ? radius * 0.028 : radius * 0.014, Qt::SolidLine, Qt::FlatCap));
        Painter.drawLine(centre + direction * tickOuter, centre + direction * (tickOuter - length));
    }

    QFont font(QStringLiteral("Arial"));
    // The label font follows the radius but never drops below 1 px.
    font.setPixelSize(std::max(1, static_cast<int>(radius * 0.14)));
    font.setBold(true);
    Painter.setFont(font);
    Painter.setPen(mark);
    const std::vector<QString> labels = DialLabels(Scale);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QPointF direction =
            DialDirection(DialValueAngle(Scale, Scale.MajorStep * static_cast<float>(i)));
        // Labels sit at 59% of the radius, inside the ticks, each centred in a box half a radius
        // wide.
        const QPointF at = centre + direction * (radius * 0.59);
        const QSizeF box(radius * 0.5, radius * 0.2);
        Painter.drawText(QRectF(at - QPointF(box.width() / 2, box.height() / 2), box), Qt::AlignCenter,
                         labels[i]);
    }

    if (!Scale.Icon.isEmpty()) {
        // The icon is rebuilt from its SVG text on every paint and drawn at 55% opacity. Opacity
        // goes back to full before the unit is drawn.
        const TPicture icon = TPicture::FromSvg(Scale.Icon);
        const qreal iconSide = radius * 0.34;
        Painter.setOpacity(0.55);
        icon.Draw(Painter, QRectF(centre.x() - iconSide / 2, centre.y() - radius * 0.5, iconSide, iconSide),
                  TImageWrapMode::Fit);
        Painter.setOpacity(1.0);
    }
    font.setBold(false);
    font.setPixelSize(std::max(1, static_cast<int>(radius * 0.12)));
    Painter.setFont(font);
    // The unit is written below the centre, in a smaller non-bold font.
    Painter.drawText(QRectF(centre.x() - radius * 0.5, centre.y() + radius * 0.3, radius, radius * 0.2),
                     Qt::AlignCenter, Scale.Unit);
    Painter.restore();
}

TPicture DialFacePicture(TDialFaceKind Kind, int Side) {
    InitTelvaroResources();
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    // The image starts fully transparent, so only the round face is opaque.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintDialFace(painter, QRectF(0, 0, Side, Side), DialScale(Kind));
    // The painter is ended before the image is converted, so the conversion sees every stroke.
    painter.end();
    return TPicture::FromImage(image);
}
