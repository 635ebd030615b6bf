// Pictures onto the emulated PC: palette to the DAC, planar decoding through the sequencer.
#include "resources/PictureLoad.h"

#include <algorithm>
#include <array>

#include "platform/Ports.h"

#include "platform/Display.h"
#include "resources/PcxCodes.h"

namespace resources {

namespace {

// Puts an archive picture on the emulated PC in three steps: the member goes into a scratch image,
// its palette into the DAC, and its pixels into a linear image or the VGA planes. Both loaders
// pass on only the bytes LoadMember delivered, so what an earlier picture left in the scratch
// image is never decoded.
constexpr std::uint8_t kMapMaskIndex = 0x02;

void SetMapMask(platform::Pc& pc, std::uint32_t plane) {
  pc.Out(platform::kPortSequencerIndex, kMapMaskIndex);
  pc.Out(platform::kPortSequencerData, static_cast<std::uint8_t>(1u << plane));
}

// The palette from its first byte on.
void SetPaletteFrom(platform::Pc& pc, std::span<const std::uint8_t> member, std::size_t start) {
  for (int entry = 0; entry < 256; ++entry) {
    const std::size_t at = start + static_cast<std::size_t>(entry) * 3;
    if (at + 3 > member.size()) {
      return;
    }
    pc.Out(platform::kPortDacWriteIndex, static_cast<std::uint8_t>(entry));
    for (std::size_t c = 0; c < 3; ++c) {
      pc.Out(platform::kPortDacData, static_cast<std::uint8_t>(member[at + c] >> 2));
    }
  }
}

// The planar decoder's band: ten rows of pixels, a whole number of four-pixel groups.
constexpr std::uint32_t kBandPixels = 10 * platform::kImageWidth;

// Stores the band's pixels, pixel `first` of the picture first: for each plane, the map mask set
// once and the band's every fourth pixel moved to consecutive bytes of the plane in one string.
void StoreBand(platform::Pc& pc, std::span<const std::uint8_t> band, std::uint32_t first,
               std::uint16_t address) {
  std::array<std::uint8_t, kBandPixels / 4> bytes;
  for (std::uint32_t plane = 0; plane < 4 && plane < band.size(); ++plane) {
    std::size_t stored = 0;
    for (std::size_t k = plane; k < band.size(); k += 4) {
      bytes[stored++] = band[k];
    }
    SetMapMask(pc, plane);
    pc.WriteVgaBytes(static_cast<std::uint16_t>(address + first / 4),
                     std::span(bytes).first(stored));
  }
}

}  // namespace

void SetPaletteFromPcx(platform::Pc& pc, std::span<const std::uint8_t> member) {
  SetPaletteFrom(pc, member, PcxPaletteStart(MeasurePcxData(member)));
}

// Band by band: the pixels of ten rows are decoded, then stored one plane at a time (see
// StoreBand). The mask is left on the last pixel's plane, as a pixel-by-pixel decoder would
// leave it.
std::size_t DecodePcxPlanar(platform::Pc& pc, std::span<const std::uint8_t> member,
                            std::uint16_t address) {
  platform::SetWriteMode0(pc);
  std::array<std::uint8_t, kBandPixels> band;
  std::uint32_t bandFirst = 0;
  std::uint32_t decoded = 0;
  const std::size_t end =
      WalkPcxCodes(member, [&](std::uint32_t first, std::uint8_t colour, std::uint32_t count) {
        while (count > 0) {
          const std::uint32_t at = first - bandFirst;
          const std::uint32_t here = std::min(count, kBandPixels - at);
          std::fill_n(band.begin() + at, here, colour);
          first += here;
          count -= here;
          if (first - bandFirst == kBandPixels) {
            StoreBand(pc, band, bandFirst, address);
            bandFirst = first;
          }
        }
        decoded = first;
      });
  if (decoded > bandFirst) {
    StoreBand(pc, std::span(band).first(decoded - bandFirst), bandFirst, address);
  }
  if (decoded > 0) {
    SetMapMask(pc, (decoded - 1) & 3u);
  }
  return end;
}

void LoadPicture(Archive& archive, platform::Pc& pc, std::string_view name,
                 platform::Image& scratch, platform::Image& target) {
  const std::size_t length = LoadMember(archive, name, scratch);
  const std::span<const std::uint8_t> member(scratch.data(), length);
  SetPaletteFrom(pc, member, PcxPaletteStart({.End = DecodePcxLinear(member, target)}));
}

void LoadPicturePlanar(Archive& archive, platform::Pc& pc, std::string_view name,
                       platform::Image& scratch, std::uint16_t address) {
  const std::size_t length = LoadMember(archive, name, scratch);
  const std::span<const std::uint8_t> member(scratch.data(), length);
  SetPaletteFrom(pc, member, PcxPaletteStart({.End = DecodePcxPlanar(pc, member, address)}));
}

}  // namespace resources
