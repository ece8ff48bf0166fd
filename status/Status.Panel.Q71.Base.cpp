#include "Status.Panel.Q71.Base.h"

#include "Status.Panel.SystemOverview.h"

#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The measurement registers of the small status block that carry a display name.
constexpr int FirstReading = 2;
constexpr int LastReading = 29;
} // namespace

TfraStatusPanelQ71Base::TfraStatusPanelQ71Base(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraStatusPanel"));
    auto* layout = new QVBoxLayout(this);
    fraStatusSystemOverview1 = new TfraStatusSystemOverview(this);
    layout->addWidget(fraStatusSystemOverview1);
    FReadings = new QTableWidget(0, 2, this);
    FReadings->setObjectName(QStringLiteral("tblReadings"));
    FReadings->horizontalHeader()->setVisible(false);
    FReadings->verticalHeader()->setVisible(false);
    FReadings->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FReadings->horizontalHeader()->setStretchLastSection(true);
    FReadings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(FReadings, 1);
    lstbx_faults_warnings = new QListWidget(this);
    lstbx_faults_warnings->setObjectName(QStringLiteral("lstbx_faults_warnings"));
    lstbx_faults_warnings->setFixedHeight(121);
    layout->addWidget(lstbx_faults_warnings);
    setVisible(true);
}

void TfraStatusPanelQ71Base::Init(TNotifyCommand OnCommand) {
    FOnCommand = OnCommand;
    fraStatusSystemOverview1->Init(0, std::move(OnCommand));
}

void TfraStatusPanelQ71Base::Update(const std::vector<std::uint16_t>& Values,
                                    const TControllerRegisters& Registers, const IInstallationProperties&) {
    // Model blocks have their own layout; this panel reads only the status block's record.
    (void)Values;
    QStringList names;
    QStringList values;
    for (int i = FirstReading; i <= LastReading; ++i) {
        const QString name = Registers.GetRegisterName(i);
        if (name.isEmpty() || !Registers.HasRegisterValueByIndex(i))
            continue;
        names << name;
        values << QString::number(static_cast<double>(Registers.GetRegisterValueByIndex(i)));
    }
    // Polled four times a second: touch only what changed, so an unchanged controller costs no repaint.
    FReadings->setRowCount(static_cast<int>(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        const QString texts[2] = {names[row], values[row]};
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem* item = FReadings->item(row, column);
            if (!item)
                FReadings->setItem(row, column, new QTableWidgetItem(texts[column]));
            else if (item->text() != texts[column])
                item->setText(texts[column]);
        }
    }
    const QStringList problems = Registers.Get_Faults_List() + Registers.Get_Warnings_List();
    if (problems != FShownProblems) {
        FShownProblems = problems;
        lstbx_faults_warnings->clear();
        lstbx_faults_warnings->addItems(problems);
    }
}

void TfraStatusPanelQ71Base::Set_Mains_Supervision_Type(TMainsSupervisionType Type,
                                                        TProductCode ProductCode) {
    fraStatusSystemOverview1->Set_Mains_Supervision_Type(Type, ProductCode);
}
