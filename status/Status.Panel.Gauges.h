#pragma once

#include "Controller.Installation.h"
#include "Controller.Version.h"
#include "Provolt.Consts.h"
#include "Provolt.Controller.Registers.h"

#include <QFrame>

#include <cstdint>
#include <vector>

class QLabel;

// The gauge screen shown in place of the status panel for controllers with the extended identification
// block. It belongs to the main window for the window's whole life; each connection only initialises it.
class TfraStatusPanelGauge : public QFrame {
    Q_OBJECT
public:
    explicit TfraStatusPanelGauge(QWidget* parent = nullptr);

    TNotifyCommand OnCommand;
    TNotifyNoParameter OnDateTime;

    void Init();
    // Called with every status answer: its values, the record built from them, the identification
    // record and what the parameters say of the installation.
    void UpdateGauges(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                      const TController_Version& Version, const IInstallationProperties& Installation);

    int UpdateCount() const { return FUpdateCount; }

private:
    QLabel* FSummary = nullptr;
    int FUpdateCount = 0;
};
