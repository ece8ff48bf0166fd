#pragma once

#include "Controller.Models.h"

#include <array>
#include <cstdint>
#include <span>

// The editors of a parameter group are data: for each page constant a row gives the ID of the first
// parameter and, position by position, the caption and the kind of editor. The group creates one editor
// per position, named after its parameter (first ID + position), in this order.

// The editor a position creates.
enum class TEditorKind : std::uint8_t {
    SpinBox,
    Combo,
    // A combo whose choice shows or hides other editors of its group (the group's rule).
    RuleCombo,
    Switch,
    Time,
    Date,
};

// When the group's rule shows an editor; an editor shown always is never touched by a rule.
enum class TShowWhen : std::uint8_t {
    Always,
    // The rule combo holds any option but the first (a sensor, an alert, a transition is chosen).
    RuleSet,
    // The rule combo holds its fourth option: the analogue sensor of a four-option sensor list.
    RuleFourth,
    // The page reports a pressure sensor, or a speed sensor, that cuts the starter off.
    PressureSensor,
    VelocitySensor,
};

struct TEditorLayout {
    // UTF-8. An empty caption creates no editor, but its parameter ID is still counted.
    const char* Caption = "";
    TEditorKind Kind = TEditorKind::SpinBox;
    TShowWhen Show = TShowWhen::Always;
};

struct TGroupLayoutRow {
    // The page constants the row serves; unused slots hold 0.
    std::array<TProductCode, 4> Products{};
    int FirstID = 0;
    std::span<const TEditorLayout> Editors;
    // The first ID when the page's controller lacks the extended identification block; 0: the same.
    int FirstIDWithoutExtended = 0;
    // Replaces the group's title (UTF-8) for this row.
    const char* Title = nullptr;
    // The rule combo's choice also shows or hides editors of another group, so the page hears of it.
    bool RuleTellsPage = false;

    int FirstIDFor(bool Extended) const {
        return Extended || FirstIDWithoutExtended == 0 ? FirstID : FirstIDWithoutExtended;
    }
};

using TGroupLayout = std::span<const TGroupLayoutRow>;

// The row serving a page constant; none when the group has no layout for it.
const TGroupLayoutRow* LayoutRowOf(TGroupLayout Layout, TProductCode Product_ID);
