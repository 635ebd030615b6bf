// The simulation step: its order, the step counter, the map dots, the note, any inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "SimTestSupport.h"
#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"
#include "sim/CircuitMap.h"
#include "sim/EngineSound.h"
#include "sim/Grid.h"
#include "sim/PlayerControls.h"
#include "sim/SimulationStep.h"
#include "state/GameState.h"

namespace sim {
namespace {

struct RaceScene {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
  state::GameState state{};
  state::CarTable cars{};
  resources::TrackProfile track{};
  resources::MinimapPath map{};
  platform::Image screen{};

  RaceScene() {
    state.OpponentLevel = 1;
    state.CircuitNumber = 1;
    for (std::size_t k = 0; k < 8192; ++k) {
      map[2 * k] = static_cast<std::uint8_t>(k % 150);
      map[2 * k + 1] = static_cast<std::uint8_t>(20 + k / 64);
    }
    for (std::size_t i = 0; i < screen.size(); ++i) {
      screen[i] = static_cast<std::uint8_t>(i % 61);
    }
    InitGrid(state, cars);
  }
  void Step() { SimulationStep(state, cars, track, map, pc, screen, PlayerCarDriver::Player); }
};

TEST(SimulationStep, CountsStepsModulo256) {
  RaceScene scene;
  scene.state.StepCounter = 254;
  scene.Step();
  EXPECT_EQ(scene.state.StepCounter, 255);
  scene.Step();
  EXPECT_EQ(scene.state.StepCounter, 0);
}

TEST(SimulationStep, ThePlayersControlsActInTheNextStep) {
  RaceScene scene;
  scene.state.KeyTable[kKeyUp] = 1;
  scene.Step();
  EXPECT_EQ(scene.cars[0].Pedal, 96);
  EXPECT_EQ(scene.cars[0].Revs, 0);
  for (int step = 0; step < 5; ++step) {
    scene.Step();
  }
  EXPECT_EQ(scene.cars[0].Pedal, 76);
  EXPECT_EQ(scene.cars[0].Revs, 0);  // the pedal was 80 in this step's move
  scene.Step();
  EXPECT_EQ(scene.cars[0].Revs, 4 * 25 * 24 / 100);
}

TEST(SimulationStep, KeepsTheMapDotsOverAnUnchangedPicture) {
  RaceScene scene;
  const platform::Image background = scene.screen;
  DrawMapDots(scene.state, scene.cars, scene.map, scene.screen);
  for (int step = 0; step < 200; ++step) {
    scene.Step();
  }
  EraseMapDots(scene.state, scene.cars, scene.map, scene.screen);
  EXPECT_EQ(scene.screen, background);
}

TEST(SimulationStep, RetunesTheNoteToTheViewedCarWithTheSpeakerLeftAsItWas) {
  RaceScene scene;
  scene.state.CameraCar = 10;
  for (int step = 0; step < 100; ++step) {
    scene.Step();
  }
  const state::CarRecord& viewed = scene.cars[10];
  EXPECT_GT(viewed.Speed, 0);
  EXPECT_EQ(scene.pc.SpeakerDivisor(), EngineNoteDivisor(viewed.Speed, viewed.Gear));
  EXPECT_FALSE(scene.pc.SpeakerSounding());
  SpeakerOn(scene.pc);
  scene.Step();
  EXPECT_TRUE(scene.pc.SpeakerSounding());
}

TEST(SimulationStep, ALeaderCrossingTheLineInTheAirWins) {
  RaceScene scene;
  for (state::CarRecord& car : scene.cars) {
    car.Lap = 9;
    car.TrackPos = 9000;
  }
  state::CarRecord& leader = scene.cars[3];
  leader.TrackPos = 16376;
  leader.Speed = 160;  // ten steps: across the line in this step
  leader.Height = 100 * sim::testing::kOneUnit;
  scene.Step();
  EXPECT_EQ(leader.Lap, 10);
  EXPECT_GT(leader.Height, 0);
  EXPECT_EQ(leader.Rank, 101);
  int bestOfTheRest = 255;
  for (const state::CarRecord& car : scene.cars) {
    bestOfTheRest = &car == &leader ? bestOfTheRest : std::min<int>(bestOfTheRest, car.Rank);
  }
  EXPECT_EQ(bestOfTheRest, 2);
}

// Finished cars standing in the road once made a wall: a car behind them shared its speed with
// the first it touched, dropped back and never got past. Now it drives through them and finishes.
TEST(SimulationStep, ACarBehindStoppedFinishersPassesThemAndFinishes) {
  RaceScene scene;
  int place = 101;
  for (int i = 1; i < state::kCarCount; ++i) {
    state::CarRecord& car = scene.cars[i];
    car.Lap = 10;
    car.Rank = static_cast<std::uint8_t>(place++);
    car.Speed = 0;
    car.Lateral = -500;
    // Four cars stopped one behind the other just ahead of the player, the rest far away.
    const bool inTheWay = i == 1 || i == 5 || i == 7 || i == 8;
    car.TrackPos = static_cast<std::uint16_t>(inTheWay ? 4000 + 10 * i : 12000 + 100 * i);
    car.Lateral = static_cast<std::int16_t>(inTheWay ? -500 : -900);
  }
  state::CarRecord& player = scene.cars[0];
  player.Lap = 9;
  player.TrackPos = 3900;
  player.Lateral = -500;
  player.Speed = 0;
  scene.state.KeyTable[kKeyUp] = 1;
  int steps = 0;
  while (player.Rank <= 100 && steps < 20000) {
    scene.Step();
    ++steps;
  }
  EXPECT_EQ(player.Rank, 111) << "after " << steps << " steps at track position "
                              << player.TrackPos << ", lap " << int{player.Lap};
}

TEST(SimulationStep, PlacesTheCarsLast) {
  RaceScene scene;
  // Car 0 is put ahead of everybody on the same lap: its new place shows after the step.
  scene.cars[0].TrackPos = 16300;
  scene.cars[0].Lateral = -500;
  scene.Step();
  EXPECT_EQ(scene.cars[0].Rank, 1);
}

// Any bytes in the car table, the track, the map and the keys: every wrap is explicit and every
// read and write stays inside its buffer, so the sanitizer build stays silent, and the
// invariants that the view relies on hold after every step.
TEST(SimulationStep, AnyValuesKeepTheHorizonOnItsRingAndTheCarsAboveTheRoad) {
  std::mt19937 random(20261222);
  const auto any = [&random](auto bits) { return static_cast<decltype(bits)>(random()); };
  for (const int keyboard : {1, 0}) {
    RaceScene scene;
    scene.state.KeyboardControl = static_cast<std::uint8_t>(keyboard);
    scene.state.JoystickCentreX = static_cast<std::uint16_t>(random() % 3);
    scene.state.JoystickCentreY = static_cast<std::uint16_t>(random() % 300);
    scene.state.JoystickSamples = static_cast<std::uint16_t>(random() % 600);
    scene.state.OpponentLevel = any(std::uint8_t{});
    scene.state.CircuitNumber = any(std::uint8_t{});
    for (std::uint8_t& byte : scene.track) {
      byte = any(std::uint8_t{});
    }
    for (std::uint8_t& byte : scene.map) {
      byte = any(std::uint8_t{});
    }
    for (state::CarRecord& car : scene.cars) {
      car.Gradient = any(std::int16_t{});
      car.TrackPos = any(std::uint16_t{});
      car.Lateral = any(std::int16_t{});
      car.StunFrames = any(std::uint8_t{});
      car.Lap = any(std::uint8_t{});
      car.Height = any(std::int32_t{});
      car.SinkRate = any(std::int32_t{});
      car.Drift = any(std::int32_t{});
      car.HorizonScroll = static_cast<std::uint16_t>(random() % 320);
      car.CrashFrames = any(std::uint8_t{});
      car.CarNumber = any(std::uint8_t{});
      car.Revs = any(std::uint16_t{});
      car.Speed = any(std::uint8_t{});
      car.RevsStale = any(std::uint8_t{});
      car.Gear = any(std::uint8_t{});
      car.Rank = any(std::uint8_t{});
      car.OffRoad = any(std::uint8_t{});
      car.GearLatch = any(std::uint8_t{});
      car.Steer = any(std::uint16_t{});
      car.Pedal = any(std::uint16_t{});
      car.GearRequest = any(std::uint16_t{});
    }
    for (int step = 0; step < 300; ++step) {
      for (std::uint8_t& key : scene.state.KeyTable) {
        key = static_cast<std::uint8_t>(random() & 1);
      }
      scene.state.CameraCar = static_cast<std::uint16_t>(random() % state::kCarCount);
      scene.state.NoiseIndex = any(std::uint8_t{});
      scene.Step();
      for (const state::CarRecord& car : scene.cars) {
        EXPECT_LT(car.HorizonScroll, 320);
        EXPECT_GE(car.Height, 0);
      }
    }
  }
}

}  // namespace
}  // namespace sim
