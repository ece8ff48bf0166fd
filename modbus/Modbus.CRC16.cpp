/*
 * Computes the Modbus CRC-16. It starts from 0xFFFF and shifts out the low bit first with the
 * reflected polynomial 0xA001. The pointer overload rejects null and forwards to the span
 * overload.
 */
#include "Modbus.CRC16.h"

#include <stdexcept>

std::uint16_t TCRC16::Generate_CRC(const std::vector<std::uint8_t>* Buffer) {
    if (Buffer == nullptr)
        throw std::invalid_argument("Parameter is not created");
    return Generate_CRC(std::span<const std::uint8_t>(*Buffer));
}

std::uint16_t TCRC16::Generate_CRC(std::span<const std::uint8_t> Buffer) {
    if (Buffer.empty())
        throw std::invalid_argument("Buffer is empty");
    std::uint16_t crc = 0xFFFF;
    for (std::uint8_t byte : Buffer) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            const bool carry = (crc & 1U) != 0;
            crc >>= 1;
            if (carry)
                crc ^= 0xA001;
        }
    }
    // Run over a received frame that still has its CRC (low byte first), this gives 0, which is
    // how answers are checked.
    return crc;
}
