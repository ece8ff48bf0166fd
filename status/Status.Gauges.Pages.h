#pragma once

#include "Controller.Installation.h"
#include "Controller.Models.h"
#include "Provolt.Controller.Registers.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class TfraLedZelk;
class TfraStatusMeasureThreeValues;

// The columns of the gauge screen's generator and mains pages, left to right.
enum class TGaugeColumn : std::uint8_t {
    Freq,
    LineLine,
    LineNeutral,
    Load,
    PowerActive,
    PowerReactive,
    PowerApparent,
    PowerFactor,
    Total,
};
constexpr std::size_t GaugeColumnCount = 9;

// One page as a model shows it: the values each column shows (0: the column is not shown; 1, 3 or 4)
// and the caption of the total column.
struct TGaugePageLayout {
    std::array<std::uint8_t, GaugeColumnCount> Values{};
    QString TotalCaption;
    friend bool operator==(const TGaugePageLayout&, const TGaugePageLayout&) = default;
};

struct TGaugePagesLayout {
    TGaugePageLayout Generator;
    TGaugePageLayout Mains;
    friend bool operator==(const TGaugePagesLayout&, const TGaugePagesLayout&) = default;
};

// The generator and mains pages of a model's measurement layout in a phase system (configuration bit 9).
TGaugePagesLayout GaugePagesLayout(TGaugeMeasures Measures, bool ThreePhase);

// Whether auxiliary input Index (from 0) is active: its bit in the input-output word against its logic
// flag, by the model's rule. None when the record holds no input-output word.
std::optional<bool> IsAuxInputActive(const TControllerRegisters& Registers,
                                     const IInstallationProperties& Installation, int Index);

// The generator page or the mains page: nine measure columns in a row, each under its caption. A column
// that a model does not show takes no room, and the others keep their order.
class TfraGaugeMeasurePage : public QWidget {
    Q_OBJECT
public:
    enum TSide : std::uint8_t { Generator, Mains };

    explicit TfraGaugeMeasurePage(TSide Side, QWidget* Parent = nullptr);

    // Shows the columns as the layout says; nothing happens when it is the layout already shown.
    void ApplyLayout(const TGaugePageLayout& Layout);
    // Back to the page as first built: every column, three values each, the total captioned "Total".
    void Reset();

    TfraStatusMeasureThreeValues* Column(TGaugeColumn Which) const;
    QWidget* ColumnLayout(TGaugeColumn Which) const;
    QLabel* TotalCaption() const { return FTotalCaption; }
    bool IsShown(TGaugeColumn Which) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Once after the displays have changed size or the columns shown have changed: every reading of the
    // page at the one size at which the widest reading of each column shown stays whole, and every
    // caption at the one size at which each caption shown does.
    void FitReadingsLater();
    void FitReadings();

    struct TColumnParts {
        QWidget* Layout = nullptr;
        TfraStatusMeasureThreeValues* Values = nullptr;
        QLabel* Caption = nullptr;
        QString Widest;
    };
    std::array<TColumnParts, GaugeColumnCount> FColumns{};
    QLabel* FTotalCaption = nullptr;
    std::optional<TGaugePageLayout> FShown;
    bool FFitPending = false;
};

// The auxiliary inputs (function, state lamp, contact logic) and outputs (function, state lamp).
class TfraGaugeInOutPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowCount = 6;

    explicit TfraGaugeInOutPage(QWidget* Parent = nullptr);

    // Back to the page as first built: six rows each side with their first texts and unlit lamps.
    void Reset();
    // Shows the first InputRows and OutputRows rows only.
    void ShowRows(int InputRows, int OutputRows);
    // The texts and lamps of the rows shown, from the installation and the input-output word. A lamp
    // whose word is missing from the record keeps its state.
    void Update(const TControllerRegisters& Registers, const IInstallationProperties& Installation);

    QWidget* InputRow(int Index) const { return FInputs[static_cast<std::size_t>(Index)].Row; }
    QWidget* OutputRow(int Index) const { return FOutputs[static_cast<std::size_t>(Index)].Row; }
    QLabel* InputDescription(int Index) const { return FInputs[static_cast<std::size_t>(Index)].Description; }
    QLabel* InputLogic(int Index) const { return FInputs[static_cast<std::size_t>(Index)].Logic; }
    TfraLedZelk* InputLamp(int Index) const { return FInputs[static_cast<std::size_t>(Index)].Lamp; }
    QLabel* OutputDescription(int Index) const {
        return FOutputs[static_cast<std::size_t>(Index)].Description;
    }
    TfraLedZelk* OutputLamp(int Index) const { return FOutputs[static_cast<std::size_t>(Index)].Lamp; }

private:
    struct TRow {
        QWidget* Row = nullptr;
        QLabel* Description = nullptr;
        TfraLedZelk* Lamp = nullptr;
        QLabel* Logic = nullptr; // inputs only
    };
    std::array<TRow, RowCount> FInputs{};
    std::array<TRow, RowCount> FOutputs{};
    int FInputRows = RowCount;
    int FOutputRows = RowCount;
};
