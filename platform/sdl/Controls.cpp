// The actions' names and codes, the default controls, and SDL's names for keys and pad parts.
#include "platform/sdl/Controls.h"

#include <SDL.h>

namespace platform::sdl {

namespace {

// One row of the table: a MakeCode of 0 means the action presses no key in the game, and an unused
// second default is kNone.
struct ActionEntry {
  std::string_view Name;
  std::uint8_t MakeCode;
  std::array<SDL_Scancode, 2> Defaults;
};

constexpr SDL_Scancode kNone = SDL_SCANCODE_UNKNOWN;

// In ControlAction order.
constexpr std::array<ActionEntry, kControlActionCount> kActions = {{
    {"throttle", 0x48, {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8}},
    {"brake", 0x50, {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2}},
    {"left", 0x4B, {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4}},
    {"right", 0x4D, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6}},
    // E and D too, for keyboards without a keypad (platform/host/PlayerKeys.h says why).
    {"shift_up", 0x4E, {SDL_SCANCODE_KP_PLUS, SDL_SCANCODE_E}},
    {"shift_down", 0x4A, {SDL_SCANCODE_KP_MINUS, SDL_SCANCODE_D}},
    {"car_slices", 0x11, {SDL_SCANCODE_W, kNone}},
    {"road_texture", 0x27, {SDL_SCANCODE_SEMICOLON, kNone}},
    {"scenery", 0x10, {SDL_SCANCODE_Q, kNone}},
    {"mirror", 0x13, {SDL_SCANCODE_R, kNone}},
    {"sound", 0x1F, {SDL_SCANCODE_S, kNone}},
    {"camera_1", 0x3B, {SDL_SCANCODE_F1, kNone}},
    {"camera_2", 0x3C, {SDL_SCANCODE_F2, kNone}},
    {"camera_3", 0x3D, {SDL_SCANCODE_F3, kNone}},
    {"camera_4", 0x3E, {SDL_SCANCODE_F4, kNone}},
    {"camera_5", 0x3F, {SDL_SCANCODE_F5, kNone}},
    {"camera_6", 0x40, {SDL_SCANCODE_F6, kNone}},
    {"camera_7", 0x41, {SDL_SCANCODE_F7, kNone}},
    {"camera_8", 0x42, {SDL_SCANCODE_F8, kNone}},
    {"camera_9", 0x43, {SDL_SCANCODE_F9, kNone}},
    {"camera_10", 0x44, {SDL_SCANCODE_F10, kNone}},
    {"own_car", 0x39, {SDL_SCANCODE_SPACE, kNone}},
    {"give_up", 0x01, {SDL_SCANCODE_ESCAPE, kNone}},
    {"pause", 0, {SDL_SCANCODE_PAUSE, kNone}},
    {"fullscreen", 0, {SDL_SCANCODE_F11, kNone}},
    {"screenshot", 0, {SDL_SCANCODE_F12, kNone}},
    {"lap_board", 0, {SDL_SCANCODE_TAB, kNone}},
    {"pointer_up", 0, {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8}},
    {"pointer_down", 0, {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2}},
    {"pointer_left", 0, {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4}},
    {"pointer_right", 0, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6}},
    {"pointer_click", 0, {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}},
}};

}  // namespace

// The enumerator's value is the row's index, so a new action must go at the same place in the enum
// and in kActions. The array's type fixes its size, but nothing checks the order.
std::string_view ActionName(ControlAction action) {
  return kActions[static_cast<std::size_t>(action)].Name;
}

std::optional<ControlAction> ActionByName(std::string_view name) {
  // The match is exact, case included, and the row's index becomes the enumerator: "camera_3" is
  // found at 13, the value of Camera3.
  for (std::size_t i = 0; i < kActions.size(); ++i) {
    if (kActions[i].Name == name) {
      return static_cast<ControlAction>(i);
    }
  }
  return std::nullopt;
}

std::uint8_t ActionMakeCode(ControlAction action) {
  return kActions[static_cast<std::size_t>(action)].MakeCode;
}

std::optional<platform::PointerKey> ActionPointerKey(ControlAction action) {
  switch (action) {
    case ControlAction::PointerUp:
      return platform::PointerKey::Up;
    case ControlAction::PointerDown:
      return platform::PointerKey::Down;
    case ControlAction::PointerLeft:
      return platform::PointerKey::Left;
    case ControlAction::PointerRight:
      return platform::PointerKey::Right;
    case ControlAction::PointerClick:
      return platform::PointerKey::Click;
    default:
      return std::nullopt;
  }
}

std::optional<PhysicalKey> PhysicalKeyByName(const std::string& name) {
  const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
  // SDL answers an unrecognised name with the unknown scan code, which is turned into nullopt so
  // that it is never bound as a key.
  if (scancode == SDL_SCANCODE_UNKNOWN) {
    return std::nullopt;
  }
  return scancode;
}

std::string PhysicalKeyName(PhysicalKey key) {
  // SDL returns an empty string, not null, for a scan code without a name, so the result can go
  // straight into a std::string.
  return SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
}

std::optional<PadAxis> PadAxisByName(const std::string& name) {
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
  if (axis == SDL_CONTROLLER_AXIS_INVALID) {
    return std::nullopt;
  }
  return axis;
}

std::optional<PadButton> PadButtonByName(const std::string& name) {
  // Tested before SDL is asked, as it is this program's own word. It gives a value, "no button",
  // where an unknown name gives nullopt.
  if (name == "none") {
    return kNoPadButton;
  }
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
  // SDL's invalid button is -1, the same as kNoPadButton; without this test a misspelt name would
  // pass for "none".
  if (button == SDL_CONTROLLER_BUTTON_INVALID) {
    return std::nullopt;
  }
  return button;
}

std::string PadAxisName(PadAxis axis) {
  const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
  // SDL returns null for an axis it does not know, and a std::string must not be built from null.
  return name != nullptr ? name : "";
}

std::string PadButtonName(PadButton button) {
  if (button == kNoPadButton) {
    return "none";
  }
  const char* name =
      SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  // A button SDL has no name for is also called "none", so the text can always be read back by
  // PadButtonByName.
  return name != nullptr ? name : "none";
}

Controls DefaultControls() {
  Controls controls{};
  for (std::size_t i = 0; i < kActions.size(); ++i) {
    for (const SDL_Scancode scancode : kActions[i].Defaults) {
      // The filler is left out, so an action's list holds only real keys: two for throttle, one
      // for shift_up.
      if (scancode != kNone) {
        controls.Keys[i].push_back(scancode);
      }
    }
  }
  // Filled by position in the order of PadControls: stick X and Y, the two stick buttons, then
  // pause and screenshot, which have no pad button by default.
  controls.Pad = {SDL_CONTROLLER_AXIS_LEFTX,
                  SDL_CONTROLLER_AXIS_LEFTY,
                  SDL_CONTROLLER_BUTTON_A,
                  SDL_CONTROLLER_BUTTON_B,
                  kNoPadButton,
                  kNoPadButton};
  return controls;
}

}  // namespace platform::sdl
