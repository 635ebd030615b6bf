// The one block of the game's variables: the settings, the viewed car, the quit request and the
// working values of every subsystem. Each subsystem's fields are a block of their own beside this
// file; this block gathers them, so every routine reads and writes them by their own names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/DisplayFields.h"
#include "platform/ServiceFields.h"
#include "resources/ArchiveFields.h"
#include "state/FrontendFields.h"
#include "state/RenderFields.h"
#include "state/SimFields.h"

namespace state {

// The five race options, in the order the race keys are scanned.
enum class RaceOption : std::uint8_t { CarSlices, RoadTexture, SceneryPictures, Mirror, Sound };
inline constexpr int kRaceOptionCount = 5;

inline constexpr int kClosingNoticeLines = 7;

// Fixed pseudo-random bytes: the first sixteen as the game has always had them, then every
// other byte value once, so the table is spread evenly over 0..255.
constexpr std::array<std::uint8_t, 256> MakeNoiseTable() {
  constexpr std::array<std::uint8_t, 16> kHead = {0xB4, 0x88, 0x94, 0x4A, 0x4D, 0xC6, 0x03, 0xC2,
                                                  0xD0, 0xB5, 0x0B, 0x69, 0xDC, 0xCA, 0x5F, 0xF6};
  std::array<std::uint8_t, 256> table{};
  std::array<bool, 256> used{};
  for (int i = 0; i < 16; ++i) {
    table[i] = kHead[i];
    used[kHead[i]] = true;
  }
  int next = 16;
  for (int k = 0; k < 256; ++k) {
    const auto value = static_cast<std::uint8_t>((k * 167 + 89) & 0xFF);
    if (!used[value]) {
      table[next++] = value;
    }
  }
  return table;
}
inline constexpr std::array<std::uint8_t, 256> kInitialNoiseTable = MakeNoiseTable();

// The lines printed when the game ends (each 1..80 characters).
inline constexpr std::array<std::string_view, kClosingNoticeLines> kClosingNotice = {
    "Thank you for racing on Ringroad.",
    "Ten rivals, nine laps, six circuits: the road is still there tomorrow.",
    "Ringroad is free software, made from its own sources by its own tools.",
    "Every picture, circuit and letter of it was drawn by its authors.",
    "Report what went wrong, or what went well, to the Ringroad authors.",
    "Drive safely on the real roads.",
    "See you on the grid.",
};

struct GameState : platform::ServiceFields,
                   platform::DisplayFields,
                   resources::ArchiveFields,
                   SimFields,
                   RenderFields,
                   FrontendFields {
  // Race options, toggled by the race keys and kept from race to race; 1 is on.
  std::uint8_t CarSlicesOption = 1;
  std::uint8_t RoadTextureOption = 1;
  std::uint8_t SceneryPicturesOption = 1;
  std::uint8_t MirrorOption = 1;
  std::uint8_t SoundOption = 1;
  // The option keys as seen in the previous race frame, in RaceOption order.
  std::array<std::uint8_t, kRaceOptionCount> ToggleLatch{};

  // Chosen on the options screen (set to the defaults each time it opens).
  std::uint8_t CircuitNumber = 0;    // 1..6
  std::uint8_t KeyboardControl = 1;  // 1 keyboard, 0 joystick
  std::uint8_t JoystickControl = 0;  // always 1 - KeyboardControl
  std::uint8_t OpponentLevel = 0;    // 1..3
  std::uint8_t PacingOption = 0;     // 0: two FrameTicks a frame at least, 1: one
  std::uint8_t InfoPageShown = 0;    // 1 while the information page is shown
  std::uint8_t QuitRequested = 0;    // 1 after the quit box, 0 after the start box

  std::uint16_t CameraCar = 0;  // the car whose view, mirror and engine note are rendered

  std::array<std::uint8_t, 256> NoiseTable = kInitialNoiseTable;
  std::uint8_t NoiseIndex = 0;  // wrapping byte index into NoiseTable
};

}  // namespace state
