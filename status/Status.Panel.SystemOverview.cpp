/*
 * Draws the one-line diagram of a set and fills the measurement columns around it.
 * TfraStatusSystemOverview stacks four things: a centred row of power columns, then a TDiagramBand
 * that places the generator, load, mains, breakers, lamps and turning gear by DiagramGeometry,
 * then a row of generator and mains columns, then a command bar. Column visibility narrows in
 * three steps: Init hides columns by the model's column set, Set_Sources hides what no answer will
 * feed, and ApplyFeeds skips hidden columns. Each Update method refreshes lamps and buttons, then
 * runs ApplyFeeds with its layout's feed table and a reader returning an optional value.
 */
#include "Status.Panel.SystemOverview.h"

#include "Command.Button.Double.Motor.h"
#include "Command.Button.Double.Switch.h"
#include "Command.Button.h"
#include "Frame.Genset.Led.h"
#include "Status.Colors.h"
#include "Status.Measure.ThreeValues.h"
#include "Status.PictureBox.h"
#include "Status.TurningPicture.h"
#include "Telvaro.Resources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <span>
#include <vector>

namespace {

using Col = TDiagramColumn;

// One measurement column. Layout and Values name the cell and its value widget, and Caption is
// shown above the values. Type marks the frequency columns, which start with one value.
struct TColumnSpec {
    const char* Layout;
    const char* Caption;
    const char* Values;
    TMeasureType Type;
    bool Top; // above the diagram (else below it)
};

// In the order of TDiagramColumn.
constexpr std::array<TColumnSpec, DiagramColumnCount> ColumnSpecs{{
    {"lytLoad", "Carga", "statusLoad", Load_Line_Neutral, true},
    {"lytPowerActive", "Pot. Ativa", "statusPowerActive", Power_True, true},
    {"lytPowerReactive", "Pot. Reativa", "statusPowerReactive", Power_Reactive, true},
    {"lytPowerApparent", "Pot. Aparente", "statusPowerApparent", Power_Apparent, true},
    {"lytPowerFactor", "Fator Potência", "statusPowerFactor", Power_Factor, true},
    {"lytTotal", "Total", "StatusPowerTotal", Power_True, true},
    {"lytGensetLineNeutral", "Gerador F-N", "statusGensetLineNeutral", Genset_Line_Neutral, false},
    {"lytGensetLineLine", "Gerador F-F", "statusGensetLineLine", Genset_Line_Line, false},
    {"lytGensetFreq", "Frequência", "statusGensetFreq", Frequency, false},
    {"lytMainsFreq", "Frequência", "statusMainsFreq", Frequency, false},
    {"lytMainsLineNeutral", "Rede F-N", "statusMainsLineNeutral", Mains_Line_Neutral, false},
    {"lytMainsLineLine", "Rede F-F", "statusMainsLineLine", Mains_Line_Line, false},
}};

// A TDiagramColumn value indexes both ColumnSpecs and FColumns, so the enum and the table must
// keep the same order.
constexpr std::size_t IndexOf(TDiagramColumn Column) {
    return static_cast<std::size_t>(Column);
}

// Each cell is 112 px wide. The six top columns need 672 px, and so do the six bottom ones, since
// the hidden MainsFreq cell keeps its room.
constexpr int ColumnWidth = 112;
constexpr int ColumnHeight = 126; // room for the caption and four values
constexpr int CaptionPixelSize = 13;
// Turn period of the gear: 3000 ms when bit 15 of the controller status is set, 1000 ms otherwise.
constexpr int GearPeriodSlowMs = 3000;
constexpr int GearPeriodMs = 1000;
constexpr int StatusBitSlowGear = 15;

// The drawing of the diagram band, in its own units.
constexpr qreal DrawingWidth = 630;
constexpr qreal DrawingHeight = 236;
// Every element's box is centred on this bus line: the generator and mains at 110 + 84/2 = 152,
// the breakers at 122 + 60/2 = 152.
constexpr qreal DrawingBusY = 152;
constexpr QRectF DesignGenerator(30, 110, 84, 84);
// The gear spans x 86 to 120 and y 100 to 134, which overlaps the generator's top-right corner
// (the generator ends at x 114); this is why the gear's backdrop paints the generator.
constexpr QRectF DesignGear(86, 100, 34, 34);
// The load's centre x, 273 + 84/2 = 315, is the junction's x, so the drop line meets the load in
// its middle.
constexpr QRectF DesignLoad(273, 12, 84, 84);
constexpr QRectF DesignMains(516, 110, 84, 84);
constexpr QRectF DesignGensetBreaker(150, 122, 100, 60);
constexpr QRectF DesignMainsBreaker(380, 122, 100, 60);
// Each lamp is centred under its element. For the generator, 63 + 9 = 72 = 30 + 84/2. For its
// breaker, 191 + 9 = 200 = 150 + 100/2. The mains side works out the same way, at 430 and 558.
constexpr QRectF DesignLedGenset(63, 204, 18, 18);
constexpr QRectF DesignLedGCB(191, 194, 18, 18);
constexpr QRectF DesignLedMCB(421, 194, 18, 18);
constexpr QRectF DesignLedMains(549, 204, 18, 18);
constexpr QPointF DesignJunction(315, DrawingBusY);
constexpr qreal DesignLineWidth = 3;
// Where the pictures meet the lines, as fractions of their boxes: the generator's rim on the right, the
// tip of the pylon's arm on the left, the ground line under the load.
constexpr qreal GeneratorRim = 73.0 / 80.0;
// At scale 1 the bus leaves the generator at 30 + 84 × 73/80 ≈ 106.7 and reaches the mains at 516
// + 84 × 14/80 = 530.7.
constexpr qreal MainsArm = 14.0 / 80.0;
constexpr qreal LoadBase = 72.0 / 80.0;
// Radius of the contact and junction dots, scaled like the lines.
constexpr qreal DesignDotRadius = 4.5;

// Lights or darkens a lamp of the diagram; what it shows is told to assistive technology too.
void SetLamp(TfraLedZelk* Lamp, bool Lit) {
    // The description is only rewritten when it changes, since this runs on every update.
    const QString state = Lit ? QStringLiteral("acesa") : QStringLiteral("apagada");
    Lamp->SetLed_State(Lit ? LED_ON : LED_OFF);
    if (Lamp->accessibleDescription() != state)
        Lamp->setAccessibleDescription(state);
}

// Colour of all lines, dots and captions, read from StatusColors::TextArgb.
QColor White() {
    return QColor::fromRgba(StatusColors::TextArgb);
}

// Sets pixel size, weight and text colour through the label's own font and palette, leaving other
// labels untouched.
void PaintWhiteText(QLabel* Label, int PixelSize, bool Bold) {
    QFont font = Label->font();
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    Label->setFont(font);
    QPalette palette = Label->palette();
    palette.setColor(QPalette::WindowText, White());
    Label->setPalette(palette);
}

// How a column takes its values from a block.
enum class TFeedForm : std::uint8_t {
    One,   // one value (the frequency, the apparent total)
    Three, // the three phases
    Four,  // the three phases and their total
    Total, // the active, reactive and apparent totals and the power factor
};

// The status record feeds the apparent-power column in one of two forms, by the panel's layout.
enum class TApparentForm : std::uint8_t { Any, OneValue, Phases };

// One word of a feed. Index fits in int8 because no table uses more than 102. The read value is
// divided by Divisor, so U(58, 10) turns a raw 1234 into 123.4.
struct TFeedValue {
    std::int8_t Index = -1; // register of the block (status record: measurement index)
    float Divisor = 1;
    bool Signed = false; // model blocks: read as a signed word (the status record knows its own)
};

// Values holds up to four words, of which ValueCount(Form) are read. Apparent restricts the feed
// to one of the two forms of the apparent-power column.
struct TColumnFeed {
    Col Column;
    TFeedForm Form;
    TMeasureType Type;
    std::array<TFeedValue, 4> Values;
    TApparentForm Apparent = TApparentForm::Any;
};

// U reads an unsigned word and S a signed one; both default to a divisor of 1.
constexpr TFeedValue U(int Index, float Divisor = 1) {
    return {static_cast<std::int8_t>(Index), Divisor, false};
}
constexpr TFeedValue S(int Index, float Divisor = 1) {
    return {static_cast<std::int8_t>(Index), Divisor, true};
}

using F = TFeedForm;

// The status block at 19001, through the status record (measurement indexes, so 100 to 102 are the
// phases' apparent powers it computes).
constexpr std::array<TColumnFeed, 12> RecordFeeds{{
    {Col::MainsLineNeutral, F::Three, Mains_Line_Neutral, {U(44), U(45), U(46)}},
    {Col::MainsLineLine, F::Three, Mains_Line_Line, {U(2), U(3), U(4)}},
    {Col::GensetLineLine, F::Three, Genset_Line_Line, {U(5), U(6), U(7)}},
    {Col::GensetLineNeutral, F::Three, Genset_Line_Neutral, {U(47), U(48), U(49)}},
    {Col::Load, F::Three, Load_Line_Neutral, {U(8), U(9), U(10)}},
    // The one-value column shows the total; three values are the phases' own apparent powers.
    {Col::PowerApparent, F::One, Power_Apparent, {U(58, 10)}, TApparentForm::OneValue},
    {Col::PowerApparent,
     F::Three,
     Power_Apparent,
     {U(100, 10), U(101, 10), U(102, 10)},
     TApparentForm::Phases},
    {Col::PowerActive, F::Three, Power_True, {U(32, 10), U(33, 10), U(34, 10)}},
    {Col::PowerReactive, F::Three, Power_Reactive, {U(36, 10), U(37, 10), U(38, 10)}},
    {Col::PowerFactor, F::Three, Power_Factor, {U(40, 100), U(41, 100), U(42, 100)}},
    {Col::PowerTotal, F::Total, Power_True, {U(30, 10), U(56, 10), U(58, 10), U(57, 100)}},
    {Col::GensetFreq, F::One, Frequency, {U(11, 10)}},
}};

// The Q71Vanta's own block (61 registers from 1), every word unsigned.
constexpr std::array<TColumnFeed, 11> Q71VantaFeeds{{
    {Col::MainsLineNeutral, F::Three, Mains_Line_Neutral, {U(3), U(4), U(5)}},
    {Col::MainsLineLine, F::Three, Mains_Line_Line, {U(6), U(7), U(8)}},
    {Col::GensetLineLine, F::Three, Genset_Line_Line, {U(13), U(14), U(15)}},
    {Col::GensetLineNeutral, F::Three, Genset_Line_Neutral, {U(10), U(11), U(12)}},
    {Col::Load, F::Three, Load_Line_Neutral, {U(17), U(18), U(19)}},
    {Col::PowerActive, F::Three, Power_True, {U(20, 10), U(21, 10), U(22, 10)}},
    {Col::PowerReactive, F::Three, Power_Reactive, {U(23, 10), U(24, 10), U(25, 10)}},
    {Col::PowerApparent, F::Three, Power_Apparent, {U(26, 10), U(27, 10), U(28, 10)}},
    {Col::PowerFactor, F::Three, Power_Factor, {U(29, 100), U(30, 100), U(31, 100)}},
    {Col::PowerTotal, F::Total, Power_True, {U(32, 10), U(33, 10), U(34, 10), U(35, 100)}},
    {Col::GensetFreq, F::One, Frequency, {U(16, 10)}},
}};

// The Q71Jaxe's own block (60 registers from 1). The powers and their totals are signed like their
// phases, so a set in reverse power shows negative totals; the apparent total is never negative.
constexpr std::array<TColumnFeed, 10> Q71JaxeFeeds{{
    {Col::MainsLineNeutral, F::Three, Mains_Line_Neutral, {U(0), U(1), U(2)}},
    {Col::MainsLineLine, F::Three, Mains_Line_Line, {U(6), U(7), U(8)}},
    {Col::GensetLineLine, F::Three, Genset_Line_Line, {U(9), U(10), U(11)}},
    {Col::GensetLineNeutral, F::Three, Genset_Line_Neutral, {U(3), U(4), U(5)}},
    {Col::Load, F::Three, Load_Line_Neutral, {U(15), U(16), U(17)}},
    {Col::PowerActive, F::Three, Power_True, {S(19, 10), S(20, 10), S(21, 10)}},
    {Col::PowerReactive, F::Three, Power_Reactive, {S(24, 10), S(25, 10), S(26, 10)}},
    {Col::PowerApparent, F::Three, Power_Apparent, {S(29, 100), S(30, 100), S(31, 100)}},
    {Col::PowerFactor, F::Three, Power_Factor, {S(34, 100), S(35, 100), S(36, 100)}},
    {Col::PowerTotal, F::Total, Power_True, {S(22, 10), S(27, 10), U(32, 10), S(37, 100)}},
}};

// The Orvane 2.00's own block (59 registers from 20001): phases with their totals as fourth values, all
// signed (a phase's power factor takes the sign of its reactive power).
constexpr std::array<TColumnFeed, 8> Orvane_2_00Feeds{{
    {Col::MainsLineNeutral, F::Three, Mains_Line_Neutral, {U(0), U(1), U(2)}},
    {Col::MainsLineLine, F::Three, Mains_Line_Line, {U(6), U(7), U(8)}},
    {Col::GensetLineLine, F::Three, Genset_Line_Line, {U(9), U(10), U(11)}},
    {Col::GensetLineNeutral, F::Three, Genset_Line_Neutral, {U(3), U(4), U(5)}},
    {Col::Load, F::Three, Load_Line_Neutral, {U(12), U(13), U(14)}},
    {Col::PowerActive, F::Four, Power_True, {S(34, 10), S(35, 10), S(36, 10), S(48, 10)}},
    {Col::PowerReactive, F::Four, Power_Reactive, {S(39, 10), S(40, 10), S(41, 10), S(49, 10)}},
    {Col::PowerFactor, F::Four, Power_Factor, {S(42, 100), S(43, 100), S(44, 100), S(45, 100)}},
}};

// An unlisted layout gives an empty span, so ApplyFeeds updates nothing and ColumnsFedBy adds
// nothing.
std::span<const TColumnFeed> FeedsOf(TModelBlockLayout Layout) {
    switch (Layout) {
    case TModelBlockLayout::None:
        return RecordFeeds;
    case TModelBlockLayout::Q71Vanta:
        return Q71VantaFeeds;
    case TModelBlockLayout::Q71Jaxe:
        return Q71JaxeFeeds;
    case TModelBlockLayout::Orvane_2_00:
        return Orvane_2_00Feeds;
    }
    return {};
}

// Total reads four words like Four does, but ApplyFeeds passes them to UpdateTotal instead of as
// three phases and a total.
constexpr int ValueCount(TFeedForm Form) {
    switch (Form) {
    case TFeedForm::One:
        return 1;
    case TFeedForm::Three:
        return 3;
    case TFeedForm::Four:
    case TFeedForm::Total:
        return 4;
    }
    return 0;
}

// The small status read holds registers 0 to 29 only.
// A model block's word, read signed where its feed says so.
template <class TBlock> auto BlockWords(const TBlock& Block) {
    // The returned reader holds Block by reference, so it is only valid while Block lives; each
    // Update method uses it at once. It never returns nullopt, so every feed of a model block
    // counts as complete.
    return [&Block](int Index, bool Signed) -> std::optional<float> {
        return Signed ? static_cast<float>(Block.Get_Signed_Value(Index))
                      : static_cast<float>(Block.Get_Value(Index));
    };
}

// The static record is built once from 30 words, and only which indexes it holds matters, not
// their values. A feed counts as fed by the small read only if every word it reads is one of them.
bool FedBySmallRead(const TColumnFeed& Feed) {
    static const TControllerRegisters small = TControllerRegisters::Create(std::vector<std::uint16_t>(30));
    for (int i = 0; i < ValueCount(Feed.Form); ++i)
        if (!small.HasRegisterValueByIndex(Feed.Values[static_cast<std::size_t>(i)].Index))
            return false;
    return true;
}

} // namespace

// RecordFeeds columns count as fed only when the complete record is read or the small read holds
// all their words; the model's own table is added on top. No table feeds MainsFreq, so it is never
// in the set. For example, Orvane_2_00 adds no apparent, total or frequency column, so those stay
// only if the record feeds them.
TDiagramColumnSet ColumnsFedBy(TModelBlockLayout Layout, bool CompleteStatusRecord) {
    // Every answer at 19001 refreshes the status record, so its columns are fed in every layout.
    TDiagramColumnSet fed;
    for (const TColumnFeed& feed : RecordFeeds)
        if (CompleteStatusRecord || FedBySmallRead(feed))
            fed.insert(feed.Column);
    if (Layout != TModelBlockLayout::None)
        for (const TColumnFeed& feed : FeedsOf(Layout))
            fed.insert(feed.Column);
    return fed;
}

// An empty band returns the default geometry. Example: a 945 × 236 band gives scale min(1.5, 1.0)
// = 1.0 and origin (157.5, 0), so the generator lands at (187.5, 110, 84, 84) and the drawing is
// centred horizontally.
TDiagramGeometry DiagramGeometry(const QSizeF& Band) {
    TDiagramGeometry g;
    if (Band.isEmpty())
        return g;
    g.Scale = std::min(Band.width() / DrawingWidth, Band.height() / DrawingHeight);
    const QPointF origin((Band.width() - DrawingWidth * g.Scale) / 2.0,
                         (Band.height() - DrawingHeight * g.Scale) / 2.0);
    const auto place = [&](const QRectF& design) {
        return QRectF(origin + design.topLeft() * g.Scale, design.size() * g.Scale);
    };
    g.BusY = origin.y() + DrawingBusY * g.Scale;
    g.Generator = place(DesignGenerator);
    g.Gear = place(DesignGear);
    g.Load = place(DesignLoad);
    g.Mains = place(DesignMains);
    g.GensetBreaker = place(DesignGensetBreaker);
    g.MainsBreaker = place(DesignMainsBreaker);
    g.LedGenset = place(DesignLedGenset);
    g.LedGCB = place(DesignLedGCB);
    g.LedMCB = place(DesignLedMCB);
    g.LedMains = place(DesignLedMains);
    g.Junction = origin + DesignJunction * g.Scale;
    g.Drawing = place(QRectF(0, 0, DrawingWidth, DrawingHeight));
    return g;
}

// ---------------------------------------------------------------------------------------------------------

TDiagramBreaker::TDiagramBreaker(TLineType ClosedType, QWidget* Parent)
    : QWidget(Parent), FClosedType(ClosedType) {
    // Mouse events pass through to whatever lies under the breaker, and it starts described as
    // open.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleDescription(QStringLiteral("aberta"));
}

// A closed breaker draws the kind given at construction, and an open one draws Diagonal. An
// unchanged kind returns early, so nothing repaints or re-announces.
void TDiagramBreaker::SetClosed(bool Closed) {
    const TLineType type = Closed ? FClosedType : Diagonal;
    if (type == FLineType)
        return;
    FLineType = type;
    setAccessibleDescription(Closed ? QStringLiteral("fechada") : QStringLiteral("aberta"));
    update();
}

namespace {
// The contacts of a breaker, at a fifth of its width from either end, on the bus.
QPointF BreakerContact(const QRectF& Breaker, bool Right) {
    // Example: the generator breaker at (150, 122, 100, 60) has its contacts at (170, 152) and
    // (230, 152), both on the bus.
    return {Breaker.left() + (Right ? 0.8 : 0.2) * Breaker.width(), Breaker.center().y()};
}
} // namespace

void TDiagramBreaker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    // Both breakers are 100 design units wide, so one ratio scales the pen and dots of either.
    const qreal scale = box.width() / DesignGensetBreaker.width();
    const QPointF left = BreakerContact(box, false);
    const QPointF right = BreakerContact(box, true);
    painter.setPen(QPen(White(), DesignLineWidth * scale, Qt::SolidLine, Qt::RoundCap));
    if (IsClosed()) {
        painter.drawLine(left, right);
    } else {
        // Lifted from the left contact: the gap to the right contact shows the breaker open.
        const qreal length = right.x() - left.x();
        // Example in a 100 × 60 box: the contacts sit at x 20 and 80, so the blade is 60 long and
        // its tip ends at about (73, 2), well short of the right contact.
        const qreal angle = 28.0 * M_PI / 180.0;
        painter.drawLine(left, left + QPointF(length * std::cos(angle), -length * std::sin(angle)));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(White());
    const qreal radius = DesignDotRadius * scale;
    painter.drawEllipse(left, radius, radius);
    painter.drawEllipse(right, radius, radius);
}

// ---------------------------------------------------------------------------------------------------------

TDiagramBand::TDiagramBand(QWidget* Parent) : QWidget(Parent) {
    // Loads the picture resources before any picture box reads them.
    InitTelvaroResources();
    setObjectName(QStringLiteral("lytPanel"));
    const auto picture = [this](const char* name, const char* path, const QString& accessible) {
        auto* box = new TfraPictureBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(accessible);
        box->SetPicture(TPicture::FromSvg(QString::fromLatin1(path)));
        return box;
    };
    Image2 = picture("Image2", TelvaroPictures::DiagramGenerator, QStringLiteral("Gerador"));
    Image3 = picture("Image3", TelvaroPictures::DiagramLoad, QStringLiteral("Carga"));
    Image4 = picture("Image4", TelvaroPictures::DiagramMains, QStringLiteral("Rede"));
    Line6 = new TDiagramBreaker(TDiagramBreaker::Right, this);
    Line6->setObjectName(QStringLiteral("Line6"));
    Line6->setAccessibleName(QStringLiteral("Chave do gerador"));
    Line3 = new TDiagramBreaker(TDiagramBreaker::Bottom, this);
    Line3->setObjectName(QStringLiteral("Line3"));
    Line3->setAccessibleName(QStringLiteral("Chave da rede"));
    const auto lamp = [this](const char* name, const QString& accessible) {
        auto* led = new TfraLedZelk(this);
        led->setObjectName(QString::fromLatin1(name));
        led->setAccessibleName(accessible);
        return led;
    };
    LedGenset = lamp("LedGenset", QStringLiteral("Tensão do gerador"));
    LedGCB = lamp("LedGCB", QStringLiteral("Chave do gerador fechada"));
    LedMCB = lamp("LedMCB", QStringLiteral("Chave da rede fechada"));
    LedMains = lamp("LedMains", QStringLiteral("Tensão da rede"));
    // Drawn over the generator, so created after it.
    Image1 = new TfraTurningPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Motor funcionando"));
    Image1->SetPicture(TPicture::FromSvg(QString::fromLatin1(TelvaroPictures::DiagramGear)));
    Image1->SetSymmetry(TelvaroPictures::DiagramGearTeeth);
    // The gear repaints many times a second: it paints what lies under it (the band's background and a
    // corner of the generator) itself, so that only the gear is repainted, not the band and the generator.
    Image1->SetBackdrop([this](QPainter& Painter) {
        Painter.fillRect(Image1->rect(), QColor::fromRgba(StatusColors::PanelBackgroundArgb));
        // Shifts the painter by the generator's offset from the gear. At scale 1 that is (30 − 86,
        // 110 − 100) = (−56, 10), so the generator's top-right corner lands under the gear.
        Painter.translate(Image2->pos() - Image1->pos());
        Image2->PaintOn(Painter);
    });
    // Shown only while LED_ENGINE_RUNNING is lit, by UpdateLampsAndButtons.
    Image1->hide();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The band paints its whole background, so the gear turning over it repaints nothing behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TDiagramBand::sizeHint() const {
    return {static_cast<int>(DrawingWidth), static_cast<int>(DrawingHeight)};
}

// Layouts will not shrink the band below 70 % of the design size, 441 × 165 after truncation.
QSize TDiagramBand::minimumSizeHint() const {
    return {static_cast<int>(DrawingWidth * 0.7), static_cast<int>(DrawingHeight * 0.7)};
}

// Places every child at its rounded box from the same DiagramGeometry that paintEvent uses, so the
// band's lines meet the pictures and breakers.
void TDiagramBand::resizeEvent(QResizeEvent*) {
    const TDiagramGeometry g = DiagramGeometry(size());
    Image2->setGeometry(g.Generator.toRect());
    Image1->setGeometry(g.Gear.toRect());
    Image3->setGeometry(g.Load.toRect());
    Image4->setGeometry(g.Mains.toRect());
    Line6->setGeometry(g.GensetBreaker.toRect());
    Line3->setGeometry(g.MainsBreaker.toRect());
    LedGenset->setGeometry(g.LedGenset.toRect());
    LedGCB->setGeometry(g.LedGCB.toRect());
    LedMCB->setGeometry(g.LedMCB.toRect());
    LedMains->setGeometry(g.LedMains.toRect());
}

void TDiagramBand::paintEvent(QPaintEvent* Event) {
    const TDiagramGeometry g = DiagramGeometry(size());
    // The turning gear repaints a small square many times a second: only what lies in it is drawn.
    const QRectF dirty(Event->rect());
    QPainter painter(this);
    // With WA_OpaquePaintEvent the band must fill the whole dirty rectangle itself, or stale
    // pixels would remain.
    painter.fillRect(Event->rect(), QColor::fromRgba(StatusColors::PanelBackgroundArgb));
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = DesignLineWidth * g.Scale;
    painter.setPen(QPen(White(), width, Qt::SolidLine, Qt::FlatCap));
    const auto line = [&](const QPointF& from, const QPointF& to) {
        // A segment is drawn only if its bounding box, grown by the pen width, meets the dirty
        // area, so a gear repaint skips every line away from the gear.
        if (QRectF(from, to).normalized().adjusted(-width, -width, width, width).intersects(dirty))
            painter.drawLine(from, to);
    };
    // The bus runs from the generator's rim to the mains' arm through the breakers' contacts; the
    // breakers draw only their blades and contacts over it.
    const qreal y = g.BusY;
    line(QPointF(g.Generator.left() + g.Generator.width() * GeneratorRim, y),
         BreakerContact(g.GensetBreaker, false));
    line(BreakerContact(g.GensetBreaker, true), BreakerContact(g.MainsBreaker, false));
    line(BreakerContact(g.MainsBreaker, true), QPointF(g.Mains.left() + g.Mains.width() * MainsArm, y));
    // At scale 1 the drop runs upward from the junction at y 152 to the load's ground line at 12 +
    // 84 × 72/80 = 87.6.
    line(g.Junction, QPointF(g.Junction.x(), g.Load.top() + g.Load.height() * LoadBase));
    const qreal radius = DesignDotRadius * g.Scale;
    // Drawn after the lines, so the dot covers the point where the bus and the drop meet.
    if (QRectF(g.Junction - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)).intersects(dirty)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(White());
        painter.drawEllipse(g.Junction, radius, radius);
    }
}

// ---------------------------------------------------------------------------------------------------------

TfraStatusSystemOverview::TfraStatusSystemOverview(QWidget* parent) : QFrame(parent) {
    // BuildColumns adds the top row, the band and the bottom row to this layout before
    // BuildButtons appends the bar, so the bar is always last.
    setObjectName(QStringLiteral("fraStatusSystemOverview1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    BuildColumns();
    BuildButtons();
}

// Builds the twelve cells in ColumnSpecs order. Top cells go centred between two stretches. Bottom
// cells go left to right, with a stretch before MainsFreq that pushes the mains columns to the
// right, under the mains.
void TfraStatusSystemOverview::BuildColumns() {
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("lytTop"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    GridLayout3 = new QWidget(top);
    GridLayout3->setObjectName(QStringLiteral("GridLayout3"));
    auto* grid = new QHBoxLayout(GridLayout3);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    topLayout->addStretch(1);
    topLayout->addWidget(GridLayout3);
    topLayout->addStretch(1);

    lytPanel = new TDiagramBand(this);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("lytBottom"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);

    for (std::size_t i = 0; i < ColumnSpecs.size(); ++i) {
        const TColumnSpec& spec = ColumnSpecs[i];
        QWidget* parent = spec.Top ? GridLayout3 : bottom;
        auto* cell = new QWidget(parent);
        cell->setObjectName(QString::fromLatin1(spec.Layout));
        cell->setFixedWidth(ColumnWidth);
        cell->setMinimumHeight(ColumnHeight);
        auto* cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(4, 0, 4, 0);
        cellLayout->setSpacing(0);
        auto* caption = new QLabel(QString::fromUtf8(spec.Caption), cell);
        caption->setObjectName(QString::fromLatin1(spec.Layout) + QStringLiteral("Caption"));
        caption->setAlignment(spec.Top ? Qt::AlignHCenter | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
        PaintWhiteText(caption, CaptionPixelSize, true);
        auto* values = new TfraStatusMeasureThreeValues(cell);
        values->setObjectName(QString::fromLatin1(spec.Values));
        values->setAccessibleName(QString::fromUtf8(spec.Caption));
        cellLayout->addWidget(caption);
        cellLayout->addWidget(values, 1);
        // Frequency columns start with one value; other columns keep the widget's own default.
        if (spec.Type == Frequency)
            values->ShowOne();
        if (spec.Top) {
            grid->addWidget(cell);
        } else {
            // The bottom columns keep their places under the generator and the mains when one is hidden.
            QSizePolicy policy = cell->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            cell->setSizePolicy(policy);
            if (static_cast<TDiagramColumn>(i) == Col::MainsFreq)
                bottomLayout->addStretch(1);
            bottomLayout->addWidget(cell);
        }
        // Stored at i, the column's TDiagramColumn value, for Column and ColumnLayout to find.
        FColumns[i] = {cell, values};
    }

    // Relies on the constructor having installed a QVBoxLayout before calling this.
    auto* own = static_cast<QVBoxLayout*>(layout());
    own->addWidget(top);
    own->addWidget(lytPanel, 1);
    own->addWidget(bottom);
}

// Between two stretches, the bar centres the motor, genset and mains double buttons (73 × 86).
// After a 24 px gap come the test, automatic, manual and inhibited buttons (70 × 38).
void TfraStatusSystemOverview::BuildButtons() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Rectangle1"));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(StatusColors::ButtonBarArgb));
    bar->setPalette(palette);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setObjectName(QStringLiteral("Layout11"));
    barLayout->setContentsMargins(8, 6, 8, 6);
    barLayout->setSpacing(6);
    barLayout->addStretch(1);
    const auto place = [&](QWidget* button, const char* name, QSize size) {
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(size);
        barLayout->addWidget(button, 0, Qt::AlignVCenter);
    };
    const QSize doubleSize(73, 86);
    const QSize singleSize(70, 38);
    fraBtnMotor = new TfraCommandDoubleButtonMotor(bar);
    place(fraBtnMotor, "fraBtnMotor", doubleSize);
    fraBtnGMG = new TfraCommandDoubleButtonSwitch(bar);
    place(fraBtnGMG, "fraBtnGMG", doubleSize);
    fraBtnMains = new TfraCommandDoubleButtonSwitch(bar);
    place(fraBtnMains, "fraBtnMains", doubleSize);
    barLayout->addSpacing(24);
    fraBtnTest = new TfraCommandButton(bar);
    place(fraBtnTest, "fraBtnTest", singleSize);
    fraBtnAutomatic = new TfraCommandButton(bar);
    place(fraBtnAutomatic, "fraBtnAutomatic", singleSize);
    fraBtnManual = new TfraCommandButton(bar);
    place(fraBtnManual, "fraBtnManual", singleSize);
    fraBtnInhibited = new TfraCommandButton(bar);
    place(fraBtnInhibited, "fraBtnInhibited", singleSize);
    barLayout->addStretch(1);
    layout()->addWidget(bar);
}

TfraStatusMeasureThreeValues* TfraStatusSystemOverview::Column(TDiagramColumn Which) const {
    return FColumns[IndexOf(Which)].Values;
}

QWidget* TfraStatusSystemOverview::ColumnLayout(TDiagramColumn Which) const {
    return FColumns[IndexOf(Which)].Layout;
}

// isHidden checks only the column's own hide, so the answer holds while the panel's content is
// still hidden before the first update; isVisible would report false then.
bool TfraStatusSystemOverview::IsShown(TDiagramColumn Which) const {
    return !ColumnLayout(Which)->isHidden();
}

void TfraStatusSystemOverview::HideColumn(TDiagramColumn Which) {
    ColumnLayout(Which)->hide();
}

// Hides the test button and MainsFreq for every model, then more columns according to the model's
// DiagramColumns. No method here shows a column again, so Set_Sources can only narrow the set
// further. The same OnCommand serves both halves of each double button.
void TfraStatusSystemOverview::Init(TProductCode ProductCode, TNotifyCommand OnCommand) {
    FProductCode = ProductCode;
    fraBtnAutomatic->Init(QStringLiteral("Automático"), DC_AUTO, OnCommand);
    fraBtnManual->Init(QStringLiteral("Manual"), DC_MANUAL, OnCommand);
    fraBtnInhibited->Init(QStringLiteral("Inibido"), DC_INHIBITED, OnCommand);
    fraBtnTest->Init(QStringLiteral("Teste"), DC_TEST, OnCommand);
    fraBtnMotor->Init(BT_MOTOR, QStringLiteral("MOTOR"), OnCommand, OnCommand, DC_ENGINE_START,
                      DC_ENGINE_STOP);
    fraBtnGMG->Init(BT_GENSET, QStringLiteral("GMG"), OnCommand, OnCommand, DC_GCB_ON, DC_GCB_OFF);
    fraBtnMains->Init(BT_MAINS, QStringLiteral("REDE"), OnCommand, OnCommand, DC_MCB_ON, DC_MCB_OFF);
    fraBtnTest->hide();
    HideColumn(Col::MainsFreq);

    switch (ModelOf(ProductCode).DiagramColumns) {
    case TDiagramColumns::LoadOnly:
        for (Col column : {Col::MainsLineNeutral, Col::GensetLineNeutral, Col::PowerActive,
                           Col::PowerReactive, Col::PowerApparent, Col::PowerFactor, Col::PowerTotal})
            HideColumn(column);
        Column(Col::Load)->ShowOne();
        Column(Col::GensetLineLine)->ShowOne();
        break;
    case TDiagramColumns::LoadAndApparent:
        for (Col column : {Col::PowerActive, Col::PowerReactive, Col::PowerFactor, Col::PowerTotal})
            HideColumn(column);
        Column(Col::PowerApparent)->ShowOne();
        // This is the only place FApparentOneValue is set. ApplyFeeds then takes the record's
        // one-value apparent feed instead of its per-phase one.
        FApparentOneValue = true;
        break;
    case TDiagramColumns::WithoutApparentAndTotal:
        HideColumn(Col::PowerApparent);
        HideColumn(Col::PowerTotal);
        break;
    case TDiagramColumns::CompleteWithTest:
        fraBtnTest->show();
        break;
    case TDiagramColumns::Complete:
        break;
    }

    // Both voltages show as present until the controller says otherwise.
    SetLamp(lytPanel->LedGenset, true);
    SetLamp(lytPanel->LedMains, true);
    SetLamp(lytPanel->LedGCB, false);
    SetLamp(lytPanel->LedMCB, false);
}

void TfraStatusSystemOverview::Set_Sources(TProductCode ProductCode, bool ExtendedIdentification) {
    // Without a complete read for the model the layout is None, so only the status record's
    // columns can be fed.
    const auto read = CompleteStatusReadFor(ProductCode, ExtendedIdentification);
    const TModelBlockLayout layout =
        read ? DiagramFeedFor(ProductCode, ExtendedIdentification, read->Count) : TModelBlockLayout::None;
    const TDiagramColumnSet fed =
        ColumnsFedBy(layout, StatusRecordIsComplete(ProductCode, ExtendedIdentification));
    for (std::size_t i = 0; i < DiagramColumnCount; ++i) {
        const auto column = static_cast<TDiagramColumn>(i);
        // Hides every column the chosen sources never feed, such as MainsFreq, which no feed table
        // names.
        if (!fed.contains(column))
            HideColumn(column);
    }
}

void TfraStatusSystemOverview::Set_Mains_Supervision_Type(TMainsSupervisionType Type,
                                                          TProductCode ProductCode) {
    FMainsSupervisionType = Type;
    FProductCode = ProductCode;
    // Any type other than THREE_PHASE_SUPERVISION shows one value. Whichever of Init and this call
    // runs last decides the value count of a column both touch.
    const bool three = Type == THREE_PHASE_SUPERVISION;
    const auto apply = [three](TfraStatusMeasureThreeValues* column) {
        if (three)
            column->ShowThree();
        else
            column->ShowOne();
    };
    switch (ModelOf(ProductCode).SupervisedColumns) {
    case TSupervisedColumns::MainsLine:
        apply(Column(Col::MainsLineLine));
        break;
    case TSupervisedColumns::MainsGensetAndLoad:
        apply(Column(Col::MainsLineLine));
        apply(Column(Col::GensetLineLine));
        apply(Column(Col::Load));
        break;
    case TSupervisedColumns::None:
        break;
    }
}

void TfraStatusSystemOverview::UpdateLampsAndButtons(const TControllerRegisters& Registers,
                                                     bool JaxeQuorButtons, bool TestLamp) {
    const TControllerLeds leds = Registers.LEDs_Status();
    const auto on = [&leds](TLedBit bit) { return leds.Get_Led_State(bit); };
    fraBtnAutomatic->Update(on(LED_AUTO));
    fraBtnManual->Update(on(LED_MANUAL));
    fraBtnInhibited->Update(on(LED_INHIBITED));
    // Only the Q71Vanta path passes TestLamp; on every other path the test button keeps its
    // previous state.
    if (TestLamp)
        fraBtnTest->Update(on(LED_TEST));
    TDiagramBand& band = *lytPanel;
    band.Image1->setVisible(on(LED_ENGINE_RUNNING));
    // Set even while the gear is hidden, so it turns at the current speed as soon as it shows.
    band.Image1->SetTurnPeriodMs(
        Registers.Controller_Status().Get_Status_Bit(StatusBitSlowGear) ? GearPeriodSlowMs : GearPeriodMs);
    SetLamp(band.LedMains, on(LED_MAINS_OK));
    SetLamp(band.LedGenset, on(LED_GENSET_OK));
    // Each breaker's lamp and blade follow the same LED bit, so they always agree.
    SetLamp(band.LedGCB, on(LED_GCB_CLOSED));
    band.Line6->SetClosed(on(LED_GCB_CLOSED));
    SetLamp(band.LedMCB, on(LED_MCB_CLOSED));
    band.Line3->SetClosed(on(LED_MCB_CLOSED));
    // Only Update_Q71Jaxe passes true. Every other path uses the Q71_Vanta button logic with the
    // model's interlock flag.
    if (JaxeQuorButtons) {
        for (TfraCommandDoubleButton* button : {fraBtnMotor, fraBtnGMG, fraBtnMains})
            button->Update_Jaxe_Quor(leds);
    } else {
        const bool withoutInterlock = ModelOf(Registers.Get_Product_Code()).DiagramWithoutInterlock;
        for (TfraCommandDoubleButton* button : {fraBtnMotor, fraBtnGMG, fraBtnMains})
            button->Update_Q71_Vanta(leds, withoutInterlock);
    }
}

void TfraStatusSystemOverview::ApplyFeeds(
    TModelBlockLayout Layout, const std::function<std::optional<float>(int Index, bool Signed)>& Read) {
    for (const TColumnFeed& feed : FeedsOf(Layout)) {
        // Skips hidden columns and any apparent feed that does not match the column's form, so
        // only one of the record's two PowerApparent feeds ever applies.
        if (!IsShown(feed.Column) || (feed.Apparent == TApparentForm::OneValue && !FApparentOneValue) ||
            (feed.Apparent == TApparentForm::Phases && FApparentOneValue))
            continue;
        std::array<float, 4> v{};
        bool complete = true;
        // Stops at the first missing word, and an incomplete feed leaves its column showing the
        // previous values. Example: U(40, 100) read as 87 shows 0.87.
        for (int i = 0; complete && i < ValueCount(feed.Form); ++i) {
            const TFeedValue& value = feed.Values[static_cast<std::size_t>(i)];
            const std::optional<float> read = Read(value.Index, value.Signed);
            complete = read.has_value();
            v[static_cast<std::size_t>(i)] = read.value_or(0) / value.Divisor;
        }
        if (!complete)
            continue;
        TfraStatusMeasureThreeValues* column = Column(feed.Column);
        switch (feed.Form) {
        case TFeedForm::One:
            column->Update(v[0], 0, 0, feed.Type);
            break;
        case TFeedForm::Three:
            column->Update(v[0], v[1], v[2], feed.Type);
            break;
        case TFeedForm::Four:
            column->Update(v[0], v[1], v[2], v[3], feed.Type);
            break;
        case TFeedForm::Total:
            // Passes the active, reactive and apparent totals and then the power factor, in table
            // order.
            column->UpdateTotal(v[0], v[1], v[2], v[3]);
            break;
        }
    }
}

void TfraStatusSystemOverview::Update(const TControllerRegisters& Controller_Registers) {
    // The record path drives the buttons without the test lamp, and its reader ignores Signed.
    UpdateLampsAndButtons(Controller_Registers, false, false);
    // A register the record does not hold (the small read has 30) leaves its column as it was.
    ApplyFeeds(TModelBlockLayout::None, [&Controller_Registers](int Index, bool) -> std::optional<float> {
        if (!Controller_Registers.HasRegisterValueByIndex(Index))
            return std::nullopt;
        return Controller_Registers.GetRegisterValueByIndex(Index);
    });
}

void TfraStatusSystemOverview::Update_Q71Vanta(const TQ71Vanta_Registers& Q71Vanta_Regs,
                                               const TControllerRegisters& Controller_Registers) {
    UpdateLampsAndButtons(Controller_Registers, false, true);
    // Get_Value is read for every word; the Q71Vanta table marks none as signed anyway.
    ApplyFeeds(TModelBlockLayout::Q71Vanta, [&Q71Vanta_Regs](int Index, bool) -> std::optional<float> {
        return Q71Vanta_Regs.Get_Value(Index);
    });
}

void TfraStatusSystemOverview::Update_Q71Jaxe(const TQ71Jaxe_Registers& Q71Jaxe_Quor_Regs,
                                              const TControllerRegisters& Controller_Registers) {
    UpdateLampsAndButtons(Controller_Registers, true, false);
    // BlockWords honours each feed's Signed flag, so negative powers keep their sign.
    ApplyFeeds(TModelBlockLayout::Q71Jaxe, BlockWords(Q71Jaxe_Quor_Regs));
}

void TfraStatusSystemOverview::Update_Q71_Orvane(const TQ71Jaxe_Quor_Registers& Q71_Orvane_Regs,
                                                 const TControllerRegisters& Controller_Registers) {
    UpdateLampsAndButtons(Controller_Registers, false, false);
    // The Orvane block is read through TQ71Jaxe_Quor_Registers with the same signed reader, but
    // its buttons use the Q71_Vanta logic.
    ApplyFeeds(TModelBlockLayout::Orvane_2_00, BlockWords(Q71_Orvane_Regs));
}
