// The 80x25 colour text screen at shutdown: centred lines of the closing notice.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

using TextMemory = std::array<std::uint8_t, 4000>;  // character, attribute per cell

// Writes `line` (1..80 characters) on `row`, its first character at column 40 - floor(L / 2);
// characters that would fall past column 79 are dropped.
void WriteCentredLine(TextMemory& text, int row, std::string_view line, std::uint8_t attribute);

}  // namespace platform
