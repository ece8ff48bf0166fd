#pragma once

#include "App.Settings.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QPushButton;
class QSpinBox;

// The settings dialog: serial port, speed, parity, controller address and the update check. It edits
// the serial settings it is given, and only when confirmed; the caller reads ModBus_Address afterwards.
class TfrmConfig : public QDialog {
    Q_OBJECT

public:
    // `comPort` must outlive the dialog. The port list is read afresh from `listPorts`.
    TfrmConfig(QWidget* owner, TSerialSettings& comPort, int address,
               const TSerialPortLister& listPorts = SystemSerialPortNames);

    // The address shown, 1 to 247.
    int ModBus_Address() const;

private:
    void UpdateOkButton();
    void btnOkClick();
    void Button1Click();

    TSerialSettings& FComPort;
    QComboBox* cmbPort = nullptr;
    QComboBox* cmbBaudRate = nullptr;
    QComboBox* cmbParity = nullptr;
    QSpinBox* SpinBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

// The settings action: runs the dialog modally over `owner` and, when it is confirmed, takes its serial
// settings and address into `serial` and `address` and stores both in the settings file at `iniPath`.
// A failed store is told to the user; the new settings still hold for this run. Returns true when
// confirmed.
bool ExecuteConfigDialog(QWidget* owner, TSerialSettings& serial, std::uint8_t& address,
                         const QString& iniPath, const TSerialPortLister& listPorts = SystemSerialPortNames);
