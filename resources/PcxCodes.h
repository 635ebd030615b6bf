// The walk over a picture's run-length codes that both decoders share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "resources/Pcx.h"

namespace resources {

// Calls put(first pixel, colour, count) for each code, with the count cut at pixel 64000, until
// 64000 pixels are done or the member's bytes end. Returns where the codes end, as
// MeasurePcxData's End: the byte after the last whole code.
template <typename Put>
inline std::size_t WalkPcxCodes(std::span<const std::uint8_t> member, Put put) {
  std::size_t at = kPcxHeaderBytes;
  std::uint32_t pixel = 0;
  while (pixel < kPcxPixels && at < member.size()) {
    const std::uint8_t code = member[at++];
    std::uint8_t colour = code;
    std::uint32_t count = 1;
    if (code > kPcxRunBase) {
      if (at >= member.size()) {
        return at - 1;
      }
      colour = member[at++];
      count = code - kPcxRunBase;
    }
    count = std::min(count, kPcxPixels - pixel);
    put(pixel, colour, count);
    pixel += count;
  }
  return at;
}

}  // namespace resources
