#pragma once

#include "Status.Picture.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// The printed scale of a circular dial. Values are the raw ones the gauge is given; labels show
// them divided by LabelDivisor. The angles follow the circular gauge's needle with its defaults.
struct TDialScale {
    float Max = 100;
    float MajorStep = 10;
    int MinorPerMajor = 5;
    float LabelDivisor = 1;
    QString Unit;
    float RedFrom = 0; // a red band over [RedFrom, RedTo] when RedTo > RedFrom
    float RedTo = 0;
    QString Icon; // picture shown faintly above the centre
    float ZeroAngle = -30;
    float SweepAngle = 240;
};

enum class TDialFaceKind { OilPressure, EngineSpeed, Temperature };

// Scales matching the engine gauges' maximums: 1200 hundredths of a bar, 2400 rpm, 120 ºC.
TDialScale DialScale(TDialFaceKind Kind);

// Needle angle of a raw value on the dial (degrees clockwise from pointing left).
qreal DialValueAngle(const TDialScale& Scale, float Value);
// Unit vector on the screen (y down) of a needle turned by AngleDegrees from pointing left.
QPointF DialDirection(qreal AngleDegrees);
// The printed numbers of the major marks, in order.
std::vector<QString> DialLabels(const TDialScale& Scale);

void PaintDialFace(QPainter& Painter, const QRectF& Box, const TDialScale& Scale);
// The dial face as a picture, drawn at Side x Side pixels.
TPicture DialFacePicture(TDialFaceKind Kind, int Side = 600);
