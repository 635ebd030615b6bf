// The options screen's pointer cube and its background block.
#include "frontend/MenuPointer.h"

#include <algorithm>
#include <array>

#include "platform/Draw.h"

namespace frontend {

namespace {

// Draws the cube straight onto the screen and keeps the pixels it hides in a separate store. For
// each position the background has to be saved before the cube is drawn, or the cube itself would
// be stored, and restored with that same position before the pointer moves on. The block spans x +
// 20..x + 46 and y + 2..y + 28, which holds the front face and the shifted back corners for every
// pointer position in range.
constexpr std::int16_t kBlockLeft = 20;  // the block's offset from the pointer position
constexpr std::int16_t kBlockTop = 2;
constexpr std::int16_t kBlockSize = 27;
constexpr std::int16_t kLastRow = platform::kImageHeight - 1;

struct Corner {
  std::int16_t X;
  std::int16_t Y;
};

// A front corner's back corner, pulled a little toward the screen's centre.
Corner BackCorner(Corner front) {
  // The shift shrinks to nothing near the centre, as the divisions truncate toward zero. A front
  // corner at (28, 11) moves by 132 / 20 = 6 and 89 / 13 = 6, to (34, 17).
  return {static_cast<std::int16_t>(front.X + (160 - front.X) / 20),
          static_cast<std::int16_t>(front.Y + (100 - front.Y) / 13)};
}

// The block's last screen row: it stops at the screen's last row.
std::int16_t BlockBottom(PointerPosition pointer) {
  // Saving and restoring both take their height from here, so they cover the same rows. At Y = 175
  // the block would end at row 203 and is cut to 199.
  return std::min<std::int16_t>(static_cast<std::int16_t>(pointer.Y + kBlockTop + kBlockSize - 1),
                                kLastRow);
}

}  // namespace

void DrawMenuPointer(platform::Image& screen, PointerPosition pointer) {
  const auto x = pointer.X;
  const auto y = pointer.Y;
  const Corner p1{static_cast<std::int16_t>(x + 28), static_cast<std::int16_t>(y + 11)};
  const Corner p2{static_cast<std::int16_t>(x + 38), static_cast<std::int16_t>(y + 11)};
  const Corner p3{static_cast<std::int16_t>(x + 38), static_cast<std::int16_t>(y + 21)};
  const Corner p4{static_cast<std::int16_t>(x + 28), static_cast<std::int16_t>(y + 21)};
  const Corner q1 = BackCorner(p1);
  const Corner q2 = BackCorner(p2);
  const Corner q3 = BackCorner(p3);
  const Corner q4 = BackCorner(p4);
  // Four edges of the front face, four joining front to back, then four of the back face.
  const std::array<std::array<Corner, 2>, 12> edges = {{
      {p1, p2},
      {p2, p3},
      {p3, p4},
      {p4, p1},
      {p1, q1},
      {p2, q2},
      {p3, q3},
      {q4, p4},
      {q4, q3},
      {q2, q3},
      {q2, q1},
      {q4, q1},
  }};
  for (const auto& [from, to] : edges) {
    platform::DrawLine(screen, from.X, from.Y, to.X, to.Y, kMenuPointerColour);
  }
}

void SavePointerBackground(const platform::Image& screen, PointerPosition pointer,
                           platform::Image& store) {
  const auto left = static_cast<std::int16_t>(pointer.X + kBlockLeft);
  const auto top = static_cast<std::int16_t>(pointer.Y + kBlockTop);
  platform::CopyRect(screen, left, top, static_cast<std::int16_t>(left + kBlockSize - 1),
                     BlockBottom(pointer), store, 0, 0);
}

void RestorePointerBackground(const platform::Image& store, PointerPosition pointer,
                              platform::Image& screen) {
  const auto top = static_cast<std::int16_t>(pointer.Y + kBlockTop);
  // Corners are inclusive: at Y = 175 the top is 177, so store rows 0..22 go back, 23 rows instead
  // of 27.
  platform::CopyRect(store, 0, 0, kBlockSize - 1,
                     static_cast<std::int16_t>(BlockBottom(pointer) - top), screen,
                     static_cast<std::int16_t>(pointer.X + kBlockLeft), top);
}

}  // namespace frontend
