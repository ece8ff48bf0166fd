/*
 * Builds the shared Q71 panel from the Q71Mirk descriptor, and Init hands the command callback to
 * InitPanel.
 */
#include "Status.Panel.Q71Mirk.h"

#include "Status.Panels.h"

TfraStatusPanelQ71Mirk::TfraStatusPanelQ71Mirk(QWidget* parent)
    : TfraStatusPanelQ71Base(StatusPanelDescriptor(TStatusPanelKind::Q71Mirk), parent) {
    setObjectName(QStringLiteral("fraStatusPanelQ71Mirk"));
}

void TfraStatusPanelQ71Mirk::Init(TNotifyCommand OnCommand) {
    InitPanel(std::move(OnCommand));
}
