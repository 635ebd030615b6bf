// The fields of the game state that the timer and keyboard interrupt services keep.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Pc.h"

namespace platform {

struct ServiceFields {
  std::array<std::uint8_t, 128> KeyTable{};  // 1 while the key of that scan code is held
  std::uint8_t SubTick = 0;                  // timer interrupts modulo 256
  std::uint16_t FrameTick = 0;               // +1 every 256 timer interrupts (43.16 Hz), wraps
  std::uint8_t ChainCounter = 0;             // +1 with FrameTick; every 4th runs the old handler
  InterruptVector SavedTimerVector{};        // interrupt 08h as found at installation
  InterruptVector SavedKeyboardVector{};     // interrupt 09h as found at installation
};

}  // namespace platform
