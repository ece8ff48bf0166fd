#pragma once

#include "Controller.Models.h"
#include "Controller.Registers.Q71Jaxe.h"
#include "Controller.Registers.Q71Jaxe_Quor.h"
#include "Controller.Registers.Q71Vanta.h"
#include "Provolt.Consts.h"
#include "Provolt.Controller.Registers.h"

#include <QFrame>
#include <QRectF>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>

class QLabel;
class TfraCommandButton;
class TfraCommandDoubleButton;
class TfraLedZelk;
class TfraPictureBox;
class TfraStatusMeasureThreeValues;
class TfraTurningPicture;

// The measurement columns of the diagram: six above it, six below.
enum class TDiagramColumn : std::uint8_t {
    Load,
    PowerActive,
    PowerReactive,
    PowerApparent,
    PowerFactor,
    PowerTotal,
    GensetLineNeutral,
    GensetLineLine,
    GensetFreq,
    MainsFreq,
    MainsLineNeutral,
    MainsLineLine,
};
constexpr std::size_t DiagramColumnCount = 12;

using TDiagramColumnSet = std::set<TDiagramColumn>;

// The columns that an update with a layout writes, and so the columns that can show a reading: the
// status record (None) feeds the load, the line voltages and the frequency, and the rest only when it
// holds the complete status block; a model block feeds what its map gives. Derived from the feed tables
// the updates themselves follow.
TDiagramColumnSet ColumnsFedBy(TModelBlockLayout Layout, bool CompleteStatusRecord);

// Where the parts of the diagram sit in a band of the given size: a fixed drawing scaled to fit and
// centred.
struct TDiagramGeometry {
    qreal Scale = 1;
    qreal BusY = 0;
    QRectF Generator, Gear, Load, Mains;
    QRectF GensetBreaker, MainsBreaker;
    QRectF LedGenset, LedGCB, LedMCB, LedMains;
    QPointF Junction;
    QRectF Drawing; // the whole drawing
};
TDiagramGeometry DiagramGeometry(const QSizeF& Band);

// A breaker of the one-line diagram: two contacts and the blade between them, straight across when
// the breaker is closed and lifted when it is open.
class TDiagramBreaker : public QWidget {
    Q_OBJECT
public:
    // How the blade is drawn; Right and Bottom are straight across.
    enum TLineType : std::uint8_t { Diagonal, Right, Bottom };

    explicit TDiagramBreaker(TLineType ClosedType, QWidget* Parent = nullptr);

    void SetClosed(bool Closed);
    bool IsClosed() const { return FLineType != Diagonal; }
    TLineType LineType() const { return FLineType; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TLineType FClosedType;
    TLineType FLineType = Diagonal;
};

// The middle band: generator with its lamp and turning gear, generator breaker, the load above the
// bus, mains breaker, mains with its lamp. The bus lines are drawn by the band itself.
class TDiagramBand : public QWidget {
    Q_OBJECT
public:
    explicit TDiagramBand(QWidget* Parent = nullptr);

    TfraPictureBox* Image2 = nullptr;     // generator
    TfraTurningPicture* Image1 = nullptr; // gear
    TfraPictureBox* Image3 = nullptr;     // load
    TfraPictureBox* Image4 = nullptr;     // mains
    TDiagramBreaker* Line6 = nullptr;     // generator breaker blade
    TDiagramBreaker* Line3 = nullptr;     // mains breaker blade
    TfraLedZelk* LedGenset = nullptr;
    TfraLedZelk* LedGCB = nullptr;
    TfraLedZelk* LedMCB = nullptr;
    TfraLedZelk* LedMains = nullptr;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
};

// The upper half of every status panel: measurement columns above and below a one-line diagram of the
// installation, and the command buttons. Init lays out the columns of a product code once; then each
// answer brings one of the four updates, one per register layout.
class TfraStatusSystemOverview : public QFrame {
    Q_OBJECT
public:
    explicit TfraStatusSystemOverview(QWidget* parent = nullptr);

    void Init(TProductCode ProductCode, TNotifyCommand OnCommand);
    void Set_Mains_Supervision_Type(TMainsSupervisionType Type, TProductCode ProductCode);
    // The controller connected: columns that none of its answers can fill are hidden, so none of them
    // shows "---" for the whole connection. Called once, before the first update.
    void Set_Sources(TProductCode ProductCode, bool ExtendedIdentification);

    void Update(const TControllerRegisters& Controller_Registers);
    void Update_Q71Vanta(const TQ71Vanta_Registers& Q71Vanta_Regs,
                         const TControllerRegisters& Controller_Registers);
    void Update_Q71Jaxe(const TQ71Jaxe_Registers& Q71Jaxe_Quor_Regs,
                        const TControllerRegisters& Controller_Registers);
    void Update_Q71_Orvane(const TQ71Jaxe_Quor_Registers& Q71_Orvane_Regs,
                           const TControllerRegisters& Controller_Registers);

    TMainsSupervisionType MainsSupervisionType() const { return FMainsSupervisionType; }
    TProductCode ProductCode() const { return FProductCode; }

    TfraStatusMeasureThreeValues* Column(TDiagramColumn Which) const;
    // The layout holding a column with its caption; hiding it hides the column.
    QWidget* ColumnLayout(TDiagramColumn Which) const;
    TDiagramBand* Diagram() const { return lytPanel; }

    TfraCommandDoubleButton* fraBtnMotor = nullptr;
    TfraCommandDoubleButton* fraBtnGMG = nullptr;
    TfraCommandDoubleButton* fraBtnMains = nullptr;
    TfraCommandButton* fraBtnTest = nullptr;
    TfraCommandButton* fraBtnAutomatic = nullptr;
    TfraCommandButton* fraBtnManual = nullptr;
    TfraCommandButton* fraBtnInhibited = nullptr;

private:
    struct TColumnParts {
        QWidget* Layout = nullptr;
        TfraStatusMeasureThreeValues* Values = nullptr;
    };

    void BuildColumns();
    void BuildButtons();
    void HideColumn(TDiagramColumn Which);
    void UpdateLampsAndButtons(const TControllerRegisters& Registers, bool JaxeQuorButtons, bool TestLamp);
    bool IsShown(TDiagramColumn Which) const;
    // Writes the shown columns a block layout feeds; Read gives a register of the block (read signed or
    // not), none when the block does not hold it, which leaves the column as it was.
    void ApplyFeeds(TModelBlockLayout Layout,
                    const std::function<std::optional<float>(int Index, bool Signed)>& Read);

    std::array<TColumnParts, DiagramColumnCount> FColumns{};
    QWidget* GridLayout3 = nullptr;
    TDiagramBand* lytPanel = nullptr;
    TProductCode FProductCode = 0;
    TMainsSupervisionType FMainsSupervisionType = THREE_PHASE_SUPERVISION;
    bool FApparentOneValue = false;
};
