// Naming, making and writing screenshots.
#include "platform/sdl/Screenshot.h"

#include <ctime>
#include <stdexcept>

#include "platform/picture/RgbPicture.h"
#include "platform/system/System.h"

namespace platform::sdl {

namespace {

// "ringroad-2024-06-01-18-30-05", local time.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = system::LocalTime(now);
  char text[32];
  std::strftime(text, sizeof text, "ringroad-%Y-%m-%d-%H-%M-%S", &local);
  return text;
}

}  // namespace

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
