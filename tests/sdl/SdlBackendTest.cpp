// The SDL back end, run on SDL's dummy video and audio drivers: events pushed into SDL's queue
// reach the machine as set-1 keys, driver mouse coordinates and stick states; the window shows
// the picture letterboxed; the clock stands still while paused.
#include "platform/sdl/SdlBackend.h"

#include "platform/Overlay.h"
#include "platform/Pc.h"
#include "platform/host/ShortTaps.h"
#include "platform/picture/RgbPicture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace platform::sdl {
namespace {

struct KeyCall {
  std::uint8_t MakeCode;
  bool Extended;
  KeyAction Action;
  bool operator==(const KeyCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const KeyCall& call) {
  return out << std::hex << int{call.MakeCode} << (call.Extended ? " extended " : " ")
             << static_cast<int>(call.Action);
}

// Records what the back end hands on; shows a picture of colour `Index` on every pixel.
class FakeMachine final : public MachineInputs {
 public:
  void KeyChanged(Key key, KeyAction action) override {
    Keys.push_back({key.MakeCode, key.Extended, action});
  }
  bool MouseMoved(int x, int y) override {
    Mouse.push_back({x, y});
    return !TakesNothing;
  }
  bool MouseButtonsChanged(std::uint8_t buttons) override {
    Buttons.push_back(buttons);
    return !TakesNothing;
  }
  bool StickChanged(const StickState& stick) override {
    Sticks.push_back(stick);
    return !TakesNothing;
  }
  void CloseRequested() override { Closes += 1; }
  void ComposeFrame(Frame& frame) const override {
    frame.TextMode = false;
    frame.Pixels.fill(Index);
    frame.Colours[Index] = Colour;
    if (Pattern) {
      for (std::size_t i = 0; i < frame.Pixels.size(); ++i) {
        frame.Pixels[i] = static_cast<std::uint8_t>((i % 320 + i / 320 * 3) % 7);
      }
      for (std::uint8_t k = 0; k < 7; ++k) {
        frame.Colours[k] = {static_cast<std::uint8_t>(k * 30), static_cast<std::uint8_t>(255 - k),
                            static_cast<std::uint8_t>(k * 7)};
      }
    }
    Composed += 1;
  }
  // The lap board, while wanted: the picture's top left 10x10 pixels in white letters' ink.
  bool ComposeOverlay(bool boardWanted, Overlay& overlay) const override {
    if (!boardWanted) {
      return false;
    }
    overlay = {};
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        overlay.Inks[PixelOffset(x, y)] = OverlayInk::Text;
      }
    }
    return true;
  }

  // The machine already holds what the mouse and the pad report: they give it nothing.
  bool TakesNothing = false;
  std::vector<KeyCall> Keys;
  std::vector<std::pair<int, int>> Mouse;
  std::vector<std::uint8_t> Buttons;
  std::vector<StickState> Sticks;
  int Closes = 0;
  std::uint8_t Index = 1;
  Rgb Colour{255, 0, 0};
  bool Pattern = false;
  mutable int Composed = 0;
};

class SdlBackendTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SdlOptions options = Options();
    std::string error;
    backend_ = CreateSdlBackend(options, error);
    ASSERT_NE(backend_, nullptr) << error;
    for (Uint32 id = 1; id < 100 && window_ == nullptr; ++id) {
      window_ = SDL_GetWindowFromID(id);
    }
    ASSERT_NE(window_, nullptr);
    // Let the start-up events (window shown, devices found) pass before the test's own.
    backend_->Poll(machine_);
    machine_ = FakeMachine{};
  }

  virtual SdlOptions Options() const {
    SdlOptions options;
    options.WindowScale = 2;
    return options;
  }

  void PushKey(SDL_Scancode scancode, bool down, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = WindowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    EXPECT_EQ(SDL_PushEvent(&event), 1);
  }

  void PushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.x = x;
    event.motion.y = y;
    EXPECT_EQ(SDL_PushEvent(&event), 1);
  }

  void PushButton(Uint8 button, bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = WindowId();
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    EXPECT_EQ(SDL_PushEvent(&event), 1);
  }

  void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId();
    event.window.event = static_cast<Uint8>(id);
    EXPECT_EQ(SDL_PushEvent(&event), 1);
  }

  // Lets the shortest hold pass on the emulated clock: releases kept for short taps reach
  // `machine`.
  void HoldPastTheShortestTap(MachineInputs& machine) {
    const std::int64_t until = backend_->Now() + host::ShortTaps::kShortestTapNs;
    while (backend_->Now() < until) {
      backend_->WaitUntil(until, machine);
    }
  }

  Uint32 WindowId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

  // Waits, on the player's thread, until the back end has taken every queued event.
  static void WhenQueueIsEmpty() {
    while (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      SDL_Delay(1);
    }
  }

  static constexpr int kPauseMs = 50;
  std::unique_ptr<Backend> backend_;
  SDL_Window* window_ = nullptr;
  FakeMachine machine_;
};

TEST_F(SdlBackendTest, HandsOnKeysAsSetOneMakeCodesWithRepeatsAndReleases) {
  PushKey(SDL_SCANCODE_UP, true);
  PushKey(SDL_SCANCODE_UP, true, true);
  PushKey(SDL_SCANCODE_UP, true, true);
  PushKey(SDL_SCANCODE_KP_8, true);
  PushKey(SDL_SCANCODE_Q, true);
  PushKey(SDL_SCANCODE_SEMICOLON, true);
  backend_->Poll(machine_);
  HoldPastTheShortestTap(machine_);
  PushKey(SDL_SCANCODE_UP, false);
  PushKey(SDL_SCANCODE_KP_8, false);
  PushKey(SDL_SCANCODE_Q, false);
  backend_->Poll(machine_);
  const std::vector<KeyCall> expected = {
      {0x48, true, KeyAction::Press},    {0x48, true, KeyAction::Repeat},
      {0x48, true, KeyAction::Repeat},   {0x48, false, KeyAction::Press},
      {0x10, false, KeyAction::Press},   {0x27, false, KeyAction::Press},
      {0x48, true, KeyAction::Release},  {0x48, false, KeyAction::Release},
      {0x10, false, KeyAction::Release},
  };
  EXPECT_EQ(machine_.Keys, expected);
}

// What the game's keyboard service reads from port 60h, one byte per keyboard interrupt.
void RecordScanByte(Pc& pc, void* context) {
  static_cast<std::vector<std::uint8_t>*>(context)->push_back(pc.In(0x60));
}

// Down and up in the same instant, as `xdotool key` or a quick finger makes them: the press
// reaches the machine at once, the release only once the shortest hold has passed on the
// emulated clock, and a wait ends for it.
TEST_F(SdlBackendTest, ATapOrClickQuickerThanTheShortestHoldIsHeldUntilItHasPassed) {
  const std::int64_t before = backend_->Now();
  PushKey(SDL_SCANCODE_SPACE, true);
  PushKey(SDL_SCANCODE_SPACE, false);
  PushButton(SDL_BUTTON_LEFT, true, 320, 240);
  PushButton(SDL_BUTTON_LEFT, false, 320, 240);
  backend_->Poll(machine_);
  EXPECT_EQ(machine_.Keys, (std::vector<KeyCall>{{0x39, false, KeyAction::Press}}));
  EXPECT_EQ(machine_.Buttons, std::vector<std::uint8_t>{kMouseLeft});

  const std::int64_t deadline = backend_->Now() + 1'000'000'000;
  while ((machine_.Keys.size() < 2 || machine_.Buttons.size() < 2) && backend_->Now() < deadline) {
    backend_->WaitUntil(deadline, machine_);
  }
  EXPECT_GE(backend_->Now(), before + host::ShortTaps::kShortestTapNs);
  EXPECT_LT(backend_->Now(), deadline) << "the wait slept past the releases";
  HoldPastTheShortestTap(machine_);
  const std::vector<KeyCall> expected = {{0x39, false, KeyAction::Press},
                                         {0x39, false, KeyAction::Release}};
  EXPECT_EQ(machine_.Keys, expected);
  EXPECT_EQ(machine_.Buttons, (std::vector<std::uint8_t>{kMouseLeft, 0}));
}

TEST_F(SdlBackendTest, KeysReachTheKeyboardServiceAsSetOneBytes) {
  Pc pc(*backend_);
  std::vector<std::uint8_t> bytes;
  pc.SetVector(kKeyboardInterrupt, {&RecordScanByte, &bytes});
  PushKey(SDL_SCANCODE_UP, true);
  PushKey(SDL_SCANCODE_UP, true, true);
  PushKey(SDL_SCANCODE_KP_8, true);
  PushKey(SDL_SCANCODE_KP_PLUS, true);
  PushKey(SDL_SCANCODE_KP_MINUS, true);
  PushKey(SDL_SCANCODE_ESCAPE, true);
  pc.Idle();
  HoldPastTheShortestTap(pc);
  PushKey(SDL_SCANCODE_UP, false);
  PushKey(SDL_SCANCODE_KP_8, false);
  PushKey(SDL_SCANCODE_ESCAPE, false);
  pc.Idle();
  const std::vector<std::uint8_t> expected = {0xE0, 0x48, 0xE0, 0x48, 0x48, 0x4E,
                                              0x4A, 0x01, 0xE0, 0xC8, 0xC8, 0x81};
  EXPECT_EQ(bytes, expected);
}

TEST_F(SdlBackendTest, MouseReachesTheDriverThroughTheLetterbox) {
  Pc pc(*backend_);
  pc.MouseReset();
  SDL_SetWindowSize(window_, 800, 1000);  // borders above and below: picture 800x600 at y 200
  PushMotion(400, 500);
  PushButton(SDL_BUTTON_LEFT, true, 799, 799);
  MouseReading reading = pc.ReadMouse();
  EXPECT_EQ(reading.X, 638);  // the hit point's furthest, nearest the corner
  EXPECT_EQ(reading.Y, 199);
  EXPECT_EQ(reading.Buttons, kMouseLeft);
  HoldPastTheShortestTap(pc);
  PushMotion(400, 500);
  PushButton(SDL_BUTTON_LEFT, false, 0, 200);
  reading = pc.ReadMouse();
  EXPECT_EQ(reading.X, 0);
  EXPECT_EQ(reading.Y, 0);
  EXPECT_EQ(reading.Buttons, 0);
}

TEST_F(SdlBackendTest, KeepsItsOwnKeysAndUnheldReleasesFromTheGame) {
  PushKey(SDL_SCANCODE_DOWN, false);  // pressed before the game started
  PushKey(SDL_SCANCODE_F11, true);
  PushKey(SDL_SCANCODE_F11, false);
  PushKey(SDL_SCANCODE_RETURN, true, false, KMOD_LALT);
  PushKey(SDL_SCANCODE_RETURN, false);
  PushKey(SDL_SCANCODE_F13, true);
  PushKey(SDL_SCANCODE_RETURN, true);
  PushKey(SDL_SCANCODE_RETURN, false);
  backend_->Poll(machine_);
  HoldPastTheShortestTap(machine_);  // Enter's release, kept for the shortest hold
  const std::vector<KeyCall> expected = {
      {0x1C, false, KeyAction::Press},
      {0x1C, false, KeyAction::Release},
  };
  EXPECT_EQ(machine_.Keys, expected);
  // F11 and Alt+Enter each switched between window and fullscreen: back in the window.
  EXPECT_EQ(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST_F(SdlBackendTest, PauseKeyStopsTheClockAndHoldsPressesBack) {
  PushKey(SDL_SCANCODE_LEFT, true);
  backend_->Poll(machine_);
  HoldPastTheShortestTap(machine_);
  PushKey(SDL_SCANCODE_PAUSE, true);
  PushKey(SDL_SCANCODE_PAUSE, false);
  PushKey(SDL_SCANCODE_LEFT, false);  // released while paused: still reaches the game
  PushKey(SDL_SCANCODE_SPACE, true);  // pressed while paused: does not
  std::string pausedTitle;
  std::thread player([&] {
    WhenQueueIsEmpty();
    SDL_Delay(kPauseMs);
    pausedTitle = SDL_GetWindowTitle(window_);
    PushKey(SDL_SCANCODE_PAUSE, true);
    PushKey(SDL_SCANCODE_PAUSE, false);
  });
  const std::int64_t emulatedBefore = backend_->Now();
  const auto realBefore = std::chrono::steady_clock::now();
  backend_->Poll(machine_);  // stands still until the second press of Pause
  player.join();
  const std::int64_t emulated = backend_->Now() - emulatedBefore;
  const std::int64_t real = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now() - realBefore)
                                .count();
  EXPECT_LE(emulated, real - kPauseMs * 1'000'000);
  EXPECT_NE(pausedTitle.find("paused"), std::string::npos);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(window_)), "Ringroad");

  PushKey(SDL_SCANCODE_SPACE, false);
  PushKey(SDL_SCANCODE_SPACE, true);
  backend_->Poll(machine_);
  const std::vector<KeyCall> expected = {
      {0x4B, true, KeyAction::Press},
      {0x4B, true, KeyAction::Release},
      {0x39, false, KeyAction::Press},
  };
  EXPECT_EQ(machine_.Keys, expected);
}

TEST_F(SdlBackendTest, UnfocusedWindowHoldsTheGameUntilFocusReturns) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushKey(SDL_SCANCODE_S, true);
  PushButton(SDL_BUTTON_LEFT, true, 320, 240);  // the click that brings the window back
  std::thread player([&] {
    WhenQueueIsEmpty();
    SDL_Delay(kPauseMs);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  });
  const std::int64_t deadline = backend_->Now() + 1'000'000;
  backend_->WaitUntil(deadline, machine_);
  player.join();
  EXPECT_TRUE(machine_.Keys.empty());
  EXPECT_TRUE(machine_.Buttons.empty());
  PushKey(SDL_SCANCODE_S, true);
  backend_->Poll(machine_);
  const std::vector<KeyCall> expected = {{0x1F, false, KeyAction::Press}};
  EXPECT_EQ(machine_.Keys, expected);
}

TEST_F(SdlBackendTest, MapsTheMouseThroughTheLetterboxSoThatTheHitPointLiesUnderIt) {
  // 1000x600: the 4:3 picture is 800x600 with 100-pixel borders left and right, 2.5 window
  // pixels to a picture pixel across and 3 down. The options screen's hit point lies 30 right
  // of and 15 below its pointer, which is 3/4 of half the driver's x and 7/8 of its y: it
  // reaches picture x 30..270 and y 15..190.
  SDL_SetWindowSize(window_, 1000, 600);
  const struct {
    int X;
    int Y;
    std::pair<int, int> Expected;
  } cases[] = {
      {100, 0, {0, 0}},        // picture (0, 0): the hit point's nearest, (30, 15)
      {899, 599, {638, 199}},  // (319, 199): the hit point's furthest, (270, 190)
      {500, 300, {346, 97}},   // (160, 100): pointer (130, 85)
      {350, 150, {186, 39}},   // (100, 50): pointer (70, 35)
      {20, 700, {0, 199}},     // beyond the picture: its corner
      {990, -5, {638, 0}},
  };
  for (const auto& c : cases) {
    PushMotion(c.X, c.Y);
  }
  backend_->Poll(machine_);
  ASSERT_EQ(machine_.Mouse.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(machine_.Mouse[i], cases[i].Expected) << cases[i].X << "," << cases[i].Y;
  }
}

TEST_F(SdlBackendTest, HandsOnLeftAndRightButtonsAsDriverBits) {
  PushButton(SDL_BUTTON_LEFT, true, 320, 240);
  PushButton(SDL_BUTTON_RIGHT, true, 320, 240);
  PushButton(SDL_BUTTON_MIDDLE, true, 320, 240);
  backend_->Poll(machine_);
  HoldPastTheShortestTap(machine_);
  PushButton(SDL_BUTTON_LEFT, false, 320, 240);
  PushButton(SDL_BUTTON_RIGHT, false, 320, 240);
  backend_->Poll(machine_);
  const std::vector<std::uint8_t> expected = {kMouseLeft, kMouseLeft | kMouseRight, kMouseRight, 0};
  EXPECT_EQ(machine_.Buttons, expected);
  ASSERT_FALSE(machine_.Mouse.empty());
  EXPECT_EQ(machine_.Mouse.back(), (std::pair{346, 97}));  // hit point (160, 100)
}

// The mouse and the pad may report what the machine holds already (a click while the keys hold
// the button, a move within one driver position, a stick pushed on past full): a wait ends early
// only when the machine took something, as a recording holds only that and its replay stops
// nowhere else.
TEST_F(SdlBackendTest, AWaitEndsEarlyOnlyForInputTheMachineTook) {
  struct Case {
    const char* What;
    std::function<void()> Before;  // polled before the wait
    std::function<void()> During;  // waiting as the wait begins
  };
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  backend_->Poll(machine_);  // the back end takes the new pad
  Sint16 padX = 0;
  const auto nothing = [] {};
  const Case cases[] = {
      {"the pad's stick moved", nothing,
       [&] {
         padX = padX == 0 ? Sint16{32767} : Sint16{0};
         SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, padX);
       }},
      {"the mouse moved", nothing, [this] { PushMotion(100, 100); }},
      {"a click", nothing, [this] { PushButton(SDL_BUTTON_LEFT, true, 320, 240); }},
      {"a quick click's release, kept for the shortest hold",
       [this] {
         PushButton(SDL_BUTTON_LEFT, true, 320, 240);
         PushButton(SDL_BUTTON_LEFT, false, 320, 240);
       },
       nothing},
  };
  for (const bool takesNothing : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.What) + (takesNothing ? ", taking nothing" : ", taken"));
      machine_.TakesNothing = takesNothing;
      c.Before();
      backend_->Poll(machine_);
      c.During();
      const std::int64_t deadline = backend_->Now() + 2 * host::ShortTaps::kShortestTapNs;
      backend_->WaitUntil(deadline, machine_);
      EXPECT_EQ(backend_->Now() == deadline, takesNothing);
      PushButton(SDL_BUTTON_LEFT, false, 320, 240);
      HoldPastTheShortestTap(machine_);
    }
  }
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
}

TEST_F(SdlBackendTest, CloseButtonRequestsShutdownAndEndsTheWait) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  backend_->WaitUntil(backend_->Now() + 3'600'000'000'000, machine_);
  EXPECT_EQ(machine_.Closes, 1);
}

TEST_F(SdlBackendTest, AWaitWithoutInputEndsExactlyAtItsDeadline) {
  // However long the sleep overshoots, the machine wakes at the moment it asked for (the
  // retrace it waits for lasts only 64 us), and the clock goes on from there.
  for (const std::int64_t ahead : {std::int64_t{20'000'000}, std::int64_t{300'000}}) {
    const std::int64_t deadline = backend_->Now() + ahead;
    backend_->WaitUntil(deadline, machine_);
    EXPECT_EQ(backend_->Now(), deadline);
    EXPECT_GE(backend_->Now(), deadline);
  }
}

bool SameStick(const StickState& a, const StickState& b) {
  return a.X == b.X && a.Y == b.Y && a.Button1 == b.Button1 && a.Button2 == b.Button2;
}

struct PadCase {
  const char* Name;
  SDL_JoystickType Type;
  int Axes;
  int Buttons;
  int Button1;  // which of the device's buttons is the game port's button 1
  int Button2;
};

TEST_F(SdlBackendTest, DrivesTheGamePortFromAPadPluggedInWhileRunning) {
  const PadCase cases[] = {
      {"game controller", SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
       SDL_CONTROLLER_BUTTON_MAX, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B},
      {"plain joystick", SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 4, 0, 1},
  };
  for (const PadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    machine_.Sticks.clear();
    const int index = SDL_JoystickAttachVirtual(c.Type, c.Axes, c.Buttons, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    backend_->Poll(machine_);  // the back end takes the new pad

    const struct {
      Sint16 X;
      Sint16 Y;
      bool Button1;
      bool Button2;
      StickState Expected;
    } steps[] = {
        {32767, 0, false, false, {100, 0, false, false}},
        {-32768, 32767, false, false, {-100, 100, false, false}},
        {900, -1200, true, false, {0, 0, true, false}},  // at rest: exactly centred
        {0, -32768, false, true, {0, -100, false, true}},
        {-16384, 16384, false, false, {-44, 44, false, false}},  // past the dead zone, scaled
    };
    for (const auto& step : steps) {
      SDL_JoystickSetVirtualAxis(pad, 0, step.X);
      SDL_JoystickSetVirtualAxis(pad, 1, step.Y);
      SDL_JoystickSetVirtualButton(pad, c.Button1, step.Button1 ? 1 : 0);
      SDL_JoystickSetVirtualButton(pad, c.Button2, step.Button2 ? 1 : 0);
      backend_->Poll(machine_);
      ASSERT_FALSE(machine_.Sticks.empty());
      const StickState& got = machine_.Sticks.back();
      EXPECT_TRUE(SameStick(got, step.Expected))
          << step.X << "," << step.Y << " gave " << got.X << "," << got.Y << " " << got.Button1
          << got.Button2;
    }
    // Pulled out: the game port reads a centred stick again.
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    backend_->Poll(machine_);
    EXPECT_TRUE(SameStick(machine_.Sticks.back(), StickState{}));
  }
}

// How many of `samples` samples see the one-shot of `axisBit` still running, paced by port
// 61h as the game paces its joystick readings.
int CountOneShot(Pc& pc, std::uint8_t axisBit, int samples) {
  pc.Out(0x201, 0);
  int running = 0;
  for (int i = 0; i < samples; ++i) {
    while (pc.In(0x61) != 0x20) {
    }
    if ((pc.In(0x201) & axisBit) != 0) {
      ++running;
    }
  }
  return running;
}

TEST_F(SdlBackendTest, APadReachesTheGamePortAsOneShotLengths) {
  Pc pc(*backend_);
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr);
  backend_->Poll(pc);
  const struct {
    Sint16 Raw;
    int Samples;
  } cases[] = {
      {0, kGamePortCentreSamples},          // centred: exactly the calibration count
      {1500, kGamePortCentreSamples},       // a pad at rest is centred too
      {32767, 2 * kGamePortCentreSamples},  // full right or back: twice the count
      {-32768, 0},                          // full left or forward: none
  };
  for (const auto& c : cases) {
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.Raw);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, c.Raw);
    backend_->Poll(pc);
    EXPECT_EQ(CountOneShot(pc, 0x01, 1000), c.Samples) << "X at " << c.Raw;
    EXPECT_EQ(CountOneShot(pc, 0x02, 1000), c.Samples) << "Y at " << c.Raw;
  }
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  backend_->Poll(pc);
  EXPECT_EQ(pc.In(0x201) & 0x30, 0x20);  // button 1 reads 0 while held
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
  backend_->Poll(pc);
  EXPECT_EQ(pc.In(0x201) & 0x30, 0x00);
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
}

TEST_F(SdlBackendTest, FinishPrintsTheTextRowsAndClosesTheWindow) {
  testing::internal::CaptureStdout();
  backend_->Finish({"Thank you for racing.", "  See you on the grid."}, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Thank you for racing.\n  See you on the grid.\n");
  EXPECT_EQ(SDL_GetWindowFromID(WindowId()), nullptr);
  window_ = nullptr;
  // The machine may still poll and refresh on its way out.
  PushKey(SDL_SCANCODE_SPACE, true);
  backend_->Refresh(machine_);
  backend_->Poll(machine_);
  EXPECT_EQ(machine_.Composed, 0);
}

TEST(SdlBackend, RunsSilentWhenNoSoundCanBePlayedAndSaysSoOnce) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  std::string error;
  std::unique_ptr<Backend> backend = CreateSdlBackend(SdlOptions{}, error);
  ASSERT_NE(backend, nullptr) << error;
  backend->SpeakerChanged(true, 4419);
  FakeMachine machine;
  backend->Poll(machine);
  backend->SpeakerChanged(false, 4419);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("no sound"), std::string::npos) << said;
  EXPECT_EQ(said.find("no sound"), said.rfind("no sound")) << said;
}

TEST(SdlBackend, ReportsWhenNoWindowCanBeMade) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_EQ(CreateSdlBackend(SdlOptions{}, error), nullptr);
  EXPECT_FALSE(error.empty());
}

// The colour of one window pixel as the renderer last drew it.
std::uint32_t PixelAt(SDL_Window* window, int x, int y) {
  Uint32 pixel = 0;
  const SDL_Rect rect{x, y, 1, 1};
  EXPECT_EQ(
      SDL_RenderReadPixels(SDL_GetRenderer(window), &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
  return pixel & 0xFFFFFFu;
}

TEST_F(SdlBackendTest, ShowsThePictureLetterboxedInTheWindow) {
  SDL_SetWindowSize(window_, 1000, 600);
  backend_->Refresh(machine_);
  EXPECT_EQ(machine_.Composed, 1);
  EXPECT_EQ(PixelAt(window_, 500, 300), 0xFF0000u);
  EXPECT_EQ(PixelAt(window_, 100, 0), 0xFF0000u);
  EXPECT_EQ(PixelAt(window_, 899, 599), 0xFF0000u);
  EXPECT_EQ(PixelAt(window_, 99, 300), 0u);
  EXPECT_EQ(PixelAt(window_, 900, 300), 0u);
}

TEST_F(SdlBackendTest, ShowsPicturesAgainAfterTheRenderDeviceIsReset) {
  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  ASSERT_EQ(SDL_PushEvent(&reset), 1);
  backend_->Poll(machine_);
  backend_->Refresh(machine_);
  EXPECT_EQ(PixelAt(window_, 320, 240), 0xFF0000u);
}

TEST_F(SdlBackendTest, ShowsTheLastPictureEvenWhenNoRetraceFollowsIt) {
  // Two retraces in quick succession: the second picture may have to wait for the display's
  // next refresh, but it goes out while the game waits, without another retrace.
  backend_->Refresh(machine_);
  machine_.Colour = {0, 255, 0};
  backend_->Refresh(machine_);
  backend_->WaitUntil(backend_->Now() + 100'000'000, machine_);
  EXPECT_EQ(PixelAt(window_, 320, 240), 0x00FF00u);
}

TEST_F(SdlBackendTest, ShowsNewPixelsUnderUnchangedColours) {
  backend_->Refresh(machine_);
  ASSERT_EQ(PixelAt(window_, 320, 240), 0xFF0000u);
  machine_.Index = 0;  // colour 0 was never set: black, while colour 1 stays red
  machine_.Colour = {};
  backend_->Refresh(machine_);
  backend_->WaitUntil(backend_->Now() + 100'000'000, machine_);
  EXPECT_EQ(PixelAt(window_, 320, 240), 0u);
}

// The back end on the exact clock, unpaced, as recordings run it.
class ExactClockSdlBackendTest : public SdlBackendTest {
 protected:
  SdlOptions Options() const override {
    SdlOptions options = SdlBackendTest::Options();
    options.ExactClock = true;
    options.RealTimePacing = false;
    return options;
  }
};

TEST_F(ExactClockSdlBackendTest, AQuickTapsReleaseArrivesExactlyWhenTheShortestHoldHasPassed) {
  PushKey(SDL_SCANCODE_SPACE, true);
  PushKey(SDL_SCANCODE_SPACE, false);
  PushButton(SDL_BUTTON_LEFT, true, 320, 240);
  PushButton(SDL_BUTTON_LEFT, false, 320, 240);
  backend_->WaitUntil(backend_->Now() + 1'000'000'000, machine_);
  const std::int64_t pressedAt = backend_->Now();
  ASSERT_EQ(machine_.Keys.size(), 1u);
  ASSERT_EQ(machine_.Buttons.size(), 1u);
  backend_->WaitUntil(pressedAt + 1'000'000'000, machine_);
  EXPECT_EQ(backend_->Now(), pressedAt + host::ShortTaps::kShortestTapNs);
  const std::vector<KeyCall> expected = {{0x39, false, KeyAction::Press},
                                         {0x39, false, KeyAction::Release}};
  EXPECT_EQ(machine_.Keys, expected);
  EXPECT_EQ(machine_.Buttons, (std::vector<std::uint8_t>{kMouseLeft, 0}));
}

// A key let go while the Pause key holds the game reaches the machine at the moment the clock
// stands at; the wait ends there as the pause ends, where a replay hands the release on and
// ends its wait.
TEST_F(ExactClockSdlBackendTest, AKeyLetGoDuringAPauseEndsTheWaitAsThePauseEndsAtItsMoment) {
  PushKey(SDL_SCANCODE_LEFT, true);
  backend_->Poll(machine_);
  HoldPastTheShortestTap(machine_);
  PushKey(SDL_SCANCODE_PAUSE, true);
  PushKey(SDL_SCANCODE_PAUSE, false);
  PushKey(SDL_SCANCODE_LEFT, false);
  std::thread player([&] {
    WhenQueueIsEmpty();
    SDL_Delay(kPauseMs);
    PushKey(SDL_SCANCODE_PAUSE, true);
    PushKey(SDL_SCANCODE_PAUSE, false);
  });
  const std::int64_t start = backend_->Now();
  backend_->WaitUntil(start + 1'000'000'000, machine_);
  player.join();
  EXPECT_EQ(backend_->Now(), start + 1);  // the wait's first moment, where the pause began
  const std::vector<KeyCall> expected = {{0x4B, true, KeyAction::Press},
                                         {0x4B, true, KeyAction::Release}};
  EXPECT_EQ(machine_.Keys, expected);
}

// The back end with controls of the player's own: W throttles, Left Shift brakes and toggles
// the sound, P takes screenshots.
class RemappedSdlBackendTest : public SdlBackendTest {
 protected:
  SdlOptions Options() const override {
    SdlOptions options = SdlBackendTest::Options();
    const auto give = [&options](ControlAction action, std::vector<PhysicalKey> keys) {
      options.Keys.Keys[static_cast<std::size_t>(action)] = std::move(keys);
    };
    give(ControlAction::Throttle, {SDL_SCANCODE_W});
    give(ControlAction::CarSlices, {});
    give(ControlAction::Brake, {SDL_SCANCODE_LSHIFT});
    give(ControlAction::Sound, {SDL_SCANCODE_LSHIFT});
    give(ControlAction::Screenshot, {SDL_SCANCODE_P});
    return options;
  }
};

TEST_F(RemappedSdlBackendTest, RemappedKeysReachTheGameAsTheirActionsScanCodes) {
  Pc pc(*backend_);
  std::vector<std::uint8_t> bytes;
  pc.SetVector(kKeyboardInterrupt, {&RecordScanByte, &bytes});
  PushKey(SDL_SCANCODE_W, true);
  PushKey(SDL_SCANCODE_W, true, true);
  PushKey(SDL_SCANCODE_UP, true);  // no longer the throttle
  PushKey(SDL_SCANCODE_LSHIFT, true);
  PushKey(SDL_SCANCODE_KP_8, true);  // nor this: the throttle has only W now
  PushKey(SDL_SCANCODE_F12, true);   // a key like any other once the screenshot is on P
  pc.Idle();
  HoldPastTheShortestTap(pc);
  PushKey(SDL_SCANCODE_W, false);
  PushKey(SDL_SCANCODE_LSHIFT, false);
  pc.Idle();
  const std::vector<std::uint8_t> expected = {0x48, 0x48, 0x50, 0x1F, 0x58, 0xC8, 0xD0, 0x9F};
  EXPECT_EQ(bytes, expected);
}

// The PNG at `path`: width, height and RGB rows.
picture::RgbPicture ReadPng(const std::filesystem::path& path) {
  picture::RgbPicture result;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    ADD_FAILURE() << "cannot read " << path;
    return result;
  }
  image.format = PNG_FORMAT_RGB;
  result.Width = static_cast<int>(image.width);
  result.Height = static_cast<int>(image.height);
  result.Pixels.resize(PNG_IMAGE_SIZE(image));
  EXPECT_NE(png_image_finish_read(&image, nullptr, result.Pixels.data(), 0, nullptr), 0);
  return result;
}

TEST_F(RemappedSdlBackendTest, TheScreenshotKeySavesTheScreenAtFourByThreeAndNeverReachesTheGame) {
  const std::filesystem::path pictures =
      std::filesystem::temp_directory_path() / ("ringroad-shots-" + std::to_string(::getpid()));
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  machine_.Pattern = true;
  backend_->Refresh(machine_);
  SDL_Delay(40);
  backend_->Poll(machine_);  // the picture is shown
  testing::internal::CaptureStdout();
  PushKey(SDL_SCANCODE_P, true);
  PushKey(SDL_SCANCODE_P, false);
  backend_->Poll(machine_);
  const std::string told = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(machine_.Keys.empty());

  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(pictures / "Ringroad")) {
    files.push_back(entry.path());
  }
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(told, "ringroad: screenshot " + files[0].string() + "\n");
  EXPECT_EQ(files[0].extension(), ".png");
  const picture::RgbPicture shot = ReadPng(files[0]);
  ASSERT_EQ(shot.Width, 640);  // the window's scale, 2
  ASSERT_EQ(shot.Height, 480);
  Frame frame;
  machine_.ComposeFrame(frame);
  int wrong = 0;
  for (int y = 0; y < shot.Height; ++y) {
    for (int x = 0; x < shot.Width; ++x) {
      const Rgb colour =
          frame.Colours[frame.Pixels[static_cast<std::size_t>(y * 200 / 480 * 320 + x / 2)]];
      const std::uint8_t* pixel = &shot.Pixels[static_cast<std::size_t>((y * 640 + x) * 3)];
      wrong += pixel[0] != colour.R || pixel[1] != colour.G || pixel[2] != colour.B ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0);

  // A folder that cannot be made: one line on standard error, and the game goes on.
  std::filesystem::remove_all(pictures);
  std::ofstream(pictures) << "a file where the folder would be";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  PushKey(SDL_SCANCODE_P, true);
  backend_->Poll(machine_);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  const std::string failure = testing::internal::GetCapturedStderr();
  EXPECT_EQ(failure.rfind("ringroad: no screenshot: cannot make " + pictures.string(), 0), 0u)
      << failure;
  EXPECT_EQ(std::count(failure.begin(), failure.end(), '\n'), 1);
  std::filesystem::remove_all(pictures);
  unsetenv("XDG_PICTURES_DIR");
}

TEST_F(RemappedSdlBackendTest, TheLapBoardKeyLaysTheBoardOverTheScreenAndItsScreenshots) {
  const std::filesystem::path pictures =
      std::filesystem::temp_directory_path() / ("ringroad-board-" + std::to_string(::getpid()));
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  // The screenshot of the window as it stands: whether its top left corner shows the board.
  const auto boardShown = [&] {
    backend_->Refresh(machine_);
    SDL_Delay(40);
    backend_->Poll(machine_);
    testing::internal::CaptureStdout();
    PushKey(SDL_SCANCODE_P, true);
    PushKey(SDL_SCANCODE_P, false);
    backend_->Poll(machine_);
    const std::string told = testing::internal::GetCapturedStdout();
    const picture::RgbPicture shot =
        ReadPng(told.substr(told.rfind(' ') + 1, told.size() - told.rfind(' ') - 2));
    std::filesystem::remove_all(pictures);
    EXPECT_EQ(shot.Width, 640);
    const std::uint8_t* corner = shot.Pixels.data();
    const std::uint8_t* beside = &shot.Pixels[static_cast<std::size_t>(40 * 3)];
    EXPECT_EQ((std::array{beside[0], beside[1], beside[2]}),
              (std::array<std::uint8_t, 3>{255, 0, 0}));
    return corner[0] == 255 && corner[1] == 255 && corner[2] == 255;
  };
  EXPECT_FALSE(boardShown());
  PushKey(SDL_SCANCODE_TAB, true);
  PushKey(SDL_SCANCODE_TAB, false);
  backend_->Poll(machine_);
  EXPECT_TRUE(boardShown());
  PushKey(SDL_SCANCODE_TAB, true);
  backend_->Poll(machine_);
  EXPECT_FALSE(boardShown());
  EXPECT_TRUE(machine_.Keys.empty());  // the board's key is the back end's own
  unsetenv("XDG_PICTURES_DIR");
}

}  // namespace
}  // namespace platform::sdl
