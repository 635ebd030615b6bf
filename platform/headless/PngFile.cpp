// Writing screenshots at the picture's own size.
#include "platform/headless/PngFile.h"

#include "platform/picture/RgbPicture.h"
#include "platform/system/System.h"

namespace platform::headless {

void WritePng(const std::string& path, const Frame& frame) {
  picture::WritePng(system::PathFromUtf8(path), picture::FrameToRgb(frame));
}

}  // namespace platform::headless
