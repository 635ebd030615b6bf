// The fixed buffers that raw archive members are loaded into.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace resources {

inline constexpr std::size_t kTrackProfileBytes = 17008;  // 8192 step words and the look-ahead copy
inline constexpr std::size_t kMinimapPathBytes = 17008;
inline constexpr std::size_t kFontBytes = 224 * 64;       // glyphs for codes 32..255

using TrackProfile = std::array<std::uint8_t, kTrackProfileBytes>;
using MinimapPath = std::array<std::uint8_t, kMinimapPathBytes>;
using FontBuffer = std::array<std::uint8_t, kFontBytes>;

}  // namespace resources
