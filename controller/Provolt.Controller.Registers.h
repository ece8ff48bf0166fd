#pragma once

#include "Provolt.Consts.h"

#include <cstdint>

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
