// The whole game in the SDL back end's window on SDL's dummy video and audio drivers, in real
// time. A plan of inputs, each made a set time after the game entered a stage, is carried out
// from SDL's timer thread: events pushed into SDL's queue, the buttons of a virtual pad. What
// the game does is watched from its own thread at every wait and poll.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainRoutine.h"
#include "platform/sdl/SdlBackend.h"
#include "state/Game.h"
#include "tests/support/PushedEvents.h"

namespace windowtest {

// Entering the options screen, the zoom takes 800 ms; the pointer starts at the mouse driver's
// (320, 100), whose hit point is on start.
constexpr int kOptionsReady = 1200;

// The game's back end: the SDL one, with the plan's inputs and the watch around it.
class WindowRig final : public platform::Backend {
 public:
  // The window at `windowScale` times 320x240, or full screen, with the player's `keys`.
  explicit WindowRig(int windowScale = 2, bool fullscreen = false,
                     platform::sdl::Controls keys = platform::sdl::DefaultControls()) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::sdl::SdlOptions options;
    options.WindowScale = windowScale;
    options.Fullscreen = fullscreen;
    options.Keys = std::move(keys);
    sdl_ = platform::sdl::CreateSdlBackend(options, error_);
  }
  ~WindowRig() override {
    for (const SDL_TimerID timer : timers_) {
      SDL_RemoveTimer(timer);
    }
    if (pad_ != nullptr) {
      SDL_JoystickClose(pad_);
      SDL_JoystickDetachVirtual(padIndex_);
    }
  }
  WindowRig(const WindowRig&) = delete;
  WindowRig& operator=(const WindowRig&) = delete;

  // The game's window (SDL numbers windows from 1; the back end opens one).
  static SDL_Window* Window() {
    for (Uint32 id = 1; id < 16; ++id) {
      if (SDL_Window* window = SDL_GetWindowFromID(id)) {
        return window;
      }
    }
    return nullptr;
  }

  // A pad plugged in before the game starts, its button A the game port's button 1.
  void PlugInPad() {
    AttachPad();
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
  }
  // The same pad plugged in `delayMs` after the game entered `stage`.
  void PlugInPad(state::Stage stage, int visit, int delayMs) {
    After(stage, visit, delayMs, [this] { AttachPad(); });
  }
  // The pad's left stick pushed forward (negative) or pulled back, -32768..32767.
  void PadStickY(state::Stage stage, int visit, int delayMs, Sint16 y) {
    After(stage, visit, delayMs,
          [this, y] { SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY, y); });
  }

  // --- The plan: `act` runs `delayMs` after the game entered `stage` for the `visit`-th time.
  void After(state::Stage stage, int visit, int delayMs, std::function<void()> act) {
    plan_.push_back({stage, visit, delayMs, std::move(act)});
  }
  // `key` pressed, and released `holdMs` later; 0: down and up pushed together, one tap.
  void Key(state::Stage stage, int visit, int delayMs, SDL_Scancode key, int holdMs = 100) {
    if (holdMs == 0) {
      After(stage, visit, delayMs, [key] {
        PushKey(key, true);
        PushKey(key, false);
      });
      return;
    }
    After(stage, visit, delayMs, [key] { PushKey(key, true); });
    After(stage, visit, delayMs + holdMs, [key] { PushKey(key, false); });
  }
  // `count` presses of `key`, one every 40 ms.
  void Keys(state::Stage stage, int visit, int delayMs, SDL_Scancode key, int count) {
    for (int k = 0; k < count; ++k) {
      Key(stage, visit, delayMs + 40 * k, key, 20);
    }
  }
  // The left mouse button pressed at window point (x, y), the top-left corner unless told, and
  // released `holdMs` later; 0: down and up pushed together, one click.
  void Click(state::Stage stage, int visit, int delayMs, int holdMs, int x = 0, int y = 0) {
    if (holdMs == 0) {
      After(stage, visit, delayMs, [x, y] {
        PushButton(true, x, y);
        PushButton(false, x, y);
      });
      return;
    }
    After(stage, visit, delayMs, [x, y] { PushButton(true, x, y); });
    After(stage, visit, delayMs + holdMs, [x, y] { PushButton(false, x, y); });
  }
  void PadButton1(state::Stage stage, int visit, int delayMs, bool down) {
    After(stage, visit, delayMs, [this, down] {
      SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_A, down ? 1 : 0);
    });
  }
  void Close(state::Stage stage, int visit, int delayMs) {
    After(stage, visit, delayMs, [] {
      SDL_Event event{};
      event.type = SDL_QUIT;
      SDL_PushEvent(&event);
    });
  }

  // Runs the game to its end (closing the window after `limitMs` whatever happened); returns
  // its exit code. Empty when the SDL back end could not start.
  std::optional<int> Run(int limitMs = 40000) {
    if (sdl_ == nullptr) {
      ADD_FAILURE() << error_;
      return std::nullopt;
    }
    startTicks_ = SDL_GetTicks64();
    Close(state::Stage::Intro, 1, limitMs);
    game_ = std::make_unique<state::Game>(*this, RINGROAD_BUILT_DATA);
    Watch();
    return app::RunMainRoutine(*game_);
  }

  // `watch` sees the game at every wait and poll, on the game's own thread.
  void WatchGame(std::function<void(const state::Game&)> watch) { watchGame_ = std::move(watch); }

  // --- What was seen.
  struct StageEntry {
    state::Stage Stage;
    std::int64_t Ms;  // since the run began, on SDL's clock (ElapsedMs)
  };
  const std::vector<StageEntry>& Stages() const { return stages_; }
  std::vector<std::string> StageNames() const {
    std::vector<std::string> names;
    for (const StageEntry& entry : stages_) {
      names.emplace_back(state::StageName(entry.Stage));
    }
    return names;
  }
  // When InfoPageShown changed, ms since the run began on SDL's clock.
  const std::vector<std::int64_t>& PageChanges() const { return pageChanges_; }
  // The game's state as the run left it.
  const state::GameState& State() const { return game_->State; }

  // --- Backend, for the game.
  std::int64_t Now() override { return sdl_->Now(); }
  void WaitUntil(std::int64_t deadline, platform::MachineInputs& machine) override {
    sdl_->WaitUntil(deadline, machine);
    Watch();
  }
  void Poll(platform::MachineInputs& machine) override {
    sdl_->Poll(machine);
    Watch();
  }
  void Refresh(const platform::MachineInputs& machine) override { sdl_->Refresh(machine); }
  void SpeakerChanged(bool on, std::uint16_t divisor) override {
    sdl_->SpeakerChanged(on, divisor);
  }
  void Finish(const std::vector<std::string>& textRows, int exitCode) override {
    Watch();
    sdl_->Finish(textRows, exitCode);
  }
  void JoystickRaceChanged(bool on) override { sdl_->JoystickRaceChanged(on); }

 private:
  struct Step {
    state::Stage Stage;
    int Visit;
    int DelayMs;
    std::function<void()> Act;
  };

  void AttachPad() {
    padIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    pad_ = padIndex_ >= 0 ? SDL_JoystickOpen(padIndex_) : nullptr;
  }

  static void PushKey(SDL_Scancode key, bool down) { testsupport::PushKey(key, down); }
  static void PushButton(bool down, int x, int y) { testsupport::PushButton(down, x, y); }
  static Uint32 Fire(Uint32, void* step) {
    static_cast<Step*>(step)->Act();
    return 0;
  }

  // On the clock the plan's timers run on, SDL's whole milliseconds: a step planned d ms after
  // a stage was seen is seen at least d ms after it. (Another clock could see it a fraction of
  // a millisecond short, a whole one once both are cut to milliseconds.)
  std::int64_t ElapsedMs() const {
    return static_cast<std::int64_t>(SDL_GetTicks64() - startTicks_);
  }

  // On the game's thread: a stage entered starts the steps planned from it.
  void Watch() {
    if (game_ == nullptr) {
      return;
    }
    if (stages_.empty() || stages_.back().Stage != game_->CurrentStage) {
      stages_.push_back({game_->CurrentStage, ElapsedMs()});
      int visit = 0;
      for (const StageEntry& entry : stages_) {
        visit += entry.Stage == game_->CurrentStage ? 1 : 0;
      }
      for (Step& step : plan_) {
        if (step.Stage == game_->CurrentStage && step.Visit == visit) {
          timers_.push_back(SDL_AddTimer(static_cast<Uint32>(step.DelayMs), &Fire, &step));
        }
      }
    }
    if (watchGame_) {
      watchGame_(*game_);
    }
    if (game_->State.InfoPageShown != pageShown_) {
      pageShown_ = game_->State.InfoPageShown;
      pageChanges_.push_back(ElapsedMs());
    }
  }

  std::string error_;
  std::unique_ptr<platform::Backend> sdl_;
  std::unique_ptr<state::Game> game_;
  SDL_Joystick* pad_ = nullptr;
  int padIndex_ = -1;
  std::function<void(const state::Game&)> watchGame_;
  std::deque<Step> plan_;  // steps keep their place: the timers hold them
  std::vector<SDL_TimerID> timers_;
  Uint64 startTicks_ = 0;
  std::vector<StageEntry> stages_;
  std::uint8_t pageShown_ = 0;
  std::vector<std::int64_t> pageChanges_;
};

}  // namespace windowtest
