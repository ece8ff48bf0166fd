/*
 * Formats generator and mains measurements from a per-type table of units and decimals, and fills
 * a column of four TfraMeasureDisplay widgets with them. FormatMeasure and FormatPowerFactor give
 * the text of one value. WidestMeasureText runs the extremes of the 16-bit register through the
 * same formatting to find the longest text; a caller passes that to SetWidestText so every display
 * asks for room for it. Each update method of the column first chooses which displays are visible
 * and then writes their texts; the fourth display starts hidden.
 */
#include "Status.Measure.ThreeValues.h"

#include "Status.Measure.Display.h"
#include "Status.Reading.h"

#include <QStringList>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

struct TMeasureFormat {
    const char* Unit;
    int Decimals;
};

// Rows are in TMeasureType order, since FormatOf indexes by the enum value. An index past the end
// falls back to the first row.
constexpr std::array<TMeasureFormat, 10> MeasureFormats{{
    {"V", 0},    // Mains_Line_Neutral
    {"V", 0},    // Mains_Line_Line
    {"V", 0},    // Genset_Line_Neutral
    {"V", 0},    // Genset_Line_Line
    {"A", 0},    // Load_Line_Neutral
    {"kW", 1},   // Power_True
    {"kVAr", 1}, // Power_Reactive
    {"kVA", 1},  // Power_Apparent
    {" ", 2},    // Power_Factor
    {"Hz", 1},   // Frequency
}};

const TMeasureFormat& FormatOf(TMeasureType MeasureType) {
    const auto index = static_cast<std::size_t>(MeasureType);
    return MeasureFormats[index < MeasureFormats.size() ? index : 0];
}

} // namespace

QString MeasureUnit(TMeasureType MeasureType) {
    // Read as Latin-1, which holds as long as every unit in the table stays plain ASCII.
    return QString::fromLatin1(FormatOf(MeasureType).Unit);
}

int MeasureDecimals(TMeasureType MeasureType) {
    return FormatOf(MeasureType).Decimals;
}

QString FormatMeasure(float Value, TMeasureType MeasureType) {
    return FormatReading(Value, MeasureDecimals(MeasureType), MeasureUnit(MeasureType));
}

QString WidestMeasureText(TMeasureType MeasureType) {
    const float divisor = std::pow(10.0F, static_cast<float>(MeasureDecimals(MeasureType)));
    // Active and reactive powers and power factors are read signed (reverse power, capacitive load).
    const bool signedReading =
        MeasureType == Power_True || MeasureType == Power_Reactive || MeasureType == Power_Factor;
    const std::array<float, 2> limits =
        signedReading ? std::array<float, 2>{-32768.0F, 32767.0F} : std::array<float, 2>{65535.0F, 0.0F};
    QString widest;
    for (const float raw : limits) {
        const float value = raw / divisor;
        // A power factor of a phase reads "0.88 c", one given as a plain measure "-0.88 ".
        QStringList texts{FormatMeasure(value, MeasureType)};
        // For a power factor the phase form with its "c" is measured as well, since the columns
        // show both forms.
        if (MeasureType == Power_Factor)
            texts.append(FormatPowerFactor(value));
        for (const QString& text : texts)
            if (text.size() > widest.size())
                widest = text;
    }
    return widest;
}

QString FormatPowerFactor(float Value) {
    // Zero and positive factors take the plain Power_Factor format with its blank unit; only a
    // negative one switches to the magnitude with "c".
    if (Value < 0.0F)
        return FormatReading(std::fabs(Value), 2, QStringLiteral("c"));
    return FormatMeasure(Value, Power_Factor);
}

TfraStatusMeasureThreeValues::TfraStatusMeasureThreeValues(QWidget* Parent) : QWidget(Parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("Layout3"));
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    for (std::size_t i = 0; i < FDisplays.size(); ++i) {
        auto* display = new TfraMeasureDisplay(this);
        display->setObjectName(QStringLiteral("fraMeasureDisplay%1").arg(i + 1));
        layout->addWidget(display);
        FDisplays[i] = display;
    }
    layout->addStretch(1);
    // Display 4 starts hidden with the average power factor tooltip. Only a four-value Update of a
    // power type changes that tooltip.
    FDisplays[3]->setToolTip(QStringLiteral("Fator de potência médio"));
    FDisplays[3]->hide();
}

TfraMeasureDisplay* TfraStatusMeasureThreeValues::Display(int Number) const {
    // Numbers outside 1 to 4 give nullptr, which callers must check.
    if (Number < 1 || Number > static_cast<int>(FDisplays.size()))
        return nullptr;
    return FDisplays[static_cast<std::size_t>(Number - 1)];
}

void TfraStatusMeasureThreeValues::ShowOne() {
    // Display 1 is hidden by none of the show methods.
    FDisplays[1]->hide();
    FDisplays[2]->hide();
    FDisplays[3]->hide();
}

void TfraStatusMeasureThreeValues::ShowThree() {
    FDisplays[1]->show();
    FDisplays[2]->show();
    FDisplays[3]->hide();
}

void TfraStatusMeasureThreeValues::ShowFour() {
    // Not by way of ShowThree: hiding the fourth and showing it again at every answer laid out the whole
    // window each time.
    FDisplays[1]->show();
    FDisplays[2]->show();
    FDisplays[3]->show();
}

void TfraStatusMeasureThreeValues::Update(float Value1, float Value2, float Value3,
                                          TMeasureType MeasureType) {
    // This Update only narrows the column to one display for Frequency. For other types it keeps
    // whatever visibility an earlier call left, since it calls neither ShowThree nor ShowFour. The
    // second and third values are written even into hidden displays.
    if (MeasureType == Frequency)
        ShowOne();
    FDisplays[0]->SetValue(FormatMeasure(Value1, MeasureType));
    FDisplays[1]->SetValue(FormatMeasure(Value2, MeasureType));
    FDisplays[2]->SetValue(FormatMeasure(Value3, MeasureType));
}

void TfraStatusMeasureThreeValues::Update(float Value1, float Value2, float Value3, float Value4,
                                          TMeasureType MeasureType) {
    if (MeasureType == Frequency) {
        ShowOne();
    } else {
        ShowFour();
        // A type without a case keeps the tooltip set by an earlier call.
        switch (MeasureType) {
        case Power_True:
            FDisplays[3]->setToolTip(QStringLiteral("Potência ativa total"));
            break;
        case Power_Reactive:
            FDisplays[3]->setToolTip(QStringLiteral("Potência reativa total"));
            break;
        case Power_Apparent:
            FDisplays[3]->setToolTip(QStringLiteral("Potência aparente total"));
            break;
        case Power_Factor:
            FDisplays[3]->setToolTip(QStringLiteral("Fator de potência médio"));
            break;
        default:
            break;
        }
    }
    const std::array<float, 4> values{Value1, Value2, Value3, Value4};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // In this overload, all four values of a power factor take the phase form, so a negative
        // one reads as its magnitude with "c".
        FDisplays[i]->SetValue(MeasureType == Power_Factor ? FormatPowerFactor(values[i])
                                                           : FormatMeasure(values[i], MeasureType));
    }
}

void TfraStatusMeasureThreeValues::UpdateTotal(float Value1, float Value2, float Value3, float Value4) {
    // UpdateTotal always shows all four displays with fixed types: active, reactive and apparent
    // power, then the power factor in its plain signed form.
    ShowFour();
    FDisplays[0]->SetValue(FormatMeasure(Value1, Power_True));
    FDisplays[1]->SetValue(FormatMeasure(Value2, Power_Reactive));
    FDisplays[2]->SetValue(FormatMeasure(Value3, Power_Apparent));
    FDisplays[3]->SetValue(FormatMeasure(Value4, Power_Factor));
}

void TfraStatusMeasureThreeValues::SetWidestText(const QString& Widest) {
    // Hidden displays get the width too, so they already ask for the right room when they are
    // shown.
    for (TfraMeasureDisplay* display : FDisplays)
        display->SetWidestText(Widest);
}

void TfraStatusMeasureThreeValues::UpdateApparentTotal(float Value1) {
    ShowOne();
    FDisplays[0]->SetValue(FormatMeasure(Value1, Power_Apparent));
}
