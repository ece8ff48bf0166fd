/*
 * Builds the shared Q71 panel from the Q71Orvane_2_00 descriptor, and Init only forwards the
 * command callback to InitPanel.
 */
#include "Status.Panel.Orvane_2_00.h"

#include "Status.Panels.h"

TfraStatusPanelQ71Orvane_2_00::TfraStatusPanelQ71Orvane_2_00(QWidget* parent)
    : TfraStatusPanelQ71Base(StatusPanelDescriptor(TStatusPanelKind::Q71Orvane_2_00), parent) {
    setObjectName(QStringLiteral("fraStatusPanelQ71Orvane_2_00"));
}

void TfraStatusPanelQ71Orvane_2_00::Init(TNotifyCommand OnCommand) {
    InitPanel(std::move(OnCommand));
}
