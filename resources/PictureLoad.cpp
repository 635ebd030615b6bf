// Pictures onto the emulated PC: palette to the DAC, planar decoding through the sequencer.
#include "resources/PictureLoad.h"

#include <algorithm>

#include "platform/Ports.h"

#include "platform/Display.h"
#include "resources/PcxCodes.h"

namespace resources {

namespace {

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

}  // namespace

void SetPaletteFromPcx(platform::Pc& pc, std::span<const std::uint8_t> member) {
  SetPaletteFrom(pc, member, PcxPaletteStart(MeasurePcxData(member)));
}

// One plane at a time: the map mask is set once a plane, and each run's pixels in that plane,
// every fourth pixel of the run, are consecutive bytes of it. The mask is left on the last
// pixel's plane, as a pixel-by-pixel decoder would leave it.
std::size_t DecodePcxPlanar(platform::Pc& pc, std::span<const std::uint8_t> member,
                            std::uint16_t address) {
  platform::SetWriteMode0(pc);
  const PcxDataExtent extent = MeasurePcxData(member);
  const std::uint32_t pixels = std::min(extent.Pixels, kPcxPixels);
  if (pixels == 0) {
    return extent.End;
  }
  for (std::uint32_t plane = 0; plane < 4; ++plane) {
    SetMapMask(pc, plane);
    WalkPcxCodes(member, [&pc, address, plane](std::uint32_t first, std::uint8_t colour,
                                               std::uint32_t count) {
      const std::uint32_t start = first + ((plane - first) & 3u);
      if (start < first + count) {
        pc.FillVga(static_cast<std::uint16_t>(address + start / 4), colour,
                   (first + count - start + 3) / 4);
      }
    });
  }
  SetMapMask(pc, (pixels - 1) & 3u);
  return extent.End;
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
