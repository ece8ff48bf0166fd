#pragma once

#include "Controller.RegisterBlock.h"
#include "Provolt.Consts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

// Bits of the LED word (status register 16): the controller's front-panel indications.
enum TLedBit : std::uint8_t {
    LED_AUTO = 0,
    LED_MANUAL = 1,
    LED_INHIBITED = 2,
    LED_MCB_CLOSED = 3,
    LED_GCB_CLOSED = 4,
    LED_WARNING = 5,
    LED_FAULT = 6,
    LED_ENGINE_BUSY = 7,
    LED_ENGINE_RUNNING = 8,
    LED_GCB_BUSY = 9,
    LED_GENSET_OK = 10,
    LED_MCB_BUSY = 11,
    LED_MAINS_OK = 12,
    LED_LOAD_BLINK = 13,
    LED_LOAD_SUPPLIED = 14,
    LED_TEST = 15,
};

struct TControllerLeds {
    std::uint16_t FLed_Register = 0;

    static TControllerLeds Create(std::uint16_t Led_Register) { return TControllerLeds{Led_Register}; }
    bool Get_Led_State(unsigned bit) const { return bit < 16 && ((FLed_Register >> bit) & 1U) != 0; }
};

struct TControllerStatus {
    std::uint16_t FControllerStatus = 0;

    static TControllerStatus Create(std::uint16_t Status) { return TControllerStatus{Status}; }
    bool Get_Status_Bit(unsigned bit) const { return bit < 16 && ((FControllerStatus >> bit) & 1U) != 0; }
};

// One status block (read from register 19001) with its meaning. Built whole from each answer and never
// changed afterwards; copies share the fault and warning lists.
//
// Measurement index: status register n for n below 60, and 100 to 103 for the apparent powers computed
// for generator phases U, V, W and for the mains. A short block (30 registers in the small read) is
// normal, so an index beyond it reads as 0 and HasRegisterValueByIndex tells the screens it is absent.
class TControllerRegisters {
public:
    TControllerRegisters() = default;
    explicit TControllerRegisters(std::span<const std::uint16_t> Registers_Array);
    static TControllerRegisters Create(std::span<const std::uint16_t> Registers_Array) {
        return TControllerRegisters(Registers_Array);
    }

    TControllerStatus Controller_Status() const { return FController_Status; }
    TControllerLeds LEDs_Status() const { return FLeds_Status; }
    TProductCode Get_Product_Code() const { return FRegisters_Array.At(0); }

    float GetRegisterValueByIndex(int Index) const;
    bool HasRegisterValueByIndex(int Index) const;
    QString GetRegisterName(int Index) const;

    QStringList Get_Faults_List() const { return FFaults_List; }
    QStringList Get_Warnings_List() const { return FWarnings_List; }

    // The registers the screens read by name, each absent when the block does not hold it (the small read
    // has 30): battery (register 12, tenths of a volt), water temperature (13, ºC), oil pressure (14,
    // hundredths of a bar), engine speed (15, rpm), the parameter count (24), the fuel level (28, %) and
    // the input-output word (55, see Get_Register55_Bit).
    std::optional<std::uint16_t> Get_Battery() const;
    std::optional<std::uint16_t> Get_Water_Temperature() const;
    std::optional<std::uint16_t> Get_Oil_Pressure() const;
    std::optional<std::uint16_t> Get_Engine_Speed() const;
    std::optional<std::uint16_t> Get_Params_Count() const;
    std::optional<std::uint16_t> Get_Fuel_Level() const;
    std::optional<std::uint16_t> Get_Inputs_Outputs() const;

    // Bit of the configuration word; false for every bit when the block has no configuration word.
    bool Get_Config_Bit(int Bit) const;
    // Bit of the input-output word: inputs 1 to 6 in bits 0 to 5, outputs 1 to 6 in bits 8 to 13.
    bool Get_Register55_Bit(int Bit) const;

    // The controller's date as "dd/mm/yy" and time as "hh:mm:ss"; "-" and " - " when missing or invalid.
    QString Get_Date_Text() const;
    QString Get_Time_Text() const;

    bool GetHasPressureProblem() const;
    bool GetHasTemperatureProblem() const;

    float Get_Genset_Apparent_Power_U() const;
    float Get_Genset_Apparent_Power_V() const;
    float Get_Genset_Apparent_Power_W() const;
    float Get_Mains_Apparent_Power() const;

private:
    bool HasProblemText(const QString& Needle) const;
    std::optional<std::uint16_t> WordAt(int Index) const;

    TControllerStatus FController_Status;
    TControllerLeds FLeds_Status;
    TRegisterBlock FRegisters_Array;
    QStringList FFaults_List;
    QStringList FWarnings_List;
};
