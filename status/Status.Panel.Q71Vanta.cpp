/*
 * Builds the shared Q71 panel from the Q71Vanta descriptor, and Init hands the command callback to
 * InitPanel.
 */
#include "Status.Panel.Q71Vanta.h"

#include "Status.Panels.h"

TfraStatusPanelQ71Vanta::TfraStatusPanelQ71Vanta(QWidget* parent)
    : TfraStatusPanelQ71Base(StatusPanelDescriptor(TStatusPanelKind::Q71Vanta), parent) {
    setObjectName(QStringLiteral("fraStatusPanelQ71Vanta"));
}

void TfraStatusPanelQ71Vanta::Init(TNotifyCommand OnCommand) {
    InitPanel(std::move(OnCommand));
}
