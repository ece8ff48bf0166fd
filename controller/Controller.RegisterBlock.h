#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A block of holding registers as read, its first register at index 0. Controllers answer blocks of
// different lengths, so a register beyond the block reads as 0 and Has tells that apart from a 0 read.
class TRegisterBlock {
public:
    TRegisterBlock() = default;
    explicit TRegisterBlock(std::span<const std::uint16_t> Registers)
        : FWords(Registers.begin(), Registers.end()) {}

    bool Has(int Index) const { return Index >= 0 && static_cast<std::size_t>(Index) < FWords.size(); }
    std::uint16_t At(int Index) const { return Has(Index) ? FWords[static_cast<std::size_t>(Index)] : 0; }
    std::size_t Size() const { return FWords.size(); }
    bool Empty() const { return FWords.empty(); }
    std::span<const std::uint16_t> Words() const { return FWords; }

private:
    std::vector<std::uint16_t> FWords;
};
