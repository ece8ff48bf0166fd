/*
 * Builds the shared Q71 panel from the Q71JaxeQuor descriptor, and Init hands the command callback
 * to InitPanel unchanged.
 */
#include "Status.Panel.Q71Jaxe_Quor.h"

#include "Status.Panels.h"

TfraStatusPanelQ71JaxeQuor::TfraStatusPanelQ71JaxeQuor(QWidget* parent)
    : TfraStatusPanelQ71Base(StatusPanelDescriptor(TStatusPanelKind::Q71JaxeQuor), parent) {
    setObjectName(QStringLiteral("fraStatusPanelQ71JaxeQuor"));
}

void TfraStatusPanelQ71JaxeQuor::Init(TNotifyCommand OnCommand) {
    InitPanel(std::move(OnCommand));
}
