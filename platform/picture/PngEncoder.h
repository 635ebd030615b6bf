// PNG files written by the game's own encoder: the same bytes from every build, native or
// WebAssembly, with nothing to link.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture/RgbPicture.h"

namespace platform::picture {

// The whole PNG file of `picture`: RGB, 8 bits, each row unfiltered, runs of a repeated pixel
// as deflate copies.
std::vector<std::uint8_t> EncodePng(const RgbPicture& picture);

}  // namespace platform::picture
