// The PC's I/O ports that the game reads and writes, by the names of what sits behind them.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::uint16_t kPortPic = 0x20;            // interrupt controller: end of interrupt
inline constexpr std::uint16_t kPortPit0 = 0x40;           // interval timer channel 0 divisor
inline constexpr std::uint16_t kPortPit2 = 0x42;           // channel 2 divisor: the speaker's note
inline constexpr std::uint16_t kPortPitControl = 0x43;     // interval timer mode
inline constexpr std::uint16_t kPortKeyboardData = 0x60;   // the last byte from the keyboard
inline constexpr std::uint16_t kPortSystemControl = 0x61;  // speaker gate, timer 2 output
inline constexpr std::uint16_t kPortGame = 0x201;          // joystick one-shots and buttons
inline constexpr std::uint16_t kPortSequencerIndex = 0x3C4;
inline constexpr std::uint16_t kPortSequencerData = 0x3C5;
inline constexpr std::uint16_t kPortDacReadIndex = 0x3C7;
inline constexpr std::uint16_t kPortDacWriteIndex = 0x3C8;
inline constexpr std::uint16_t kPortDacData = 0x3C9;
inline constexpr std::uint16_t kPortGraphicsIndex = 0x3CE;
inline constexpr std::uint16_t kPortGraphicsData = 0x3CF;
inline constexpr std::uint16_t kPortCrtcIndex = 0x3D4;
inline constexpr std::uint16_t kPortCrtcData = 0x3D5;
inline constexpr std::uint16_t kPortInputStatus = 0x3DA;  // bit 3 high during the retrace

inline constexpr std::uint8_t kEndOfInterrupt = 0x20;

}  // namespace platform
