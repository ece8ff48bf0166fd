#pragma once

#include "Status.Panel.Q71.Base.h"

// The status panel of the Q71Vanta (product code 10), the only one with the test-mode button.
class TfraStatusPanelQ71Vanta : public TfraStatusPanelQ71Base {
    Q_OBJECT
public:
    explicit TfraStatusPanelQ71Vanta(QWidget* parent = nullptr);

    void Init(TNotifyCommand OnCommand) override;
};
