// The game port's one-shots and buttons, the speaker gate and channel 2.
#include <gtest/gtest.h>

#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

struct Machine {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
};

// Samples the X one-shot as the game does: one sample each time port 61h reads 20h.
int CountXSamples(platform::Pc& pc, int samples) {
  pc.Out(0x201, 0);
  int running = 0;
  for (int i = 0; i < samples; ++i) {
    while (pc.In(0x61) != 0x20) {
    }
    if (pc.In(0x201) & 0x01)
      ++running;
  }
  return running;
}

TEST(GamePort, OneShotLengthFollowsTheStick) {
  const std::vector<std::pair<int, int>> cases = {{0, 200}, {-100, 0}, {100, 400}, {-50, 100}};
  for (const auto& [x, expected] : cases) {
    Machine m;
    m.pc.StickChanged({x, 0, false, false});
    EXPECT_EQ(CountXSamples(m.pc, 1000), expected) << "stick " << x;
  }
}

TEST(GamePort, ButtonsReadZeroWhilePressed) {
  Machine m;
  EXPECT_EQ(m.pc.In(0x201) & 0x30, 0x30);
  m.pc.StickChanged({0, 0, true, false});
  EXPECT_EQ(m.pc.In(0x201) & 0x30, 0x20);
  m.pc.StickChanged({0, 0, true, true});
  EXPECT_EQ(m.pc.In(0x201) & 0x30, 0x00);
}

TEST(Speaker, SoundsOnlyWithBothGateBitsAndTakesChannel2sDivisor) {
  Machine m;
  m.pc.Out(0x43, 0xB6);
  m.pc.Out(0x42, 0x34);
  m.pc.Out(0x42, 0x12);
  EXPECT_EQ(m.pc.SpeakerDivisor(), 0x1234);
  EXPECT_FALSE(m.pc.SpeakerSounding());
  m.pc.Out(0x61, 0x01);
  EXPECT_FALSE(m.pc.SpeakerSounding());
  m.pc.Out(0x61, 0x03);
  EXPECT_TRUE(m.pc.SpeakerSounding());
}

}  // namespace
