#pragma once

#include "Controller.Models.h"
#include "Params.Registers.Interf.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

// How each parameter of a page is shown (unit, scale, step, option list and the value of its first
// option) is data: a page's property table is a list of rows, each naming parameters and the fields it
// sets. A row replaces the whole description of the parameters it names, so a table that differs from
// another in a few rows is that table followed by the rows that change. Parameters that no row names
// keep the defaults (no unit, scale 1, step 1, no options, first option value 0).

// Parameters First to Last (1-based: parameter I is holding register 300 + I).
struct TParamRange {
    std::uint16_t First = 0;
    std::uint16_t Last = 0;
};

constexpr TParamRange Range(int First, int Last) {
    return {static_cast<std::uint16_t>(First), static_cast<std::uint16_t>(Last)};
}

// Every parameter from First on.
constexpr TParamRange From(int First) {
    return Range(First, 0xFFFF);
}

// The parameters a row names, written as the tables list them: {2, 4, Range(22, 24), 27}.
class TParamSet {
public:
    static constexpr std::size_t Capacity = 32;

    struct TEntry {
        constexpr TEntry(int I) : Span(Range(I, I)) {}
        constexpr TEntry(TParamRange R) : Span(R) {}
        TParamRange Span;
    };

    constexpr TParamSet() = default;
    constexpr TParamSet(std::initializer_list<TEntry> Entries) {
        for (const TEntry& Entry : Entries) {
            // A row that breaks this makes its table fail to compile.
            if (FCount == Capacity || Entry.Span.First == 0 || Entry.Span.Last < Entry.Span.First)
                throw "a row names its parameters as single numbers and ranges from 1, at most 32 of them";
            FRanges[FCount++] = Entry.Span;
        }
    }

    constexpr bool Contains(int I) const {
        for (std::size_t Index = 0; Index < FCount; ++Index) {
            if (FRanges[Index].First <= I && I <= FRanges[Index].Last)
                return true;
        }
        return false;
    }
    constexpr std::span<const TParamRange> Ranges() const { return {FRanges.data(), FCount}; }

private:
    std::array<TParamRange, Capacity> FRanges{};
    std::size_t FCount = 0;
};

// The fields a row sets; a row written {} gives the defaults.
struct TRowDescription {
    const char* Unit = "";
    double Scale = 1.0;
    // The step of the number editor, in shown units.
    double Step = 1.0;
    // Option list number (Params.OptionLists); 0 for a number.
    int List = 0;
    std::uint16_t FirstOptionValue = 0;
};

struct TPropertyRow {
    TParamSet Parameters;
    TRowDescription Description;
};

using TPropertyRows = std::span<const TPropertyRow>;

// A page's descriptions: the two flags name their parameters for the whole page; each outcome of the
// extended identification block applies its rows in order, later rows replacing earlier ones.
struct TPageProperties {
    TParamSet MinAsDisabled;
    TParamSet InputRegister;
    std::span<const TPropertyRows> Plain;
    std::span<const TPropertyRows> Extended;
};

// The properties of a page kind; an empty table (everything default) for TParamsPageKind::None.
const TPageProperties& PagePropertiesOf(TParamsPageKind Page);

// Applies the page's table for Property.ID to a default description (CreateDefaultRegProperty), as
// the page with or without the extended identification block describes it.
void DescribeParameter(TParamsPageKind Page, bool Extended, TRegistersProperty& Property);
