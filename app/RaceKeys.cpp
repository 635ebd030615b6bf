// The in-race keys.
#include "app/RaceKeys.h"

#include <array>

#include "render/Mirror.h"
#include "sim/EngineSound.h"

namespace app {

namespace {

// Turns the key table into option flips and a viewed car. Each toggle is tied to its option by a
// member pointer and to its latch by its index in the table, so the table's order matters; the
// camera keys have no latch and act while held.
struct OptionKey {
  std::uint8_t state::GameState::*Option;
  std::uint8_t ScanCode;
};

// In RaceOption order: Z/W, M/;, A/Q, R, S.
constexpr std::array<OptionKey, state::kRaceOptionCount> kOptionKeys = {{
    {&state::GameState::CarSlicesOption, 0x11},
    {&state::GameState::RoadTextureOption, 0x27},
    {&state::GameState::SceneryPicturesOption, 0x10},
    {&state::GameState::MirrorOption, 0x13},
    {&state::GameState::SoundOption, 0x1F},
}};

constexpr std::uint8_t kScanF1 = 0x3B;
constexpr std::uint8_t kScanSpace = 0x39;
constexpr int kViewKeys = 10;

}  // namespace

void HandleRaceKeys(state::GameState& state, platform::Pc& pc) {
  for (std::size_t i = 0; i < kOptionKeys.size(); ++i) {
    const std::uint8_t key = state.KeyTable[kOptionKeys[i].ScanCode];
    std::uint8_t& option = state.*kOptionKeys[i].Option;
    if (key != 0 && state.ToggleLatch[i] == 0) {
      option ^= 1;
      // Comparing addresses tells which option was flipped without relying on its index.
      if (&option == &state.MirrorOption && option == 0) {
        render::ClearMirrorWindow(pc.Screen());
      }
      if (&option == &state.SoundOption) {
        if (option == 1) {
          sim::SpeakerOn(pc);
        } else {
          sim::SpeakerOff(pc);
        }
      }
    }
    // Stored on every frame: a held key flips once, and its release arms the toggle again.
    state.ToggleLatch[i] = key;
  }
  for (int car = 1; car <= kViewKeys; ++car) {
    if (state.KeyTable[kScanF1 + car - 1] != 0) {
      state.CameraCar = static_cast<std::uint16_t>(car);
      return;
    }
  }
  if (state.KeyTable[kScanSpace] != 0) {
    state.CameraCar = 0;
  }
}

}  // namespace app
