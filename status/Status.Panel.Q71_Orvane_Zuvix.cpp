/*
 * Builds the shared Q71 panel from the Q71Orvane_Zuvix descriptor, and Init only forwards the
 * command callback to InitPanel.
 */
#include "Status.Panel.Q71_Orvane_Zuvix.h"

#include "Status.Panels.h"

TfraStatusPanelQ71Orvane_Zuvix::TfraStatusPanelQ71Orvane_Zuvix(QWidget* parent)
    : TfraStatusPanelQ71Base(StatusPanelDescriptor(TStatusPanelKind::Q71Orvane_Zuvix), parent) {
    setObjectName(QStringLiteral("fraStatusPanelQ71Orvane_Zuvix"));
}

void TfraStatusPanelQ71Orvane_Zuvix::Init(TNotifyCommand OnCommand) {
    InitPanel(std::move(OnCommand));
}
