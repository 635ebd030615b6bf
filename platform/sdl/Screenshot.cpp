// Naming, making and writing screenshots.
#include "platform/sdl/Screenshot.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "platform/picture/RgbPicture.h"

namespace platform::sdl {

namespace {

// "ringroad-2024-06-01-18-30-05", local time.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "ringroad-%Y-%m-%d-%H-%M-%S", &local);
  return text;
}

}  // namespace

std::filesystem::path ScreenshotFolder() {
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR");
      pictures != nullptr && pictures[0] == '/') {
    return std::filesystem::path(pictures) / "Ringroad";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "") / "Pictures" / "Ringroad";
}

std::string SaveScreenshot(const Frame& frame, const Overlay* overlay, int scale,
                           const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    return "ringroad: no screenshot: cannot make " + folder.string() + ": " + error.message();
  }
  // Two shots in one second are told apart by a number.
  const std::string stamp = TimeStamp();
  std::filesystem::path path = folder / (stamp + ".png");
  for (int n = 2; std::filesystem::exists(path, error); ++n) {
    path = folder / (stamp + "-" + std::to_string(n) + ".png");
  }
  try {
    picture::RgbPicture picture = picture::FrameToRgb(frame);
    if (overlay != nullptr && !frame.TextMode) {
      picture::LayOverlay(*overlay, picture);
    }
    picture::WritePng(path, picture::SharpFourByThree(picture, scale));
  } catch (const std::runtime_error& failure) {
    return std::string("ringroad: no screenshot: ") + failure.what();
  }
  return "ringroad: screenshot " + path.string();
}

}  // namespace platform::sdl
