/*
 * Maps the per-user ini file onto the program's settings. GetIniFilePath finds and creates the
 * folder, and TIniFile reads or writes single keys through a fresh QSettings on each call. The
 * serial, address and gauge helpers convert between the file's text forms and Qt's serial enums
 * through the lookup tables below. Start-up reading touches the file only when it already exists,
 * and multi-key saves stage every key in one QSettings so the file is written once. The last
 * helpers apply the settings to a QSerialPort and word the message shown when opening it fails.
 */
#include "App.Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace {

// Section and key names are the ones stored in existing files; renaming them leaves values already
// saved under the old names unread.
const QString SerialSection = QStringLiteral("ComPort1");
const QString ModbusSection = QStringLiteral("Modbus");
const QString AddressKey = QStringLiteral("Address");
// Speed used when a present BaudRate text is neither a named speed nor a usable Custom value. It
// differs from TSerialSettings' own default of 19200, which applies only when the key is absent.
constexpr int FallbackBaudRate = 9600;

// Function-local static, so the override exists from its first use; an empty value means no
// override.
QString& ProgramNameOverride() {
    static QString name;
    return name;
}

// QSettings addresses an ini value as "section/key", e.g. Key("ComPort1", "Port") gives
// "ComPort1/Port".
QString Key(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

// A text and the setting it stands for, in the order the file format lists them.
template <typename T> struct TTextForm {
    // Points at a string literal from the tables below, so it lives for the whole program.
    const char* Text;
    T Value;
};

// Loading matches text exactly and case-sensitively: "1.5" gives OneAndHalfStop, while "1,5" or "
// 1.5" is not found and falls back to one stop bit.
constexpr std::array<TTextForm<QSerialPort::StopBits>, 3> StopBitsForms{{
    {"1", QSerialPort::OneStop},
    {"1.5", QSerialPort::OneAndHalfStop},
    {"2", QSerialPort::TwoStop},
}};

// Only "5" to "8" are found; any other text, such as "9", loads as 8 data bits.
constexpr std::array<TTextForm<QSerialPort::DataBits>, 4> DataBitsForms{{
    {"5", QSerialPort::Data5},
    {"6", QSerialPort::Data6},
    {"7", QSerialPort::Data7},
    {"8", QSerialPort::Data8},
}};

// Case matters here too: "odd" in lower case is not found and loads as NoParity.
constexpr std::array<TTextForm<QSerialPort::Parity>, 5> ParityForms{{
    {"None", QSerialPort::NoParity},
    {"Odd", QSerialPort::OddParity},
    {"Even", QSerialPort::EvenParity},
    {"Mark", QSerialPort::MarkParity},
    {"Space", QSerialPort::SpaceParity},
}};

// Each value appears once, so for these three settings the text a save writes loads back to the
// same value.
constexpr std::array<TTextForm<QSerialPort::FlowControl>, 3> FlowControlForms{{
    {"Hardware", QSerialPort::HardwareControl},
    {"Software", QSerialPort::SoftwareControl},
    {"None", QSerialPort::NoFlowControl},
}};

// Speeds with a text of their own; any other speed is stored as "Custom" with its number.
constexpr std::array<int, 15> NamedBaudRates{110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                             19200, 38400, 56000, 57600, 115200, 128000, 256000};
// Marks a speed outside NamedBaudRates, whose number then goes under the separate key
// CustomBaudRate. It is compared case-insensitively on load but always written in this case.
constexpr char CustomText[] = "Custom";

// Linear search over a small table that answers none when no text matches, so each caller picks
// its own fallback.
template <typename T, std::size_t N>
std::optional<T> ValueOfText(const std::array<TTextForm<T>, N>& forms, const QString& text) {
    for (const auto& form : forms)
        if (text == QLatin1String(form.Text))
            return form.Value;
    return std::nullopt;
}

// Reverse lookup used when saving; `fallback` is written for a value with no entry in the table.
template <typename T, std::size_t N>
QString TextOfValue(const std::array<TTextForm<T>, N>& forms, T value, const char* fallback) {
    for (const auto& form : forms)
        if (form.Value == value)
            return QLatin1String(form.Text);
    return QLatin1String(fallback);
}

QString VariantText(const QVariant& value) {
    // QSettings hands back a text holding a comma as a list; the file held it as one text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    // Any other stored type converts directly; an invalid QVariant gives an empty text.
    return value.toString();
}

// Surrounding spaces are allowed, so " 42 " gives 42. An empty text, "4x" or a number beyond int
// range gives none, because toInt reports failure.
std::optional<int> WholeNumber(const QString& text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

// The override wins only while it is non-empty. Otherwise the executable's complete base name is
// used, e.g. "tool.bin" gives "tool".
QString SettingsProgramName() {
    if (!ProgramNameOverride().isEmpty())
        return ProgramNameOverride();
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void SetSettingsProgramName(const QString& name) {
    ProgramNameOverride() = name;
}

// Builds <GenericConfigLocation>/<company>/<program>/ and creates it before forming the file name,
// so a later write only has to create the file. An empty program name or a failed mkpath gives
// Exists false and an empty Path, and TIniFile and SaveOnce then skip all disk access.
TIniFilePath GetIniFilePath(const QString& company) {
    if (company.isEmpty())
        throw std::invalid_argument("A Company name is a must on Windows.");
    const QString program = SettingsProgramName();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QLatin1Char('/') + company + QLatin1Char('/') + program + QLatin1Char('/');
    TIniFilePath result;
    if (program.isEmpty() || !QDir().mkpath(folder))
        return result;
    result.Path = folder + program + QStringLiteral(".ini");
    // Uses isFile, so a directory with the same name does not count as an existing settings file.
    result.Exists = QFileInfo(result.Path).isFile();
    return result;
}

// No state is kept between calls: each call opens its own QSettings on the path. An empty path
// answers false without touching the disk.
bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    if (FPath.isEmpty())
        return false;
    return QSettings(FPath, QSettings::IniFormat).contains(Key(section, key));
}

// A missing key gives defaultValue. A key that is present but empty gives the empty text, not the
// default.
QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    if (FPath.isEmpty())
        return defaultValue;
    const QVariant value = QSettings(FPath, QSettings::IniFormat).value(Key(section, key));
    return value.isValid() ? VariantText(value) : defaultValue;
}

// A present but non-numeric value such as "abc" also yields defaultValue, so callers cannot tell
// bad text from a missing key.
int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    // A missing key reads as an empty text, which is no whole number either.
    return WholeNumber(ReadString(section, key, QString())).value_or(defaultValue);
}

// Syncs at once so the returned status covers the actual disk write. Saving several keys this way
// rewrites the file once per key; SaveOnce stages them together instead.
bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    if (FPath.isEmpty())
        return false;
    QSettings settings(FPath, QSettings::IniFormat);
    settings.setValue(Key(section, key), value);
    settings.sync();
    // Any access or format error of this QSettings, including one met while reading the existing
    // file, makes the result false.
    return settings.status() == QSettings::NoError;
}

// Stored as decimal text, the form ReadInteger parses back.
bool TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    return WriteString(section, key, QString::number(value));
}

namespace {
// Indexed in step with GaugeKey, so entry i is the default for key Gauge<i+1>.
constexpr std::array<int, 3> GaugeDefaults{2, 5, 8};
// Keys are numbered from 1: index 0 gives "Gauge1" and index 2 gives "Gauge3".
QString GaugeKey(std::size_t i) {
    return QStringLiteral("Gauge%1").arg(i + 1);
}
} // namespace

// Each key is read and defaulted on its own. For example, Gauge1=4, Gauge2=abc and Gauge3=7 give
// {4, 5, 7}.
std::optional<std::array<int, 3>> LoadGaugeChoices(const TIniFilePath& ini, const QString& section) {
    if (!ini.Exists || section.isEmpty())
        return std::nullopt;
    const TIniFile file(ini.Path);
    std::array<int, 3> choices{};
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i] = file.ReadInteger(section, GaugeKey(i), GaugeDefaults[i]);
    return choices;
}

bool SaveGaugeChoices(const TIniFilePath& ini, const QString& section, const std::array<int, 3>& choices) {
    if (!ini.Exists || section.isEmpty())
        return false;
    // The three keys in one write, and none when the section holds them already: every write replaces
    // the whole file.
    QSettings settings(ini.Path, QSettings::IniFormat);
    // Stays true only if all three keys are present and parse to the same numbers. A stored " 5"
    // matches 5 through WholeNumber, while any missing key forces a write.
    bool same = true;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const QVariant stored = settings.value(Key(section, GaugeKey(i)));
        same = same && stored.isValid() && WholeNumber(VariantText(stored)) == choices[i];
    }
    // Nothing changed, so there is no sync and no rewrite; the status then reflects only the read.
    if (same)
        return settings.status() == QSettings::NoError;
    // All three keys are written even if only one differs, followed by a single sync.
    for (std::size_t i = 0; i < choices.size(); ++i)
        settings.setValue(Key(section, GaugeKey(i)), QString::number(choices[i]));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void LoadSerialSettings(const TIniFile& ini, TSerialSettings& serial) {
    // Answers none for an absent key, so the field keeps the value `serial` already held. A
    // present but empty key answers an empty text, which then fails every table lookup and takes
    // the fallback.
    const auto read = [&](const char* key) -> std::optional<QString> {
        const QString name = QLatin1String(key);
        if (!ini.ValueExists(SerialSection, name))
            return std::nullopt;
        return ini.ReadString(SerialSection, name, QString());
    };

    if (const auto port = read("Port"))
        serial.Port = *port;

    if (const auto baud = read("BaudRate")) {
        // A present BaudRate is first reset to 9600, so any text matching neither branch ends
        // there. For example, "19200" gives 19200, "custom" with CustomBaudRate=250000 gives
        // 250000, and "12345" gives 9600.
        serial.BaudRate = FallbackBaudRate;
        if (baud->compare(QLatin1String(CustomText), Qt::CaseInsensitive) == 0) {
            const int custom =
                ini.ReadInteger(SerialSection, QStringLiteral("CustomBaudRate"), FallbackBaudRate);
            // A zero, negative, missing or non-numeric CustomBaudRate all give 9600, the last two
            // through ReadInteger's default.
            serial.BaudRate = custom > 0 ? custom : FallbackBaudRate;
        } else {
            // The text must equal the number exactly: " 19200" with a leading space stays at 9600.
            for (const int rate : NamedBaudRates)
                if (*baud == QString::number(rate))
                    serial.BaudRate = rate;
        }
    }

    if (const auto stop = read("StopBits"))
        serial.StopBits = ValueOfText(StopBitsForms, *stop).value_or(QSerialPort::OneStop);
    if (const auto data = read("DataBits"))
        serial.DataBits = ValueOfText(DataBitsForms, *data).value_or(QSerialPort::Data8);
    if (const auto parity = read("Parity"))
        serial.Parity = ValueOfText(ParityForms, *parity).value_or(QSerialPort::NoParity);
    // For example, the "Custom" text that PutSerialSettings writes for an unlisted flow-control
    // value loads back as whatever `serial` held before.
    if (const auto flow = read("FlowControl"))
        serial.FlowControl = ValueOfText(FlowControlForms, *flow).value_or(serial.FlowControl);
}

namespace {

// Stages every ComPort1 key in the caller's QSettings without syncing; the caller owns the single
// sync. It writes the forms LoadSerialSettings reads back.
void PutSerialSettings(QSettings& settings, const TSerialSettings& serial) {
    settings.setValue(Key(SerialSection, QStringLiteral("Port")), serial.Port);
    // 115200 is named and is written as "115200". 250000 is not, so BaudRate becomes "Custom" and
    // CustomBaudRate "250000". A CustomBaudRate left by an earlier save stays in the file when the
    // speed is named, and is then ignored on load.
    const bool named =
        std::find(NamedBaudRates.begin(), NamedBaudRates.end(), serial.BaudRate) != NamedBaudRates.end();
    if (named) {
        settings.setValue(Key(SerialSection, QStringLiteral("BaudRate")), QString::number(serial.BaudRate));
    } else {
        settings.setValue(Key(SerialSection, QStringLiteral("BaudRate")), QLatin1String(CustomText));
        settings.setValue(Key(SerialSection, QStringLiteral("CustomBaudRate")),
                          QString::number(serial.BaudRate));
    }
    // Each fallback text is the one LoadSerialSettings falls back to for that key, so an unlisted
    // value reloads as the same default.
    settings.setValue(Key(SerialSection, QStringLiteral("StopBits")),
                      TextOfValue(StopBitsForms, serial.StopBits, "1"));
    settings.setValue(Key(SerialSection, QStringLiteral("DataBits")),
                      TextOfValue(DataBitsForms, serial.DataBits, "8"));
    settings.setValue(Key(SerialSection, QStringLiteral("Parity")),
                      TextOfValue(ParityForms, serial.Parity, "None"));
    settings.setValue(Key(SerialSection, QStringLiteral("FlowControl")),
                      TextOfValue(FlowControlForms, serial.FlowControl, CustomText));
}

// One settings object, one write of the whole file (through a temporary file renamed over the old one),
// so an interrupted save leaves the old file or the new one.
bool SaveOnce(const QString& path, const std::function<void(QSettings&)>& put) {
    // An empty path means GetIniFilePath found no folder; nothing is written and the answer is
    // false.
    if (path.isEmpty())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    // `put` only stages values; all of them reach the disk together at the sync below.
    put(settings);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

// Uses only the path from `ini` and writes through its own QSettings, not TIniFile's per-key
// writes, so the ComPort1 keys land in one atomic write.
bool SaveSerialSettings(TIniFile& ini, const TSerialSettings& serial) {
    return SaveOnce(ini.Path(), [&](QSettings& settings) { PutSerialSettings(settings, serial); });
}

// Masks to the low byte before checking the Modbus unicast range. 1 stays 1, while 0 and 248 give
// 1. 258 (0x102) has low byte 2 and gives 2. Negative numbers are masked the same way, so -255 has
// low byte 1 and gives 1.
std::uint8_t ControllerAddressFromStored(int stored) {
    const int low = stored & 0xFF;
    return static_cast<std::uint8_t>(low >= 1 && low <= 247 ? low : 1);
}

// A missing or non-numeric Address reads as 1, which passes the range check unchanged.
std::uint8_t LoadControllerAddress(const TIniFile& ini) {
    return ControllerAddressFromStored(ini.ReadInteger(ModbusSection, AddressKey, 1));
}

// Writes the byte as its decimal number, e.g. 17 as "17", in its own immediate write separate from
// SaveStartupSettings.
bool SaveControllerAddress(TIniFile& ini, std::uint8_t address) {
    return ini.WriteInteger(ModbusSection, AddressKey, address);
}

// Port names only, e.g. "ttyUSB0", without their device folder. Sorting makes the list order
// independent of enumeration order.
QStringList SystemSerialPortNames() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.append(info.portName());
    names.sort();
    return names;
}

// Needs both Exists and a non-empty Path; otherwise `serial` and `address` keep the caller's
// values. The one exception is a single listed port, which replaces Port. Zero or several ports
// change nothing, and a null listPorts counts as no ports.
void ReadStartupSettings(const TIniFilePath& ini, TSerialSettings& serial, std::uint8_t& address,
                         const TSerialPortLister& listPorts) {
    if (ini.Exists && !ini.Path.isEmpty()) {
        const TIniFile file(ini.Path);
        LoadSerialSettings(file, serial);
        address = LoadControllerAddress(file);
        return;
    }
    const QStringList ports = listPorts ? listPorts() : QStringList();
    if (ports.size() == 1)
        serial.Port = ports.front();
}

// Stages the same keys as SaveSerialSettings plus the Modbus address in one QSettings, so both
// sections land in the single atomic write.
bool SaveStartupSettings(const QString& iniPath, const TSerialSettings& serial, std::uint8_t address) {
    return SaveOnce(iniPath, [&](QSettings& settings) {
        PutSerialSettings(settings, serial);
        settings.setValue(Key(ModbusSection, AddressKey), QString::number(address));
    });
}

// Every setter runs even after an earlier one fails, because each call comes before `&& ok`; the
// result is false if any of them failed. The port name is set without a check.
bool ApplySerialSettings(const TSerialSettings& serial, QSerialPort& port) {
    port.setPortName(serial.Port);
    bool ok = port.setBaudRate(serial.BaudRate);
    ok = port.setDataBits(serial.DataBits) && ok;
    ok = port.setParity(serial.Parity) && ok;
    ok = port.setStopBits(serial.StopBits) && ok;
    ok = port.setFlowControl(serial.FlowControl) && ok;
    return ok;
}

// Picks one reason per error: a missing device, a permission error split by `writable`, a node
// that is not a serial line, NoError for line settings refused before opening, and otherwise the
// system's text with a full stop.
QString SerialOpenFailureText(const QString& port, QSerialPort::SerialPortError error,
                              const QString& systemText, bool writable) {
    QString reason;
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        reason = QStringLiteral("o dispositivo não existe (o adaptador está conectado?).");
        break;
    case QSerialPort::PermissionError:
        reason = writable ? QStringLiteral("está em uso por outro programa.")
                          : QStringLiteral("permissão negada. Inclua seu usuário no grupo dialout "
                                           "(sudo usermod -aG dialout $USER) e entre de novo na sessão.");
        break;
    case QSerialPort::UnsupportedOperationError:
        // The system cannot set a line on it (ENOTTY): a plain file, /dev/null and the like.
        reason = QStringLiteral("não é uma porta serial.");
        break;
    // actConnectExecute passes NoError for the case where ApplySerialSettings failed and no open
    // was attempted.
    case QSerialPort::NoError:
        reason = QStringLiteral("a configuração da linha não foi aceita.");
        break;
    default:
        reason = systemText + QLatin1Char('.');
        break;
    }
    // The two-argument arg fills %1 and %2 in one pass, so a port name containing "%2" is not
    // substituted again.
    return QStringLiteral("A porta serial configurada não pôde ser aberta. Configure uma porta válida\n"
                          "Porta %1: %2")
        .arg(port, reason);
}

QString SerialOpenFailureText(const QString& port, const QSerialPort& opened) {
    // A name without a leading slash is taken as a node under /dev, so "ttyUSB0" checks
    // /dev/ttyUSB0, while an absolute name is checked as given. The port's error is read here, so
    // this must run before clearError.
    const QFileInfo device(port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port);
    return SerialOpenFailureText(port, opened.error(), opened.errorString(), device.isWritable());
}
