// The circuit map: dot colours by place, save and erase, points off the screen.
#include <gtest/gtest.h>

#include <cstdint>

#include "SimTestSupport.h"
#include "sim/CircuitMap.h"
#include "state/GameState.h"

namespace sim {
namespace {

// A background that differs from pixel to pixel, so a wrong restore shows.
platform::Image Background() {
  platform::Image screen{};
  for (std::size_t i = 0; i < screen.size(); ++i) {
    // Neighbouring pixels differ by 7, and because 7 is odd the bytes repeat only after 256
    // pixels, so a value put back one pixel off cannot match.
    screen[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  return screen;
}

// Car i at TrackPos 100 + 2i, shown at column 200 + i, row 50 + i.
struct MapScene {
  state::GameState state{};
  state::CarTable cars{};
  resources::MinimapPath map{};
  platform::Image screen = Background();

  MapScene() {
    for (int i = 0; i < state::kCarCount; ++i) {
      // Each map point takes two bytes, so positions go up in twos: car 3 uses bytes 106 and 107,
      // and no two cars overlap.
      cars[i].TrackPos = static_cast<std::uint16_t>(100 + 2 * i);
      cars[i].Rank = static_cast<std::uint8_t>(i + 1);
      SetPoint(cars[i].TrackPos, 200 + i, 50 + i);
    }
    state.NoiseIndex = 3;
  }
  void SetPoint(std::uint16_t trackPos, int x, int y) {
    // The column is stored less 160 to fit a byte: column 200 becomes 40 and column 319 becomes
    // 159. The row is stored as it is.
    map[trackPos] = static_cast<std::uint8_t>(x - 160);
    map[trackPos + 1] = static_cast<std::uint8_t>(y);
  }
  // Reads the pixel where the constructor put car i, even if a test has since changed that car's
  // TrackPos.
  std::uint8_t Dot(int i) const { return screen[platform::PixelOffset(200 + i, 50 + i)]; }
};

TEST(DrawMapDots, ColoursTheViewedCarAndItsNeighboursInThePlaces) {
  struct Case {
    std::uint16_t cameraCar;  // car i is ranked i + 1
    int aheadCar;             // -1: none
    int behindCar;
  };
  // A car in mid-field, the leader with nobody ahead, and car 10 in last place with nobody behind.
  for (const Case c : {Case{4, 3, 5}, Case{0, -1, 1}, Case{10, 9, -1}}) {
    MapScene scene;
    scene.state.CameraCar = c.cameraCar;
    DrawMapDots(scene.state, scene.cars, scene.map, scene.screen);
    for (int i = 0; i < state::kCarCount; ++i) {
      std::uint8_t expected = kMapDotColour;
      if (i == c.cameraCar) {
        expected = scene.state.NoiseTable[3];
      } else if (i == c.aheadCar) {
        expected = kMapDotAhead;
      } else if (i == c.behindCar) {
        expected = kMapDotBehind;
      }
      EXPECT_EQ(scene.Dot(i), expected) << "viewing " << c.cameraCar << ", car " << i;
    }
  }
}

TEST(DrawMapDots, ACarTiedWithTheViewedCarFlickersToo) {
  MapScene scene;
  // Car 2 already holds rank 3, so both now match the viewed car's rank; car 1, ranked 2, is still
  // the one ahead.
  scene.cars[7].Rank = 3;
  scene.state.CameraCar = 2;
  DrawMapDots(scene.state, scene.cars, scene.map, scene.screen);
  EXPECT_EQ(scene.Dot(7), scene.state.NoiseTable[3]);
  EXPECT_EQ(scene.Dot(2), scene.state.NoiseTable[3]);
  EXPECT_EQ(scene.Dot(1), kMapDotAhead);
}

TEST(EraseMapDots, RestoresThePictureEvenWhereDotsShareAPixel) {
  MapScene scene;
  scene.cars[6].TrackPos = scene.cars[2].TrackPos;  // two cars on one map point
  scene.state.CameraCar = 3;                        // car 2 is one place ahead, car 6 is not
  const platform::Image before = scene.screen;
  DrawMapDots(scene.state, scene.cars, scene.map, scene.screen);
  EXPECT_EQ(scene.Dot(2), kMapDotColour);  // car 6, the higher index, is the one seen
  // The background must be saved for both cars before either dot is drawn. Otherwise car 6 would
  // save car 2's dot, and erasing could leave that colour behind.
  EXPECT_EQ(scene.state.MapDotUnder[6], before[platform::PixelOffset(202, 52)]);
  EraseMapDots(scene.state, scene.cars, scene.map, scene.screen);
  EXPECT_EQ(scene.screen, before);
}

TEST(EraseMapDots, AfterTheCarsMovedRestoresWhereTheDotsWereDrawn) {
  MapScene scene;
  const platform::Image before = scene.screen;
  for (int step = 0; step < 3; ++step) {
    DrawMapDots(scene.state, scene.cars, scene.map, scene.screen);
    // Erasing comes before the cars move, so both calls work from the same TrackPos values.
    EraseMapDots(scene.state, scene.cars, scene.map, scene.screen);
    for (state::CarRecord& car : scene.cars) {
      // Two bytes on is the next map point, so in the next round car 0 stands where car 1 was just
      // erased.
      car.TrackPos = static_cast<std::uint16_t>(car.TrackPos + 2);
    }
  }
  EXPECT_EQ(scene.screen, before);
}

TEST(DrawMapDots, NeitherSavesNorDrawsAPointOffTheScreen) {
  struct Case {
    std::uint8_t xByte;
    std::uint8_t yByte;
  };
  // The bytes give column 320, column 415 with row 255, row 200, and row 255; the last valid
  // column is 319 and the last row 199.
  for (const Case c : {Case{160, 10}, Case{255, 255}, Case{10, 200}, Case{0, 255}}) {
    MapScene scene;
    scene.map[scene.cars[5].TrackPos] = c.xByte;
    scene.map[scene.cars[5].TrackPos + 1] = c.yByte;
    // A marker value: if the skipped point were saved anyway, the background byte would normally
    // replace it.
    scene.state.MapDotUnder[5] = 77;
    const platform::Image before = scene.screen;
    DrawMapDots(scene.state, scene.cars, scene.map, scene.screen);
    EXPECT_EQ(scene.state.MapDotUnder[5], 77);
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      changed += before[i] != scene.screen[i] ? 1 : 0;
    }
    // Each of the other cars may change one pixel at most. It is an upper limit because a dot can
    // happen to match the background beneath it.
    EXPECT_LE(changed, state::kCarCount - 1) << int{c.xByte} << "," << int{c.yByte};
    EraseMapDots(scene.state, scene.cars, scene.map, scene.screen);
    // Erasing must skip the same point, or the unsaved 77 could end up in the picture.
    EXPECT_EQ(scene.screen, before);
  }
}

TEST(DrawMapDots, APositionBeyondTheMapIsNotShown) {
  MapScene scene;
  scene.cars[0].TrackPos = 65534;
  const platform::Image before = scene.screen;
  DrawMapDots(scene.state, scene.cars, scene.map, scene.screen);
  EraseMapDots(scene.state, scene.cars, scene.map, scene.screen);
  EXPECT_EQ(scene.screen, before);
}

TEST(DrawMapDots, TheCornersOfTheScreenAreDrawn) {
  MapScene scene;
  // These are the extremes a visible point can have: bytes 0 and 0 here, 159 and 199 for the
  // opposite corner.
  scene.SetPoint(scene.cars[0].TrackPos, 160, 0);
  scene.SetPoint(scene.cars[1].TrackPos, 319, 199);
  // Car 5 is ranked 6, so rank 9 is neither its own place nor a neighbouring one, and both corners
  // get the plain colour.
  scene.cars[0].Rank = 9;
  scene.cars[1].Rank = 9;
  scene.state.CameraCar = 5;
  DrawMapDots(scene.state, scene.cars, scene.map, scene.screen);
  EXPECT_EQ(scene.screen[platform::PixelOffset(160, 0)], kMapDotColour);
  EXPECT_EQ(scene.screen[platform::PixelOffset(319, 199)], kMapDotColour);
}

}  // namespace
}  // namespace sim
