#pragma once

#include "Controller.Installation.h"
#include "Provolt.Consts.h"
#include "Provolt.Controller.Registers.h"

#include <QFrame>

#include <cstdint>
#include <vector>

class TfraFaultList;
class TfraStatusSystemOverview;

// The status panel of the connected controller: one initialisation with the command callback, then one
// update per status answer. Until the model panels exist this common panel shows the diagram and the
// active faults and warnings.
class TfraStatusPanelQ71Base : public QFrame {
    Q_OBJECT
public:
    explicit TfraStatusPanelQ71Base(QWidget* parent = nullptr);

    virtual void Init(TNotifyCommand OnCommand);
    // Values: the block answered (the status block or the model's own block); Registers: the record of
    // the last status block; Installation: what the parameters say of the installation.
    void Update(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                const IInstallationProperties& Installation);

    // The phase system of the mains, as the parameters give it, for the diagram.
    void Set_Mains_Supervision_Type(TMainsSupervisionType Type, TProductCode ProductCode);

    TfraStatusSystemOverview* fraStatusSystemOverview1 = nullptr;

protected:
    TNotifyCommand FOnCommand;

private:
    TfraFaultList* lstbx_faults_warnings = nullptr;
    bool FOverviewReady = false;
};
