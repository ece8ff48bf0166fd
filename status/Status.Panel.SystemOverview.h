#pragma once

#include "Provolt.Consts.h"

#include <QFrame>

class QLabel;

// The one-line diagram of mains, generator and load. This first form shows the supervision it was told;
// the diagram itself is drawn by the model panels that build on it.
class TfraStatusSystemOverview : public QFrame {
    Q_OBJECT
public:
    explicit TfraStatusSystemOverview(QWidget* parent = nullptr);

    void Init(TProductCode ProductCode, TNotifyCommand OnCommand);
    void Set_Mains_Supervision_Type(TMainsSupervisionType Type, TProductCode ProductCode);

    TMainsSupervisionType MainsSupervisionType() const { return FMainsSupervisionType; }
    TProductCode ProductCode() const { return FProductCode; }

private:
    TProductCode FProductCode = 0;
    TNotifyCommand FOnCommand;
    TMainsSupervisionType FMainsSupervisionType = SINGLE_PHASE_SUPERVISION;
    QLabel* FSupervision = nullptr;
};
