// A whole race frame: the tunnel palette reaching the DAC, and nothing allocated per frame.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "RenderWorld.h"
#include "platform/Palette.h"
#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"
#include "render/Mirror.h"
#include "render/RenderView.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Every allocation of this test program is counted, so a frame can show it makes none.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    return block;
  }
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
  std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

namespace render {
namespace {

using testing::MakeWorld;

TEST(RenderView, TunnelDimsTheDacOnceAndLeavingRestoresIt) {
  platform::headless::HeadlessBackend backend;
  auto pc = std::make_unique<platform::Pc>(backend);
  auto world = MakeWorld();
  platform::BuildGamePalette(*pc);
  platform::SavePalette(*pc, world->State);
  const auto frame = [&] {
    RenderView(world->State, world->Cars, world->Track, world->Images(), world->Font, *pc);
  };
  world->Cars[0].TrackPos = 4000;
  frame();
  EXPECT_EQ(world->State.PaletteNormal, 0);
  EXPECT_EQ(world->Cars[0].InTunnel, 1);
  EXPECT_EQ(pc->Dac()[63], (std::array<std::uint8_t, 3>{31, 0, 0}));  // the brightest red, halved
  EXPECT_EQ(pc->Dac()[31], (std::array<std::uint8_t, 3>{31, 31, 31}));

  // Another car, outside, is chosen: the next frame restores the colours.
  world->State.CameraCar = 3;
  world->Cars[3].TrackPos = 6000;
  frame();
  EXPECT_EQ(world->State.PaletteNormal, 1);
  EXPECT_EQ(pc->Dac()[63], (std::array<std::uint8_t, 3>{63, 0, 0}));
  EXPECT_EQ(pc->Dac()[31], (std::array<std::uint8_t, 3>{63, 63, 63}));
}

TEST(RenderView, FramesAllocateNothing) {
  platform::headless::HeadlessBackend backend;
  auto pc = std::make_unique<platform::Pc>(backend);
  auto world = MakeWorld();
  for (int j = 1; j < state::kCarCount; ++j) {
    world->Cars[j].TrackPos = static_cast<std::uint16_t>(2048 + 40 * j - 120);
  }
  const long before = allocations.load();
  for (int frame = 0; frame < 50; ++frame) {
    world->Cars[0].TrackPos = static_cast<std::uint16_t>((3900 + 8 * frame) & 0x3FFF);
    RenderView(world->State, world->Cars, world->Track, world->Images(), world->Font, *pc);
    RenderMirror(world->State, world->Cars, world->Track, world->Images());
  }
  EXPECT_EQ(allocations.load(), before);
}

}  // namespace
}  // namespace render
