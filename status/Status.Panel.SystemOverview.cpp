#include "Status.Panel.SystemOverview.h"

#include <QLabel>
#include <QVBoxLayout>

TfraStatusSystemOverview::TfraStatusSystemOverview(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraStatusSystemOverview1"));
    auto* layout = new QVBoxLayout(this);
    FSupervision = new QLabel(this);
    FSupervision->setObjectName(QStringLiteral("lblMainsSupervision"));
    layout->addWidget(FSupervision);
}

void TfraStatusSystemOverview::Init(TProductCode ProductCode, TNotifyCommand OnCommand) {
    FProductCode = ProductCode;
    FOnCommand = std::move(OnCommand);
}

void TfraStatusSystemOverview::Set_Mains_Supervision_Type(TMainsSupervisionType Type,
                                                          TProductCode ProductCode) {
    FMainsSupervisionType = Type;
    FProductCode = ProductCode;
    FSupervision->setText(Type == THREE_PHASE_SUPERVISION ? QStringLiteral("Rede: trifásica")
                                                          : QStringLiteral("Rede: monofásica"));
}
