#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// A register block of the given length, zero except for the registers listed as {index, value}.
inline std::vector<std::uint16_t>
Block(std::size_t Length, std::initializer_list<std::pair<std::size_t, std::uint16_t>> Values = {}) {
    std::vector<std::uint16_t> block(Length, 0);
    for (const auto& [index, value] : Values)
        block.at(index) = value;
    return block;
}
