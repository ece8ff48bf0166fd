#pragma once

#include "Controller.RegisterBlock.h"
#include "Provolt.Consts.h"

#include <QString>

#include <cstdint>
#include <span>

// The controller's identification block (19 registers read from 20401, register 20401 at index 0).
// Its register 0, the identification code, chooses only the texts here and the parameter-file rule;
// everything else that depends on the model follows the product code of the status block.
class TController_Version {
public:
    TController_Version() = default;
    explicit TController_Version(std::span<const std::uint16_t> Registers) : FRegisters(Registers) {}
    static TController_Version Create(std::span<const std::uint16_t> Registers) {
        return TController_Version(Registers);
    }

    // A register beyond the block reads as 0; HasRegister tells it apart from a register holding 0.
    bool HasRegister(int Index) const { return FRegisters.Has(Index); }
    std::uint16_t GetRegister(int Index) const { return FRegisters.At(Index); }

    bool IsExtendedIdentification() const;

    // Empty when the block does not hold the registers a text is made of.
    QString GetModelCodeText() const;
    QString GetModelName() const;
    QString GetSerialText() const;
    QString GetVersionDateText() const;

    std::uint16_t GetPasswordCRC() const { return FRegisters.At(RegPasswordCRC); }
    // Whether an entered password matches the controller's password check value. Only the first five
    // characters count, each by the low byte of its code unit; a shorter entry, or a block without the
    // check value, never matches.
    bool CheckPassword(const QString& Password) const;

    bool Check_Version_that_included_fuel(std::uint16_t Version) const;

private:
    static constexpr int RegPasswordCRC = 9;

    TRegisterBlock FRegisters;
};
