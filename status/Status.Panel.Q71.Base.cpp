#include "Status.Panel.Q71.Base.h"

#include "Controller.Models.h"
#include "Status.Colors.h"
#include "Status.FaultList.h"
#include "Status.Panel.SystemOverview.h"

#include <QVBoxLayout>

TfraStatusPanelQ71Base::TfraStatusPanelQ71Base(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraStatusPanel"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(StatusColors::PanelBackgroundArgb));
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    fraStatusSystemOverview1 = new TfraStatusSystemOverview(this);
    layout->addWidget(fraStatusSystemOverview1, 1);
    lstbx_faults_warnings = new TfraFaultList(this);
    lstbx_faults_warnings->setFixedHeight(121);
    layout->addWidget(lstbx_faults_warnings);
}

void TfraStatusPanelQ71Base::Init(TNotifyCommand OnCommand) {
    FOnCommand = std::move(OnCommand);
}

void TfraStatusPanelQ71Base::Update(const std::vector<std::uint16_t>& Values,
                                    const TControllerRegisters& Registers, const IInstallationProperties&) {
    const TProductCode code = Registers.Get_Product_Code();
    if (!FOverviewReady) {
        fraStatusSystemOverview1->Init(code, FOnCommand);
        FOverviewReady = true;
    }
    switch (DiagramFeedFor(code, false, Values.size())) {
    case TModelBlockLayout::Orvane_2_00:
        fraStatusSystemOverview1->Update_Q71_Orvane(TQ71Jaxe_Quor_Registers::Create(Values), Registers);
        break;
    case TModelBlockLayout::Q71Vanta:
        fraStatusSystemOverview1->Update_Q71Vanta(TQ71Vanta_Registers::Create(Values), Registers);
        break;
    case TModelBlockLayout::Q71Jaxe:
        fraStatusSystemOverview1->Update_Q71Jaxe(TQ71Jaxe_Registers::Create(Values), Registers);
        break;
    case TModelBlockLayout::None:
        fraStatusSystemOverview1->Update(Registers);
        break;
    }
    lstbx_faults_warnings->SetItems(BuildFaultList(Registers));
}

void TfraStatusPanelQ71Base::Set_Mains_Supervision_Type(TMainsSupervisionType Type,
                                                        TProductCode ProductCode) {
    fraStatusSystemOverview1->Set_Mains_Supervision_Type(Type, ProductCode);
}
