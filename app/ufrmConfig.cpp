/*
 * Builds the settings dialog for the serial line, the Modbus address and the update check. It
 * fills its fields from a TSerialSettings that the caller owns and writes back into that same
 * object only when Ok is pressed. ExecuteConfigDialog runs the dialog modally, copies the address
 * out and saves both values to the ini file. The combo boxes are read by item position, so
 * ParityOfItem and the 9600/19200 choice depend on the order of the items added here.
 */
#include "ufrmConfig.h"

#include "App.Messages.h"
#include "App.UpdateCheck.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Items of cmbParity, in their order.
constexpr QSerialPort::Parity ParityOfItem[] = {QSerialPort::NoParity, QSerialPort::EvenParity,
                                                QSerialPort::OddParity};

// Gives -1 for a parity that has no item, such as mark or space; setCurrentIndex(-1) then leaves
// the combo box with no selection.
int ItemOfParity(QSerialPort::Parity parity) {
    for (int item = 0; item < static_cast<int>(std::size(ParityOfItem)); ++item)
        if (ParityOfItem[item] == parity)
            return item;
    return -1;
}

} // namespace

TfrmConfig::TfrmConfig(QWidget* owner, TSerialSettings& comPort, int address,
                       const TSerialPortLister& listPorts)
    : QDialog(owner, Qt::Tool), FComPort(comPort) {
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(QStringLiteral("Configurações"));

    auto* communication = new QGroupBox(QStringLiteral("Comunicação"), this);
    auto* communicationRows = new QFormLayout(communication);
    cmbPort = new QComboBox(communication);
    cmbPort->setObjectName(QStringLiteral("cmbPort"));
    // Editable, so that a port the list does not show (plugged in later, virtual) can be typed as it is.
    cmbPort->setEditable(true);
    // Typed text is not added to the list, and with no completer a typed name is not completed
    // into a listed port.
    cmbPort->setInsertPolicy(QComboBox::NoInsert);
    cmbPort->setCompleter(nullptr);
    communicationRows->addRow(QStringLiteral("Porta serial:"), cmbPort);
    cmbBaudRate = new QComboBox(communication);
    cmbBaudRate->setObjectName(QStringLiteral("cmbBaudRate"));
    cmbBaudRate->addItems({QStringLiteral("9600 bps"), QStringLiteral("19200 bps")});
    communicationRows->addRow(QStringLiteral("BaudRate:"), cmbBaudRate);
    cmbParity = new QComboBox(communication);
    cmbParity->setObjectName(QStringLiteral("cmbParity"));
    cmbParity->addItems({QStringLiteral("Nenhuma"), QStringLiteral("Par"), QStringLiteral("Ímpar")});
    communicationRows->addRow(QStringLiteral("Paridade:"), cmbParity);

    auto* modbus = new QGroupBox(QStringLiteral("Modbus"), this);
    auto* modbusRows = new QFormLayout(modbus);
    SpinBox1 = new QSpinBox(modbus);
    SpinBox1->setObjectName(QStringLiteral("SpinBox1"));
    SpinBox1->setRange(1, 247);
    modbusRows->addRow(QStringLiteral("Endereço:"), SpinBox1);

    auto* update = new QGroupBox(QStringLiteral("Atualização"), this);
    auto* updateRow = new QHBoxLayout(update);
    Button1 = new QPushButton(QStringLiteral("Checar atualização..."), update);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Only btnOk is the default button, so Enter presses Ok even while this button has focus.
    Button1->setAutoDefault(false);
    updateRow->addWidget(Button1);

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(communication);
    rows->addWidget(modbus);
    rows->addWidget(update);
    rows->addLayout(buttons);

    // With no lister the list stays empty and the port can only be typed.
    cmbPort->addItems(listPorts ? listPorts() : QStringList());
    // The match is exact and case-sensitive. An unlisted port gives -1 and clears the selection,
    // so the next lines put the saved name back as edit text.
    const int portItem = cmbPort->findText(FComPort.Port, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cmbPort->setCurrentIndex(portItem);
    if (portItem < 0)
        cmbPort->setEditText(FComPort.Port);
    cmbParity->setCurrentIndex(ItemOfParity(FComPort.Parity));
    // Any rate other than 9600 shows as 19200, so a saved 38400 becomes 19200 once the dialog is
    // accepted.
    cmbBaudRate->setCurrentIndex(FComPort.BaudRate == 9600 ? 0 : 1);
    SpinBox1->setValue(address);

    connect(cmbPort, &QComboBox::editTextChanged, this, &TfrmConfig::UpdateOkButton);
    connect(btnOk, &QPushButton::clicked, this, &TfrmConfig::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TfrmConfig::Button1Click);
    // Sets the starting state of Ok; from here on, editTextChanged keeps Ok disabled while the
    // port text is empty.
    UpdateOkButton();
}

int TfrmConfig::ModBus_Address() const {
    return SpinBox1->value();
}

void TfrmConfig::UpdateOkButton() {
    btnOk->setEnabled(!cmbPort->currentText().isEmpty());
}

void TfrmConfig::btnOkClick() {
    if (cmbPort->currentText().isEmpty())
        return;
    FComPort.Port = cmbPort->currentText();
    // Mark and space parity (only from a file edited by hand) have no item; they stay as they are.
    if (const int parityItem = cmbParity->currentIndex(); parityItem >= 0)
        FComPort.Parity = ParityOfItem[parityItem];
    FComPort.BaudRate = cmbBaudRate->currentIndex() == 0 ? 9600 : 19200;
    accept();
}

void TfrmConfig::Button1Click() {
    Button1->setEnabled(false);
    // The button stays disabled until Finished, so a second check cannot start while one is
    // running.
    TUpdateCheck* check = TUpdateCheck::Start(this, parentWidget());
    // Tied to the dialog: a check that ends after the dialog has gone does not touch it.
    connect(check, &TUpdateCheck::Finished, this, [this] { Button1->setEnabled(true); });
}

bool ExecuteConfigDialog(QWidget* owner, TSerialSettings& serial, std::uint8_t& address,
                         const QString& iniPath, const TSerialPortLister& listPorts) {
    TfrmConfig dialog(owner, serial, address, listPorts);
    // Cancel leaves both serial and address untouched, because only btnOkClick writes into serial.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The spin box range ends at 247, so the value fits the byte.
    address = static_cast<std::uint8_t>(dialog.ModBus_Address());
    // A failed save still returns true, because serial has already been changed in memory.
    if (!SaveStartupSettings(iniPath, serial, address))
        ShowMessage(owner, QStringLiteral("Não foi possível gravar as configurações."));
    return true;
}
