// The options screen's pointer cube and the block it saves and puts back.
#include "frontend/MenuPointer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/host/PointerUnderHand.h"

namespace frontend {
namespace {

// The pointer runs from 0 to 240 across and from 0 to 175 down, the range PointerFromMouse gives,
// so these are its four corners and its middle.
constexpr PointerPosition kPositions[] = {{0, 0}, {240, 175}, {120, 90}, {240, 0}, {0, 175}};

// The back ends' inverse of the game's mapping: every pixel of the picture gets the driver
// position whose hit point, by the game's own shifts, is that pixel, or the nearest it reaches.
TEST(MouseUnderHand, PutsTheHitPointOnThePixelUnderTheHandOrTheNearestItReaches) {
  for (int y = 0; y < platform::kImageHeight; ++y) {
    for (int x = 0; x < platform::kImageWidth; ++x) {
      const platform::host::DriverPoint mouse = platform::host::MouseUnderHand({x, y});
      ASSERT_TRUE(mouse.X >= 0 && mouse.X <= 639 && mouse.Y >= 0 && mouse.Y <= 199);
      const PointerPosition hit = HitPoint(PointerFromMouse(
          {0, static_cast<std::uint16_t>(mouse.X), static_cast<std::uint16_t>(mouse.Y)}));
      EXPECT_EQ(hit.X, std::clamp(x, 30, 270)) << x << "," << y;
      EXPECT_EQ(hit.Y, std::clamp(y, 15, 190)) << x << "," << y;
    }
  }
}

TEST(DrawMenuPointer, StaysInsideItsBackgroundBlock) {
  for (const PointerPosition pointer : kPositions) {
    platform::Image image{};
    DrawMenuPointer(image, pointer);
    int drawn = 0;
    for (int y = 0; y < platform::kImageHeight; ++y) {
      for (int x = 0; x < platform::kImageWidth; ++x) {
        // The image starts as all 0, so a pixel that is not 0 counts as drawn. This needs a
        // pointer colour other than 0.
        if (image[platform::PixelOffset(x, y)] == 0) {
          continue;
        }
        ++drawn;
        EXPECT_EQ(image[platform::PixelOffset(x, y)], kMenuPointerColour);
        EXPECT_TRUE(x >= pointer.X + 20 && x <= pointer.X + 46) << x;
        // The block is 27 by 27 and starts at (X + 20, Y + 2). At Y = 175 it would run on to row
        // 203, but the front face ends at row 175 + 21 = 196.
        EXPECT_TRUE(y >= pointer.Y + 2 && y <= pointer.Y + 28 && y <= 196) << y;
      }
    }
    // The outline of an 11 by 11 square has 4 * 11 - 4 = 40 pixels, the fewest the two faces can
    // leave.
    EXPECT_GE(drawn, 40);  // at the centre the back face lies on the front one
  }
}

TEST(DrawMenuPointer, PullsTheBackFaceTowardTheScreenCentre) {
  platform::Image image{};
  DrawMenuPointer(image, {0, 0});
  // Front corners (28, 11) .. (38, 21); back corners moved by (160 - x) / 20, (100 - y) / 13.
  struct Corner {
    int x, y;
  };
  // For the corner (28, 11) the shift is (160 - 28) / 20 = 6 across and (100 - 11) / 13 = 6 down,
  // fractions dropped, which gives (34, 17).
  for (const Corner c : {Corner{28, 11}, Corner{38, 11}, Corner{38, 21}, Corner{28, 21},
                         Corner{34, 17}, Corner{44, 17}, Corner{44, 27}, Corner{34, 27}}) {
    EXPECT_EQ(image[platform::PixelOffset(c.x, c.y)], kMenuPointerColour) << c.x << "," << c.y;
  }
  // Inside the front face nothing is drawn.
  EXPECT_EQ(image[platform::PixelOffset(36, 13)], 0);
}

platform::Image Pattern() {
  platform::Image image{};
  for (std::size_t i = 0; i < image.size(); ++i) {
    // The remainder is taken first, so values run from 1 to 255 and never reach 0; the last test
    // relies on that to tell restored pixels from blank ones.
    image[i] = static_cast<std::uint8_t>(1 + i * 7 % 255);
  }
  return image;
}

TEST(PointerBackground, PutsBackExactlyWhatTheCubeCovered) {
  for (const PointerPosition pointer : kPositions) {
    const platform::Image before = Pattern();
    platform::Image screen = before;
    platform::Image store{};
    SavePointerBackground(screen, pointer, store);
    DrawMenuPointer(screen, pointer);
    RestorePointerBackground(store, pointer, screen);
    EXPECT_EQ(screen, before) << pointer.X << "," << pointer.Y;
  }
}

TEST(PointerBackground, StopsAtTheLastScreenRow) {
  const platform::Image screen = Pattern();
  platform::Image store{};
  // A fill value shows which store rows the save leaves alone.
  store.fill(0xEE);
  SavePointerBackground(screen, {240, 175}, store);
  // Rows 177..199 of columns 260..286 land in store rows 0..22; rows 23..26 keep their bytes.
  for (int y = 0; y < 27; ++y) {
    for (int x = 0; x < 27; ++x) {
      const std::uint8_t expected =
          y <= 22 ? screen[platform::PixelOffset(260 + x, 177 + y)] : std::uint8_t{0xEE};
      ASSERT_EQ(store[platform::PixelOffset(x, y)], expected) << x << "," << y;
    }
  }
  platform::Image blank{};
  RestorePointerBackground(store, {240, 175}, blank);
  for (int y = 0; y < platform::kImageHeight; ++y) {
    for (int x = 0; x < platform::kImageWidth; ++x) {
      const bool inBlock = x >= 260 && x <= 286 && y >= 177;
      ASSERT_EQ(blank[platform::PixelOffset(x, y)] != 0, inBlock) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace frontend
