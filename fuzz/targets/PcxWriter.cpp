// Fuzz target: the data tool's PCX writer on an arbitrary picture. The input is the picture's
// pixels (its first 64000 bytes) and then its palette (the next 768, narrowed to the 6 bits a
// DAC component holds); what the input lacks stays 0. The member written must read back as the
// same picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/PcxRoundTrip.h"
#include "tools/data/pictures/Picture.h"

namespace {

tools::data::pictures::Picture PictureOf(std::span<const std::uint8_t> bytes) {
  tools::data::pictures::Picture picture;
  const std::size_t pixels = std::min(bytes.size(), picture.Pixels.size());
  std::copy_n(bytes.begin(), pixels, picture.Pixels.begin());
  for (std::size_t i = 0; pixels + i < bytes.size() && i < 3 * picture.Colours.size(); ++i) {
    picture.Colours[i / 3][i % 3] = static_cast<std::uint8_t>(bytes[pixels + i] & 0x3F);
  }
  return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CheckRoundTrip(PictureOf(std::span(data, size)));
  return 0;
}
