// Centred lines on the text screen.
#include "platform/TextScreen.h"

namespace platform {

// Centres a string by starting half its length, rounded down, left of column 40, so 5 characters
// fill columns 38 to 42; rows outside 0..24 write nothing.
void WriteCentredLine(TextMemory& text, int row, std::string_view line, std::uint8_t attribute) {
  if (row < 0 || row > 24) {
    return;
  }
  int column = 40 - static_cast<int>(line.size() / 2);
  for (const char character : line) {
    if (column >= 0 && column < 80) {
      const auto cell = static_cast<std::size_t>(row * 160 + column * 2);
      text[cell] = static_cast<std::uint8_t>(character);
      text[cell + 1] = attribute;
    }
    ++column;
  }
}

}  // namespace platform
