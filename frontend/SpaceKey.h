// Space, the key that skips the introduction and the title scroll and leaves the result screen.
#pragma once

#include <cstdint>

namespace frontend {

inline constexpr std::uint8_t kScanSpace = 0x39;  // its make code, and its KeyTable entry

}  // namespace frontend
