// The game port's stick, played with the first SDL game controller (or plain joystick): by
// default the left stick's X and Y and two buttons, A and B. Pads may come and go while the game
// runs; with none, the stick reads centred.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/Backend.h"
#include "platform/sdl/Controls.h"

namespace platform::sdl {

// An SDL axis reading (-32768..32767) as the stick's -100..100: a small dead zone round the
// centre reads exactly 0, so that a pad at rest matches the race's calibration, and full
// deflection reads exactly -100 or 100.
int StickAxis(std::int16_t raw);

class GamePad {
 public:
  explicit GamePad(const PadControls& controls) : controls_(controls) {}
  GamePad(const GamePad&) = delete;
  GamePad& operator=(const GamePad&) = delete;
  ~GamePad();

  // Whether a pad is open to play the stick.
  bool Connected() const { return joystick_ != nullptr; }
  // Takes one event; returns the stick's new state when it changed.
  std::optional<StickState> HandleEvent(const SDL_Event& event);

  static constexpr int kDeadZone = 3200;

 private:
  void OpenFirst();
  void Open(int deviceIndex);
  void Close();
  StickState Read() const;

  PadControls controls_;
  SDL_GameController* controller_ = nullptr;
  SDL_Joystick* joystick_ =
      nullptr;  // the open device's joystick (the controller's own, or a plain one)
  SDL_JoystickID instance_ = -1;
  StickState last_{};
};

}  // namespace platform::sdl
