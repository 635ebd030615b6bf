// Opening, reading and losing the game pad that stands in for the game port's joystick.
#include "platform/sdl/GamePad.h"

#include <algorithm>
#include <cstdlib>

namespace platform::sdl {

// Turns SDL pad events into stick states for the game, using one open device at a time.
// HandleEvent first follows pads coming and going, then lets Read sample the device afresh, and
// reports only a state that differs from last_. Raw axes pass through StickAxis, which clips
// -32768 to the magnitude 32767 and rescales what lies beyond the dead zone: 16384 gives (16384 -
// 3200) * 100 / 29567 = 44. Closing a pad clears all three device fields together, so that Read
// falls back to a centred stick.
int StickAxis(std::int16_t raw) {
  constexpr int kFull = 32767;
  const int magnitude = std::min(std::abs(static_cast<int>(raw)), kFull);
  if (magnitude <= GamePad::kDeadZone) {
    return 0;
  }
  const int scaled = (magnitude - GamePad::kDeadZone) * 100 / (kFull - GamePad::kDeadZone);
  return raw < 0 ? -scaled : scaled;
}

GamePad::~GamePad() {
  Close();
}

std::optional<StickState> GamePad::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      if (joystick_ == nullptr) {
        // When a pad is added, `which` is a device index; when one is removed, it is an instance
        // id, hence the comparison with instance_ there.
        Open(event.jdevice.which);
      }
      break;
    case SDL_JOYDEVICEREMOVED:
      if (joystick_ != nullptr && event.jdevice.which == instance_) {
        Close();
        OpenFirst();
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_JOYAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      break;
    default:
      return std::nullopt;
  }
  // Arrivals and removals get here too, so losing a pad with its stick held over reports the
  // return to centre.
  const StickState now = Read();
  if (now.X == last_.X && now.Y == last_.Y && now.Button1 == last_.Button1 &&
      now.Button2 == last_.Button2) {
    return std::nullopt;
  }
  last_ = now;
  return now;
}

void GamePad::OpenFirst() {
  // A device that fails to open leaves joystick_ null, and the search goes on.
  for (int index = 0; index < SDL_NumJoysticks() && joystick_ == nullptr; ++index) {
    Open(index);
  }
}

void GamePad::Open(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex)) {
    controller_ = SDL_GameControllerOpen(deviceIndex);
    joystick_ = controller_ != nullptr ? SDL_GameControllerGetJoystick(controller_) : nullptr;
  } else {
    joystick_ = SDL_JoystickOpen(deviceIndex);
  }
  instance_ = joystick_ != nullptr ? SDL_JoystickInstanceID(joystick_) : -1;
}

void GamePad::Close() {
  // The joystick belongs to the controller here and closes with it, so only one of the two is
  // closed.
  if (controller_ != nullptr) {
    SDL_GameControllerClose(controller_);
  } else if (joystick_ != nullptr) {
    SDL_JoystickClose(joystick_);
  }
  controller_ = nullptr;
  joystick_ = nullptr;
  instance_ = -1;
}

StickState GamePad::Read() const {
  StickState stick;
  if (controller_ != nullptr) {
    const auto axis = [this](PadAxis padAxis) {
      return StickAxis(
          SDL_GameControllerGetAxis(controller_, static_cast<SDL_GameControllerAxis>(padAxis)));
    };
    const auto button = [this](PadButton padButton) {
      return padButton != kNoPadButton &&
             SDL_GameControllerGetButton(controller_,
                                         static_cast<SDL_GameControllerButton>(padButton)) != 0;
    };
    stick.X = axis(controls_.StickX);
    stick.Y = axis(controls_.StickY);
    stick.Button1 = button(controls_.Button1);
    stick.Button2 = button(controls_.Button2);
  } else if (joystick_ != nullptr) {
    stick.X = SDL_JoystickNumAxes(joystick_) > 0 ? StickAxis(SDL_JoystickGetAxis(joystick_, 0)) : 0;
    stick.Y = SDL_JoystickNumAxes(joystick_) > 1 ? StickAxis(SDL_JoystickGetAxis(joystick_, 1)) : 0;
    stick.Button1 = SDL_JoystickGetButton(joystick_, 0) != 0;
    stick.Button2 = SDL_JoystickGetButton(joystick_, 1) != 0;
  }
  return stick;
}

}  // namespace platform::sdl
