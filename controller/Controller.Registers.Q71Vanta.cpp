/*
 * Gives the product code 10 status block its unsigned word reads, with no signed read.
 */
#include "Controller.Registers.Q71Vanta.h"

bool TQ71Vanta_Registers::HasRegister(int Index) const {
    return FRegisters_Array.Has(Index);
}

std::uint16_t TQ71Vanta_Registers::Get_Value(int Index) const {
    return FRegisters_Array.At(Index);
}
