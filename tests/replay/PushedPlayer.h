// The player's input in a window of the SDL back end on its dummy drivers, handed to SDL's queue
// at emulated moments while the window runs on the exact clock as fast as the machine goes.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/replay/PassThroughBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "tests/support/PushedEvents.h"

namespace replaytest {

using platform::Backend;
using platform::MachineInputs;

inline constexpr std::int64_t kNsPerMs = 1'000'000;

// Hands the player's input to SDL's queue at emulated moments, just before the SDL back end
// takes its events, which then reach the machine as a player's would.
class PushedPlayer final : public platform::replay::PassThroughBackend {
 public:
  struct Push {
    std::int64_t Ms;
    std::function<void(MachineInputs& machine, std::int64_t ns)> Act;
  };

  PushedPlayer(Backend& sdl, std::vector<Push> pushes)
      : PassThroughBackend(sdl), pushes_(std::move(pushes)) {}

  void WaitUntil(std::int64_t deadline, MachineInputs& machine) override {
    PushDue(machine);
    PassThroughBackend::WaitUntil(deadline, machine);
  }
  void Poll(MachineInputs& machine) override {
    PushDue(machine);
    PassThroughBackend::Poll(machine);
  }

 private:
  void PushDue(MachineInputs& machine) {
    while (next_ < pushes_.size() && pushes_[next_].Ms * kNsPerMs <= Now()) {
      pushes_[next_++].Act(machine, Now());
    }
  }

  std::vector<Push> pushes_;
  std::size_t next_ = 0;
};

using testsupport::PushKey;

// The pointer brought to window pixel (x, y) and the left button pressed (or let go) there.
inline void PushButton(bool down, int x, int y) {
  testsupport::PushMotion(x, y);
  testsupport::PushButton(down, x, y);
}

// The window at scale 2 (640 x 480), on the exact clock running as fast as the machine.
inline std::unique_ptr<Backend> DummyWindow(bool playerInput) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::sdl::SdlOptions options;
  options.WindowScale = 2;
  options.Sound = false;
  options.ExactClock = true;
  options.RealTimePacing = false;
  options.PlayerInput = playerInput;
  std::string error;
  std::unique_ptr<Backend> window = platform::sdl::CreateSdlBackend(options, error);
  EXPECT_NE(window, nullptr) << error;
  return window;
}

// `key` pressed (or let go) at `ms`.
inline PushedPlayer::Push KeyAt(std::int64_t ms, SDL_Scancode key, bool down) {
  return {ms, [key, down](MachineInputs&, std::int64_t) { PushKey(key, down); }};
}

}  // namespace replaytest
