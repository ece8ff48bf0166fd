#pragma once

#include "Controller.RegisterBlock.h"
#include "Controller.Registers.Q71Jaxe_Quor.h"
#include "Provolt.Consts.h"

#include <cstdint>
#include <span>

// The model status block of product code 12 without the extended identification block (60 registers).
class TQ71Jaxe_Registers {
public:
    TQ71Jaxe_Registers() = default;
    explicit TQ71Jaxe_Registers(std::span<const std::uint16_t> Registers_Array)
        : FRegisters_Array(Registers_Array) {}
    static TQ71Jaxe_Registers Create(std::span<const std::uint16_t> Registers_Array) {
        return TQ71Jaxe_Registers(Registers_Array);
    }

    // A register beyond the block reads as 0; HasRegister tells it apart from a register holding 0.
    bool HasRegister(int Index) const;
    std::uint16_t Get_Value(int Index) const;
    std::int16_t Get_Signed_Value(int Index) const;

private:
    TRegisterBlock FRegisters_Array;
};
