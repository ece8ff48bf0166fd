#pragma once

#include "Status.Panel.Q71.Base.h"

// The status panel of the Orvane 2.00 (product code 9).
class TfraStatusPanelQ71Orvane_2_00 : public TfraStatusPanelQ71Base {
    Q_OBJECT
public:
    explicit TfraStatusPanelQ71Orvane_2_00(QWidget* parent = nullptr);

    void Init(TNotifyCommand OnCommand) override;
};
