#pragma once

#include <cstdint>
#include <span>
#include <vector>

// CRC-16/MODBUS, on its own so that the register model can check the parameter password without the
// client.
class TCRC16 {
public:
    // Throws std::invalid_argument on a missing or empty buffer.
    static std::uint16_t Generate_CRC(const std::vector<std::uint8_t>* Buffer);
    static std::uint16_t Generate_CRC(std::span<const std::uint8_t> Buffer);
};
