#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

enum TDisplayType : std::uint8_t {
    Battery = 0,
    Fuel = 1,
    Oil_Pressure = 2,
    Temperature = 3,
    Velocity = 4,
};

QString DisplayUnit(TDisplayType StatusType);
int DisplayDecimals(TDisplayType StatusType);
// The label of an engine reading from its raw register value: implausible values read "----", a
// disabled sensor "Desativado", anything else the scaled value with its unit.
QString IconReadingText(float Value, TDisplayType StatusType, bool Is_Enabled);

// Base of the engine reading frames.
class TfraStatusIconBase : public QWidget {
    Q_OBJECT
public:
    explicit TfraStatusIconBase(QWidget* Parent = nullptr) : QWidget(Parent) {}
};
