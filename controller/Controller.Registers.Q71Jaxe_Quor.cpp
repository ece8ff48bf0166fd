/*
 * Gives the product code 9 status block its word reads, and defines the signed read that restores
 * the sign of the power factors from the reactive power three registers earlier.
 */
#include "Controller.Registers.Q71Jaxe_Quor.h"

namespace {

constexpr int FirstPowerFactor = 42;
constexpr int LastPowerFactor = 44;
constexpr int ReactiveOffset = 3;

} // namespace

std::int16_t SignedWithReactiveSign(const TRegisterBlock& Registers, int Index) {
    const std::uint16_t word = Registers.At(Index);
    if (Index < FirstPowerFactor || Index > LastPowerFactor)
        return static_cast<std::int16_t>(word);
    const auto reactive = static_cast<std::int16_t>(Registers.At(Index - ReactiveOffset));
    if (reactive > 0)
        return static_cast<std::int16_t>(word);
    // Negation done in unsigned arithmetic: a word of 85 becomes 65451, which reads as -85; a word
    // of 0 stays 0.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(0U - word));
}

bool TQ71Jaxe_Quor_Registers::HasRegister(int Index) const {
    return FRegisters_Array.Has(Index);
}

std::uint16_t TQ71Jaxe_Quor_Registers::Get_Value(int Index) const {
    return FRegisters_Array.At(Index);
}

std::int16_t TQ71Jaxe_Quor_Registers::Get_Signed_Value(int Index) const {
    return SignedWithReactiveSign(FRegisters_Array, Index);
}
