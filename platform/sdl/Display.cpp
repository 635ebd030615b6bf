// The window and its renderer. The picture is first enlarged by whole factors with nearest
// sampling, then that enlargement is stretched to 4:3 with linear sampling: sharp pixels with
// even rows, the way a VGA monitor shows 200 lines at 4:3. Where the renderer draws on the
// processor, the same pixels come from one pass of our own.
#include "platform/sdl/Display.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <string_view>

#include "platform/sdl/SdlBackend.h"

namespace platform::sdl {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
// Opaque black in ARGB; its alpha byte is also what ConvertIfChanged puts into each colour.
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr char kTitle[] = "Ringroad";
constexpr char kPausedTitle[] = "Ringroad (paused)";

// A scale given in the options wins. Otherwise it follows from the first display's usable area, or
// its whole desktop size if SDL cannot tell the area, and is 1 when neither is known.
int StartingScale(const SdlOptions& options) {
  if (options.WindowScale > 0) {
    return options.WindowScale;
  }
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
      return 1;
    }
    usable.w = mode.w;
    usable.h = mode.h;
  }
  return host::DefaultWindowScale(usable.w, usable.h);
}

// Gives the window the icon when there is one; a desktop that shows none just ignores it.
void SetIcon(SDL_Window* window, const WindowIcon& icon) {
  // The surface below reads Size * Size * 4 bytes straight from the vector, so a buffer of another
  // length is refused: a 32-pixel icon needs exactly 4096.
  if (icon.Size <= 0 || icon.Rgba.size() != static_cast<std::size_t>(icon.Size * icon.Size * 4)) {
    return;
  }
  // The surface borrows the icon's bytes without copying them; the cast only satisfies SDL's
  // signature. SDL_SetWindowIcon keeps its own copy, so the surface can be freed right away.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.Rgba.data()), icon.Size,
                                         icon.Size, 32, icon.Size * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface != nullptr) {
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  }
}

// An OpenGL renderer that draws on the processor: Mesa's llvmpipe and softpipe, and the other
// software rasterisers of OpenGL, as on virtual machines and machines without a graphics driver.
bool DrawsWithSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 ||
      std::string_view(info.name).find("opengl") != 0) {
    return false;
  }
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
  if (name == nullptr) {
    return false;
  }
  const std::string_view rendererName(reinterpret_cast<const char*>(name));
  for (const std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer",
                                          "Software Renderer", "SwiftShader", "GDI Generic"}) {
    if (rendererName.find(software) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// The renderer SDL prefers, unless that is an OpenGL drawing on the processor: SDL's software
// renderer then shows the window's picture straight, with no pass of a rasteriser's over it. A
// renderer the player names in SDL_RENDER_DRIVER is kept.
SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) {
    renderer = SDL_CreateRenderer(window, -1, 0);
  }
  if (renderer != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
      DrawsWithSoftwareOpenGl(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
      renderer = SDL_CreateRenderer(window, -1, 0);
    }
  }
  return renderer;
}

// The format of the processor's enlargement: the window's own when that is 32-bit RGB, so that
// copying it to the window copies rows; otherwise ARGB, which SDL converts.
Uint32 ScaledFormat(SDL_Window* window) {
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  return format == SDL_PIXELFORMAT_RGB888 ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

}  // namespace

std::unique_ptr<Display> Display::Open(const SdlOptions& options, std::string& error) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // SDL's software renderer shows its picture through the window system's own image of the
  // window; otherwise SDL would hand each picture to an OpenGL renderer to draw once more.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = StartingScale(options);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.Fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        320 * scale, 240 * scale, flags);
  if (window == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 320, 240);
  SetIcon(window, options.Icon);
  SDL_Renderer* renderer = OpenRenderer(window);
  if (renderer == nullptr) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool lastingPicture = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  const bool scalesItself = lastingPicture && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr;
  std::unique_ptr<Display> display(
      new Display(window, renderer, options.IntegerScale, scale, lastingPicture, scalesItself));
  display->pixels_.fill(kBlack);
  if (!display->MakeTextures()) {
    error = std::string("cannot make the picture's texture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_ShowCursor(SDL_DISABLE);
  return display;
}

Display::Display(SDL_Window* window, SDL_Renderer* renderer, bool integerScale, int windowedScale,
                 bool lastingPicture, bool scalesItself)
    : window_(window),
      renderer_(renderer),
      lastingPicture_(lastingPicture),
      scalesItself_(scalesItself),
      integerScale_(integerScale),
      windowedScale_(windowedScale) {}

Display::~Display() {
  if (scaled_ != nullptr) {
    SDL_DestroyTexture(scaled_);
  }
  if (upscale_ != nullptr) {
    SDL_DestroyTexture(upscale_);
  }
  if (picture_ != nullptr) {
    SDL_DestroyTexture(picture_);
  }
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

bool Display::MakeTextures() {
  for (SDL_Texture** texture : {&scaled_, &upscale_, &picture_}) {
    if (*texture != nullptr) {
      SDL_DestroyTexture(*texture);
      *texture = nullptr;
    }
  }
  scaledStale_ = true;
  if (scalesItself_) {
    Redraw();
    return true;
  }
  picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kWidth, kHeight);
  if (picture_ == nullptr) {
    return false;
  }
  SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  SDL_UpdateTexture(picture_, nullptr, pixels_.data(), kWidth * 4);
  Redraw();
  return true;
}

void Display::Show(const Frame& frame, const Overlay* overlay) {
  bool changed = ConvertIfChanged(frame);
  if (overlay != nullptr && !frame.TextMode) {
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
      const std::uint32_t argb = pixels_[i];
      const Rgb under{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                      static_cast<std::uint8_t>(argb)};
      const Rgb shown = OverlaidColour(overlay->Inks[i], under);
      pixels_[i] = kBlack | (std::uint32_t{shown.R} << 16) | (std::uint32_t{shown.G} << 8) |
                   std::uint32_t{shown.B};
    }
    // The layer is on `pixels_` now: the next picture is converted afresh.
    converted_.reset();
    changed = true;
  }
  if (changed) {
    if (scalesItself_) {
      scaledStale_ = true;
    } else {
      SDL_UpdateTexture(picture_, nullptr, pixels_.data(), kWidth * 4);
    }
  }
  Draw();
}

bool Display::ConvertIfChanged(const Frame& frame) {
  // Two text frames always count as equal, because the window shows text mode as plain black
  // whatever the text says.
  const bool unchanged = converted_ != nullptr && frame.TextMode == converted_->TextMode &&
                         (frame.TextMode || (frame.Pixels == converted_->Pixels &&
                                             frame.Colours == converted_->Colours));
  if (unchanged) {
    return false;
  }
  if (converted_ == nullptr) {
    converted_ = std::make_unique<Frame>();
  }
  // A text frame leaves the stored pixels and colours old. That does no harm: the next graphics
  // frame differs in TextMode and is converted in full.
  converted_->TextMode = frame.TextMode;
  if (frame.TextMode) {
    pixels_.fill(kBlack);
    return true;
  }
  converted_->Pixels = frame.Pixels;
  converted_->Colours = frame.Colours;
  // The palette is converted once, so each pixel costs one lookup: {170, 85, 0} becomes
  // 0xFFAA5500.
  std::array<std::uint32_t, 256> argb{};
  for (std::size_t i = 0; i < argb.size(); ++i) {
    const Rgb& colour = frame.Colours[i];
    argb[i] = kBlack | (std::uint32_t{colour.R} << 16) | (std::uint32_t{colour.G} << 8) |
              std::uint32_t{colour.B};
  }
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    pixels_[i] = argb[frame.Pixels[i]];
  }
  return true;
}

// Makes upscale_ fit a picture of this size on screen. On false, Redraw stretches picture_
// directly, with nearest sampling.
bool Display::PrepareUpscale(int width, int height) {
  if (SDL_RenderTargetSupported(renderer_) == SDL_FALSE) {
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // SDL reports 0 when the renderer names no limit; 16384 stands in for it.
  const int maxWidth = info.max_texture_width > 0 ? info.max_texture_width : 16384;
  const int maxHeight = info.max_texture_height > 0 ? info.max_texture_height : 16384;
  // The smallest whole enlargement at least as large as the picture on screen.
  const int wantWidth =
      std::min(kWidth * std::max(1, (width + kWidth - 1) / kWidth), maxWidth / kWidth * kWidth);
  // Each side is rounded up to a whole factor: a 960x720 picture gets 3 x 320 = 960 by 4 x 200 =
  // 800, which is then shrunk to 720 lines. The limit is rounded down to a whole factor too, 16384
  // to 16200.
  const int wantHeight = std::min(kHeight * std::max(1, (height + kHeight - 1) / kHeight),
                                  maxHeight / kHeight * kHeight);
  // Keeps the texture while the size stays the same, so a new one is made only when the rounded
  // factors change.
  if (upscale_ != nullptr && wantWidth == upscaleWidth_ && wantHeight == upscaleHeight_) {
    return true;
  }
  if (upscale_ != nullptr) {
    SDL_DestroyTexture(upscale_);
  }
  upscale_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               wantWidth, wantHeight);
  upscaleWidth_ = wantWidth;
  upscaleHeight_ = wantHeight;
  if (upscale_ == nullptr) {
    return false;
  }
  SDL_SetTextureScaleMode(upscale_, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(upscale_, SDL_BLENDMODE_NONE);
  return true;
}

void Display::Redraw() {
  bordersWidth_ = 0;
  bordersHeight_ = 0;
  Draw();
}

void Display::Draw() {
  if (!scalesItself_ && picture_ == nullptr) {
    return;
  }
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  if (!lastingPicture_ || outputWidth != bordersWidth_ || outputHeight != bordersHeight_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    bordersWidth_ = outputWidth;
    bordersHeight_ = outputHeight;
  }
  const host::PictureRect fit = host::FitPicture(outputWidth, outputHeight, integerScale_);
  const SDL_Rect target{fit.X, fit.Y, fit.Width, fit.Height};
  if (target.w > 0 && target.h > 0) {
    if (scalesItself_) {
      DrawScaled(target);
    } else {
      DrawEnlarged(target);
    }
  }
  SDL_RenderPresent(renderer_);
}

void Display::DrawEnlarged(const SDL_Rect& target) {
  SDL_Texture* source = picture_;
  if (PrepareUpscale(target.w, target.h)) {
    SDL_SetRenderTarget(renderer_, upscale_);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    source = upscale_;
  }
  SDL_RenderCopy(renderer_, source, nullptr, &target);
}

void Display::DrawScaled(const SDL_Rect& target) {
  if (scaled_ == nullptr || target.w != scaler_.Width() || target.h != scaler_.Height()) {
    if (scaled_ != nullptr) {
      SDL_DestroyTexture(scaled_);
    }
    scaled_ = SDL_CreateTexture(renderer_, ScaledFormat(window_), SDL_TEXTUREACCESS_STREAMING,
                                target.w, target.h);
    if (scaled_ == nullptr) {
      return;
    }
    SDL_SetTextureBlendMode(scaled_, SDL_BLENDMODE_NONE);
    scaler_.Fit(target.w, target.h);
    scaledStale_ = true;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (scaledStale_ && SDL_LockTexture(scaled_, nullptr, &pixels, &pitch) == 0) {
    scaler_.Scale(pixels_, static_cast<std::uint32_t*>(pixels),
                  pitch / static_cast<int>(sizeof(std::uint32_t)));
    SDL_UnlockTexture(scaled_);
    scaledStale_ = false;
  }
  SDL_RenderCopy(renderer_, scaled_, nullptr, &target);
}

void Display::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (!fullscreen) {
    // Taken before the switch, as the window's size is the screen's afterwards; Shape reports this
    // scale while fullscreen lasts.
    windowedScale_ = WindowedScale();
  }
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Redraw();
}

int Display::WindowedScale() const {
  constexpr int kLargestScale = 16;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Rounds to the nearest scale, and the smaller side decides: 900x700 gives 1060 / 320 = 3 and
  // 820 / 240 = 3.
  const int scale = std::min((width + kWidth / 2) / kWidth, (height + 120) / 240);
  return std::clamp(scale, 1, kLargestScale);
}

int Display::PictureScale() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Rounds down, unlike WindowedScale, so that a picture of this scale fits in the window: 900x700
  // gives 2.
  return std::clamp(std::min(width / kWidth, height / 240), 1, 16);
}

WindowShape Display::Shape() const {
  // SDL's desktop fullscreen flag contains this bit, so the test holds for the mode set here.
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  return {fullscreen ? windowedScale_ : WindowedScale(), fullscreen};
}

void Display::SetTitle(bool paused, const std::string& notice) {
  const std::string title =
      std::string(paused ? kPausedTitle : kTitle) + (notice.empty() ? "" : ": " + notice);
  SDL_SetWindowTitle(window_, title.c_str());
}

host::DriverPoint Display::WindowToDriver(int x, int y) const {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  if (windowWidth <= 0 || windowHeight <= 0) {
    return {};
  }
  // Mouse events count window points; on a high-density display the output has more pixels.
  const int outputX = static_cast<int>(std::int64_t{x} * outputWidth / windowWidth);
  const int outputY = static_cast<int>(std::int64_t{y} * outputHeight / windowHeight);
  return host::OutputToDriver(host::FitPicture(outputWidth, outputHeight, integerScale_), outputX,
                              outputY);
}

std::int64_t Display::RefreshPeriod() const {
  constexpr std::int64_t kDefaultPeriod = 1'000'000'000 / 60;
  const int index = SDL_GetWindowDisplayIndex(window_);
  SDL_DisplayMode mode{};
  // SDL gives a rate of 0 when it does not know it, which would divide by zero below; 60 Hz is
  // assumed then.
  if (index < 0 || SDL_GetCurrentDisplayMode(index, &mode) != 0 || mode.refresh_rate <= 0) {
    return kDefaultPeriod;
  }
  // In nanoseconds, rounded down: 144 Hz gives 6,944,444.
  return 1'000'000'000 / mode.refresh_rate;
}

}  // namespace platform::sdl
