/*
 * Builds the shared Q71 panel from the Q71Jax descriptor, and Init hands the command callback to
 * InitPanel.
 */
#include "Status.Panel.Q71Jax.h"

#include "Status.Panels.h"

TfraStatusPanelQ71Jax::TfraStatusPanelQ71Jax(QWidget* parent)
    : TfraStatusPanelQ71Base(StatusPanelDescriptor(TStatusPanelKind::Q71Jax), parent) {
    setObjectName(QStringLiteral("fraStatusPanelQ71Jax"));
}

void TfraStatusPanelQ71Jax::Init(TNotifyCommand OnCommand) {
    InitPanel(std::move(OnCommand));
}
