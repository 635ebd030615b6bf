// The dashboard window, the cockpit's bob and shake, the instruments and the lap counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderWorld.h"
#include "render/Cockpit.h"

namespace render {
namespace {

using testing::MakeWorld;
using testing::RenderWorld;

// The character drawn in a font cell, read from its top-left pixel.
char CellAt(const platform::Image& image, int x, int y) {
  // The tests that read text call FillFontWithCodes first, so a drawn pixel's value is the
  // character's own code.
  return static_cast<char>(image[platform::PixelOffset(x, y)]);
}

// The cells are read in the order of InstrumentCase::Shown, not from left to right: the gear at
// (103, 180) sits above the middle speed digit but comes after all three of them.
std::string Instruments(const platform::Image& screen) {
  std::string digits;
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {92, 190}, {103, 190}, {114, 190}, {103, 180}, {213, 191}, {223, 191}}) {
    digits += CellAt(screen, x, y);
  }
  return digits;
}

// The gear is shown as Gear + 1 and the place as the last two digits of Rank, while the speed
// keeps its leading zeros. Speed 250, gear 4 and rank 103 therefore read 250, 5 and 03, joined as
// "250503".
struct InstrumentCase {
  std::uint8_t Speed;
  std::uint8_t Gear;
  std::uint8_t Rank;
  std::string Shown;  // speed hundreds, tens, units, gear, place tens, units
};

TEST(DrawCockpit, InstrumentsShowTheViewedCar) {
  const std::vector<InstrumentCase> cases = {
      {0, 0, 3, "000103"},
      {250, 4, 103, "250503"},
      {7, 2, 11, "007311"},
      {99, 1, 111, "099211"},
  };
  for (const InstrumentCase& c : cases) {
    auto world = MakeWorld();
    world->FillFontWithCodes();
    // The viewed car is not car 0, so reading the instruments from a fixed first record would fail
    // here.
    world->State.CameraCar = 2;
    world->Cars[2].Speed = c.Speed;
    world->Cars[2].Gear = c.Gear;
    world->Cars[2].Rank = c.Rank;
    world->Cars[2].TrackPos = 5000;
    world->State.DashboardWindow.fill({0, 319});  // solid everywhere: the digits stay
    DrawCockpit(world->State, world->Cars[2], world->Images(), world->Font);
    EXPECT_EQ(Instruments(world->Screen), c.Shown);
  }
}

std::string LapCounter(const platform::Image& backBuffer) {
  std::string text;
  // Eleven cells of eight pixels, at x = 132 to 212, which is the full length of "LAP:.FINISH". A
  // cell whose pixel is 0 had nothing drawn in it and becomes a dot.
  for (int x = 132; x <= 212; x += 8) {
    const char ch = CellAt(backBuffer, x, 92);
    text += ch == 0 ? '.' : ch;
  }
  return text;
}

TEST(DrawCockpit, LapCounterNearTheLine) {
  struct Case {
    std::uint16_t TrackPos;
    std::uint8_t Lap;
    std::string Shown;
  };
  const std::vector<Case> cases = {
      {1000, 1, "LAP:1/9...."},  {0, 9, "LAP:9/9...."},    {1002, 1, "..........."},
      {15000, 0, "..........."}, {500, 10, "LAP:.FINISH"},
  };
  for (const Case& c : cases) {
    auto world = MakeWorld();
    world->FillFontWithCodes();
    world->Cars[0].TrackPos = c.TrackPos;
    world->Cars[0].Lap = c.Lap;
    DrawCockpit(world->State, world->Cars[0], world->Images(), world->Font);
    EXPECT_EQ(LapCounter(world->Screen).substr(0, c.Shown.size()), c.Shown) << c.TrackPos;
  }
}

TEST(DrawCockpit, LapCounterGlyphRowsLandOnEveryOtherRow) {
  auto world = MakeWorld();
  world->FillFontWithCodes();
  world->Screen.fill(3);
  world->Cars[0].TrackPos = 0;
  world->Cars[0].Lap = 1;
  DrawCockpit(world->State, world->Cars[0], world->Images(), world->Font);
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(CellAt(world->Screen, 133, 92 + 2 * r), 'L') << r;
    EXPECT_EQ(world->Screen[platform::PixelOffset(133, 93 + 2 * r)], 3) << r;
  }
}

struct ShakeCase {
  std::uint8_t Noise;
  std::uint8_t Speed;
  std::uint8_t OffRoad;
  int Shake;
};

// The expected values match (noise - 128) x speed / 8192, rounded down, with 4096 as the divisor
// off the road. Noise 0 at speed 250 gives -32000, so -4 on the road and -8 off it. The doubling
// comes before the rounding: noise 255 gives 31750, which is 3 on the road but 7, not 6, off it.
TEST(CockpitShake, NoiseScaledBySpeedAndDoubledOffTheRoad) {
  // The last rows sit either side of the noise's centre 128: the shifts round down, so one
  // below it already shakes by -1 and the centre itself not at all.
  const std::vector<ShakeCase> cases = {
      {0, 250, 0, -4}, {0, 250, 1, -8},  {255, 250, 0, 3},  {255, 250, 1, 7}, {0, 0, 0, 0},
      {200, 0, 1, 0},  {128, 250, 0, 0}, {127, 250, 0, -1}, {127, 1, 0, -1},
  };
  for (const ShakeCase& c : cases) {
    state::GameState state;
    // The index moves on before the table is read, so starting from 41 the noise must be placed in
    // entry 42.
    state.NoiseIndex = 41;
    state.NoiseTable[42] = c.Noise;
    state::CarRecord car;
    car.Speed = c.Speed;
    car.OffRoad = c.OffRoad;
    EXPECT_EQ(CockpitShake(state, car), c.Shake) << int{c.Noise} << " " << int{c.Speed};
    EXPECT_EQ(state.NoiseIndex, 42);
  }
  state::GameState state;
  // The index wraps from 255 to 0, so the noise repeats after 256 calls.
  state.NoiseIndex = 255;
  CockpitShake(state, state::CarRecord{});
  EXPECT_EQ(state.NoiseIndex, 0);
}

struct BobCase {
  std::int32_t Height;
  std::int16_t Gradient;
  int Shake;
  int Bob;
};

// On the ground the bob is Gradient / 30, rounded towards zero, plus the shake: 45 with a shake of
// -4 gives 1 - 4 = -3. The sum goes no lower than -21, which is why -3000 with a shake of 3 gives
// -21 and not -97, but upwards 32767 still gives 1092. A height of 524288 counts as on the ground;
// one more is in the air, where gradient and shake are both ignored.
TEST(CockpitBob, GradientAndShakeOnTheGroundTenInTheAir) {
  const std::vector<BobCase> cases = {
      {524288, 60, 1, 3}, {524289, 60, 1, 10}, {0, -45, 0, -1},     {0, 45, -4, -3},
      {0, -600, 0, -20},  {0, -3000, 3, -21},  {0, 32767, 0, 1092},
  };
  for (const BobCase& c : cases) {
    state::CarRecord car;
    car.Height = c.Height;
    car.Gradient = c.Gradient;
    EXPECT_EQ(CockpitBob(car, c.Shake), c.Bob) << c.Height << " " << c.Gradient;
  }
}

// Sprite sheet rows numbered r + 1, so the back buffer tells which source row landed where.
void NumberSheet(RenderWorld& world) {
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      // Numbering from 1 keeps 0 free to mean that nothing was drawn, and the highest number, 200,
      // still fits in a byte.
      world.SpritePage[platform::PixelOffset(x, y)] = static_cast<std::uint8_t>(y + 1);
    }
  }
}

TEST(DrawCockpit, PicturesSinkWithTheBobAndEndAtRow184) {
  struct Case {
    std::int16_t Gradient;
    int FirstRow;  // the first row of the view the pictures cover; source row 149 lands there
  };
  for (const Case c : {Case{-45, 154}, Case{0, 155}, Case{-30000, 134}, Case{300, 165}}) {
    auto world = MakeWorld();
    NumberSheet(*world);
    world->Cars[0].Gradient = c.Gradient;
    world->Cars[0].TrackPos = 5000;
    DrawCockpit(world->State, world->Cars[0], world->Images(), world->Font);
    // Rows above the dashboard's on the screen, the others in the back buffer.
    const ViewCanvas view = world->Images().Canvas();
    const auto at = [&](int x, int y) { return view.Row(y)[platform::PixelOffset(x, y)]; };
    for (const int column : {208, 245, 65, 102}) {
      EXPECT_EQ(at(column, c.FirstRow - 1), 0) << column;
      EXPECT_EQ(at(column, c.FirstRow), 150) << column;
      if (c.FirstRow < ViewCanvas::kFirstDashboardRow) {  // either side of the split
        EXPECT_EQ(at(column, 149), 150 + 149 - c.FirstRow) << column;
        EXPECT_EQ(at(column, 150), 150 + 150 - c.FirstRow) << column;
      }
      EXPECT_EQ(at(column, 184), 150 + 184 - c.FirstRow);
      EXPECT_EQ(at(column, 185), 0) << column;
    }
    EXPECT_EQ(at(207, 170), 0);
    EXPECT_EQ(at(246, 170), 0);
  }
  auto world = MakeWorld();
  NumberSheet(*world);
  world->Cars[0].Gradient = 900;  // bob 30: nothing left to show
  world->Cars[0].TrackPos = 5000;
  DrawCockpit(world->State, world->Cars[0], world->Images(), world->Font);
  EXPECT_EQ(std::count(world->BackBuffer.begin(), world->BackBuffer.end(), 0),
            static_cast<long>(platform::kImageBytes));
}

TEST(PresentRaceView, CopiesTheViewWhereTheDashboardIsTransparent) {
  auto world = MakeWorld();
  platform::Image& dashboard = world->BackBuffer;
  for (int x = 100; x <= 220; x += 4) {
    dashboard[platform::PixelOffset(x, 160)] = 9;
  }
  dashboard[platform::PixelOffset(0, 161)] = 9;
  dashboard[platform::PixelOffset(319, 161)] = 9;
  for (int y = 146; y < 200; ++y) {
    if (y != 160 && y != 161 && y != 162) {
      dashboard[platform::PixelOffset(150, y)] = 9;
    }
  }
  MeasureDashboardWindow(world->State, dashboard);
  EXPECT_EQ(world->State.DashboardWindow[160 - 146].Left, 100);
  EXPECT_EQ(world->State.DashboardWindow[160 - 146].Right, 220);

  world->BackBuffer.fill(5);
  world->Screen.fill(1);
  PresentRaceView(world->State, world->BackBuffer, world->Screen);
  const auto at = [&](int x, int y) { return world->Screen[platform::PixelOffset(x, y)]; };
  EXPECT_EQ(at(0, 50), 1);  // the rows above the dashboard's are drawn straight on the screen
  EXPECT_EQ(at(319, 149), 1);
  EXPECT_EQ(at(0, 150), 5);
  EXPECT_EQ(at(149, 150), 5);
  EXPECT_EQ(at(150, 150), 1);
  EXPECT_EQ(at(99, 160), 5);
  EXPECT_EQ(at(100, 160), 1);
  EXPECT_EQ(at(220, 160), 1);
  EXPECT_EQ(at(221, 160), 5);
  for (int x = 0; x < 320; ++x) {
    EXPECT_EQ(at(x, 161), 1) << x;  // solid from column 0 to 319: nothing shows through
    EXPECT_EQ(at(x, 162), 5) << x;  // no solid pixel: the whole row shows the road
  }
  EXPECT_EQ(at(149, 170), 5);
  EXPECT_EQ(at(150, 170), 1);
  EXPECT_EQ(at(0, 199), 1);
}

// The lowest row LastShownViewRow names is the lowest PresentRaceView puts on the screen, for
// dashboards hiding whole rows at the bottom, in the middle only, or letting one pixel through.
TEST(LastShownViewRow, IsTheLowestRowPresentRaceViewShows) {
  struct DashboardCase {
    const char* Name;
    int SolidFrom;  // rows from here down are solid from edge to edge
    int GapColumn;  // -1, or a column left transparent on row `GapRow`
    int GapRow;
    int ExpectedLast;
  };
  const std::vector<DashboardCase> cases = {
      {"no dashboard", 200, -1, 0, 198},
      {"solid from row 185", 185, -1, 0, 184},
      {"solid from row 150", 150, -1, 0, 149},
      {"solid from row 146", 146, -1, 0, 149},
      {"solid from row 185 but the left column of row 190", 185, 0, 190, 190},
      {"solid from row 185 but the right column of row 188", 185, 319, 188, 188},
      {"solid from row 185 but the middle of row 190", 185, 160, 190, 184},
  };
  for (const DashboardCase& c : cases) {
    auto world = MakeWorld();
    platform::Image& dashboard = world->BackBuffer;
    for (int y = 146; y < 200; ++y) {
      dashboard[platform::PixelOffset(150, y)] = 9;  // a solid middle on every row
      if (y >= c.SolidFrom) {
        std::fill_n(dashboard.begin() + platform::PixelOffset(0, y), 320, 9);
      }
    }
    if (c.GapColumn >= 0) {
      dashboard[platform::PixelOffset(c.GapColumn, c.GapRow)] = 0;
    }
    MeasureDashboardWindow(world->State, dashboard);
    world->BackBuffer.fill(5);
    world->Screen.fill(0);
    PresentRaceView(world->State, world->BackBuffer, world->Screen);
    // The rows above the dashboard's are drawn straight on the screen, so shown.
    int lowestShown = ViewCanvas::kFirstDashboardRow - 1;
    for (int y = 0; y < 200; ++y) {
      if (std::any_of(world->Screen.begin() + platform::PixelOffset(0, y),
                      world->Screen.begin() + platform::PixelOffset(0, y + 1),
                      [](std::uint8_t pixel) { return pixel != 0; })) {
        lowestShown = y;
      }
    }
    EXPECT_EQ(lowestShown, c.ExpectedLast) << c.Name;
    EXPECT_EQ(LastShownViewRow(world->State), c.ExpectedLast) << c.Name;
  }
}

}  // namespace
}  // namespace render
