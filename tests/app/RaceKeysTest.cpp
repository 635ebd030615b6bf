// The in-race keys: option toggles with their latches, the speaker, and the viewed car.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/RaceKeys.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// Calls HandleRaceKeys on a headless PC, one call standing for one race frame, with scan codes set
// directly in KeyTable. The outcome is read from the state, the screen pixels or the speaker. Each
// case starts from a fresh Machine, so the latches are clear and the options are on.
struct Machine {
  platform::headless::HeadlessBackend backend;
  // Members are built in declaration order, so `backend` has to stay above the PC made from it.
  platform::Pc pc{backend};
  state::GameState state;
};

TEST(HandleRaceKeys, AHeldKeyTogglesItsOptionOnce) {
  struct Case {
    std::uint8_t ScanCode;
    std::uint8_t state::GameState::*Option;
  };
  const std::vector<Case> cases = {{0x11, &state::GameState::CarSlicesOption},
                                   {0x27, &state::GameState::RoadTextureOption},
                                   {0x10, &state::GameState::SceneryPicturesOption},
                                   {0x13, &state::GameState::MirrorOption},
                                   {0x1F, &state::GameState::SoundOption}};
  for (const Case& c : cases) {
    Machine m;
    m.state.KeyTable[c.ScanCode] = 1;
    // Twenty is even on purpose of the check: a toggle on every frame would end at 1 again and
    // fail the expected 0.
    for (int frame = 0; frame < 20; ++frame) {
      app::HandleRaceKeys(m.state, m.pc);
    }
    EXPECT_EQ(m.state.*c.Option, 0) << "key " << int(c.ScanCode);
    m.state.KeyTable[c.ScanCode] = 0;
    // This frame with the key up clears the latch; without it the next press would count as still
    // held.
    app::HandleRaceKeys(m.state, m.pc);
    m.state.KeyTable[c.ScanCode] = 1;
    app::HandleRaceKeys(m.state, m.pc);
    EXPECT_EQ(m.state.*c.Option, 1) << "key " << int(c.ScanCode);
  }
}

TEST(HandleRaceKeys, TurningTheMirrorOffClearsItsWindowOnce) {
  Machine m;
  m.pc.Screen().fill(9);
  m.state.KeyTable[0x13] = 1;
  app::HandleRaceKeys(m.state, m.pc);
  EXPECT_EQ(m.pc.Screen()[platform::PixelOffset(1, 1)], 0);
  EXPECT_EQ(m.pc.Screen()[platform::PixelOffset(158, 48)], 0);
  EXPECT_EQ(m.pc.Screen()[platform::PixelOffset(0, 0)], 9);
  EXPECT_EQ(m.pc.Screen()[platform::PixelOffset(159, 49)], 9);
  // A pixel painted after the clearing must survive the next frame, since only the toggle itself
  // clears the window.
  m.pc.Screen()[platform::PixelOffset(80, 25)] = 9;
  app::HandleRaceKeys(m.state, m.pc);
  EXPECT_EQ(m.pc.Screen()[platform::PixelOffset(80, 25)], 9);
}

TEST(HandleRaceKeys, TheSoundKeySwitchesTheSpeakerAtOnce) {
  Machine m;
  // Bits 0 and 1 of port 0x61 connect timer 2 to the speaker.
  m.pc.Out(0x61, 0x03);
  m.state.KeyTable[0x1F] = 1;
  app::HandleRaceKeys(m.state, m.pc);
  EXPECT_FALSE(m.pc.SpeakerSounding());
  m.state.KeyTable[0x1F] = 0;
  app::HandleRaceKeys(m.state, m.pc);
  m.state.KeyTable[0x1F] = 1;
  app::HandleRaceKeys(m.state, m.pc);
  EXPECT_TRUE(m.pc.SpeakerSounding());
}

TEST(HandleRaceKeys, TheFirstFunctionKeyHeldChoosesTheViewedCar) {
  struct Case {
    std::vector<std::uint8_t> Held;
    std::uint16_t Before;
    std::uint16_t After;
  };
  // The car is the scan code less 0x3A: 0x3C gives 2, 0x44 gives 10. The lowest function key wins,
  // also over Space.
  const std::vector<Case> cases = {
      {{0x3C}, 0, 2},        // F2
      {{0x3C, 0x39}, 0, 2},  // F2 and Space
      {{0x43, 0x3E}, 0, 4},  // F9 and F4
      {{0x44}, 3, 10},       // F10
      {{0x39}, 7, 0},        // Space
      {{}, 5, 5},            // nothing held
  };
  for (const Case& c : cases) {
    Machine m;
    m.state.CameraCar = c.Before;
    for (const std::uint8_t key : c.Held)
      m.state.KeyTable[key] = 1;
    app::HandleRaceKeys(m.state, m.pc);
    EXPECT_EQ(m.state.CameraCar, c.After);
  }
}

}  // namespace
