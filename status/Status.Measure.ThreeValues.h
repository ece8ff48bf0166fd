#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class TfraMeasureDisplay;

enum TMeasureType : std::uint8_t {
    Mains_Line_Neutral = 0,
    Mains_Line_Line = 1,
    Genset_Line_Neutral = 2,
    Genset_Line_Line = 3,
    Load_Line_Neutral = 4, // shown in amperes despite its name
    Power_True = 5,
    Power_Reactive = 6,
    Power_Apparent = 7,
    Power_Factor = 8,
    Frequency = 9,
};

QString MeasureUnit(TMeasureType MeasureType);
int MeasureDecimals(TMeasureType MeasureType);
// One value of a column: "%.*f %s" with the type's decimals and unit.
QString FormatMeasure(float Value, TMeasureType MeasureType);
// The widest text a column of the type can show, from the limits of the 16-bit register it is read
// from: signed for active and reactive powers and power factors, unsigned for the others.
QString WidestMeasureText(TMeasureType MeasureType);
// A power factor of a phase: a negative (capacitive) one reads as its magnitude followed by " c".
QString FormatPowerFactor(float Value);

// A column of one, three or four values of one measured quantity.
class TfraStatusMeasureThreeValues : public QWidget {
    Q_OBJECT
public:
    explicit TfraStatusMeasureThreeValues(QWidget* Parent = nullptr);

    void ShowOne();
    void ShowThree();
    void ShowFour();
    void Update(float Value1, float Value2, float Value3, TMeasureType MeasureType);
    void Update(float Value1, float Value2, float Value3, float Value4, TMeasureType MeasureType);
    void UpdateTotal(float Value1, float Value2, float Value3, float Value4);
    void UpdateApparentTotal(float Value1);
    // The widest text each display is to show, from which the column asks for its room.
    void SetWidestText(const QString& Widest);

    // Display 1 to 4, top to bottom.
    TfraMeasureDisplay* Display(int Number) const;

private:
    std::array<TfraMeasureDisplay*, 4> FDisplays{};
};
