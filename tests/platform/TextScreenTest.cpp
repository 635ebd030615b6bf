// Centred lines on the text screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/TextScreen.h"

namespace {

// Checks that WriteCentredLine starts a line of n characters at column 40 - n / 2, with the half
// rounded down: 49 characters give 40 - 24 = 16. Cells are pairs of character and attribute bytes,
// 160 to a row, and FirstColumn returns the first with a non-zero character, or -1.
int FirstColumn(const platform::TextMemory& text, int row) {
  for (int column = 0; column < 80; ++column) {
    if (text[static_cast<std::size_t>(row * 160 + column * 2)] != 0)
      return column;
  }
  return -1;
}

TEST(WriteCentredLine, StartsAtFortyLessHalfTheLength) {
  const std::vector<std::pair<std::size_t, int>> cases = {{52, 14}, {49, 16}, {1, 40}, {80, 0}};
  for (const auto& [length, column] : cases) {
    platform::TextMemory text{};
    platform::WriteCentredLine(text, 9, std::string(length, 'x'), 0x0F);
    EXPECT_EQ(FirstColumn(text, 9), column) << length << " characters";
    const auto last =
        static_cast<std::size_t>(9 * 160 + (column + static_cast<int>(length) - 1) * 2);
    EXPECT_EQ(text[last], 'x');
    EXPECT_EQ(text[last + 1], 0x0F);
    EXPECT_EQ(std::count(text.begin(), text.end(), 'x'), static_cast<long>(length));
  }
}

}  // namespace
