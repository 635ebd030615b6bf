// The player's controls: which physical keys and which parts of a game pad do each of the
// game's actions. Physical keys are SDL scan codes (positions, not legends) and pad parts are
// SDL game controller axes and buttons, both named as SDL names them; this header keeps SDL's
// own types out so that the command line and the settings file can speak of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Backend.h"

namespace platform::sdl {

enum class ControlAction : std::uint8_t {
  Throttle,
  Brake,
  Left,
  Right,
  ShiftUp,
  ShiftDown,
  CarSlices,
  RoadTexture,
  Scenery,
  Mirror,
  Sound,
  Camera1,
  Camera2,
  Camera3,
  Camera4,
  Camera5,
  Camera6,
  Camera7,
  Camera8,
  Camera9,
  Camera10,
  OwnCar,
  GiveUp,
  // The back end's own actions: they never reach the game.
  Pause,
  Fullscreen,
  Screenshot,
  LapBoard,  // the lap board over the race on or off
  // The options screen's pointer without a mouse, for the input adapter. Their keys are apart
  // from the race's: a key may do both, and one given to a race action keeps its pointer step.
  PointerUp,
  PointerDown,
  PointerLeft,
  PointerRight,
  PointerClick,
};
inline constexpr std::size_t kControlActionCount = 32;

// The action's name in the settings file ("throttle", "camera_3", ...).
std::string_view ActionName(ControlAction action);
std::optional<ControlAction> ActionByName(std::string_view name);
// The set-1 make code the action presses in the game; 0 for the back end's own actions and the
// pointer keys.
std::uint8_t ActionMakeCode(ControlAction action);
// The pointer key of a pointer action; nothing for the others.
std::optional<platform::PointerKey> ActionPointerKey(ControlAction action);

using PhysicalKey = int;  // an SDL scan code
std::optional<PhysicalKey> PhysicalKeyByName(const std::string& name);
std::string PhysicalKeyName(PhysicalKey key);

using PadAxis = int;    // an SDL game controller axis
using PadButton = int;  // an SDL game controller button; kNoPadButton for none
inline constexpr PadButton kNoPadButton = -1;
std::optional<PadAxis> PadAxisByName(const std::string& name);
std::optional<PadButton> PadButtonByName(const std::string& name);  // "none" for none
std::string PadAxisName(PadAxis axis);
std::string PadButtonName(PadButton button);

// The game controller's parts that make the game port's stick, and its buttons for the back
// end's own actions. A plain joystick (no controller mapping) always uses its axes 0 and 1 and
// its buttons 0 and 1.
struct PadControls {
  PadAxis StickX;
  PadAxis StickY;
  PadButton Button1;
  PadButton Button2;
  PadButton Pause = kNoPadButton;
  PadButton Screenshot = kNoPadButton;
};

struct Controls {
  std::array<std::vector<PhysicalKey>, kControlActionCount> Keys;
  PadControls Pad;
};

// The keys and pad of the game's own design, E and D for the gears too, F11, Pause, F12 and Tab
// for the back end, and the cursor keys and Enter for the pointer.
Controls DefaultControls();

}  // namespace platform::sdl
