#include "Status.Panel.Icons.h"

#include "Controller.Models.h"
#include "Status.Icon.OneLabelBelow.h"
#include "Telvaro.Resources.h"

#include <QHBoxLayout>

bool ShowsOilPressureIcon(TProductCode Product_ID) {
    return ModelOf(Product_ID).ShowsOilPressure;
}

TfraStatusPanelIcons::TfraStatusPanelIcons(QWidget* Parent) : QWidget(Parent) {
    InitTelvaroResources();
    GridLayout1 = new QHBoxLayout(this);
    GridLayout1->setObjectName(QStringLiteral("GridLayout1"));
    GridLayout1->setContentsMargins(0, 0, 0, 0);
    GridLayout1->setSpacing(0);
    const auto make = [this](const char* name, const char* picture, TDisplayType type) {
        auto* icon = new TfraStatusIconOneLabelBelow(this);
        icon->setObjectName(QString::fromLatin1(name));
        icon->SetPicture(TPicture::FromSvg(QString::fromLatin1(picture)));
        icon->SetDisplayType(type);
        icon->setFixedSize(CellWidth, CellHeight);
        GridLayout1->addWidget(icon);
        return icon;
    };
    FWater = make("fraStatusWater_Temp", TelvaroPictures::IconTemperature, Temperature);
    FBattery = make("fraStatusBattery", TelvaroPictures::IconBattery, Battery);
    FMotor = make("fraStatusMotor_rpm", TelvaroPictures::IconEngine, Velocity);
    FOil = make("fraStatusOil_Pressure", TelvaroPictures::IconOil, Oil_Pressure);
    FFuel = make("fraStatusFuel", TelvaroPictures::IconFuel, Fuel);
    setFixedSize(IconsInGrid() * CellWidth, CellHeight);
}

bool TfraStatusPanelIcons::IsInGrid(const QWidget* Icon) const {
    return GridLayout1->indexOf(Icon) >= 0;
}

int TfraStatusPanelIcons::IconsInGrid() const {
    // The row holds nothing but the icons.
    return GridLayout1->count();
}

void TfraStatusPanelIcons::TakeOutOfGrid(TfraStatusIconOneLabelBelow* Icon) {
    if (!IsInGrid(Icon))
        return;
    Icon->hide();
    GridLayout1->removeWidget(Icon);
}

void TfraStatusPanelIcons::PutBackInGrid(TfraStatusIconOneLabelBelow* Icon) {
    if (IsInGrid(Icon))
        return;
    // The fuel icon is the last of the row, so appending puts it back in its place.
    GridLayout1->addWidget(Icon);
    Icon->show();
}

void TfraStatusPanelIcons::Update(const TStatusPanelValues& Status_Panel_Values) {
    const TStatusPanelValues& values = Status_Panel_Values;
    if (!ShowsOilPressureIcon(values.Product_ID))
        TakeOutOfGrid(FOil);
    // A controller may first answer with the short status block, which does not report the fuel
    // sensor; the icon comes back once a longer block says the sensor is there.
    if (values.Has_Fuel)
        PutBackInGrid(FFuel);
    else
        TakeOutOfGrid(FFuel);
    FFuel->Update(values.Fuel, Fuel, values.Is_Fuel_Enabled);
    // A panel may keep an icon of the grid hidden (the oil pressure): it takes no cell either.
    int shown = 0;
    for (int i = 0; i < GridLayout1->count(); ++i)
        if (QWidget* icon = GridLayout1->itemAt(i)->widget(); icon != nullptr && !icon->isHidden())
            ++shown;
    setFixedWidth(shown * CellWidth);
    FWater->Update(values.Water_Temp, Temperature, values.Is_Water_Enabled);
    FOil->Update(values.Oil_Pressure, Oil_Pressure, values.Is_Oil_Enabled);
    FBattery->Update(values.Battery, Battery, true);
    FMotor->Update(static_cast<float>(values.Motor_rpm), Velocity, true);
}
