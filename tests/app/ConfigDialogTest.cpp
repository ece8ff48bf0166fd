/*
 * Tests of the configuration dialog and of ExecuteConfigDialog. Each test builds a TfrmConfig over
 * a TSerialSettings, a Modbus address and a port-listing function, finds its widgets by object
 * name, drives them with QTest clicks and typing or with direct setters, and then checks what
 * reached the settings, the dialog's result or the ini file. The ExecuteConfigDialog tests queue
 * their actions on a zero-delay timer before the call, because the dialog runs modally and the
 * call only returns once the dialog is closed.
 */
#include "MessageCapture.h"
#include "ufrmConfig.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The lister's fixed answer. Tests that pick index 1 expect "ttyUSB1", and tests that open on
// "ttyUSB1" expect it to be found at that index.
const QStringList Ports{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB1")};

// EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
// return void. A missing widget is reported with its object name, and null is returned to the
// caller.
template <typename T> T* Child(const QWidget& dialog, const char* name) {
    T* child = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Only port, baud rate and parity are set; every other field of TSerialSettings keeps its default.
TSerialSettings Settings(const QString& port, int baud, QSerialPort::Parity parity) {
    TSerialSettings s;
    s.Port = port;
    s.BaudRate = baud;
    s.Parity = parity;
    return s;
}

} // namespace

TEST(ConfigDialog, ShowsItsGroupsAndTheCurrentSettings) {
    TSerialSettings serial = Settings(QStringLiteral("ttyUSB1"), 9600, QSerialPort::EvenParity);
    TfrmConfig dialog(nullptr, serial, 17, [] { return Ports; });
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmConfig"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Configurações"));

    // The expected list is compared in order, so this also fixes the order in which findChildren
    // yields the three groups.
    QStringList groups;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        groups << group->title();
    EXPECT_EQ(groups, (QStringList{QStringLiteral("Comunicação"), QStringLiteral("Modbus"),
                                   QStringLiteral("Atualização")}));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // Each row only has to be among the labels; other labels may exist as well.
    for (const char* row : {"Porta serial:", "BaudRate:", "Paridade:", "Endereço:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(row))) << row;

    auto* port = Child<QComboBox>(dialog, "cmbPort");
    auto* baud = Child<QComboBox>(dialog, "cmbBaudRate");
    auto* parity = Child<QComboBox>(dialog, "cmbParity");
    auto* ok = Child<QPushButton>(dialog, "btnOk");
    EXPECT_EQ(port->count(), 2);
    EXPECT_EQ(port->itemText(0), QStringLiteral("ttyS0"));
    EXPECT_EQ(port->currentText(), QStringLiteral("ttyUSB1"));
    EXPECT_EQ(baud->itemText(0), QStringLiteral("9600 bps"));
    EXPECT_EQ(baud->itemText(1), QStringLiteral("19200 bps"));
    // A stored 9600 selects the first item, "9600 bps".
    EXPECT_EQ(baud->currentIndex(), 0);
    EXPECT_EQ(parity->itemText(0), QStringLiteral("Nenhuma"));
    EXPECT_EQ(parity->currentText(), QStringLiteral("Par"));
    EXPECT_EQ(Child<QSpinBox>(dialog, "SpinBox1")->value(), 17);
    EXPECT_EQ(dialog.ModBus_Address(), 17);
    EXPECT_EQ(Child<QPushButton>(dialog, "Button1")->text(), QStringLiteral("Checar atualização..."));
    EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(Child<QPushButton>(dialog, "btnCancel")->text(), QStringLiteral("Cancelar"));
}

// MarkParity has no item, so each dialog opens with no parity selected. Choosing an item and
// clicking Ok must write the matching enum into serial, and a dialog reopened on the result must
// show the same item: a round trip for each of the three items.
TEST(ConfigDialog, ParityItemsMeanWhatTheySay) {
    const struct {
        const char* Item;
        QSerialPort::Parity Parity;
    } cases[] = {
        {"Nenhuma", QSerialPort::NoParity},
        {"Par", QSerialPort::EvenParity},
        {"Ímpar", QSerialPort::OddParity},
    };
    for (const auto& c : cases) {
        TSerialSettings serial = Settings(QStringLiteral("ttyS0"), 19200, QSerialPort::MarkParity);
        {
            TfrmConfig dialog(nullptr, serial, 1, [] { return Ports; });
            auto* parity = Child<QComboBox>(dialog, "cmbParity");
            EXPECT_EQ(parity->currentIndex(), -1) << "mark parity has no item";
            parity->setCurrentText(QString::fromUtf8(c.Item));
            QTest::mouseClick(Child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        EXPECT_EQ(serial.Parity, c.Parity) << c.Item;
        TfrmConfig reopened(nullptr, serial, 1, [] { return Ports; });
        EXPECT_EQ(Child<QComboBox>(reopened, "cmbParity")->currentText(), QString::fromUtf8(c.Item));
    }
}

// Each row holds the stored speed, the item expected to be selected, and the speed Ok writes back.
// Only 9600 maps to item 0. Any other value, lower ones such as 1200 included, selects item 1, and
// clicking Ok stores 19200 without the user touching the combo.
TEST(ConfigDialog, AnySpeedButNineThousandSixHundredShowsAndStoresNineteenTwoHundred) {
    const struct {
        int Stored;
        int Item;
        int Confirmed;
    } cases[] = {{9600, 0, 9600}, {19200, 1, 19200}, {38400, 1, 19200}, {115200, 1, 19200}, {1200, 1, 19200}};
    for (const auto& c : cases) {
        TSerialSettings serial = Settings(QStringLiteral("ttyS0"), c.Stored, QSerialPort::NoParity);
        TfrmConfig dialog(nullptr, serial, 1, [] { return Ports; });
        EXPECT_EQ(Child<QComboBox>(dialog, "cmbBaudRate")->currentIndex(), c.Item) << c.Stored;
        QTest::mouseClick(Child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        EXPECT_EQ(serial.BaudRate, c.Confirmed) << c.Stored;
    }
}

// A stored port that is not in the list shows as text with no index selected. Ok follows whether
// the combo's text is empty. What Ok stores is the typed text, and that text is never added as an
// item.
TEST(ConfigDialog, PortCanBeTypedAndOkNeedsAPortText) {
    TSerialSettings serial = Settings(QStringLiteral("/dev/pts/4"), 19200, QSerialPort::NoParity);
    TfrmConfig dialog(nullptr, serial, 1, [] { return Ports; });
    auto* port = Child<QComboBox>(dialog, "cmbPort");
    auto* ok = Child<QPushButton>(dialog, "btnOk");
    EXPECT_EQ(port->currentIndex(), -1);
    EXPECT_EQ(port->currentText(), QStringLiteral("/dev/pts/4"));
    EXPECT_TRUE(ok->isEnabled());

    port->lineEdit()->clear();
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(port->lineEdit(), QStringLiteral("/dev/pts/7"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(port->count(), 2) << "a typed port is not added to the list";
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(serial.Port, QStringLiteral("/dev/pts/7"));
}

// With an empty list and an empty stored port there is no text, so Ok starts disabled and stays
// disabled when the index is set to -1 explicitly.
TEST(ConfigDialog, NoPortsAndNoPortLeaveOkDisabled) {
    TSerialSettings serial = Settings(QString(), 19200, QSerialPort::NoParity);
    TfrmConfig dialog(nullptr, serial, 1, [] { return QStringList(); });
    EXPECT_FALSE(Child<QPushButton>(dialog, "btnOk")->isEnabled());
    Child<QComboBox>(dialog, "cmbPort")->setCurrentIndex(-1);
    EXPECT_FALSE(Child<QPushButton>(dialog, "btnOk")->isEnabled());
}

// The lister counts its calls, and the list it returns grows between the two dialogs. The second
// dialog finds ttyUSB0 at index 1, and readings equal to 2 shows that each construction called the
// lister once.
TEST(ConfigDialog, PortListIsReadAtEachOpening) {
    int readings = 0;
    QStringList ports{QStringLiteral("ttyS0")};
    TSerialSettings serial = Settings(QStringLiteral("ttyUSB0"), 19200, QSerialPort::NoParity);
    const auto lister = [&] {
        ++readings;
        return ports;
    };
    {
        TfrmConfig first(nullptr, serial, 1, lister);
        EXPECT_EQ(Child<QComboBox>(first, "cmbPort")->findText(QStringLiteral("ttyUSB0")), -1);
    }
    ports << QStringLiteral("ttyUSB0");
    TfrmConfig second(nullptr, serial, 1, lister);
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(Child<QComboBox>(second, "cmbPort")->currentIndex(), 1);
}

// All three combos are changed before Cancel. serial must still compare equal to the copy taken
// before the dialog was built.
TEST(ConfigDialog, CancelChangesNothing) {
    const TSerialSettings before = Settings(QStringLiteral("ttyS0"), 9600, QSerialPort::OddParity);
    TSerialSettings serial = before;
    TfrmConfig dialog(nullptr, serial, 5, [] { return Ports; });
    Child<QComboBox>(dialog, "cmbPort")->setCurrentIndex(1);
    Child<QComboBox>(dialog, "cmbBaudRate")->setCurrentIndex(1);
    Child<QComboBox>(dialog, "cmbParity")->setCurrentIndex(0);
    QTest::mouseClick(Child<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(serial, before);
}

namespace {

// Runs `act` on the dialog once ExecuteConfigDialog has opened it.
void WhenOpen(std::function<void(QWidget&)> act) {
    // The single shot fires once the event loop runs, which here is inside the modal loop of
    // ExecuteConfigDialog, so the active modal widget is the dialog. A failed ASSERT_NE returns
    // from this lambda only.
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

} // namespace

// A temporary directory holds the ini file. The queued action picks the second port, even parity
// and address 44, then clicks Ok.
TEST(ConfigAction, ConfirmingStoresTheSettingsAndTheAddress) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("telvaro.ini"));
    TSerialSettings serial = Settings(QStringLiteral("ttyS0"), 38400, QSerialPort::NoParity);
    std::uint8_t address = 1;
    WhenOpen([](QWidget& dialog) {
        Child<QComboBox>(dialog, "cmbPort")->setCurrentIndex(1);
        Child<QComboBox>(dialog, "cmbParity")->setCurrentText(QStringLiteral("Par"));
        Child<QSpinBox>(dialog, "SpinBox1")->setValue(44);
        Child<QPushButton>(dialog, "btnOk")->click();
    });
    // The returned true, the updated address and the updated port show that the confirmed values
    // reach the caller's variables as well as the file.
    EXPECT_TRUE(ExecuteConfigDialog(nullptr, serial, address, path, [] { return Ports; }));
    EXPECT_EQ(address, 44);
    EXPECT_EQ(serial.Port, QStringLiteral("ttyUSB1"));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Each key is searched with a newline on both sides, so it must stand on a line of its own.
    // The stored 38400 is written as 19200, following the dialog's rule for speeds other than
    // 9600.
    for (const char* line : {"\nPort=ttyUSB1\n", "\nBaudRate=19200\n", "\nParity=Even\n", "\nAddress=44\n"})
        EXPECT_TRUE(text.contains(line)) << line << " missing from\n" << text.constData();
}

// Cancel must return false, keep address 3 despite the spin box change, and never create the file.
TEST(ConfigAction, CancellingStoresNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("telvaro.ini"));
    TSerialSettings serial;
    std::uint8_t address = 3;
    WhenOpen([](QWidget& dialog) {
        Child<QSpinBox>(dialog, "SpinBox1")->setValue(44);
        Child<QPushButton>(dialog, "btnCancel")->click();
    });
    EXPECT_FALSE(ExecuteConfigDialog(nullptr, serial, address, path, [] { return Ports; }));
    EXPECT_EQ(address, 3);
    EXPECT_FALSE(QFile::exists(path));
}

// An empty path makes the store fail. TMessageCapture gathers the messages shown while it lives:
// exactly one is expected, and the call still returns true with the new address taken.
TEST(ConfigAction, AFailedStoreIsToldButTheSettingsHold) {
    TMessageCapture messages;
    TSerialSettings serial;
    std::uint8_t address = 3;
    WhenOpen([](QWidget& dialog) {
        Child<QSpinBox>(dialog, "SpinBox1")->setValue(9);
        Child<QPushButton>(dialog, "btnOk")->click();
    });
    EXPECT_TRUE(ExecuteConfigDialog(nullptr, serial, address, QString(), [] { return Ports; }));
    EXPECT_EQ(address, 9);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Text, QStringLiteral("Não foi possível gravar as configurações."));
}
