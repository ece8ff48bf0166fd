/*
 * Gives a status block its word reads; signed reads go through the power-factor sign rule declared
 * with the product code 9 block.
 */
#include "Controller.Registers.Q71Jaxe.h"

bool TQ71Jaxe_Registers::HasRegister(int Index) const {
    return FRegisters_Array.Has(Index);
}

std::uint16_t TQ71Jaxe_Registers::Get_Value(int Index) const {
    return FRegisters_Array.At(Index);
}

std::int16_t TQ71Jaxe_Registers::Get_Signed_Value(int Index) const {
    return SignedWithReactiveSign(FRegisters_Array, Index);
}
