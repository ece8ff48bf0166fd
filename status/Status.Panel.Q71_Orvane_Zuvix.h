#pragma once

#include "Status.Panel.Q71.Base.h"

// The status panel of the Orvane 200 and the Orvane Zuvix (product codes 15 and 302).
class TfraStatusPanelQ71Orvane_Zuvix : public TfraStatusPanelQ71Base {
    Q_OBJECT
public:
    explicit TfraStatusPanelQ71Orvane_Zuvix(QWidget* parent = nullptr);

    void Init(TNotifyCommand OnCommand) override;
};
