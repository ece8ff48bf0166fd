// Renders every status component at its design size into PNG files, so a person can look at them:
//   telvaro_gallery <output folder>
#include "Command.Button.Double.Motor.h"
#include "Command.Button.Double.Switch.h"
#include "Command.Button.h"
#include "Frame.Genset.Led.h"
#include "Status.Gauge.DialFace.h"
#include "Status.Icon.OneLabelBelow.h"
#include "Status.Measure.ThreeValues.h"
#include "Status.Panel.Icons.h"
#include "Telvaro.Resources.h"
#include "ZelkCircularGaugeUnit.h"
#include "ZelkSquaredGaugeUnit.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Opaque dark grey (alpha FF), used behind each component shot and behind the pictures that do not
// get the light background.
constexpr QRgb PanelBackground = 0xFF2B2B2B;

// Collects the images into one folder, each as <Name>.png. A failed write is remembered rather
// than stopping the run, so the remaining images are still produced and main reports the failure
// through its exit code.
class TGallery {
public:
    explicit TGallery(QString Folder) : FFolder(std::move(Folder)) {}

    // Places the component on a panel-coloured host, lets Qt lay it out and saves it.
    void Shoot(const QString& Name, QWidget* Component, QRgb Background = PanelBackground) {
        // The host lives on the stack. Once Component is reparented to it, Qt deletes Component
        // together with the host when this method returns, so each component can be shot only once
        // and callers must not use the pointer afterwards.
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(Background));
        host.setPalette(palette);
        auto* layout = new QHBoxLayout(&host);
        // Adds an 8-pixel border of background on each side, so a 70x38 button gives an 86x54
        // image.
        layout->setContentsMargins(8, 8, 8, 8);
        Component->setParent(&host);
        layout->addWidget(Component);
        host.show();
        // Lets pending layout and paint events run, so the grab sees the component at its fixed
        // size and in the state its setters gave it.
        QApplication::processEvents();
        Save(Name, host.grab().toImage());
    }

    void Save(const QString& Name, const QImage& Image) {
        const QString path = QDir(FFolder).filePath(Name + QStringLiteral(".png"));
        // A name used twice overwrites the earlier file. A failed write only prints the path and
        // marks the run as failed.
        if (!Image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            FFailed = true;
        }
    }

    bool Failed() const { return FFailed; }

private:
    QString FFolder;
    bool FFailed = false;
};

// Jumps a running needle animation to its end, so the grab shows the needle where the last setter
// sent it rather than part-way; a stopped animation is left alone.
void FinishNeedle(QVariantAnimation* Animation) {
    if (Animation->state() == QAbstractAnimation::Running)
        Animation->setCurrentTime(Animation->duration());
}

// Builds the LED status word by setting one bit per listed position; for example, positions 0 and
// 3 give 0b1001 = 9. Positions from 16 up fall outside the 16-bit word.
TControllerLeds Leds(std::initializer_list<TLedBit> Bits) {
    std::uint16_t word = 0;
    for (TLedBit bit : Bits)
        word = static_cast<std::uint16_t>(word | (1U << bit));
    return TControllerLeds::Create(word);
}

void CommandButtons(TGallery& Gallery) {
    // Shoots one 70x38 button unlit and one lit, then 70x70 buttons showing a long caption and the
    // lit-but-disabled look.
    for (const bool lit : {false, true}) {
        auto* button = new TfraCommandButton;
        button->setFixedSize(70, 38);
        button->Init(QStringLiteral("Automático"), DC_AUTO, {});
        button->Update(lit);
        Gallery.Shoot(lit ? QStringLiteral("command-button-lit") : QStringLiteral("command-button-dark"),
                      button);
    }
    auto* tall = new TfraCommandButton;
    tall->setFixedSize(70, 70);
    tall->Init(QStringLiteral("Tirar aviso sonoro"), DC_SILENCE_HORN, {});
    Gallery.Shoot(QStringLiteral("command-button-70x70"), tall);
    auto* disabled = new TfraCommandButton;
    disabled->setFixedSize(70, 70);
    disabled->Init(QStringLiteral("Limpar Falhas"), DC_CLEAR_FAULTS, {});
    disabled->Update(true);
    disabled->setEnabled(false);
    Gallery.Shoot(QStringLiteral("command-button-70x70-disabled"), disabled);

    struct TCase {
        const char* Name;
        bool Motor;
        TButtonType Type;
        const char* Caption;
        TControllerLeds State;
    };
    const TCase cases[] = {
        {"double-motor-manual", true, BT_MOTOR, "MOTOR", Leds({LED_MANUAL})},
        {"double-motor-running", true, BT_MOTOR, "MOTOR", Leds({LED_MANUAL, LED_ENGINE_RUNNING})},
        {"double-motor-auto", true, BT_MOTOR, "MOTOR", Leds({LED_AUTO})},
        {"double-gmg-open", false, BT_GENSET, "GMG", Leds({LED_MANUAL, LED_GENSET_OK})},
        {"double-gmg-closed", false, BT_GENSET, "GMG", Leds({LED_MANUAL, LED_GENSET_OK, LED_GCB_CLOSED})},
        {"double-rede-closed", false, BT_MAINS, "REDE", Leds({LED_MANUAL, LED_MAINS_OK, LED_MCB_CLOSED})},
    };
    // The static_cast gives both branches of the conditional their common base type. Motor picks
    // the subclass, and the rest of each case goes through the base interface with the same start
    // and stop commands.
    for (const TCase& c : cases) {
        TfraCommandDoubleButton* button =
            c.Motor ? static_cast<TfraCommandDoubleButton*>(new TfraCommandDoubleButtonMotor)
                    : new TfraCommandDoubleButtonSwitch;
        button->setFixedSize(73, 86);
        button->Init(c.Type, QString::fromUtf8(c.Caption), {}, {}, DC_ENGINE_START, DC_ENGINE_STOP);
        // The cases differ in the LED word passed here, so the images compare the states that each
        // combination of bits encodes.
        button->Update_Jaxe_Quor(c.State);
        Gallery.Shoot(QString::fromLatin1(c.Name), button);
    }
}

void Lamps(TGallery& Gallery) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(10);
    // A state of -1 skips SetLed_State and leaves the lamp as constructed, while 0 and 1 set it
    // off and on. Each state is drawn at 16 and 32 pixels, giving six lamps from left to right:
    // unset, off and on, each small then large.
    for (int state = -1; state <= 1; ++state) {
        for (const int side : {16, 32}) {
            auto* lamp = new TfraLedZelk;
            lamp->setFixedSize(side, side);
            if (state >= 0)
                lamp->SetLed_State(state == 1 ? LED_ON : LED_OFF);
            layout->addWidget(lamp);
        }
    }
    Gallery.Shoot(QStringLiteral("lamps-unset-off-on"), row);
}

void SquareGauges(TGallery& Gallery) {
    auto* standard = new TZelkSquaredGauge;
    standard->setFixedSize(326, 326);
    standard->SetValue(150);
    FinishNeedle(standard->NeedleAnimation());
    Gallery.Shoot(QStringLiteral("square-gauge-326-default-150"), standard);

    struct TScaled {
        const char* Name;
        QSize Size;
        TTicksType Ticks;
        float Max;
        const char* Unit;
        const char* Text;
        float Value;
    };
    // The second case sets a value of 260 on a maximum of 250 to show a reading past the scale's
    // end; the other cases stay inside their ranges.
    const TScaled scaled[] = {
        {"square-gauge-323x325-600V-380", {323, 325}, tkSeven, 600, "V", "Tensão de linha", 380},
        {"square-gauge-326-250kW-over", {326, 326}, tkSix, 250, "kW", "Potência ativa", 260},
        {"square-gauge-230-12500A", {230, 230}, tkSix, 12500, "A", "I Carga U", 9000},
    };
    for (const TScaled& c : scaled) {
        auto* gauge = new TZelkSquaredGauge;
        gauge->setFixedSize(c.Size);
        gauge->SetTicks(c.Ticks);
        gauge->SetValueMax(c.Max);
        gauge->SetUnitText(QString::fromLatin1(c.Unit));
        gauge->SetText(QString::fromUtf8(c.Text));
        gauge->SetValue(c.Value);
        FinishNeedle(gauge->NeedleAnimation());
        Gallery.Shoot(QString::fromLatin1(c.Name), gauge);
    }

    auto* small = new TZelkSquaredGauge;
    small->setFixedSize(163, 163);
    small->SetValue(75);
    FinishNeedle(small->NeedleAnimation());
    Gallery.Shoot(QStringLiteral("square-gauge-163"), small);
}

void CircularGauges(TGallery& Gallery) {
    auto* plain = new TZelkCircularGauge;
    plain->setFixedSize(238, 238);
    // FinishNeedle follows each setter, so every change lands at its end before the next one
    // starts from there.
    FinishNeedle(plain->NeedleAnimation());
    plain->SetValue(50);
    FinishNeedle(plain->NeedleAnimation());
    Gallery.Shoot(QStringLiteral("circular-gauge-238-default-50"), plain);

    struct TCase {
        const char* Name;
        TDialFaceKind Kind;
        float Value;
    };
    const TCase cases[] = {
        {"circular-gauge-oil-350", TDialFaceKind::OilPressure, 350},
        {"circular-gauge-rpm-1800", TDialFaceKind::EngineSpeed, 1800},
        {"circular-gauge-temperature-85", TDialFaceKind::Temperature, 85},
    };
    for (const TCase& c : cases) {
        auto* gauge = new TZelkCircularGauge;
        gauge->setFixedSize(238, 238);
        // Each dial-face case swaps in the face and needle pictures for its kind and takes the
        // maximum from the same kind's scale, so the face, scale and value agree.
        gauge->gFrame()->SetMultiResBitmap(DialFacePicture(c.Kind));
        gauge->gNeedle()->SetMultiResBitmap(TPicture::FromSvg(TelvaroPictures::DialNeedle));
        FinishNeedle(gauge->NeedleAnimation());
        gauge->SetVMax(DialScale(c.Kind).Max);
        FinishNeedle(gauge->NeedleAnimation());
        gauge->SetValue(c.Value);
        FinishNeedle(gauge->NeedleAnimation());
        Gallery.Shoot(QString::fromLatin1(c.Name), gauge);
    }
}

void MeasureColumns(TGallery& Gallery) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(12);
    // Each column is 90x114, filled by the given callback and pinned to the top of the row. The
    // layout is captured by reference and stays alive for every call.
    const auto column = [&](const std::function<void(TfraStatusMeasureThreeValues&)>& Fill) {
        auto* c = new TfraStatusMeasureThreeValues;
        c->setFixedSize(90, 114);
        Fill(*c);
        layout->addWidget(c, 0, Qt::AlignTop);
    };
    // Some kinds take three readings and others a fourth before the kind. The power-factor column
    // mixes positive, negative and zero readings.
    column([](TfraStatusMeasureThreeValues& c) { c.Update(221, 219, 223, Mains_Line_Neutral); });
    column([](TfraStatusMeasureThreeValues& c) { c.Update(41, 38, 40, Load_Line_Neutral); });
    column([](TfraStatusMeasureThreeValues& c) { c.Update(12.3F, 11.8F, 12.1F, 36.2F, Power_True); });
    column([](TfraStatusMeasureThreeValues& c) { c.Update(0.95F, -0.93F, 0.0F, -0.5F, Power_Factor); });
    column([](TfraStatusMeasureThreeValues& c) { c.UpdateTotal(36.2F, 8.4F, 37.1F, 0.97F); });
    column([](TfraStatusMeasureThreeValues& c) { c.Update(60.0F, 0, 0, Frequency); });
    Gallery.Shoot(QStringLiteral("measure-columns"), row);
}

void Icons(TGallery& Gallery) {
    auto* row = new TfraStatusPanelIcons;
    TStatusPanelValues values;
    values.Water_Temp = 82;
    values.Oil_Pressure = 350;
    values.Battery = 125;
    values.Fuel = 64;
    values.Motor_rpm = 1800;
    values.Product_ID = 9;
    values.Is_Water_Enabled = true;
    values.Is_Oil_Enabled = true;
    values.Is_Fuel_Enabled = true;
    values.Has_Fuel = true;
    row->Update(values);
    Gallery.Shoot(QStringLiteral("icons-row-product-9"), row);

    // The second panel reuses the values from the first, so only the product ID and the fuel and
    // water flags differ between the two images.
    auto* reduced = new TfraStatusPanelIcons;
    values.Product_ID = 5;
    values.Has_Fuel = false;
    values.Is_Water_Enabled = false;
    reduced->Update(values);
    Gallery.Shoot(QStringLiteral("icons-row-product-5-no-fuel"), reduced);
}

void Pictures(TGallery& Gallery) {
    for (const QString& path : AllTelvaroPictures()) {
        const TPicture picture = TPicture::FromSvg(path);
        const QSizeF natural = picture.NaturalSize();
        // Small pictures are also shown enlarged, large ones reduced, so both can be judged.
        const QSize shown = natural.width() <= 80 ? (natural * 3).toSize()
                                                  : natural.scaled(300, 300, Qt::KeepAspectRatio).toSize();
        // Makes room for the picture plus 8 pixels on each side. A 40x40 picture is shown at
        // 120x120 on a 136x136 image, and a 600x400 one at 300x200 on a 316x216 image.
        QImage image(shown + QSize(16, 16), QImage::Format_ARGB32_Premultiplied);
        // Pictures whose path contains toolbar, logo or scale are drawn on light grey, and the
        // rest on the panel colour.
        const bool light = path.contains(QStringLiteral("toolbar")) ||
                           path.contains(QStringLiteral("logo")) || path.contains(QStringLiteral("scale"));
        image.fill(light ? QColor(0xF0, 0xF0, 0xF0) : QColor::fromRgba(PanelBackground));
        QPainter painter(&image);
        picture.Draw(painter, QRectF(QPointF(8, 8), QSizeF(shown)), TImageWrapMode::Fit);
        painter.end();
        // Each file is named after the picture's base name, so two paths with the same base name
        // write to the same file.
        Gallery.Save(QStringLiteral("picture-") + QFileInfo(path).baseName(), image);
    }
    for (const TDialFaceKind kind :
         {TDialFaceKind::OilPressure, TDialFaceKind::EngineSpeed, TDialFaceKind::Temperature}) {
        // Dial faces are rendered at 300 by 300 and named by the enum's integer value.
        Gallery.Save(QStringLiteral("picture-dial-%1").arg(static_cast<int>(kind)),
                     DialFacePicture(kind, 300).ToImage({300, 300}));
    }
}

// The offscreen platform reports every window it cannot size by hint; that says nothing here.
void QuietMessages(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (Message.contains(QStringLiteral("propagateSizeHints")))
        return;
    // Every other message is printed in Qt's configured log format.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(Type, Context, Message)));
}

} // namespace

int main(int argc, char** argv) {
    // Installed before the application object exists, so messages from platform start-up also pass
    // through the filter.
    qInstallMessageHandler(QuietMessages);
    // A QT_QPA_PLATFORM that is already set is kept; otherwise the offscreen platform is used, so
    // the tool runs without a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The argument count is checked after QApplication is built, because it removes the Qt options
    // it recognises from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Resources are registered before any component or picture is created.
    InitTelvaroResources();
    TGallery gallery(folder);
    CommandButtons(gallery);
    Lamps(gallery);
    SquareGauges(gallery);
    CircularGauges(gallery);
    MeasureColumns(gallery);
    Icons(gallery);
    Pictures(gallery);
    // The exit code is 1 if any image could not be written, 2 for wrong usage and 0 otherwise.
    return gallery.Failed() ? 1 : 0;
}
