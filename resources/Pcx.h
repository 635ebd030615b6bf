// The game's PCX pictures: 320x200, 256 colours, run-length coded after a 128-byte header and
// followed by a marker byte and a 768-byte palette; decoded from the member's bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Image.h"

namespace resources {

inline constexpr std::size_t kPcxHeaderBytes = 128;
inline constexpr std::uint32_t kPcxPixels = 64000;
inline constexpr std::size_t kPcxPaletteBytes = 768;
inline constexpr std::uint8_t kPcxRunBase = 0xC0;  // codes above it are runs of (code - C0h)

// How far a picture's coded pixel data reaches in its member's bytes.
struct PcxDataExtent {
  std::uint32_t Pixels = 0;           // pixels the codes describe (more than 64000 if the last run
                                      // passes the end)
  std::size_t End = kPcxHeaderBytes;  // the byte after the last code (and its colour byte)
  bool Complete = false;              // the codes cover 64000 pixels within the bytes
};

// Follows the codes from byte 128 until they cover 64000 pixels or the bytes run out.
PcxDataExtent MeasurePcxData(std::span<const std::uint8_t> member);

// Where the palette starts: one byte (the marker) after the pixel data.
inline std::size_t PcxPaletteStart(const PcxDataExtent& extent) {
  return extent.End + 1;
}

// A member the game can show whole: its codes cover 64000 pixels and the marker and all 768
// palette bytes follow within the member.
bool PcxIsComplete(std::span<const std::uint8_t> member);

// Decodes pixels 0..63999 into target bytes 0..63999. A run crossing the end is cut there; when
// the member's bytes end first, the rest of the target keeps its contents. Returns where the
// pixel data ends, as MeasurePcxData's End.
std::size_t DecodePcxLinear(std::span<const std::uint8_t> member, platform::Image& target);

}  // namespace resources
