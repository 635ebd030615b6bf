// What each physical key does under the player's controls: the game's keys it presses, or one
// of the back end's own actions, and the pointer key it is. Keys no game or back-end action
// names keep their place on the PC keyboard, unless that place belongs to an action, which then
// has only the keys the controls give it. The pointer keys stand apart: naming a key for one
// takes nothing from its place.
// Added: keys by position on any layout, and given to the actions the player chooses.
#pragma once

#include <SDL_scancode.h>

#include <array>
#include <optional>
#include <vector>

#include "platform/Backend.h"
#include "platform/sdl/Controls.h"

namespace platform::sdl {

struct KeyRoute {
  std::vector<Key> GameKeys;          // the set-1 keys it presses, in action order
  std::optional<PointerKey> Pointer;  // the options screen's pointer key it is
  bool Pause = false;
  bool Fullscreen = false;
  bool Screenshot = false;
  bool LapBoard = false;
  bool BackendKey() const { return Pause || Fullscreen || Screenshot || LapBoard; }
};

class KeyRemap {
 public:
  explicit KeyRemap(const Controls& controls);
  // The route of `scancode`; an empty one for scan codes out of range.
  const KeyRoute& Route(SDL_Scancode scancode) const;

 private:
  std::array<KeyRoute, SDL_NUM_SCANCODES> routes_{};
  KeyRoute none_{};
};

}  // namespace platform::sdl
