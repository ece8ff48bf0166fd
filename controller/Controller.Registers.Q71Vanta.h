#pragma once

#include "Controller.RegisterBlock.h"
#include "Provolt.Consts.h"

#include <cstdint>
#include <span>

// The model status block of product code 10 (61 registers); every value in it is read unsigned.
class TQ71Vanta_Registers {
public:
    TQ71Vanta_Registers() = default;
    explicit TQ71Vanta_Registers(std::span<const std::uint16_t> Registers_Array)
        : FRegisters_Array(Registers_Array) {}
    static TQ71Vanta_Registers Create(std::span<const std::uint16_t> Registers_Array) {
        return TQ71Vanta_Registers(Registers_Array);
    }

    // A register beyond the block reads as 0; HasRegister tells it apart from a register holding 0.
    bool HasRegister(int Index) const;
    std::uint16_t Get_Value(int Index) const;

private:
    TRegisterBlock FRegisters_Array;
};
