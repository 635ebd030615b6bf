// The start sequence.
#include "app/StartSequence.h"

#include "platform/Draw.h"
#include "platform/Scale.h"

namespace app {

namespace {

// Plays three phases in the mirror window, each paced by resetting FrameTick and idling until it
// has counted far enough: zoom in with growing lights, change the lights one at a time, zoom out
// with shrinking ones. The zoom steps scale a part of the unchanged back buffer onto the screen,
// which also wipes the lights of the step before.
constexpr int kZoomSteps = 22;
constexpr std::int16_t kLightsRow = 25;
constexpr std::int16_t kMiddleLight = 80;
constexpr std::uint8_t kWaitingColour = 0x3F;  // red
constexpr std::uint8_t kGoColour = 0x5F;       // green
constexpr std::uint16_t kLightInterval = 18;   // FrameTicks between the lights' changes

// The mirror window of Screen, where the sequence is shown.
constexpr std::int16_t kWindowLeft = 1;
constexpr std::int16_t kWindowTop = 1;
constexpr std::uint16_t kWindowWidth = 158;
constexpr std::uint16_t kWindowHeight = 48;

// Returns at once if FrameTick is already there, so callers set it to 0 first; where they do so
// before drawing, the drawing time is part of the wait.
void WaitForTick(state::GameState& state, platform::Pc& pc, std::uint16_t ticks) {
  while (state.FrameTick < ticks) {
    pc.Idle();
  }
}

void ZoomStep(const platform::Image& backBuffer, platform::Image& screen, std::int16_t left,
              std::uint16_t width, std::uint16_t height) {
  platform::ScaleRect(backBuffer, left, kWindowTop, width, height, screen, kWindowLeft, kWindowTop,
                      kWindowWidth, kWindowHeight);
}

// Three discs of radius r, the outer ones 2r + 1 from the middle, drawn middle, left, right.
void StartLights(platform::Image& screen, std::int16_t r, std::uint8_t colour) {
  const auto offset = static_cast<std::int16_t>(2 * r + 1);
  platform::FillCircle(screen, kMiddleLight, kLightsRow, r, colour);
  platform::FillCircle(screen, static_cast<std::int16_t>(kMiddleLight - offset), kLightsRow, r,
                       colour);
  platform::FillCircle(screen, static_cast<std::int16_t>(kMiddleLight + offset), kLightsRow, r,
                       colour);
}

}  // namespace

void StartSequence(state::GameState& state, platform::Pc& pc, const platform::Image& backBuffer) {
  platform::Image& screen = pc.Screen();
  for (int s = 1; s <= kZoomSteps; ++s) {
    state.FrameTick = 0;
    // The source shrinks evenly about column 80 while its top stays put: step 1 takes 154 x 47
    // from column 3, step 22 takes 70 x 26 from column 45.
    ZoomStep(backBuffer, screen, static_cast<std::int16_t>(1 + 2 * s),
             static_cast<std::uint16_t>(158 - 4 * s), static_cast<std::uint16_t>(48 - s));
    StartLights(screen, static_cast<std::int16_t>(s), kWaitingColour);
    WaitForTick(state, pc, 1);
  }
  constexpr std::int16_t kFullRadius = kZoomSteps;
  // With radius 22 the offset is 45, giving columns 35, 80 and 125, the same places StartLights
  // used in its last step.
  constexpr auto kOuterOffset = static_cast<std::int16_t>(2 * kFullRadius + 1);
  for (const std::int16_t column :
       {static_cast<std::int16_t>(kMiddleLight - kOuterOffset), kMiddleLight,
        static_cast<std::int16_t>(kMiddleLight + kOuterOffset)}) {
    state.FrameTick = 0;
    WaitForTick(state, pc, kLightInterval);
    platform::FillCircle(screen, column, kLightsRow, kFullRadius, kGoColour);
  }
  for (int s = 1; s <= kZoomSteps; ++s) {
    state.FrameTick = 0;
    // The zoom in run backwards: step 1 takes 74 x 27 from column 43, step 22 the full 158 x 48
    // from column 1, while the radius falls from 22 to 1.
    ZoomStep(backBuffer, screen, static_cast<std::int16_t>(45 - 2 * s),
             static_cast<std::uint16_t>(70 + 4 * s), static_cast<std::uint16_t>(26 + s));
    StartLights(screen, static_cast<std::int16_t>(23 - s), kGoColour);
    WaitForTick(state, pc, 1);
  }
}

}  // namespace app
