// The engine note and the speaker gate.
#include <gtest/gtest.h>

#include <cstdint>

#include "SimTestSupport.h"
#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"
#include "sim/EngineSound.h"
#include "state/GameState.h"

namespace sim {
namespace {

// Checks that the engine note's divisor follows speed and gear, that EngineSound retunes to the
// car named by CameraCar, and that the speaker gate is separate from the tuning. The divisors fit
// 1193180 / (20 + 5 * (speed / (gear + 1))) in whole numbers: speed 50 in gear 1 gives 1193180 /
// 145 = 8228.
TEST(EngineNoteDivisor, FollowsTheToneTable) {
  struct Case {
    std::uint8_t speed;
    std::uint8_t gear;
    std::uint16_t divisor;
  };
  for (const Case c :
       {Case{0, 0, 59659}, Case{10, 0, 17045}, Case{50, 1, 8228}, Case{225, 4, 4870},
        Case{250, 4, 4419}, Case{250, 0, 939}, Case{4, 4, 59659}, Case{255, 0, 1193180 / 1295}}) {
    EXPECT_EQ(EngineNoteDivisor(c.speed, c.gear), c.divisor) << int{c.speed} << " " << int{c.gear};
  }
}

TEST(EngineSound, TunesToTheViewedCarWhetherTheSpeakerIsOnOrOff) {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
  state::GameState state{};
  state::CarTable cars{};
  cars[3].Speed = 250;
  cars[3].Gear = 4;
  state.CameraCar = 3;
  EngineSound(state, cars, pc);
  EXPECT_EQ(pc.SpeakerDivisor(), 4419);
  EXPECT_FALSE(pc.SpeakerSounding());
  // Car 0 stands still, so the divisor must return to the one for speed 0.
  state.CameraCar = 0;
  EngineSound(state, cars, pc);
  EXPECT_EQ(pc.SpeakerDivisor(), 59659);
}

TEST(Speaker, OnAndOffSetAndClearTheGateBits) {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
  EXPECT_FALSE(pc.SpeakerSounding());
  SpeakerOn(pc);
  EXPECT_TRUE(pc.SpeakerSounding());
  // A second call must leave the gate open: the bits are set, not toggled.
  SpeakerOn(pc);
  EXPECT_TRUE(pc.SpeakerSounding());
  SpeakerOff(pc);
  EXPECT_FALSE(pc.SpeakerSounding());
}

}  // namespace
}  // namespace sim
