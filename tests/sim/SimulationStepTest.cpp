// The simulation step: its order of work, the step counter, the map dots it keeps, the engine
// note and the controls that act one step later.
#include <gtest/gtest.h>

#include <cstdint>

#include "SimTestSupport.h"
#include "app/GameState.h"
#include "platform/Pc.h"
#include "sim/CircuitMap.h"
#include "sim/EngineSound.h"
#include "sim/Grid.h"
#include "sim/PlayerControls.h"
#include "sim/SimulationStep.h"

namespace sim {
namespace {

using testing::QuietBackend;

struct RaceScene {
  QuietBackend backend;
  platform::Pc pc{backend};
  app::GameState state{};
  CarTable cars{};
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
  const CarRecord& viewed = scene.cars[10];
  EXPECT_GT(viewed.Speed, 0);
  EXPECT_EQ(scene.pc.SpeakerDivisor(), EngineNoteDivisor(viewed.Speed, viewed.Gear));
  EXPECT_FALSE(scene.pc.SpeakerSounding());
  SpeakerOn(scene.pc);
  scene.Step();
  EXPECT_TRUE(scene.pc.SpeakerSounding());
}

TEST(SimulationStep, PlacesTheCarsLast) {
  RaceScene scene;
  // Car 0 is put ahead of everybody on the same lap: its new place shows after the step.
  scene.cars[0].TrackPos = 16300;
  scene.cars[0].Lateral = -500;
  scene.Step();
  EXPECT_EQ(scene.cars[0].Rank, 1);
}

}  // namespace
}  // namespace sim
