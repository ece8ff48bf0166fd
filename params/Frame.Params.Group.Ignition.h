#pragma once

#include "Frame.Params.Group.Base.h"

// Engine start. On the Q71Vanta two editors say when the starter is cut off, by pressure or by speed;
// each shows only while the page reports the matching sensor. Both show until the page first reports.
class TfraGroupIgnition : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupIgnition(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
    // Written by the Q71Vanta page; on other layouts they are stored and change nothing on screen.
    void SetHas_Pressure_Sensor(bool Value);
    void SetHas_Velocity_Sensor(bool Value);
    void UpdateSensorEditors();

private:
    bool FHas_Pressure_Sensor = false;
    bool FHas_Velocity_Sensor = false;
};
