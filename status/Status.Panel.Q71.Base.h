#pragma once

#include "Controller.Installation.h"
#include "Controller.Models.h"
#include "Controller.Version.h"
#include "Provolt.Consts.h"
#include "Provolt.Controller.Registers.h"

#include <QFrame>
#include <QSize>

#include <cstdint>
#include <vector>

class QScrollArea;
class TfraCommandButton;
class TfraFaultList;
class TfraPictureBox;
class TfraStatusPanelIcons;
class TfraStatusSystemOverview;

// What makes one model's panel its own: the product code its diagram is laid out for, its wordmark and
// the size it is designed at.
struct TStatusPanelDescriptor {
    TStatusPanelKind Kind = TStatusPanelKind::None;
    TProductCode OverviewCode = 0;
    TModelLogo Logo = TModelLogo::None;
    int DesignWidth = 0;
    int DesignHeight = 0;
};

// The status panel of a connected controller: the one-line diagram with its columns and command
// buttons, the engine readings, the list of active faults and warnings with its two buttons. The shell
// makes the panel of the model, initialises it once with its command callback and then gives it every
// status answer and every answer of the model's own block.
//
// Below its design size the panel does not shrink its content past what fits: the content keeps a
// minimum size and the panel scrolls instead, so nothing is ever clipped.
class TfraStatusPanelQ71Base : public QFrame {
    Q_OBJECT
public:
    static constexpr int ListHeight = 121;
    static constexpr int IconsWidthBesideList = 508;
    static constexpr int ListButtonSide = 70;

    TfraStatusPanelQ71Base(const TStatusPanelDescriptor& Descriptor, QWidget* parent = nullptr);

    virtual void Init(TNotifyCommand OnCommand) = 0;
    // Values: the block answered (the status block or the model's own block); Registers: the record of
    // the last status block; Version: the identification; Installation: what the parameters say.
    void Update(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                const TController_Version& Version, const IInstallationProperties& Installation);
    // The phase system of the mains, as the parameters give it, for the diagram.
    void Set_Mains_Supervision_Type(TMainsSupervisionType Type, TProductCode ProductCode);

    const TStatusPanelDescriptor& Descriptor() const { return FDescriptor; }
    QSize sizeHint() const override;

    QScrollArea* Scroller() const { return FScroller; }

    QWidget* ScaledLayout1 = nullptr; // everything the panel shows
    TfraPictureBox* Image1 = nullptr; // the model's wordmark
    TfraStatusSystemOverview* fraStatusSystemOverview1 = nullptr;
    QWidget* Layout1 = nullptr; // the engine readings
    TfraStatusPanelIcons* fraStatusPanelIcons1 = nullptr;
    QWidget* Layout2 = nullptr; // the list and its buttons
    TfraFaultList* lstbx_faults_warnings = nullptr;
    TfraCommandButton* fraCommandButton1 = nullptr; // "Limpar Falhas"
    TfraCommandButton* fraCommandButton2 = nullptr; // "Tirar aviso sonoro"

protected:
    // The common initialisation, with the product code the model lays its diagram out for.
    void InitPanel(TNotifyCommand OnCommand);

private:
    void FirstUpdate(const TControllerRegisters& Registers, const TController_Version& Version);
    void UpdateDiagram(const std::vector<std::uint16_t>& Values, const TControllerRegisters& Registers,
                       bool Extended);
    void UpdateIcons(const TControllerRegisters& Registers, const IInstallationProperties& Installation);
    void UpdateListAndButtons(const TControllerRegisters& Registers);
    void ShowList(bool Show);

    TStatusPanelDescriptor FDescriptor;
    QScrollArea* FScroller = nullptr;
    bool FUpdated = false;
    int FListShown = -1; // unknown until the first update
};
