// Fuzz target: the PCX decoders on arbitrary member bytes: the measure, the linear and planar
// decoders and the palette, and the data tool's reader, which must agree with the game on which
// members are whole pictures and what they show. A member that decodes is written again by the
// data tool and must decode to the same picture (the PcxWriter target writes arbitrary ones).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

#include "fuzz/PcxRoundTrip.h"
#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/Pcx.h"
#include "resources/PictureLoad.h"
#include "tools/data/pictures/PcxWriter.h"

namespace {

constexpr std::uint16_t kPlanarAddress = 0x4000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> member(data, size);
  static platform::headless::HeadlessBackend backend;
  static const auto pc = std::make_unique<platform::Pc>(backend);
  static const auto image = std::make_unique<platform::Image>();
  image->fill(0);

  const resources::PcxDataExtent extent = resources::MeasurePcxData(member);
  if (extent.Complete && (extent.Pixels < resources::kPcxPixels || extent.End > size)) {
    std::abort();
  }
  if (resources::DecodePcxLinear(member, *image) != extent.End ||
      resources::DecodePcxPlanar(*pc, member, kPlanarAddress) != extent.End) {
    std::abort();
  }
  resources::SetPaletteFromPcx(*pc, member);

  if (const std::optional<tools::data::pictures::Picture> picture =
          tools::data::pictures::DecodePicture(member)) {
    if (!resources::PcxIsComplete(member) || picture->Pixels != *image) {
      std::abort();
    }
    fuzz::CheckRoundTrip(*picture);
  }
  return 0;
}
