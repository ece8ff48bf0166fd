/*
 * Builds the shared Q71 panel from the Q71Mirk_300 descriptor, and Init hands the command callback
 * to InitPanel unchanged.
 */
#include "Status.Panel.Q71Mirk_300.h"

#include "Status.Panels.h"

TfraStatusPanelQ71Mirk_300::TfraStatusPanelQ71Mirk_300(QWidget* parent)
    : TfraStatusPanelQ71Base(StatusPanelDescriptor(TStatusPanelKind::Q71Mirk_300), parent) {
    setObjectName(QStringLiteral("fraStatusPanelQ71Mirk_300"));
}

void TfraStatusPanelQ71Mirk_300::Init(TNotifyCommand OnCommand) {
    InitPanel(std::move(OnCommand));
}
