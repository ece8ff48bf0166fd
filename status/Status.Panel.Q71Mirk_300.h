#pragma once

#include "Status.Panel.Q71.Base.h"

// The status panel of the Q71Mirk 300 and its Vanta variant (product codes 13 and 14).
class TfraStatusPanelQ71Mirk_300 : public TfraStatusPanelQ71Base {
    Q_OBJECT
public:
    explicit TfraStatusPanelQ71Mirk_300(QWidget* parent = nullptr);

    void Init(TNotifyCommand OnCommand) override;
};
