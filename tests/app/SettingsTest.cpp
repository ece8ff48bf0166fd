/*
 * Tests of the settings module against real files in a temporary folder: where the ini file is
 * placed, how serial settings, the controller address and gauge choices load and save, what
 * start-up does with and without a file, how settings reach a port, and the texts for a failed
 * open. The fixture points XDG_CONFIG_HOME at a fresh temporary folder and sets the program name
 * before each test, then restores both, so every fixture test starts with no settings file.
 * StartSettings is a baseline that differs from the defaults in every field, so a field a load
 * leaves alone still shows its start value.
 */
#include "App.Settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimeZone>

#include <stdexcept>

namespace {

// Moves the per-user config folder into a temporary folder and names the program "telvaro".
class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary folder is checked before the variable points at it, so a failed folder
        // never sends settings to the real config folder.
        ASSERT_TRUE(FDir.isValid());
        FOldConfig = qgetenv("XDG_CONFIG_HOME");
        // qgetenv gives an empty value both when the variable is unset and when it is set to
        // empty, so whether it was set is kept apart for TearDown.
        FHadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", FDir.path().toLocal8Bit());
        SetSettingsProgramName(QStringLiteral("telvaro"));
    }
    void TearDown() override {
        // The program name is cleared first so later tests see the name taken from the executable,
        // as the first test relies on.
        SetSettingsProgramName(QString());
        if (FHadConfig)
            qputenv("XDG_CONFIG_HOME", FOldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QString Folder() const { return FDir.path(); }

    // A settings file with the given contents, each case in a folder of its own.
    QString WriteFile(const QByteArray& contents) {
        // The counter gives case1.ini, case2.ini and so on, so the cases of one loop never read
        // each other's file.
        const QString path = FDir.filePath(QStringLiteral("case%1.ini").arg(++FCases));
        QFile file(path);
        // EXPECT instead of ASSERT because gtest's ASSERT macros only work in functions that
        // return void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        // An unreadable file gives an empty array, so the contains checks fail instead of the test
        // stopping.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // Removed with the fixture, which takes every file the test wrote with it.
    QTemporaryDir FDir;
    QByteArray FOldConfig;
    bool FHadConfig = false;
    int FCases = 0;
};

// Settings that differ from the program's defaults in every field, to show which keys were kept.
TSerialSettings StartSettings() {
    TSerialSettings s;
    s.Port = QStringLiteral("START");
    s.BaudRate = 115200;
    s.DataBits = QSerialPort::Data7;
    s.Parity = QSerialPort::OddParity;
    s.StopBits = QSerialPort::TwoStop;
    s.FlowControl = QSerialPort::SoftwareControl;
    return s;
}

// Starts from the baseline, so each expected value names only the fields its case changes.
TSerialSettings With(std::function<void(TSerialSettings&)> change) {
    TSerialSettings s = StartSettings();
    change(s);
    return s;
}

} // namespace

TEST_F(SettingsFolder, PathFollowsConfigFolderAndProgramName) {
    const TIniFilePath ini = GetIniFilePath(SettingsCompanyName());
    // The file lives at <config>/Zelk/<program>/<program>.ini.
    EXPECT_EQ(ini.Path, Folder() + QStringLiteral("/Zelk/telvaro/telvaro.ini"));
    EXPECT_FALSE(ini.Exists);
    // The folders are made by the call itself even though the file is still missing.
    EXPECT_TRUE(QFileInfo(Folder() + QStringLiteral("/Zelk/telvaro")).isDir());

    QFile file(ini.Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Exists is taken at each call, so the empty file written above now counts.
    EXPECT_TRUE(GetIniFilePath(SettingsCompanyName()).Exists);

    SetSettingsProgramName(QString());
    // With no program name set, the name falls back to the executable's base name.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(GetIniFilePath(SettingsCompanyName()).Path,
              Folder() + QStringLiteral("/Zelk/%1/%1.ini").arg(program));
}

TEST_F(SettingsFolder, PathIsEmptyWhenTheFolderCannotBeMade) {
    const QString blocker = WriteFile("not a folder");
    // The config folder now names a plain file, so no folder can be made beneath it.
    qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
    const TIniFilePath ini = GetIniFilePath(SettingsCompanyName());
    EXPECT_TRUE(ini.Path.isEmpty());
    EXPECT_FALSE(ini.Exists);

    TSerialSettings serial = StartSettings();
    std::uint8_t address = 9;
    // With an empty path the address keeps its start value of 9, and saving to that path fails.
    ReadStartupSettings(ini, serial, address, [] { return QStringList{QStringLiteral("ttyUSB0")}; });
    EXPECT_EQ(address, 9);
    EXPECT_FALSE(SaveStartupSettings(ini.Path, serial, address));
}

TEST_F(SettingsFolder, EmptyCompanyIsRefused) {
    EXPECT_THROW(GetIniFilePath(QString()), std::invalid_argument);
}

struct LoadCase {
    const char* Name;
    QByteArray File;
    TSerialSettings Expected;
};

// The cases show the rules: a missing key keeps the current value; an unknown speed, stop bits,
// data bits or parity falls back to 9600, one stop bit, eight data bits and no parity; an unknown
// or Custom flow control keeps the current value; Custom speed, in any case, needs a
// CustomBaudRate above 0.
TEST_F(SettingsFolder, LoadKeepsMissingKeysAndFallsBackOnUnknownTexts) {
    const LoadCase cases[] = {
        {"every key",
         "[ComPort1]\nPort=/dev/ttyUSB0\nBaudRate=38400\nStopBits=1.5\nDataBits=5\nParity=Even\n"
         "FlowControl=Hardware\n",
         With([](TSerialSettings& s) {
             s.Port = QStringLiteral("/dev/ttyUSB0");
             s.BaudRate = 38400;
             s.StopBits = QSerialPort::OneAndHalfStop;
             s.DataBits = QSerialPort::Data5;
             s.Parity = QSerialPort::EvenParity;
             s.FlowControl = QSerialPort::HardwareControl;
         })},
        {"other texts",
         "[ComPort1]\nBaudRate=256000\nStopBits=2\nDataBits=6\nParity=Space\nFlowControl=None\n",
         With([](TSerialSettings& s) {
             s.BaudRate = 256000;
             s.DataBits = QSerialPort::Data6;
             s.Parity = QSerialPort::SpaceParity;
             s.FlowControl = QSerialPort::NoFlowControl;
         })},
        {"unknown texts",
         "[ComPort1]\nBaudRate=12345\nStopBits=3\nDataBits=9\nParity=Weird\nFlowControl=Bogus\n",
         With([](TSerialSettings& s) {
             s.BaudRate = 9600;
             s.StopBits = QSerialPort::OneStop;
             s.DataBits = QSerialPort::Data8;
             s.Parity = QSerialPort::NoParity;
         })},
        {"empty texts", "[ComPort1]\nBaudRate=\nParity=\n", With([](TSerialSettings& s) {
             s.BaudRate = 9600;
             s.Parity = QSerialPort::NoParity;
         })},
        {"custom speed, any case", "[ComPort1]\nBaudRate=cUSTOM\nCustomBaudRate=250000\n",
         With([](TSerialSettings& s) { s.BaudRate = 250000; })},
        {"custom speed without its number", "[ComPort1]\nBaudRate=Custom\n",
         With([](TSerialSettings& s) { s.BaudRate = 9600; })},
        {"custom speed of 0", "[ComPort1]\nBaudRate=Custom\nCustomBaudRate=0\n",
         With([](TSerialSettings& s) { s.BaudRate = 9600; })},
        {"custom speed below 0", "[ComPort1]\nBaudRate=Custom\nCustomBaudRate=-9600\n",
         With([](TSerialSettings& s) { s.BaudRate = 9600; })},
        {"custom flow control", "[ComPort1]\nFlowControl=Custom\n", StartSettings()},
        {"only the port", "[ComPort1]\nPort=COM3\n",
         With([](TSerialSettings& s) { s.Port = QStringLiteral("COM3"); })},
        {"no section", "[Modbus]\nAddress=5\n", StartSettings()},
        {"not an ini file", QByteArray("\x00\xff[[[=\n==\n", 11), StartSettings()},
    };
    for (const LoadCase& c : cases) {
        // Each case loads into a fresh baseline, so a case cannot inherit fields set by the one
        // before.
        TSerialSettings serial = StartSettings();
        LoadSerialSettings(TIniFile(WriteFile(c.File)), serial);
        EXPECT_EQ(serial, c.Expected) << c.Name;
    }
}

// Only the low eight bits of the number count, and a result outside 1 to 247 reads as 1: 300 gives
// 300 - 256 = 44, 503 gives 247, 256 gives 0 and so 1, -1 gives 255 and so 1; text, a missing key
// and a number too large also read as 1.
TEST_F(SettingsFolder, AddressKeepsLowEightBitsWithinOneTo247) {
    const struct {
        QByteArray File;
        int Expected;
    } cases[] = {
        {"[Modbus]\nAddress=300\n", 44},        {"[Modbus]\nAddress=1\n", 1},
        {"[Modbus]\nAddress=247\n", 247},       {"[Modbus]\nAddress=248\n", 1},
        {"[Modbus]\nAddress=0\n", 1},           {"[Modbus]\nAddress=256\n", 1},
        {"[Modbus]\nAddress=503\n", 247},       {"[Modbus]\nAddress=-1\n", 1},
        {"[Modbus]\nAddress=abc\n", 1},         {"[Modbus]\n", 1},
        {"[Modbus]\nAddress=99999999999\n", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadControllerAddress(TIniFile(WriteFile(c.File))), c.Expected) << c.File.constData();
}

TEST_F(SettingsFolder, SavedFileHasTheTextFormsAndReadsBack) {
    const TIniFilePath ini = GetIniFilePath(SettingsCompanyName());
    TSerialSettings serial;
    serial.Port = QStringLiteral("/dev/ttyS1");
    serial.BaudRate = 9600;
    serial.Parity = QSerialPort::OddParity;
    // Stop bits, data bits and flow control are left at the TSerialSettings defaults, which the
    // file must show as 1, 8 and None.
    ASSERT_TRUE(SaveStartupSettings(ini.Path, serial, 17));

    const QByteArray text = ReadFile(ini.Path);
    for (const char* line :
         {"[ComPort1]\n", "\nPort=/dev/ttyS1\n", "\nBaudRate=9600\n", "\nStopBits=1\n", "\nDataBits=8\n",
          "\nParity=Odd\n", "\nFlowControl=None\n", "[Modbus]\n", "\nAddress=17\n"})
        EXPECT_TRUE(text.contains(line)) << line << " missing from\n" << text.constData();
    // A standard speed is written by its number alone, with no CustomBaudRate key.
    EXPECT_FALSE(text.contains("CustomBaudRate"));

    TSerialSettings read = StartSettings();
    std::uint8_t address = 1;
    // No port list is given, which is fine because a file exists and the list is then not asked
    // for.
    ReadStartupSettings(GetIniFilePath(SettingsCompanyName()), read, address, nullptr);
    EXPECT_EQ(read, serial);
    EXPECT_EQ(address, 17);
}

TEST_F(SettingsFolder, EverySettingRoundTrips) {
    const TSerialSettings cases[] = {
        TSerialSettings{},
        StartSettings(),
        With([](TSerialSettings& s) {
            s.BaudRate = 250000;
            s.StopBits = QSerialPort::OneAndHalfStop;
            s.Parity = QSerialPort::MarkParity;
            s.FlowControl = QSerialPort::HardwareControl;
            // A port name with a comma, a semicolon, a space and an accented letter must come back
            // unchanged through the file.
            s.Port = QStringLiteral("porta com, vírgula; e ponto");
        }),
        With([](TSerialSettings& s) {
            s.BaudRate = 110;
            s.DataBits = QSerialPort::Data5;
            s.Parity = QSerialPort::SpaceParity;
            s.FlowControl = QSerialPort::NoFlowControl;
        }),
    };
    for (const TSerialSettings& saved : cases) {
        TIniFile ini(WriteFile(QByteArray()));
        ASSERT_TRUE(SaveSerialSettings(ini, saved));
        // The reader starts from values other than the saved ones: the defaults case starts from
        // the baseline, the others from the defaults, so a field the load skips shows up.
        TSerialSettings read = saved == TSerialSettings{} ? StartSettings() : TSerialSettings{};
        LoadSerialSettings(ini, read);
        EXPECT_EQ(read, saved) << saved.Port.toStdString() << ' ' << saved.BaudRate;
    }
}

TEST_F(SettingsFolder, CustomSpeedIsStoredWithItsNumber) {
    TIniFile ini(WriteFile(QByteArray()));
    // 250000 is no standard speed, so it is stored as Custom with its number beside it.
    ASSERT_TRUE(SaveSerialSettings(ini, With([](TSerialSettings& s) { s.BaudRate = 250000; })));
    const QByteArray text = ReadFile(ini.Path());
    EXPECT_TRUE(text.contains("\nBaudRate=Custom\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nCustomBaudRate=250000\n")) << text.constData();
}

TEST_F(SettingsFolder, SavingKeepsOtherSections) {
    const TIniFilePath ini = GetIniFilePath(SettingsCompanyName());
    TIniFile file(ini.Path);
    // A section of another screen is written before the save, to show the save rewrites only its
    // own sections.
    ASSERT_TRUE(file.WriteInteger(QStringLiteral("Gauges_Q71Jax_Mono"), QStringLiteral("Gauge2"), 31));
    ASSERT_TRUE(SaveStartupSettings(ini.Path, TSerialSettings{}, 3));
    EXPECT_EQ(file.ReadInteger(QStringLiteral("Gauges_Q71Jax_Mono"), QStringLiteral("Gauge2"), 5), 31);
    // A key that was never written gives back the default passed in, here 2.
    EXPECT_EQ(file.ReadInteger(QStringLiteral("Gauges_Q71Jax_Mono"), QStringLiteral("Gauge1"), 2), 2);
    EXPECT_TRUE(ReadFile(ini.Path).contains("[Gauges_Q71Jax_Mono]\nGauge2=31\n"));
}

TEST_F(SettingsFolder, GaugeChoicesRoundTripInTheirTablesSectionOnlyWhenTheFileExists) {
    const QString section = QStringLiteral("Gauges_Q71Jaxe");
    const TIniFilePath none = GetIniFilePath(SettingsCompanyName());
    ASSERT_FALSE(none.Exists);
    // Without an existing file nothing loads and a save is refused, so gauge choices alone never
    // create the settings file.
    EXPECT_EQ(LoadGaugeChoices(none, section), std::nullopt);
    EXPECT_FALSE(SaveGaugeChoices(none, section, {30, 56, 58}));
    EXPECT_FALSE(QFileInfo::exists(none.Path)) << "no settings file is made for the gauges";

    ASSERT_TRUE(SaveStartupSettings(none.Path, TSerialSettings{}, 1));
    const TIniFilePath ini = GetIniFilePath(SettingsCompanyName());
    ASSERT_TRUE(ini.Exists);
    // Once the file exists, a section without the keys gives the defaults 2, 5 and 8.
    EXPECT_EQ(LoadGaugeChoices(ini, section), (std::array<int, 3>{2, 5, 8}))
        << "missing keys read as defaults";
    ASSERT_TRUE(SaveGaugeChoices(ini, section, {30, 56, 58}));
    EXPECT_EQ(LoadGaugeChoices(ini, section), (std::array<int, 3>{30, 56, 58}));
    // Each section name holds its own choices; a name that only extends another is not read from
    // it.
    EXPECT_EQ(LoadGaugeChoices(ini, QStringLiteral("Gauges_Q71Jaxe_Mono")), (std::array<int, 3>{2, 5, 8}));
    const QByteArray text = ReadFile(ini.Path);
    EXPECT_TRUE(text.contains("[Gauges_Q71Jaxe]\nGauge1=30\nGauge2=56\nGauge3=58\n")) << text.constData();
    EXPECT_FALSE(SaveGaugeChoices(ini, QString(), {1, 1, 1})) << "no section without a table";

    // Choices the section holds already are not written again: the file keeps its time.
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    {
        QFile touched(ini.Path);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        // The file is given a fixed old time so the next save can show whether it wrote.
        ASSERT_TRUE(touched.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(SaveGaugeChoices(ini, section, {30, 56, 58}));
    EXPECT_EQ(QFileInfo(ini.Path).lastModified(), old);
    // A single changed choice is enough for the file to be written again.
    ASSERT_TRUE(SaveGaugeChoices(ini, section, {30, 56, 100}));
    EXPECT_NE(QFileInfo(ini.Path).lastModified(), old);
    EXPECT_TRUE(ReadFile(ini.Path).contains("[Gauges_Q71Jaxe]\nGauge1=30\nGauge2=56\nGauge3=100\n"));
    // Puts the first choices back for the hand-edited checks that follow.
    ASSERT_TRUE(SaveGaugeChoices(ini, section, {30, 56, 58}));

    // A hand-edited file: a key that is no whole number reads as the default; any whole number reads
    // as it stands (the screen keeps only what its table offers).
    TIniFile file(ini.Path);
    ASSERT_TRUE(file.WriteString(section, QStringLiteral("Gauge2"), QStringLiteral("kVAr")));
    ASSERT_TRUE(file.WriteString(section, QStringLiteral("Gauge3"), QStringLiteral("999")));
    // Gauge2 holds text and reads as its default 5; Gauge3 holds 999 and reads as 999.
    EXPECT_EQ(LoadGaugeChoices(ini, section), (std::array<int, 3>{30, 5, 999}));
}

// Exactly one listed port is taken; with none or with several the port stays COM6 and every other
// field keeps its default.
TEST_F(SettingsFolder, WithoutAFileOnlyASinglePortIsTaken) {
    const struct {
        QStringList Ports;
        QString Expected;
    } cases[] = {
        {{QStringLiteral("ttyUSB0")}, QStringLiteral("ttyUSB0")},
        {{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")}, QStringLiteral("COM6")},
        {{}, QStringLiteral("COM6")},
    };
    for (const auto& c : cases) {
        const TIniFilePath ini = GetIniFilePath(SettingsCompanyName());
        // Checked on every pass, so it also proves the pass before left no file behind.
        ASSERT_FALSE(ini.Exists);
        TSerialSettings serial;
        std::uint8_t address = 1;
        ReadStartupSettings(ini, serial, address, [&] { return c.Ports; });
        TSerialSettings expected;
        expected.Port = c.Expected;
        EXPECT_EQ(serial, expected);
        EXPECT_EQ(address, 1);
        EXPECT_FALSE(QFileInfo::exists(ini.Path)) << "nothing is written at start-up";
    }
}

TEST_F(SettingsFolder, WithAFileThePortListIsNotAsked) {
    const TIniFilePath path = GetIniFilePath(SettingsCompanyName());
    // A save with port COM9 and address 200 makes the file that the read below must prefer.
    ASSERT_TRUE(SaveStartupSettings(path.Path,
                                    With([](TSerialSettings& s) { s.Port = QStringLiteral("COM9"); }), 200));
    TSerialSettings serial;
    std::uint8_t address = 1;
    bool asked = false;
    ReadStartupSettings(GetIniFilePath(SettingsCompanyName()), serial, address, [&] {
        asked = true;
        return QStringList{QStringLiteral("ttyUSB0")};
    });
    // The port list is not asked for when a file exists, and the port and address come from the
    // file.
    EXPECT_FALSE(asked);
    EXPECT_EQ(serial.Port, QStringLiteral("COM9"));
    EXPECT_EQ(address, 200);
}

TEST(SerialLine, EverySettingReachesThePortBeforeOpening) {
    const TSerialSettings serial = StartSettings();
    QSerialPort port;
    TSerialSettings named = serial;
    named.Port = QStringLiteral("ttyUSB3");
    // Every field reaches the port while it stays closed.
    EXPECT_TRUE(ApplySerialSettings(named, port));
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.portName(), QStringLiteral("ttyUSB3"));
    EXPECT_EQ(port.baudRate(), 115200);
    EXPECT_EQ(port.dataBits(), QSerialPort::Data7);
    EXPECT_EQ(port.parity(), QSerialPort::OddParity);
    EXPECT_EQ(port.stopBits(), QSerialPort::TwoStop);
    EXPECT_EQ(port.flowControl(), QSerialPort::SoftwareControl);
}

namespace {

// Every open-failure text starts with this line, followed by one line naming the port and the
// reason.
const QString OpenFailure =
    QStringLiteral("A porta serial configurada não pôde ser aberta. Configure uma porta válida\n");

} // namespace

// Each way an open fails names the port and what the user can do about it.
TEST(SerialOpenFailure, NamesThePortAndTheReason) {
    const QString dialout =
        QStringLiteral("Porta /dev/ttyUSB0: permissão negada. Inclua seu usuário no grupo "
                       "dialout (sudo usermod -aG dialout $USER) e entre de novo na sessão.");
    // The error kind and the writable flag choose the reason: a permission error reads as the
    // dialout advice when the flag is false and as a port in use when it is true; no error reads
    // as a refused line setup; any other kind repeats the system's message with a full stop.
    const struct {
        QSerialPort::SerialPortError Error;
        bool Writable;
        QString Line;
    } cases[] = {
        {QSerialPort::PermissionError, false, dialout},
        {QSerialPort::PermissionError, true,
         QStringLiteral("Porta /dev/ttyUSB0: está em uso por outro programa.")},
        {QSerialPort::DeviceNotFoundError, false,
         QStringLiteral("Porta /dev/ttyUSB0: o dispositivo não existe (o adaptador está conectado?).")},
        {QSerialPort::UnsupportedOperationError, true,
         QStringLiteral("Porta /dev/ttyUSB0: não é uma porta serial.")},
        {QSerialPort::NoError, true,
         QStringLiteral("Porta /dev/ttyUSB0: a configuração da linha não foi aceita.")},
        {QSerialPort::ResourceError, true, QStringLiteral("Porta /dev/ttyUSB0: Input/output error.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SerialOpenFailureText(QStringLiteral("/dev/ttyUSB0"), c.Error,
                                        QStringLiteral("Input/output error"), c.Writable),
                  OpenFailure + c.Line)
            << c.Line.toStdString();
}

// The same texts from the system's own refusals of a real open.
TEST(SerialOpenFailure, RealDevicesThatAreNoSerialPort) {
    // Real opens that fail: a device that is no serial port, a plain file and a path that does not
    // exist.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString plain = folder.filePath(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString missing = folder.filePath(QStringLiteral("ttyUSB9"));
    const struct {
        QString Port;
        QString Reason;
    } cases[] = {
        {QStringLiteral("/dev/null"), QStringLiteral("não é uma porta serial.")},
        {plain, QStringLiteral("não é uma porta serial.")},
        {missing, QStringLiteral("o dispositivo não existe (o adaptador está conectado?).")},
    };
    for (const auto& c : cases) {
        QSerialPort port(c.Port);
        ASSERT_FALSE(port.open(QIODevice::ReadWrite)) << c.Port.toStdString();
        // This form takes the reason from the port's own error after the failed open; comparing
        // std::string values lets gtest print both texts when they differ.
        EXPECT_EQ(SerialOpenFailureText(c.Port, port).toStdString(),
                  (OpenFailure + QStringLiteral("Porta %1: %2").arg(c.Port, c.Reason)).toStdString());
    }
}
