#pragma once

#include "Controller.RegisterBlock.h"
#include "Provolt.Consts.h"

#include <cstdint>
#include <span>

// Power factor read as signed: registers 42 to 44 hold the power factors of phases U, V and W without
// their sign, which the reactive power of the same phase (three registers earlier) gives; a phase
// whose reactive power is not positive has a negative power factor. Every other register is returned
// as it is, to be read as a signed word.
std::int16_t SignedWithReactiveSign(const TRegisterBlock& Registers, int Index);

// The model status block of product code 9 (59 registers).
class TQ71Jaxe_Quor_Registers {
public:
    TQ71Jaxe_Quor_Registers() = default;
    explicit TQ71Jaxe_Quor_Registers(std::span<const std::uint16_t> Registers_Array)
        : FRegisters_Array(Registers_Array) {}
    static TQ71Jaxe_Quor_Registers Create(std::span<const std::uint16_t> Registers_Array) {
        return TQ71Jaxe_Quor_Registers(Registers_Array);
    }

    // A register beyond the block reads as 0; HasRegister tells it apart from a register holding 0.
    bool HasRegister(int Index) const;
    std::uint16_t Get_Value(int Index) const;
    std::int16_t Get_Signed_Value(int Index) const;

private:
    TRegisterBlock FRegisters_Array;
};
