// Measuring and decoding the game's PCX pictures into linear images.
#include "resources/Pcx.h"

#include <algorithm>

#include "resources/PcxCodes.h"

namespace resources {

// Walks a picture's run-length codes, either just counting pixels to find where the data ends and
// the palette begins, or writing the pixels out through the shared walk, which cuts the last run
// where the count here does not.
PcxDataExtent MeasurePcxData(std::span<const std::uint8_t> member) {
  PcxDataExtent extent;
  std::size_t at = kPcxHeaderBytes;
  while (extent.Pixels < kPcxPixels && at < member.size()) {
    const std::uint8_t code = member[at++];
    if (code > kPcxRunBase) {
      if (at >= member.size()) {
        // A run code without its colour byte counts for nothing: End still points at that code.
        break;
      }
      ++at;
      // Code C5h adds 5 pixels; C0h itself is a single pixel.
      extent.Pixels += code - kPcxRunBase;
    } else {
      ++extent.Pixels;
    }
    extent.End = at;
  }
  extent.Complete = extent.Pixels >= kPcxPixels;
  return extent;
}

bool PcxIsComplete(std::span<const std::uint8_t> member) {
  const PcxDataExtent extent = MeasurePcxData(member);
  return extent.Complete && PcxPaletteStart(extent) + kPcxPaletteBytes <= member.size();
}

std::size_t DecodePcxLinear(std::span<const std::uint8_t> member, platform::Image& target) {
  return WalkPcxCodes(member,
                      [&target](std::uint32_t pixel, std::uint8_t colour, std::uint32_t count) {
                        std::fill_n(target.begin() + pixel, count, colour);
                      });
}

}  // namespace resources
