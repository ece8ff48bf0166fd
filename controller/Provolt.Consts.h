#pragma once

#include <cstdint>
#include <functional>

// 16-bit code naming the controller model (status register 0).
using TProductCode = std::uint16_t;

// Code written to the controller's command register. 0 is a real command (open the mains breaker),
// so nothing uses 0 to mean "no command".
enum TDeviceCommand : std::uint16_t {
    DC_MCB_OFF = 0,
    DC_AUTO = 1,
    DC_MANUAL = 2,
    DC_INHIBITED = 3,
    DC_SILENCE_HORN = 4,
    DC_ENGINE_START = 5,
    DC_ENGINE_STOP = 6,
    DC_GCB_ON = 7,
    DC_GCB_OFF = 8,
    DC_MCB_ON = 9,
    DC_TEST = 19,
    DC_CLEAR_FAULTS = 80,
};

enum TMainsSupervisionType : std::uint8_t {
    SINGLE_PHASE_SUPERVISION = 0,
    THREE_PHASE_SUPERVISION = 1,
};

using TNotifyCommand = std::function<void(TDeviceCommand Command)>;
using TNotifyNoParameter = std::function<void()>;
