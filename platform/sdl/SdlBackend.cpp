// The SDL back end: the real clock with pauses, SDL's events turned into the machine's input,
// the monitor's picture shown at most once per display refresh, and the speaker handed to the
// audio thread.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "platform/host/EmulatedClock.h"
#include "platform/host/ExactWait.h"
#include "platform/host/FrameCompare.h"
#include "platform/host/HeldInput.h"
#include "platform/host/NoPadNotice.h"
#include "platform/host/RealTimeWait.h"
#include "platform/sdl/AudioOutput.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/GamePad.h"
#include "platform/sdl/KeyRemap.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpeakerLine.h"
#include "platform/system/System.h"

namespace platform::sdl {

namespace {

std::int64_t RealNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// SDL turns SIGINT and SIGTERM into a request to close the window; a hang-up (the terminal
// closed) and SIGQUIT close it the same way, so that the game shuts down as after any close: a
// recording ends with its close, the window's shape is kept. As SDL's own handler does, this
// one queues the request.
#ifdef SIGHUP
constexpr std::array<int, 2> kClosingSignals = {SIGHUP, SIGQUIT};
#else
constexpr std::array<int, 0> kClosingSignals = {};  // Windows sends neither
#endif

void CloseOnSignal(int) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

class SdlBackend final : public Backend, private host::WaitHost {
 public:
  SdlBackend(std::unique_ptr<Display> display, const SdlOptions& options)
      : display_(std::move(display)),
        rememberWindow_(options.RememberWindow),
        remap_(options.Keys),
        pad_(options.Keys.Pad),
        gamePad_(std::make_unique<GamePad>(options.Keys.Pad)),
        giveUpKey_(GiveUpKeyName(options.Keys)),
        clock_(RealNow()),
        exactClock_(options.ExactClock),
        exact_(clock_, wait_, *this, options.RealTimePacing),
        playerInput_(options.PlayerInput) {
    if (options.Sound) {
      std::string audioError;
      audio_ = AudioOutput::Open(speaker_, options.Volume, audioError);
      if (audio_ == nullptr) {
        std::cerr << "ringroad: no sound (" << audioError << ")\n";
      }
    }
    refreshPeriod_ = display_->RefreshPeriod();
  }

  ~SdlBackend() override {
    for (const int signal : kClosingSignals) {
      std::signal(signal, SIG_DFL);
    }
    CloseWindow();
    SDL_Quit();
  }

  std::int64_t Now() override { return exactClock_ ? exact_.Now() : wait_.Now(); }

  void WaitUntil(std::int64_t deadline, MachineInputs& machine) override {
    if (exactClock_) {
      exact_.WaitUntil(deadline, machine);
      return;
    }
    wait_.WaitUntil(deadline, machine);
  }

  void Poll(MachineInputs& machine) override {
    if (exactClock_) {
      exact_.Poll(machine);
      return;
    }
    wait_.Poll(machine);
  }

  void Refresh(const MachineInputs& machine) override {
    if (display_ == nullptr) {
      return;
    }
    machine.ComposeFrame(frame_);
    overlaid_ = machine.ComposeOverlay(lapBoard_, overlay_);
    // A picture the window already shows is not sent again: a still screen costs nothing, with
    // the lap board or the summary over it too.
    framePending_ = framePending_ || !shown_.Same(frame_, overlaid_ ? &overlay_ : nullptr);
    PresentIfDue();
  }

  void SpeakerChanged(bool on, std::uint16_t divisor) override {
    programmed_ = {on, divisor};
    if (!clock_.Paused()) {
      speaker_.Set(programmed_);
    }
  }

  void JoystickRaceChanged(bool on) override {
    joystickRace_ = on;
    ShowTitle();
  }

  void Finish(const std::vector<std::string>& textRows, int) override {
    for (const std::string& row : textRows) {
      std::fputs(row.c_str(), stdout);
      std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    CloseWindow();
  }

 private:
  // The emulated time input arriving now is handed on at.
  std::int64_t EmulatedNow() const { return exactClock_ ? exact_.Now() : clock_.Now(RealNow()); }

  // The window's part in its waits on either clock: SDL's events taken and the picture shown
  // when it is due, SDL's sleep, and the short taps and the picture to wake for.
  std::int64_t RealTime() const override { return RealNow(); }

  host::Pumped PumpEvents(MachineInputs& machine) override {
    const bool handedOn = Pump(machine);
    if (closeRequested_) {
      return host::Pumped::Closing;
    }
    if (!clock_.Paused()) {
      PresentIfDue();
    }
    return handedOn ? host::Pumped::Input : host::Pumped::Nothing;
  }

  void SleepForEvent(int ms) override { SDL_WaitEventTimeout(nullptr, ms); }

  std::optional<std::int64_t> ReleaseDue() const override { return held_.ReleaseDue(); }

  std::optional<std::int64_t> PictureDue() const override {
    return framePending_ ? std::optional<std::int64_t>(nextPresent_) : std::nullopt;
  }

  void CloseWindow() {
    if (display_ != nullptr && rememberWindow_) {
      rememberWindow_(display_->Shape());
    }
    audio_.reset();
    gamePad_.reset();
    display_.reset();
  }

  void PresentIfDue() {
    if (!framePending_ || display_ == nullptr) {
      return;
    }
    const std::int64_t real = RealNow();
    if (real < nextPresent_) {
      return;
    }
    display_->Show(frame_, overlaid_ ? &overlay_ : nullptr);
    shown_.Remember(frame_, overlaid_ ? &overlay_ : nullptr);
    framePending_ = false;
    // Presents keep to the display's own beat, one a refresh at most; after a pause in the
    // pictures the beat starts again from now.
    nextPresent_ = real < nextPresent_ + refreshPeriod_ ? nextPresent_ + refreshPeriod_
                                                        : real + refreshPeriod_;
  }

  // Hands on the short taps' releases that are due and takes every waiting event; true when
  // anything was handed to the machine. SDL ends a round of polling at the mark it left when it
  // last gathered events, and events queued behind that mark come in the next round: two rounds
  // take everything queued by now.
  bool Pump(MachineInputs& machine) {
    bool handedOn = held_.HandOnDue(EmulatedNow(), machine);
    SDL_Event event;
    for (int round = 0; round < 2; ++round) {
      while (SDL_PollEvent(&event) != 0) {
        handedOn = Handle(event, machine) || handedOn;
      }
    }
    return handedOn;
  }

  bool Handle(const SDL_Event& event, MachineInputs& machine) {
    switch (event.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        machine.CloseRequested();
        return true;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return HandleKey(event.key, machine);
      case SDL_MOUSEMOTION:
        return MoveMouse(event.motion.x, event.motion.y, machine);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return HandleMouseButton(event.button, machine);
      case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        return false;
      case SDL_RENDER_TARGETS_RESET:
        if (display_ != nullptr) {
          display_->Redraw();
        }
        return false;
      case SDL_CONTROLLERBUTTONDOWN:
        HandlePadButton(event.cbutton);
        break;
      case SDL_RENDER_DEVICE_RESET:
        if (display_ != nullptr) {
          display_->MakeTextures();
        }
        return false;
      default:
        break;
    }
    if (gamePad_ != nullptr) {
      const std::optional<StickState> stick = gamePad_->HandleEvent(event);
      if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED) {
        ShowTitle();
      }
      if (stick && playerInput_) {
        return machine.StickChanged(*stick);
      }
    }
    return false;
  }

  // The window's title: paused or not, and whether a joystick race lacks its pad.
  void ShowTitle() {
    if (display_ == nullptr) {
      return;
    }
    const bool noPad = joystickRace_ && (gamePad_ == nullptr || !gamePad_->Connected());
    display_->SetTitle(clock_.Paused(), noPad ? host::NoPadNotice(giveUpKey_) : "");
  }

  static std::string GiveUpKeyName(const Controls& controls) {
    const auto& keys = controls.Keys[static_cast<std::size_t>(ControlAction::GiveUp)];
    return keys.empty() ? "closing the window" : PhysicalKeyName(keys.front());
  }

  bool HandleKey(const SDL_KeyboardEvent& event, MachineInputs& machine) {
    const bool down = event.type == SDL_KEYDOWN;
    const bool first = down && event.repeat == 0;
    const SDL_Scancode scancode = event.keysym.scancode;
    // The back end's own keys never reach the game.
    if (scancode == SDL_SCANCODE_RETURN && (event.keysym.mod & KMOD_ALT) && down) {
      if (first) {
        ToggleFullscreen();
      }
      return false;
    }
    const KeyRoute& route = remap_.Route(scancode);
    if (route.BackendKey()) {
      if (first) {
        RunBackendActions(route.Pause, route.Fullscreen, route.Screenshot);
        lapBoard_ = lapBoard_ != route.LapBoard;
      }
      return false;
    }
    if (!playerInput_) {
      return false;
    }
    bool handedOn = false;
    for (const Key key : route.GameKeys) {
      handedOn =
          held_.KeyChanged(key, down, event.repeat != 0, clock_.Paused(), EmulatedNow(), machine) ||
          handedOn;
    }
    if (route.Pointer) {
      handedOn = host::HeldInput::PointerKeyChanged(*route.Pointer, down, event.repeat != 0,
                                                    clock_.Paused(), machine) ||
                 handedOn;
    }
    return handedOn;
  }

  void RunBackendActions(bool pause, bool fullscreen, bool screenshot) {
    if (pause) {
      SetPaused(host::PauseReason::PauseKey, !clock_.PausedBy(host::PauseReason::PauseKey));
    }
    if (fullscreen) {
      ToggleFullscreen();
    }
    if (screenshot && display_ != nullptr) {
      const ScreenshotOutcome shot =
          SaveScreenshot(shown_.Picture(), overlaid_ ? &overlay_ : nullptr,
                         display_->PictureScale(), system::PicturesFolder());
      (shot.Saved ? std::cout : std::cerr) << shot.Line << '\n' << std::flush;
    }
  }

  void ToggleFullscreen() {
    if (display_ != nullptr) {
      display_->ToggleFullscreen();
    }
  }

  // The pad's buttons for the back end's own actions.
  void HandlePadButton(const SDL_ControllerButtonEvent& event) {
    const bool pause = pad_.Pause != kNoPadButton && event.button == pad_.Pause;
    const bool screenshot = pad_.Screenshot != kNoPadButton && event.button == pad_.Screenshot;
    RunBackendActions(pause, false, screenshot);
  }

  bool MoveMouse(int x, int y, MachineInputs& machine) {
    if (display_ == nullptr || !playerInput_) {
      return false;
    }
    const host::DriverPoint point = display_->WindowToDriver(x, y);
    return machine.MouseMoved(point.X, point.Y);
  }

  bool HandleMouseButton(const SDL_MouseButtonEvent& event, MachineInputs& machine) {
    std::uint8_t bit = 0;
    if (event.button == SDL_BUTTON_LEFT) {
      bit = kMouseLeft;
    } else if (event.button == SDL_BUTTON_RIGHT) {
      bit = kMouseRight;
    } else {
      return false;
    }
    if (!playerInput_) {
      return false;
    }
    const std::optional<host::DriverPoint> at =
        display_ != nullptr ? std::optional(display_->WindowToDriver(event.x, event.y))
                            : std::nullopt;
    return held_.ButtonChanged(bit, event.type == SDL_MOUSEBUTTONDOWN, clock_.Paused(),
                               EmulatedNow(), at, machine);
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        SetPaused(host::PauseReason::Unfocused, true);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetPaused(host::PauseReason::Unfocused, false);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        SetPaused(host::PauseReason::Minimised, true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        SetPaused(host::PauseReason::Minimised, false);
        [[fallthrough]];
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (display_ != nullptr) {
          display_->Redraw();
          refreshPeriod_ = display_->RefreshPeriod();
        }
        break;
      default:
        break;
    }
  }

  void SetPaused(host::PauseReason reason, bool on) {
    if (!clock_.SetPaused(reason, on, RealNow())) {
      return;
    }
    // The engine note falls silent for the pause and comes back as the game left it.
    speaker_.Set(clock_.Paused() ? SpeakerSetting{false, programmed_.Divisor} : programmed_);
    ShowTitle();
  }

  std::unique_ptr<Display> display_;
  std::function<void(const WindowShape&)> rememberWindow_;
  KeyRemap remap_;
  PadControls pad_;
  std::unique_ptr<GamePad> gamePad_;
  std::string giveUpKey_;      // the key that gives up a race, as SDL names it
  bool joystickRace_ = false;  // a race driven by the joystick runs
  SpeakerLine speaker_;
  SpeakerSetting programmed_{};  // the speaker as the game last set it
  std::unique_ptr<AudioOutput> audio_;
  host::EmulatedClock clock_;
  host::RealTimeWait wait_{clock_, *this};  // the real-time clock's waits
  bool exactClock_;
  host::ExactWait exact_;  // the exact clock's waits, when `exactClock_`
  bool playerInput_;
  Frame frame_{};             // the monitor's picture at the last retrace
  host::ShownPicture shown_;  // the picture the window shows, and its layer
  bool lapBoard_ = false;     // the lap board wanted over the race (its key toggles it)
  Overlay overlay_{};         // the port's layer over the picture, when `overlaid_`
  bool overlaid_ = false;
  bool framePending_ = false;
  std::int64_t nextPresent_ = 0;  // real time the display can take the next picture
  std::int64_t refreshPeriod_ = 1'000'000'000 / 60;
  bool closeRequested_ = false;
  host::HeldInput held_;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend(const SdlOptions& options, std::string& error) {
  // The pad keeps its state current while the window is unfocused, so that the game goes on
  // with the stick where it is when the focus comes back.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0 && SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return nullptr;
  }
  // With no display to reach, SDL falls back to drivers that show nothing; a player would be
  // left with a game running where nobody can see it. Those drivers serve only when asked for.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") &&
      SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    error =
        "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
        "--headless runs without one";
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<Display> display = Display::Open(options, error);
  if (display == nullptr) {
    SDL_Quit();
    return nullptr;
  }
  for (const int signal : kClosingSignals) {
    std::signal(signal, CloseOnSignal);
  }
  return std::make_unique<SdlBackend>(std::move(display), options);
}

}  // namespace platform::sdl
