#include "ZelkSquaredGaugeUnit.h"

#include "Status.Colors.h"
#include "Status.Paint.h"
#include "Status.Reading.h"
#include "Telvaro.Resources.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr qreal Design = TZelkSquaredGauge::DesignSize;
constexpr qreal BackgroundMargin = 15;
constexpr QSizeF LabelBox{62, 28};
constexpr qreal LabelRadius = 0.89;
// The bezel's width over the face's edge, in pixels at any size, and a pixel beside it.
constexpr qreal FaceInset = BackgroundMargin + 5;
// Labels are set no smaller than two thirds of their size, and no smaller than can be read.
constexpr qreal SmallestLabelShare = 2.0 / 3.0;
constexpr int SmallestLabelPixelSize = 8;

QFont ArialFont(qreal PixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(PixelSize))));
    return font;
}

} // namespace

unsigned TicksCount(TTicksType Ticks) {
    return Ticks == tkSix ? 6U : 7U;
}

bool SameSingle(float A, float B) {
    const float epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-4F, 1e-4F);
    return std::fabs(A - B) <= epsilon;
}

float SquareNeedleAngle(float Value, float ValueMax) {
    if (ValueMax == 0.0F)
        return 0.0F;
    const float angle = 90.0F / ValueMax * Value;
    if (std::isnan(angle))
        return 92.0F;
    return std::clamp(angle, -5.0F, 92.0F);
}

QString SquareScaleLabel(float ValueMax, unsigned Ticks, unsigned j) {
    if (Ticks < 2)
        return FormatGeneral(0.0);
    return FormatGeneral(static_cast<double>(ValueMax) / (Ticks - 1) * j);
}

TSquareGaugeGeometry SquareGaugeGeometry(const QSizeF& Size) {
    const qreal w = Size.width();
    const qreal h = Size.height();
    TSquareGaugeGeometry g;
    g.Needle = QRectF(0.123 * w, 0.8282 * h, 0.7485 * w, 0.04901 * h);
    g.Pivot = QPointF(g.Needle.right(), g.Needle.top() + g.Needle.height() / 2);
    g.Radius = g.Needle.width();
    g.Title = QRectF(90 / Design * w, 281 / Design * h, 151 / Design * w, 30 / Design * h);
    g.TitleFontSize = 12 / Design * w;
    g.Unit = QRectF(24 / Design * w, 47 / Design * h, 97 / Design * w, 41 / Design * h);
    g.UnitFontSize = 36 / Design * w;
    g.Logo = QRectF(171 / Design * w, 165 / Design * h, 50 / Design * w, 50 / Design * h);
    g.ScaleType = QRectF(39 / Design * w, 281 / Design * h, 50 / Design * w, 30 / Design * h);
    return g;
}

qreal ScaleLabelGap(qreal GaugeWidth) {
    return 3 / Design * GaugeWidth;
}

namespace {

// A label's text placed on the scale; Fits is false where the text cannot stay inside the ticks and the
// face at all.
struct TLabelPlace {
    QRectF Text;
    bool Fits = false;
};

// The text goes on the labels' circle where it is short; a longer one is drawn inwards along its own
// direction until every corner of its box is inside the ticks' inner ends, and one near the top is moved
// left off the bezel (and then further inwards, should that take a corner out to the ticks).
TLabelPlace PlaceLabel(const QSizeF& Size, const TSquareGaugeGeometry& G, const QPointF& Direction,
                       const QSizeF& Text) {
    const qreal inner = G.Radius - 11 / Design * Size.width() - ScaleLabelGap(Size.width());
    const qreal hw = Text.width() / 2;
    const qreal hh = Text.height() / 2;
    // The farthest corner lies at (rho |cos| + hw, rho |sin| + hh) from the pivot.
    const qreal b = hw * std::fabs(Direction.x()) + hh * std::fabs(Direction.y());
    const qreal discriminant = b * b - (hw * hw + hh * hh - inner * inner);
    if (discriminant < 0)
        return {};
    const auto inside = [&](const QPointF& corner) {
        return std::hypot(corner.x() - G.Pivot.x(), corner.y() - G.Pivot.y()) <= inner + 1e-6;
    };
    constexpr qreal Step = 0.5;
    for (qreal rho = std::min(LabelRadius * G.Radius, std::sqrt(discriminant) - b); rho >= 0; rho -= Step) {
        QPointF centre = G.Pivot + Direction * rho;
        centre.rx() += std::min<qreal>(0, Size.width() - FaceInset - (centre.x() + hw));
        QRectF box(QPointF(), Text);
        box.moveCenter(centre);
        if (box.left() >= FaceInset && box.top() >= FaceInset && inside(box.topLeft()) &&
            inside(box.topRight()) && inside(box.bottomLeft()) && inside(box.bottomRight()))
            return {box, true};
    }
    return {};
}

bool Apart(const QRectF& A, const QRectF& B, qreal Gap) {
    return !A.adjusted(-Gap, -Gap, Gap, Gap).intersects(B);
}

// Whether the labels of Shown all fit and keep apart from each other.
bool Clear(const std::vector<TLabelPlace>& Places, const std::vector<std::size_t>& Shown, qreal Gap) {
    for (std::size_t i = 0; i < Shown.size(); ++i) {
        if (!Places[Shown[i]].Fits)
            return false;
        for (std::size_t j = i + 1; j < Shown.size(); ++j)
            if (!Apart(Places[Shown[i]].Text, Places[Shown[j]].Text, Gap))
                return false;
    }
    return true;
}

// Every Stride-th label from zero, and the full scale; the label before the full scale is left out
// where the two would touch.
std::vector<std::size_t> EveryNth(const std::vector<TLabelPlace>& Places, std::size_t Stride, qreal Gap) {
    const std::size_t last = Places.size() - 1;
    std::vector<std::size_t> shown;
    for (std::size_t j = 0; j < last; j += Stride)
        shown.push_back(j);
    if (Stride > 1 && !shown.empty() && shown.back() != 0 &&
        !Apart(Places[shown.back()].Text, Places[last].Text, Gap))
        shown.pop_back();
    shown.push_back(last);
    return shown;
}

} // namespace

TSquareScale SquareScale(const QSizeF& Size, float ValueMax, unsigned Ticks) {
    return SquareScale(Size, ValueMax, Ticks, [](const QString& Text, int PixelSize) {
        const QFontMetricsF metrics(ArialFont(PixelSize));
        return QSizeF(metrics.horizontalAdvance(Text), metrics.height());
    });
}

TSquareScale SquareScale(const QSizeF& Size, float ValueMax, unsigned Ticks,
                         const TScaleTextMeasure& Measure) {
    TSquareScale scale;
    if (Ticks < 2)
        return scale;
    const TSquareGaugeGeometry g = SquareGaugeGeometry(Size);
    const qreal r = g.Radius;
    const unsigned steps = (Ticks - 1) * 5;
    const QSizeF major(11 / Design * Size.width(), 5 / Design * Size.height());
    const QSizeF minor(4 / Design * Size.width(), 4 / Design * Size.height());
    std::vector<QPointF> directions;
    for (unsigned k = 0; k <= steps; ++k) {
        const float a = 180.0F + (90.0F / static_cast<float>(steps)) * static_cast<float>(k);
        const double t = static_cast<double>(a) * std::numbers::pi / 180.0;
        const QPointF direction(std::cos(t), std::sin(t));
        const QPointF tip = g.Pivot + direction * r;
        if (k % 5 == 0) {
            directions.push_back(direction);
            scale.Labels.push_back({QRectF(), SquareScaleLabel(ValueMax, Ticks, k / 5)});
            scale.Major.push_back({tip, static_cast<qreal>(a) - 180.0, major});
        } else {
            scale.Minor.push_back({tip, static_cast<qreal>(a) - 180.0, minor});
        }
    }

    const int design = std::max(1, static_cast<int>(std::lround(18 / Design * Size.width())));
    const int smallest = std::min(
        design, std::max(SmallestLabelPixelSize, static_cast<int>(std::lround(design * SmallestLabelShare))));
    const qreal gap = ScaleLabelGap(Size.width());
    const auto placed = [&](int PixelSize) {
        std::vector<TLabelPlace> places;
        for (std::size_t j = 0; j < scale.Labels.size(); ++j)
            places.push_back(PlaceLabel(Size, g, directions[j], Measure(scale.Labels[j].Text, PixelSize)));
        return places;
    };
    // All labels, as large as they keep apart; else fewer of them at the smallest size.
    std::vector<TLabelPlace> places;
    std::vector<std::size_t> shown;
    int pixelSize = design;
    for (std::size_t stride = 1; stride < scale.Labels.size() && shown.empty(); ++stride) {
        for (pixelSize = stride == 1 ? design : smallest; pixelSize >= smallest; --pixelSize) {
            places = placed(pixelSize);
            std::vector<std::size_t> candidate = EveryNth(places, stride, gap);
            if (Clear(places, candidate, gap)) {
                shown = std::move(candidate);
                break;
            }
        }
    }
    if (shown.empty()) {
        // Not even zero and the full scale keep apart: each label that fits and touches none shown before.
        pixelSize = smallest;
        places = placed(pixelSize);
        for (std::size_t j : {scale.Labels.size() - 1, std::size_t{0}})
            if (places[j].Fits && (shown.empty() || Apart(places[shown.front()].Text, places[j].Text, gap)))
                shown.push_back(j);
    }
    for (std::size_t j = 0; j < scale.Labels.size(); ++j) {
        TScaleLabel& label = scale.Labels[j];
        label.Box = QRectF(QPointF(), LabelBox);
        label.Box.moveCenter(places[j].Text.center());
        label.FontSize = pixelSize;
        label.TextSize = places[j].Text.size();
        label.Shown = std::find(shown.begin(), shown.end(), j) != shown.end();
    }
    return scale;
}

TZelkSquaredGauge::TZelkSquaredGauge(QWidget* Parent) : QWidget(Parent) {
    InitTelvaroResources();
    resize(DesignSize, DesignSize);
    const auto repaint = [this] { update(); };
    const auto repaintFace = [this] {
        FFace = QPixmap();
        update();
    };
    FFrame.SetOnChange(repaint);
    FBackGround.SetOnChange(repaintFace);
    FNeedle.SetOnChange(repaint);

    QLinearGradient gradient(QPointF(1, 0.8), QPointF(0, 0.2));
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor::fromRgba(StatusColors::GaugeGradientDarkArgb));
    gradient.setColorAt(1, QColor::fromRgba(StatusColors::GaugeGradientLightArgb));
    FBackGround.SetFill(QBrush(gradient));
    FBackGround.SetMargins(QMarginsF(BackgroundMargin, BackgroundMargin, BackgroundMargin, BackgroundMargin));
    FFrame.SetBitmap(TPicture::FromSvg(TelvaroPictures::FrameDefault));
    FNeedle.SetBitmap(TPicture::FromSvg(TelvaroPictures::NeedleDefault));
    // One box around both needles: a region of several boxes clips every layer of the frame through
    // Qt's slow path and costs more than the pixels it spares.
    FSwing.SetDamage([this](float From, float To) { return QRegion(NeedleBox(From).united(NeedleBox(To))); });
    FSwing.SetReach([this] { return Geometry().Needle.width(); });
    FLogo = TPicture::FromSvg(TelvaroPictures::LogoDefault);
    FScaleType = TPicture::FromSvg(TelvaroPictures::ScaleTypeDefault);
    SetTicks(tkSeven);
}

QSize TZelkSquaredGauge::sizeHint() const {
    return {DesignSize, DesignSize};
}

TSquareGaugeGeometry TZelkSquaredGauge::Geometry() const {
    return SquareGaugeGeometry(size());
}

QRect TZelkSquaredGauge::NeedleBox(float Angle) const {
    const TSquareGaugeGeometry g = Geometry();
    QTransform turn;
    turn.translate(g.Pivot.x(), g.Pivot.y());
    turn.rotate(Angle);
    const QRectF needle(-g.Needle.width(), -g.Needle.height() / 2, g.Needle.width(), g.Needle.height());
    // Two pixels around it for the smoothed edges.
    return turn.mapRect(needle).toAlignedRect().adjusted(-2, -2, 2, 2);
}

float TZelkSquaredGauge::NeedleAngle() const {
    return SquareNeedleAngle(FValue, FValueMax);
}

void TZelkSquaredGauge::SetValue(float Value) {
    FValue = Value;
    FSwing.SwingTo(NeedleAngle());
}

void TZelkSquaredGauge::SetValueMax(float ValueMax) {
    if (SameSingle(ValueMax, FValueMax))
        return;
    FValueMax = ValueMax;
    PositionScale();
    FSwing.JumpTo(NeedleAngle());
}

void TZelkSquaredGauge::SetTicks(TTicksType Ticks) {
    FTicksType = Ticks;
    PositionScale();
}

void TZelkSquaredGauge::SetUnitText(const QString& Unit) {
    if (Unit == FUnitText)
        return;
    FUnitText = Unit;
    FFace = QPixmap();
    update();
}

void TZelkSquaredGauge::SetText(const QString& Text) {
    if (Text == FText)
        return;
    FText = Text;
    FFace = QPixmap();
    update();
}

void TZelkSquaredGauge::PositionScale() {
    // No widget has this size: the scale is placed again on its next use.
    FScaleSize = QSize();
    FFace = QPixmap();
    update();
}

const TSquareScale& TZelkSquaredGauge::Scale() const {
    // Placed for the size the gauge has when it is used, so no resize, shown or hidden, is missed.
    if (FScaleSize != size()) {
        FScale = SquareScale(size(), FValueMax, TicksCount(FTicksType));
        FScaleSize = size();
    }
    return FScale;
}

// Everything under the needle but the needle: it changes only with the scale, the texts or the size, so
// it is drawn once for them and a swinging needle costs a copy of it.
void TZelkSquaredGauge::PaintFace(QPainter& Painter) const {
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF whole = rect();
    const TSquareGaugeGeometry g = Geometry();

    FBackGround.Paint(Painter, whole);

    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor::fromRgba(StatusColors::TickArgb));
    const TSquareScale& scale = Scale();
    for (const auto* ticks : {&scale.Major, &scale.Minor}) {
        for (const TScaleTick& tick : *ticks) {
            Painter.save();
            Painter.translate(tick.Position);
            Painter.rotate(tick.Angle);
            Painter.drawRect(QRectF(0, -tick.Size.height() / 2, tick.Size.width(), tick.Size.height()));
            Painter.restore();
        }
    }

    Painter.setPen(QColor::fromRgba(StatusColors::TickArgb));
    for (const TScaleLabel& label : scale.Labels) {
        if (!label.Shown)
            continue;
        Painter.setFont(ArialFont(label.FontSize));
        Painter.drawText(label.Box, Qt::AlignCenter | Qt::TextDontClip, label.Text);
    }
    Painter.setFont(ArialFont(g.UnitFontSize));
    Painter.drawText(g.Unit, Qt::AlignCenter | Qt::TextDontClip, FUnitText);
    QFont titleFont(QStringLiteral("Arial Rounded MT"));
    titleFont.setPixelSize(std::max(1, static_cast<int>(std::lround(g.TitleFontSize))));
    Painter.setFont(titleFont);
    Painter.drawText(g.Title, Qt::AlignCenter | Qt::TextDontClip, FText);

    FLogo.Draw(Painter, g.Logo, TImageWrapMode::Fit);
    FScaleType.Draw(Painter, g.ScaleType, TImageWrapMode::Fit);
}

void TZelkSquaredGauge::paintEvent(QPaintEvent* Event) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (FFace.size() != pixels || FFace.devicePixelRatio() != ratio) {
        // On its own background the face is opaque: each frame copies it, with no fill under it and no
        // blending.
        QImage face(pixels, FBackgroundColor ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(ratio);
        face.fill(FBackgroundColor ? QColor::fromRgba(*FBackgroundColor) : QColor(Qt::transparent));
        QPainter painter(&face);
        PaintFace(painter);
        painter.end();
        FFace = QPixmap::fromImage(std::move(face));
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const TSquareGaugeGeometry g = Geometry();
    const QRectF needle(-g.Needle.width(), -g.Needle.height() / 2, g.Needle.width(), g.Needle.height());
    const float rotation = FSwing.Rotation();
    PaintInBands(painter, Event->region(), [&] {
        painter.drawPixmap(QPointF(0, 0), FFace);
        painter.save();
        // The picture's own transparent border smooths the needle's edges; antialiasing a turned picture
        // costs three times as much.
        painter.translate(g.Pivot);
        painter.rotate(rotation);
        FNeedle.Paint(painter, needle);
        painter.restore();
        FFrame.Paint(painter, rect());
    });
}

void TZelkSquaredGauge::SetBackgroundColor(std::optional<QRgb> Color) {
    if (Color == FBackgroundColor)
        return;
    FBackgroundColor = Color;
    FFace = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, Color.has_value());
    update();
}
