// Building the key routes from the controls.
#include "platform/sdl/KeyRemap.h"

#include <algorithm>

#include "platform/host/KeyPositions.h"

namespace platform::sdl {

namespace {

// Works out once, in the constructor, what every physical key does, so that Route is a plain array
// read. A first pass notes which keys and make codes the actions claim; the second gives unclaimed
// keys their usual place, and the third adds the actions' own keys. The first must finish before
// the second, or a key could keep a place that a later action claims.
bool InRange(PhysicalKey key) {
  return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES;
}

}  // namespace

KeyRemap::KeyRemap(const Controls& controls) {
  std::array<bool, 256> actionCode{};
  std::array<bool, SDL_NUM_SCANCODES> named{};
  for (std::size_t i = 0; i < kControlActionCount; ++i) {
    if (ActionPointerKey(static_cast<ControlAction>(i))) {
      continue;
    }
    actionCode[ActionMakeCode(static_cast<ControlAction>(i))] = true;
    for (const PhysicalKey key : controls.Keys[i]) {
      if (InRange(key)) {
        named[key] = true;
      }
    }
  }
  actionCode[0] = false;
  // Keys by their place, where no action claims the key or its place.
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    const std::optional<Key> key = host::KeyAtUsage(scancode);
    if (key && !named[scancode] && !actionCode[key->MakeCode]) {
      routes_[scancode].GameKeys.push_back(*key);
    }
  }
  for (std::size_t i = 0; i < kControlActionCount; ++i) {
    const auto action = static_cast<ControlAction>(i);
    const std::uint8_t makeCode = ActionMakeCode(action);
    for (const PhysicalKey physical : controls.Keys[i]) {
      if (!InRange(physical)) {
        continue;
      }
      KeyRoute& route = routes_[physical];
      if (const std::optional<PointerKey> pointer = ActionPointerKey(action)) {
        route.Pointer = pointer;
        continue;
      }
      switch (action) {
        case ControlAction::Pause:
          route.Pause = true;
          continue;
        case ControlAction::Fullscreen:
          route.Fullscreen = true;
          continue;
        case ControlAction::Screenshot:
          route.Screenshot = true;
          continue;
        case ControlAction::LapBoard:
          route.LapBoard = true;
          continue;
        default:
          break;
      }
      // A key at the action's own place keeps its prefix (the grey cursor keys send E0h).
      const std::optional<Key> own = host::KeyAtUsage(physical);
      const Key key = own && own->MakeCode == makeCode ? *own : Key{makeCode, false};
      const bool already = std::any_of(route.GameKeys.begin(), route.GameKeys.end(), [&](Key k) {
        return k.MakeCode == key.MakeCode && k.Extended == key.Extended;
      });
      if (!already) {
        route.GameKeys.push_back(key);
      }
    }
  }
}

const KeyRoute& KeyRemap::Route(SDL_Scancode scancode) const {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
    return none_;
  }
  return routes_[scancode];
}

}  // namespace platform::sdl
