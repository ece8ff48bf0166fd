#pragma once

#include "Provolt.Consts.h"

#include <QFrame>

#include <cstdint>
#include <vector>

class QLabel;
class TfraParamsController;

// The gauge screen shown in place of the status panel for controllers with the extended identification
// block. It belongs to the main window for the window's whole life; each connection only initialises it.
class TfraStatusPanelGauge : public QFrame {
    Q_OBJECT
public:
    explicit TfraStatusPanelGauge(QWidget* parent = nullptr);

    TNotifyCommand OnCommand;
    TNotifyNoParameter OnDateTime;

    void Init();
    void UpdateGauges(const std::vector<std::uint16_t>& Values, const TfraParamsController* Params);

    int UpdateCount() const { return FUpdateCount; }

private:
    QLabel* FSummary = nullptr;
    int FUpdateCount = 0;
};
