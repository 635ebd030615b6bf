// Mode 13h, unchained planes with map mask, write modes and latches, and what the monitor shows.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

struct Machine {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
};

void SetMapMask(platform::Pc& pc, std::uint8_t mask) {
  pc.Out(0x3C4, 0x02);
  pc.Out(0x3C5, mask);
}

void SetCrtc(platform::Pc& pc, std::uint8_t index, std::uint8_t value) {
  pc.Out(0x3D4, index);
  pc.Out(0x3D5, value);
}

TEST(Vga, GraphicsModeShowsScreenThroughTheDac) {
  Machine m;
  platform::SetGraphicsMode(m.pc);
  m.pc.Screen()[platform::PixelOffset(3, 2)] = 9;
  m.pc.Out(0x3C8, 9);
  for (const int c : {63, 0, 32})
    m.pc.Out(0x3C9, static_cast<std::uint8_t>(c));
  platform::Frame frame;
  m.pc.ComposeFrame(frame);
  EXPECT_FALSE(frame.TextMode);
  EXPECT_EQ(frame.Pixels[platform::PixelOffset(3, 2)], 9);
  EXPECT_EQ(frame.Colours[9].R, 255);
  EXPECT_EQ(frame.Colours[9].B, 130);
}

TEST(Vga, UnchainedWritesGoToTheMaskedPlanes) {
  Machine m;
  platform::SetUnchainedMode(m.pc);
  SetMapMask(m.pc, 0x05);
  m.pc.WriteVga(10, 7);
  EXPECT_EQ(m.pc.Plane(0)[10], 7);
  EXPECT_EQ(m.pc.Plane(1)[10], 0);
  EXPECT_EQ(m.pc.Plane(2)[10], 7);
  EXPECT_EQ(m.pc.Plane(3)[10], 0);
}

TEST(Vga, WriteMode1CopiesTheLatchesOfAllFourPlanes) {
  Machine m;
  platform::SetUnchainedMode(m.pc);
  for (int plane = 0; plane < 4; ++plane) {
    SetMapMask(m.pc, static_cast<std::uint8_t>(1 << plane));
    m.pc.WriteVga(100, static_cast<std::uint8_t>(plane + 1));
  }
  platform::SetWriteMode1(m.pc);
  SetMapMask(m.pc, 0x0F);
  m.pc.ReadVga(100);
  m.pc.WriteVga(200, 0xAA);
  // A string move stores the latches at every address too, wrapping at the window's end.
  const std::vector<std::uint8_t> string{0xAA, 0xBB, 0xCC};
  m.pc.WriteVgaBytes(0xFFFF, string);
  for (int plane = 0; plane < 4; ++plane) {
    EXPECT_EQ(m.pc.Plane(plane)[200], plane + 1);
    EXPECT_EQ(m.pc.Plane(plane)[0xFFFF], plane + 1);
    EXPECT_EQ(m.pc.Plane(plane)[1], plane + 1);
  }
  platform::SetWriteMode0(m.pc);
  m.pc.WriteVga(300, 0xAA);
  EXPECT_EQ(m.pc.Plane(3)[300], 0xAA);
  m.pc.WriteVgaBytes(0xFFFF, string);
  EXPECT_EQ(m.pc.Plane(3)[0xFFFF], 0xAA);
  EXPECT_EQ(m.pc.Plane(3)[0], 0xBB);
  EXPECT_EQ(m.pc.Plane(3)[1], 0xCC);
}

TEST(Vga, UnchainedPictureFollowsStartAddressAndOffset) {
  Machine m;
  platform::SetUnchainedMode(m.pc);
  SetCrtc(m.pc, 0x13, 120);  // 240 bytes a row: a 960-pixel-wide virtual screen
  SetCrtc(m.pc, 0x0C, 0);
  SetCrtc(m.pc, 0x0D, 80);  // start 320 pixels in
  SetMapMask(m.pc, 0x02);   // plane 1: pixel x = 4k + 1
  m.pc.WriteVga(static_cast<std::uint16_t>(80 + 240 * 2 + 0), 5);
  platform::Frame frame;
  m.pc.ComposeFrame(frame);
  EXPECT_EQ(frame.Pixels[platform::PixelOffset(1, 2)], 5);
  EXPECT_EQ(frame.Pixels[platform::PixelOffset(0, 2)], 0);
}

TEST(Vga, WaitRetraceDuringARetraceWaitsForTheNextOne) {
  Machine m;
  platform::WaitRetrace(m.pc);
  const auto first = m.pc.Now();
  platform::WaitRetrace(m.pc);
  EXPECT_NEAR(static_cast<double>(m.pc.Now() - first), 1e9 / 70.086, 1000.0);
}

// Called between two retraces, the wait ends at the start of the very next one, wherever in
// the frame it is called.
TEST(Vga, WaitRetraceBetweenRetracesReturnsAtTheNextOne) {
  constexpr double kFrameNs = 1e12 / 70086;
  for (const double fraction : {0.01, 0.3, 0.5, 0.99}) {
    Machine m;
    m.pc.Spend(static_cast<std::int64_t>(fraction * kFrameNs));
    platform::WaitRetrace(m.pc);
    EXPECT_NEAR(static_cast<double>(m.pc.Now()), kFrameNs, 1.0) << "called at " << fraction;
  }
}

TEST(Vga, PixelAccessOutsideScreenIsDropped) {
  Machine m;
  platform::SetGraphicsMode(m.pc);
  platform::PutScreenPixel(m.pc, 320, 0, 5);
  platform::PutScreenPixel(m.pc, 0, -1, 5);
  platform::PutScreenPixel(m.pc, 319, 199, 5);
  EXPECT_EQ(platform::GetScreenPixel(m.pc, 319, 199), 5);
  EXPECT_EQ(platform::GetScreenPixel(m.pc, 0, 200), 0);
  EXPECT_EQ(std::count(m.pc.Screen().begin(), m.pc.Screen().end(), 5), 1);
}

}  // namespace

// A back end whose sleeps wake a millisecond late, as real ones may: far longer than a retrace.
class LateWakingBackend final : public platform::Backend {
 public:
  std::int64_t Now() override { return now_; }
  void WaitUntil(std::int64_t deadline, platform::MachineInputs&) override {
    now_ = deadline + 1'000'000;
  }
  void Poll(platform::MachineInputs&) override { now_ += 1'000'000; }
  void Refresh(const platform::MachineInputs&) override {}
  void SpeakerChanged(bool, std::uint16_t) override {}
  void Finish(const std::vector<std::string>&, int) override {}

 private:
  std::int64_t now_ = 0;
};

TEST(Vga, EveryRetraceIsSeenWhenTheBackEndWakesLate) {
  LateWakingBackend backend;
  platform::Pc pc(backend);
  for (int retrace = 0; retrace < 10; ++retrace) {
    platform::WaitRetrace(pc);
  }
  EXPECT_NEAR(static_cast<double>(pc.Now()), 10e9 / 70.086, 2e6);
}

// Called in the middle of a frame with late wakes, the first wait still ends at the very next
// retrace, and each wait after it one frame later.
TEST(Vga, WaitRetraceFromMidFrameSeesTheNextRetraceWhenTheBackEndWakesLate) {
  constexpr double kFrameNs = 1e12 / 70086;
  LateWakingBackend backend;
  platform::Pc pc(backend);
  pc.Spend(static_cast<std::int64_t>(0.5 * kFrameNs));
  for (int wait = 1; wait <= 10; ++wait) {
    platform::WaitRetrace(pc);
    EXPECT_NEAR(static_cast<double>(pc.Now()), wait * kFrameNs, 1.5e6) << "wait " << wait;
  }
}
