// Fuzz target: the PCX decoders on arbitrary member bytes, and the data tool's PCX writer both
// ways round: a member that decodes is written again and must decode to the same picture, and
// the input read as a picture (pixels, then palette) must come back from its member unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/Pcx.h"
#include "resources/PictureLoad.h"
#include "tools/data/pictures/PcxWriter.h"

namespace {

constexpr std::uint16_t kPlanarAddress = 0x4000;

bool SamePicture(const tools::data::pictures::Picture& a, const tools::data::pictures::Picture& b) {
  return a.Pixels == b.Pixels && a.Colours == b.Colours;
}

// Each writer round trip that loses a pixel or a colour is a fault.
void CheckRoundTrip(const tools::data::pictures::Picture& picture) {
  const std::vector<std::uint8_t> member = tools::data::pictures::EncodePcx(picture);
  if (!resources::PcxIsComplete(member)) {
    std::abort();
  }
  const std::optional<tools::data::pictures::Picture> back =
      tools::data::pictures::DecodePicture(member);
  if (!back || !SamePicture(*back, picture)) {
    std::abort();
  }
}

// The input as a picture: its first 64000 bytes the pixels, the next 768 the palette, narrowed
// to the 6 bits a DAC component holds; what the input lacks stays 0.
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
  const std::span<const std::uint8_t> member(data, size);
  static platform::headless::HeadlessBackend backend;
  static const auto pc = std::make_unique<platform::Pc>(backend);
  auto image = std::make_unique<platform::Image>();

  const resources::PcxDataExtent extent = resources::MeasurePcxData(member);
  if (extent.Complete && (extent.Pixels < resources::kPcxPixels || extent.End > size)) {
    std::abort();
  }
  resources::DecodePcxLinear(member, *image);
  resources::DecodePcxPlanar(*pc, member, kPlanarAddress);
  resources::SetPaletteFromPcx(*pc, member);

  if (const std::optional<tools::data::pictures::Picture> picture =
          tools::data::pictures::DecodePicture(member)) {
    if (!resources::PcxIsComplete(member) || picture->Pixels != *image) {
      std::abort();
    }
    CheckRoundTrip(*picture);
  }
  CheckRoundTrip(PictureOf(member));
  return 0;
}
