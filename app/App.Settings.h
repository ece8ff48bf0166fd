#pragma once

#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// The per-user settings file: its path, the serial line settings and the controller address kept in it,
// and a small key-by-key ini access for the other sections that live there (the gauge choices).

// Program name that names the settings folder and file: the running program file's base name, unless a
// test has set another with SetSettingsProgramName (an empty name brings back the program file's).
QString SettingsProgramName();
void SetSettingsProgramName(const QString& name);

struct TIniFilePath {
    bool Exists = false; // a file is found at Path
    QString Path;        // empty when the settings folder could not be created
};

// <per-user config folder>/<company>/<program>/<program>.ini; creates the folder with its missing parents.
// An empty company name throws std::invalid_argument.
TIniFilePath GetIniFilePath(const QString& company);

// The company folder the shell and the gauge screen use.
inline QString SettingsCompanyName() {
    return QStringLiteral("Zelk");
}

// Key-by-key access to one ini file, opened for each use. Reads answer the default when the key is
// missing (or, for whole numbers, not a whole number); writes create the file and report failure.
class TIniFile {
public:
    explicit TIniFile(QString path) : FPath(std::move(path)) {}

    bool ValueExists(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);

    const QString& Path() const { return FPath; }

private:
    QString FPath;
};

// The serial line settings the settings file keeps; the defaults are the program's own.
struct TSerialSettings {
    QString Port = QStringLiteral("COM6");
    qint32 BaudRate = 19200;
    QSerialPort::DataBits DataBits = QSerialPort::Data8;
    QSerialPort::Parity Parity = QSerialPort::NoParity;
    QSerialPort::StopBits StopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl FlowControl = QSerialPort::NoFlowControl;

    bool operator==(const TSerialSettings&) const = default;
};

// Section "ComPort1" over `serial`: a missing key keeps its value, an unrecognised text gives the
// fallback of that key (speed 9600, 8 data bits, no parity, one stop bit; flow control unchanged).
void LoadSerialSettings(const TIniFile& ini, TSerialSettings& serial);
// Writes section "ComPort1" in its text forms, in one write of the file. Returns false when the file
// could not be written.
bool SaveSerialSettings(TIniFile& ini, const TSerialSettings& serial);

// The controller address a stored whole number gives: its low 8 bits, and 1 when those are not 1 to 247.
std::uint8_t ControllerAddressFromStored(int stored);
// "Modbus"/"Address", default 1, through ControllerAddressFromStored.
std::uint8_t LoadControllerAddress(const TIniFile& ini);
bool SaveControllerAddress(TIniFile& ini, std::uint8_t address);

// The gauge screen's choices, in a section of their menu table ("Gauges_Q71Jax"...), keys "Gauge1" to
// "Gauge3", 2, 5 and 8 for a missing key. Read and written only when the settings file exists: loading
// gives none without it, and saving writes nothing (and answers false).
std::optional<std::array<int, 3>> LoadGaugeChoices(const TIniFilePath& ini, const QString& section);
bool SaveGaugeChoices(const TIniFilePath& ini, const QString& section, const std::array<int, 3>& choices);

// Names of the machine's serial ports, sorted.
QStringList SystemSerialPortNames();
using TSerialPortLister = std::function<QStringList()>;

// The start-up reading. With a settings file: the serial settings and the address from it. Without one:
// nothing is read or written, and when the machine has exactly one serial port it becomes the port.
void ReadStartupSettings(const TIniFilePath& ini, TSerialSettings& serial, std::uint8_t& address,
                         const TSerialPortLister& listPorts = SystemSerialPortNames);

// Stores the serial settings and the address in one write of the file, so an interrupted save leaves the
// old file or the new one. Returns false when there is no path or writing failed.
bool SaveStartupSettings(const QString& iniPath, const TSerialSettings& serial, std::uint8_t address);

// Sets every line setting of `port` (to be called before it is opened). Returns false when the port
// refused one, and then the port's own error tells which.
bool ApplySerialSettings(const TSerialSettings& serial, QSerialPort& port);

// The message when the port cannot be opened: the fixed text, then a line naming the port and why it
// failed, from the port's error, the system's words for it, and whether the device file may be written
// (a writable device refused with a permission error is held by another program, not barred to the user).
QString SerialOpenFailureText(const QString& port, QSerialPort::SerialPortError error,
                              const QString& systemText, bool writable);
// The same for the configured port name, whose open by `opened` has just failed.
QString SerialOpenFailureText(const QString& port, const QSerialPort& opened);
