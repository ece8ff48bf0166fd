#pragma once

#include "Provolt.Consts.h"

#include <QWidget>

class QHBoxLayout;
class TfraStatusIconOneLabelBelow;

struct TStatusPanelValues {
    float Water_Temp = 0;   // raw, ºC
    float Oil_Pressure = 0; // raw, hundredths of a bar
    float Battery = 0;      // raw, tenths of a volt
    float Fuel = 0;         // raw, %
    std::int32_t Motor_rpm = 0;
    TProductCode Product_ID = 0;
    bool Is_Water_Enabled = false;
    bool Is_Oil_Enabled = false;
    bool Is_Fuel_Enabled = false;
    bool Has_Fuel = false;
};

// The models whose controllers report an oil-pressure reading on this row.
bool ShowsOilPressureIcon(TProductCode Product_ID);

// The row of engine readings under the diagram: water temperature, battery, engine speed, oil
// pressure and fuel.
class TfraStatusPanelIcons : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellWidth = 126;
    static constexpr int CellHeight = 90;

    explicit TfraStatusPanelIcons(QWidget* Parent = nullptr);

    void Update(const TStatusPanelValues& Status_Panel_Values);

    TfraStatusIconOneLabelBelow* fraStatusWater_Temp() const { return FWater; }
    TfraStatusIconOneLabelBelow* fraStatusBattery() const { return FBattery; }
    TfraStatusIconOneLabelBelow* fraStatusMotor_rpm() const { return FMotor; }
    TfraStatusIconOneLabelBelow* fraStatusOil_Pressure() const { return FOil; }
    TfraStatusIconOneLabelBelow* fraStatusFuel() const { return FFuel; }
    bool IsInGrid(const QWidget* Icon) const;
    int IconsInGrid() const;

private:
    void TakeOutOfGrid(TfraStatusIconOneLabelBelow* Icon);
    void PutBackInGrid(TfraStatusIconOneLabelBelow* Icon);

    QHBoxLayout* GridLayout1 = nullptr;
    TfraStatusIconOneLabelBelow* FWater = nullptr;
    TfraStatusIconOneLabelBelow* FBattery = nullptr;
    TfraStatusIconOneLabelBelow* FMotor = nullptr;
    TfraStatusIconOneLabelBelow* FOil = nullptr;
    TfraStatusIconOneLabelBelow* FFuel = nullptr;
};
