// The player's controls: the keyboard's ramps and the joystick on the game port.
#include <gtest/gtest.h>

#include <cstdint>

#include "SimTestSupport.h"
#include "platform/Pc.h"
#include "platform/Ports.h"
#include "platform/headless/HeadlessBackend.h"
#include "sim/PlayerControls.h"
#include "state/GameState.h"

namespace sim {
namespace {

using testing::StandingCar;

// Drives the player's steering, pedal and gear request from held keys or a simulated stick and
// checks the values left in the car record. Each scene owns its back end, Pc, game state and one
// standing car, so nothing carries over between cases. Hold replaces the whole key table, so an
// empty list releases everything. Joystick cases must call CalibrateJoystick with a stick position
// set first, because ReadJoystick scales its counts against the centre counts stored in the game
// state.
struct ControlsScene {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
  state::GameState state{};
  state::CarRecord player = StandingCar();

  void Hold(std::initializer_list<std::uint8_t> keys) {
    state.KeyTable.fill(0);
    for (const std::uint8_t key : keys) {
      state.KeyTable[key] = 1;
    }
  }
  void Stick(int x, int y, bool button1 = false, bool button2 = false) {
    pc.StickChanged(platform::StickState{x, y, button1, button2});
  }
};

TEST(ReadPlayerControls, KeysRampTheWheelAndPedalAndWinInTheirOrder) {
  struct Case {
    std::initializer_list<std::uint8_t> keys;
    std::uint16_t steerBefore;
    std::uint16_t pedalBefore;
    std::uint16_t steer;
    std::uint16_t pedal;
    std::uint16_t gearRequest;
  };
  // With both keys of a pair held, left beats right, up beats down and the shift down beats the
  // shift up. A ramp starting on the far side of 100 first snaps to 100: right from 40 gives 108,
  // left from 150 gives 92. With no key held, steering moves back by 20 and the pedal by 10.
  for (const Case& c : {
           Case{{}, 100, 100, 100, 100, 0},
           Case{{kKeyLeft}, 100, 100, 92, 100, 0},
           Case{{kKeyRight}, 40, 100, 108, 100, 0},
           Case{{kKeyLeft, kKeyRight}, 150, 100, 92, 100, 0},
           Case{{kKeyUp}, 100, 100, 100, 96, 0},
           Case{{kKeyDown}, 100, 60, 100, 104, 0},
           Case{{kKeyUp, kKeyDown}, 100, 150, 100, 96, 0},
           Case{{}, 0, 200, 20, 190, 0},
           Case{{kKeyShiftUp}, 100, 100, 100, 100, 1},
           Case{{kKeyShiftDown}, 100, 100, 100, 100, 2},
           Case{{kKeyShiftUp, kKeyShiftDown}, 100, 100, 100, 100, 2},
       }) {
    ControlsScene scene;
    scene.Hold(c.keys);
    scene.player.Steer = c.steerBefore;
    scene.player.Pedal = c.pedalBefore;
    // A request left from an earlier step must not survive: the rows without a shift key expect 0.
    scene.player.GearRequest = 1;
    ReadPlayerControls(scene.state, scene.player, scene.pc);
    EXPECT_EQ(scene.player.Steer, c.steer) << c.steerBefore;
    EXPECT_EQ(scene.player.Pedal, c.pedal) << c.pedalBefore;
    EXPECT_EQ(scene.player.GearRequest, c.gearRequest);
  }
}

TEST(ReadPlayerControls, LeftHeld13StepsThenReleasedReturnsToCentre) {
  ControlsScene scene;
  scene.Hold({kKeyLeft});
  // Twelve steps of 8 bring 100 down to 4, and the thirteenth stops at 0 instead of wrapping below
  // it.
  for (int step = 0; step < 13; ++step) {
    ReadPlayerControls(scene.state, scene.player, scene.pc);
  }
  EXPECT_EQ(scene.player.Steer, 0);
  ReadPlayerControls(scene.state, scene.player, scene.pc);
  EXPECT_EQ(scene.player.Steer, 0);
  scene.Hold({});
  for (const int steer : {20, 40, 60, 80, 100}) {
    ReadPlayerControls(scene.state, scene.player, scene.pc);
    EXPECT_EQ(scene.player.Steer, steer);
  }
}

TEST(CalibrateJoystick, CountsTheCentredStickAndTakesTwiceTheLargerCount) {
  ControlsScene scene;
  scene.Stick(0, 0);
  scene.pc.Out(platform::kPortSystemControl, 0x03);  // speaker on
  CalibrateJoystick(scene.state, scene.pc);
  // The axis timers of a centred stick run for the game port's one-shot, give or take the
  // sample in which they end.
  EXPECT_NEAR(scene.state.JoystickCentreX, platform::kGamePortCentreSamples, 1);
  EXPECT_EQ(scene.state.JoystickCentreY, scene.state.JoystickCentreX);
  // Both axes have the same count here, so twice the larger is simply twice X.
  EXPECT_EQ(scene.state.JoystickSamples, 2 * scene.state.JoystickCentreX);
  EXPECT_TRUE(scene.pc.InterruptsEnabled());
  EXPECT_TRUE(scene.pc.SpeakerSounding());  // the saved speaker bits are put back
}

TEST(ReadJoystick, ScalesEachAxisAgainstItsCentreCount) {
  struct Case {
    int x;
    int y;
    std::uint16_t steer;
    std::uint16_t pedal;
  };
  // The reading is the count as a percentage of the centre count: full deflection one way gives 0,
  // the centre 100 and the other end 200. The last row moves the axes by different amounts, so
  // swapped axes would show.
  for (const Case c : {Case{0, 0, 100, 100}, Case{-100, 100, 0, 200}, Case{100, -100, 200, 0},
                       Case{-50, 25, 50, 125}}) {
    ControlsScene scene;
    scene.Stick(0, 0);
    CalibrateJoystick(scene.state, scene.pc);
    scene.Stick(c.x, c.y);
    ReadJoystick(scene.state, scene.player, scene.pc);
    EXPECT_EQ(scene.player.Steer, c.steer) << c.x;
    EXPECT_EQ(scene.player.Pedal, c.pedal) << c.y;
    EXPECT_TRUE(scene.pc.InterruptsEnabled());
  }
}

TEST(ReadJoystick, AnAxisThatNeverRanInCalibrationReadsCentred) {
  ControlsScene scene;
  scene.Stick(-100, 0);  // the X timer ends at once: a centre count of 0
  CalibrateJoystick(scene.state, scene.pc);
  EXPECT_EQ(scene.state.JoystickCentreX, 0);
  // X has no centre count to divide by and must read 100 even at full deflection, while Y still
  // covers its full range.
  scene.Stick(100, 100);
  ReadJoystick(scene.state, scene.player, scene.pc);
  EXPECT_EQ(scene.player.Steer, 100);
  EXPECT_EQ(scene.player.Pedal, 200);
}

TEST(ScaleJoystickCount, GivesTheCentre100AndStaysWithin0To32767) {
  struct Case {
    std::uint16_t count;
    std::uint16_t centre;
    std::uint16_t reading;
  };
  // The rows fit count * 100 / centre, rounded down: 199 against 200 gives 99. The product can
  // exceed 16 bits, and the result is capped: 328 against 1 would be 32800 and becomes 32767. A
  // centre of 0 gives 100 whatever the count.
  for (const Case c : {Case{200, 200, 100}, Case{0, 200, 0}, Case{199, 200, 99},
                       Case{400, 200, 200}, Case{327, 1, 32700}, Case{328, 1, 32767},
                       Case{65535, 1, 32767}, Case{65535, 0, 100}, Case{0, 0, 100}}) {
    EXPECT_EQ(ScaleJoystickCount(c.count, c.centre), c.reading) << c.count << "/" << c.centre;
  }
}

TEST(ReadPlayerControls, InJoystickModeTheButtonsRequestGears) {
  struct Case {
    bool button1;
    bool button2;
    std::uint16_t gearRequest;
  };
  for (const Case c :
       {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}, Case{true, true, 2}}) {
    ControlsScene scene;
    // A fresh GameState is in keyboard mode, which the key tests above rely on, so joystick mode
    // has to be chosen here.
    scene.state.KeyboardControl = 0;
    scene.Stick(0, 0);
    CalibrateJoystick(scene.state, scene.pc);
    // Full left must give 0, whereas the right key held below would steer to 108. With no button
    // pressed the request must be 0 although the shift up key is down.
    scene.Stick(-100, 0, c.button1, c.button2);
    scene.Hold({kKeyRight, kKeyShiftUp});  // the keyboard is not read in joystick mode
    ReadPlayerControls(scene.state, scene.player, scene.pc);
    EXPECT_EQ(scene.player.GearRequest, c.gearRequest);
    EXPECT_EQ(scene.player.Steer, 0);
    EXPECT_EQ(scene.player.Pedal, 100);
  }
}

}  // namespace
}  // namespace sim
