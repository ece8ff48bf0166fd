#pragma once

#include "Status.Panel.Q71.Base.h"

// The status panel of the Q71Jaxe family (product codes 6 and 12).
class TfraStatusPanelQ71JaxeQuor : public TfraStatusPanelQ71Base {
    Q_OBJECT
public:
    explicit TfraStatusPanelQ71JaxeQuor(QWidget* parent = nullptr);

    void Init(TNotifyCommand OnCommand) override;
};
