#include "Status.Panel.Gauges.h"

#include "Provolt.Controller.Registers.h"

#include <QLabel>
#include <QVBoxLayout>

TfraStatusPanelGauge::TfraStatusPanelGauge(QWidget* parent) : QFrame(parent) {
    auto* layout = new QVBoxLayout(this);
    FSummary = new QLabel(this);
    FSummary->setObjectName(QStringLiteral("lblGaugeSummary"));
    FSummary->setAlignment(Qt::AlignCenter);
    layout->addWidget(FSummary);
}

void TfraStatusPanelGauge::Init() {
    FUpdateCount = 0;
}

void TfraStatusPanelGauge::UpdateGauges(const std::vector<std::uint16_t>& Values,
                                        const TControllerRegisters& registers, const TController_Version&,
                                        const IInstallationProperties&) {
    // The record is built from these values already; reading it saves decoding the words again.
    (void)Values;
    ++FUpdateCount;
    QStringList lines;
    for (int i = 11; i <= 15; ++i) {
        if (registers.HasRegisterValueByIndex(i))
            lines << QStringLiteral("%1: %2")
                         .arg(registers.GetRegisterName(i))
                         .arg(static_cast<double>(registers.GetRegisterValueByIndex(i)), 0, 'f', 1);
    }
    FSummary->setText(lines.join(QLatin1Char('\n')));
}
