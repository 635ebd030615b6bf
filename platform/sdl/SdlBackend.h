// The players' back end: the game in a real window with keyboard, mouse, game pad and the
// engine note, on SDL2.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/Backend.h"
#include "platform/sdl/Controls.h"

namespace platform::sdl {

// The window's size as a multiple of 320x240 and whether it is full screen.
struct WindowShape {
  int Scale = 1;
  bool Fullscreen = false;
};

// A square picture for the window's title bar and task switcher: Size x Size pixels of red,
// green, blue and alpha bytes, rows top to bottom. Size 0: no icon.
struct WindowIcon {
  int Size = 0;
  std::span<const std::uint8_t> Rgba;
};

struct SdlOptions {
  bool Fullscreen = false;
  int WindowScale = 0;  // 0: the largest multiple of 320x240 that fits the desktop, at most 4
  bool IntegerScale = false;
  int Volume = 50;  // 0..100
  bool Sound = true;
  Controls Keys = DefaultControls();
  // Recording and replaying: the emulated clock moves only as the headless one does (to each
  // wait's end, a millisecond a poll, to the moment input arrives), held back to real time, so
  // that the same inputs at the same times make the same game.
  bool ExactClock = false;
  // With the exact clock: false lets it run as fast as the machine, never waiting for real time
  // (a whole race recorded or replayed in seconds, for tests).
  bool RealTimePacing = true;
  // False while a replay plays: keys, mouse and pad reach only the back end's own actions.
  bool PlayerInput = true;
  // Told the window's last shape when the window closes.
  std::function<void(const WindowShape&)> RememberWindow;
  WindowIcon Icon;  // the pixels stay the caller's and must outlive the back end
};

// Starts SDL: video, the game pad, and audio unless !Sound (when audio cannot be opened the game
// runs silent and says so once on stderr). Returns nullptr with `error` set when no window can
// be made. The back end owns SDL until it is destroyed.
std::unique_ptr<platform::Backend> CreateSdlBackend(const SdlOptions& options, std::string& error);

}  // namespace platform::sdl
