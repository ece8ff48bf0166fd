#pragma once

#include "Status.Panel.Q71.Base.h"

// The status panel of the Q71Mirk (product code 5).
class TfraStatusPanelQ71Mirk : public TfraStatusPanelQ71Base {
    Q_OBJECT
public:
    explicit TfraStatusPanelQ71Mirk(QWidget* parent = nullptr);

    void Init(TNotifyCommand OnCommand) override;
};
