// The starting grid.
#include <gtest/gtest.h>

#include <cstdint>

#include "sim/Grid.h"
#include "state/GameState.h"

namespace sim {
namespace {

// Checks what InitGrid writes to the game state and the car table before a race. One test compares
// the grid with a table, the other fills the cars with leftovers and expects fresh records apart
// from the grid's own values. Car 0 starts last: car i stands at 14734 + 150 * i with rank 11 - i.
TEST(InitGrid, PutsTheElevenCarsInTwoStaggeredRowsBeforeTheLine) {
  struct Row {
    std::uint16_t trackPos;
    std::int16_t lateral;
    std::uint8_t rank;
  };
  constexpr std::array<Row, state::kCarCount> kGrid = {{{14734, -750, 11},
                                                        {14884, -250, 10},
                                                        {15034, -750, 9},
                                                        {15184, -250, 8},
                                                        {15334, -750, 7},
                                                        {15484, -250, 6},
                                                        {15634, -750, 5},
                                                        {15784, -250, 4},
                                                        {15934, -750, 3},
                                                        {16084, -250, 2},
                                                        {16234, -750, 1}}};
  state::GameState state{};
  // CameraCar and PaletteNormal start at values other than the expected ones, so the checks fail
  // if InitGrid leaves them alone.
  state.CameraCar = 7;
  state.PaletteNormal = 0;
  state::CarTable cars{};
  InitGrid(state, cars);
  EXPECT_EQ(state.CameraCar, 0);
  EXPECT_EQ(state.PaletteNormal, 1);
  for (int i = 0; i < state::kCarCount; ++i) {
    EXPECT_EQ(cars[i].TrackPos, kGrid[i].trackPos) << i;
    EXPECT_EQ(cars[i].Lateral, kGrid[i].lateral) << i;
    EXPECT_EQ(cars[i].Rank, kGrid[i].rank) << i;
    EXPECT_EQ(cars[i].CarNumber, i + 1);
    EXPECT_EQ(cars[i].Steer, 100);
    EXPECT_EQ(cars[i].Pedal, 100);
    EXPECT_EQ(cars[i].OffRoad, 0);
  }
}

TEST(InitGrid, ClearsEverythingLeftFromTheRaceBefore) {
  state::GameState state{};
  state::CarTable cars{};
  for (state::CarRecord& car : cars) {
    car.Gradient = -7;
    car.StunFrames = 3;
    car.Lap = 6;
    // Height, SinkRate and Drift have bits set in both 16-bit halves, so clearing only one half
    // would show.
    car.Height = 0x12345;
    car.SinkRate = -0x54321;
    car.Drift = 0x7FFF0001;
    car.HorizonScroll = 200;
    car.CrashFrames = 12;
    car.Revs = 4000;
    car.Speed = 180;
    car.RevsStale = 1;
    car.Gear = 3;
    car.InTunnel = 1;
    car.OffRoad = 1;
    car.GearLatch = 1;
    car.GearRequest = 2;
    car.AtLaneEdge = 1;
  }
  InitGrid(state, cars);
  for (int i = 0; i < state::kCarCount; ++i) {
    state::CarRecord expected{};
    // These four are copied from the result because the test above checks them. A field that
    // InitGrid must clear needs a nonzero value in the loop above, or this comparison proves
    // nothing about it.
    expected.TrackPos = cars[i].TrackPos;
    expected.Lateral = cars[i].Lateral;
    expected.Rank = cars[i].Rank;
    expected.CarNumber = cars[i].CarNumber;
    expected.Steer = 100;
    expected.Pedal = 100;
    EXPECT_EQ(cars[i], expected) << i;
  }
}

}  // namespace
}  // namespace sim
