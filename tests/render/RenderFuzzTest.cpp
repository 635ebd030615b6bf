// Frames rendered from random tracks and random car states never write outside their images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>

#include "render/Cockpit.h"
#include "render/Mirror.h"
#include "render/RenderView.h"
#include "render/Scenery.h"
#include "render/SpriteList.h"
#include "render/Tunnel.h"

namespace render {
namespace {

// Drives the renderer with random input and checks that it writes only inside its images. The
// first test builds tracks, dashboards and cars, runs the palette update, the race view and the
// mirror on them, and then looks at the guards around the back buffer and the screen. The second
// hands random sprite entries straight to the three drawing functions, reaching values that a
// projected scene may seldom produce. World state is kept from frame to frame, so leftovers of one
// frame are part of the next one's input.
constexpr std::uint8_t kGuardByte = 0xA5;
constexpr std::size_t kGuardBytes = 4096;

// An image with guard bytes on both sides; any write outside the image changes them.
struct GuardedImage {
  // Members lie in memory in the order they are declared, so the picture must stay between the two
  // guards; moved, it would have a side where a stray write goes unnoticed.
  std::array<std::uint8_t, kGuardBytes> Before{};
  platform::Image Pixels{};
  std::array<std::uint8_t, kGuardBytes> After{};

  GuardedImage() {
    Before.fill(kGuardByte);
    After.fill(kGuardByte);
  }
  bool GuardsIntact() const {
    const auto intact = [](const auto& guard) {
      return std::all_of(guard.begin(), guard.end(),
                         [](std::uint8_t b) { return b == kGuardByte; });
    };
    return intact(Before) && intact(After);
  }
};

// The pictures each live in their own allocation, so a read past one is caught by the
// address sanitizer; the images written into carry guards.
struct FuzzWorld {
  std::unique_ptr<state::GameState> State = std::make_unique<state::GameState>();
  std::unique_ptr<state::CarTable> Cars = std::make_unique<state::CarTable>();
  std::unique_ptr<resources::TrackProfile> Track = std::make_unique<resources::TrackProfile>();
  std::unique_ptr<resources::FontBuffer> Font = std::make_unique<resources::FontBuffer>();
  std::unique_ptr<platform::Image> TexturePage = std::make_unique<platform::Image>();
  std::unique_ptr<platform::Image> SpritePage = std::make_unique<platform::Image>();
  std::unique_ptr<GuardedImage> BackBuffer = std::make_unique<GuardedImage>();
  std::unique_ptr<GuardedImage> Screen = std::make_unique<GuardedImage>();

  // The two images that are drawn into come from inside their guards, so the renderer works
  // directly on the guarded memory.
  ViewImages Images() { return {BackBuffer->Pixels, *TexturePage, *SpritePage, Screen->Pixels}; }
};

// Keeps the low bits of a 32-bit draw, so each value of a type up to that size can occur,
// including the extremes of signed ones.
template <typename T>
T Any(std::mt19937& random) {
  return static_cast<T>(random());
}

// Both ends are included: a scale of 6 gives -6 to 6.
std::int32_t Around(std::mt19937& random, std::int32_t scale) {
  return std::uniform_int_distribution<std::int32_t>(-scale, scale)(random);
}

// Step words of one of several kinds: anything at all, gentle bends and hills in runs, or the
// extremes of both bytes.
void RandomTrack(std::mt19937& random, resources::TrackProfile& track) {
  const int kind = static_cast<int>(random() % 4);
  // Both bytes carry over from step to step, which is what makes runs: kind 1 changes them on
  // about one step in 40 and kind 3 on about one in 100. Until the first change the track is
  // straight and flat.
  std::uint8_t turn = 0;
  std::uint8_t rise = 0;
  // A step is two bytes, turn and then rise, and the bound keeps i + 1 inside the track.
  for (std::size_t i = 0; i + 1 < track.size(); i += 2) {
    if (kind == 0) {
      turn = Any<std::uint8_t>(random);
      rise = Any<std::uint8_t>(random);
    } else if (kind == 1 && random() % 40 == 0) {
      turn = static_cast<std::uint8_t>(Around(random, 6));
      rise = static_cast<std::uint8_t>(Around(random, 6));
    } else if (kind == 2) {
      // As signed bytes these are -128 and 127.
      turn = random() % 2 ? 0x80 : 0x7F;
      rise = random() % 2 ? 0x80 : 0x7F;
    } else if (kind == 3 && random() % 100 == 0) {
      turn = Any<std::uint8_t>(random);
      rise = random() % 3 == 0 ? Any<std::uint8_t>(random) : 0;
    }
    track[i] = turn;
    track[i + 1] = rise;
  }
}

void RandomCar(std::mt19937& random, state::CarRecord& car, std::uint16_t near) {
  // About one car in three takes most of its fields from their types' full range. The others stay
  // within narrower limits, so that many frames have cars that can really be seen.
  const bool wild = random() % 3 == 0;
  // Half the cars start within 1400 of the shared position. The mask wraps the result round the
  // track and keeps it even: 100 - 1400 = -1300 becomes 15084.
  car.TrackPos = random() % 2
                     ? static_cast<std::uint16_t>((near + Around(random, 700) * 2) & 0x3FFE)
                     : static_cast<std::uint16_t>(random() & 0x3FFE);
  // A quarter of the cars are moved to 4000 to 4400 or 11000 to 11200, in even steps. The
  // RenderView test finds a car at 4000 in the tunnel, a place that positions spread over the
  // whole track would seldom hit.
  if (random() % 4 == 0) {
    car.TrackPos = static_cast<std::uint16_t>(random() % 2 ? 4000 + (random() % 201) * 2
                                                           : 11000 + (random() % 101) * 2);
  }
  car.Lateral =
      wild ? Any<std::int16_t>(random) : static_cast<std::int16_t>(Around(random, 1500) - 500);
  car.Height = wild ? Any<std::int32_t>(random) : (random() % 2 ? 0 : Around(random, 300 * 65536));
  car.SinkRate = wild ? Any<std::int32_t>(random) : Around(random, 20 * 65536);
  car.Drift = wild ? Any<std::int32_t>(random) : Around(random, 40 * 65536);
  car.Gradient = wild ? Any<std::int16_t>(random) : static_cast<std::int16_t>(Around(random, 900));
  car.HorizonScroll =
      wild ? Any<std::uint16_t>(random) : static_cast<std::uint16_t>(random() % 320);
  car.Speed = Any<std::uint8_t>(random);
  car.Gear = wild ? Any<std::uint8_t>(random) : static_cast<std::uint8_t>(random() % 5);
  car.Rank = Any<std::uint8_t>(random);
  // Laps 0 to 11 include 10, where the lap counter changes to FINISH, and one beyond it.
  car.Lap = static_cast<std::uint8_t>(random() % 12);
  car.OffRoad = static_cast<std::uint8_t>(random() % 2);
}

void RandomPicture(std::mt19937& random, platform::Image& image) {
  for (auto& pixel : image) {
    pixel = random() % 3 == 0 ? 0 : Any<std::uint8_t>(random);
  }
}

TEST(RenderFuzz, RandomFramesStayInsideTheirImages) {
  // The fixed seed makes a run repeat with the same standard library, so the frame number in a
  // failure message leads back to the same input.
  std::mt19937 random(20261222);
  FuzzWorld world;
  RandomPicture(random, *world.TexturePage);
  RandomPicture(random, *world.SpritePage);
  for (auto& byte : *world.Font) {
    byte = Any<std::uint8_t>(random);
  }
  for (int frame = 0; frame < 1500; ++frame) {
    // Each track and dashboard serves 50 frames, making 30 of each. Frame 0 is included, so the
    // dashboard window has been measured before anything is rendered.
    if (frame % 50 == 0) {
      RandomTrack(random, *world.Track);
      // Dashboards: solid, empty and patchy rows.
      for (int y = 0; y < 200; ++y) {
        const int style = static_cast<int>(random() % 3);
        for (int x = 0; x < 320; ++x) {
          world.BackBuffer->Pixels[platform::PixelOffset(x, y)] =
              style == 0 ? 0 : (style == 1 ? 9 : (random() % 7 == 0 ? 9 : 0));
        }
      }
      // This must happen before ComposeRaceView, because the dashboard exists only in the back
      // buffer that the view is then drawn over.
      MeasureDashboardWindow(*world.State, world.BackBuffer->Pixels);
    }
    state::GameState& state = *world.State;
    state.CameraCar = static_cast<std::uint16_t>(random() % state::kCarCount);
    // One position shared by all the cars of a frame bunches many of them together, often around
    // the viewed car.
    const std::uint16_t near = static_cast<std::uint16_t>(random() & 0x3FFE);
    for (state::CarRecord& car : *world.Cars) {
      RandomCar(random, car, near);
    }
    state.CarSlicesOption = static_cast<std::uint8_t>(random() % 2);
    state.RoadTextureOption = static_cast<std::uint8_t>(random() % 2);
    state.SceneryPicturesOption = static_cast<std::uint8_t>(random() % 2);
    state.StepCounter = Any<std::uint8_t>(random);
    UpdateTunnelPalette(state, (*world.Cars)[state.CameraCar]);
    ComposeRaceView(state, *world.Cars, *world.Track, world.Images(), *world.Font,
                    state.StepCounter);
    RenderMirror(state, *world.Cars, *world.Track, world.Images());
    ASSERT_TRUE(world.BackBuffer->GuardsIntact()) << "frame " << frame;
    ASSERT_TRUE(world.Screen->GuardsIntact()) << "frame " << frame;
  }
}

TEST(RenderFuzz, RandomSpriteEntriesStayInsideTheBackBuffer) {
  std::mt19937 random(7);
  FuzzWorld world;
  RandomPicture(random, *world.SpritePage);
  // Widths, heights and tops run well beyond the 320 by 200 image, while the clip rows stop at
  // 200, its height. The source rectangle may also run past the sprite page, as SrcX 319 with
  // SrcWidth 255 does.
  for (int i = 0; i < 20000; ++i) {
    state::SpriteEntry entry;
    entry.DrawX = Any<std::int16_t>(random);
    entry.DrawWidth = static_cast<std::uint16_t>(random() % 1200);
    entry.DrawTop = static_cast<std::uint16_t>(random() % 400);
    entry.DrawHeight = static_cast<std::uint16_t>(random() % 500);
    entry.ClipRow = static_cast<std::uint8_t>(random() % 201);
    entry.SrcX = static_cast<std::uint16_t>(random() % 320);
    entry.SrcY = Any<std::uint8_t>(random);
    entry.SrcWidth = Any<std::uint8_t>(random);
    entry.SrcHeight = Any<std::uint8_t>(random);
    entry.MouthX = Any<std::int16_t>(random);
    entry.MouthTop = static_cast<std::int16_t>(Around(random, 400));
    entry.MouthWidth = static_cast<std::uint16_t>(random() % 1001);
    entry.ExitX = Any<std::int16_t>(random);
    entry.ExitTop = static_cast<std::int16_t>(Around(random, 400));
    entry.ExitWidth = static_cast<std::uint16_t>(random() % 1001);
    entry.MouthClip = static_cast<std::uint8_t>(random() % 201);
    entry.ExitClip = static_cast<std::uint8_t>(random() % 201);
    // A column taken from all 16-bit values mostly lies far outside the image. One entry in eight
    // is drawn again from -400 to 400, so that shapes cross the left and right edges often enough
    // to test the clipping.
    if (random() % 8 == 0) {
      entry.DrawX = static_cast<std::int16_t>(Around(random, 400));
      entry.MouthX = static_cast<std::int16_t>(Around(random, 400));
      entry.ExitX = static_cast<std::int16_t>(Around(random, 400));
    }
    DrawPictureSprite(world.BackBuffer->Pixels, *world.SpritePage, entry);
    DrawPostSprite(world.BackBuffer->Pixels, entry);
    DrawTunnel(world.BackBuffer->Pixels, entry);
    // Checking after each entry names the one that wrote outside.
    ASSERT_TRUE(world.BackBuffer->GuardsIntact()) << "entry " << i;
  }
}

}  // namespace
}  // namespace render
