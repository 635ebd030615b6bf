// The game's window: the VGA picture at 4:3, scaled up with sharp pixels and centred with
// black borders, fullscreen on request, the system cursor hidden over it.
// Added: a resizable window or full screen in place of the VGA monitor.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/Overlay.h"
#include "platform/host/Letterbox.h"
#include "platform/host/SharpScaler.h"

namespace platform::sdl {

struct SdlOptions;
struct WindowShape;

class Display {
 public:
  // Opens the window and its renderer; nullptr with `error` set when no window can be made.
  static std::unique_ptr<Display> Open(const SdlOptions& options, std::string& error);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  // Takes the monitor's picture (text mode shows black) and shows it, with the port's layer
  // over it when there is one; blocks for the display's vertical sync where the renderer
  // offers it.
  void Show(const Frame& frame, const Overlay* overlay);
  // Draws the last picture again, borders and all (window exposed or resized, render targets
  // lost).
  void Redraw();
  // Makes the textures anew and draws the last picture (the render device was reset and took
  // every texture with it); false when they cannot be made.
  bool MakeTextures();

  void ToggleFullscreen();
  // The window's size as the nearest multiple of 320x240 (while full screen, the size it had
  // before), and whether it is full screen.
  WindowShape Shape() const;
  // The largest whole multiple of 320x240 the window holds, at least 1: the screenshots' size.
  int PictureScale() const;
  // "Ringroad", "(paused)" while paused, and a notice after a colon when there is one.
  void SetTitle(bool paused, const std::string& notice);

  // A position in window coordinates (as mouse events give them) to the mouse driver's.
  host::DriverPoint WindowToDriver(int x, int y) const;

  // Nanoseconds between two refreshes of the display the window is on.
  std::int64_t RefreshPeriod() const;

 private:
  Display(SDL_Window* window, SDL_Renderer* renderer, bool integerScale, int windowedScale,
          bool lastingPicture, bool scalesItself);
  int WindowedScale() const;
  // Draws the picture into the window and presents it; the borders too when the window changed
  // or the renderer keeps no picture from one present to the next.
  void Draw();
  // The renderer's two passes: whole factors into `upscale_`, then that to the window.
  void DrawEnlarged(const SDL_Rect& target);
  bool PrepareUpscale(int width, int height);
  // The processor's one pass into `scaled_`, the size of the picture on screen, copied as it is.
  void DrawScaled(const SDL_Rect& target);
  // Converts the picture to ARGB through one table of its 256 colours, only when the picture or
  // its colours differ from those last converted (menus, pauses and the text screen show one
  // picture many times over); true when `pixels_` changed.
  bool ConvertIfChanged(const Frame& frame);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  // The renderer draws on the processor into one lasting picture of the window (SDL's own
  // software renderer): borders stay drawn, and without a renderer chosen by the player the
  // picture is enlarged by `scaler_` in one pass.
  bool lastingPicture_;
  bool scalesItself_;
  int bordersWidth_ = 0;  // the output's size when the borders were last drawn, 0 after a change
  int bordersHeight_ = 0;
  bool scaledStale_ = true;  // `scaled_` does not hold `pixels_` yet
  bool integerScale_;
  int windowedScale_;               // the scale of the window before it went full screen
  SDL_Texture* picture_ = nullptr;  // 320x200, sampled nearest
  SDL_Texture* upscale_ = nullptr;  // whole multiples of 320x200, sampled linear
  int upscaleWidth_ = 0;
  int upscaleHeight_ = 0;
  SDL_Texture* scaled_ = nullptr;  // the picture's size on screen, in the window's format
  host::SharpScaler scaler_;
  std::array<std::uint32_t, 320 * 200> pixels_{};  // ARGB8888
  std::unique_ptr<Frame> converted_;               // the picture `pixels_` holds, once made
};

}  // namespace platform::sdl
