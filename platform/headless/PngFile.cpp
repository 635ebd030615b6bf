// Writing screenshots at the picture's own size.
#include "platform/headless/PngFile.h"

#include "platform/picture/RgbPicture.h"

namespace platform::headless {

void WritePng(const std::string& path, const Frame& frame) {
  picture::WritePng(path, picture::FrameToRgb(frame));
}

}  // namespace platform::headless
