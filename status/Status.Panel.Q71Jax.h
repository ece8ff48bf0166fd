#pragma once

#include "Status.Panel.Q71.Base.h"

// The status panel of the Q71Jax (product codes 1, 7 and 11).
class TfraStatusPanelQ71Jax : public TfraStatusPanelQ71Base {
    Q_OBJECT
public:
    explicit TfraStatusPanelQ71Jax(QWidget* parent = nullptr);

    void Init(TNotifyCommand OnCommand) override;
};
