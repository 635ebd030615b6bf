// Run-length decoding of the game's PCX pictures, palette to the DAC, linear and planar targets.
#include "resources/Pcx.h"

#include <algorithm>

namespace resources {

namespace {

constexpr std::uint16_t kDacWriteIndexPort = 0x3C8;
constexpr std::uint16_t kDacDataPort = 0x3C9;
constexpr std::uint16_t kSequencerIndexPort = 0x3C4;
constexpr std::uint16_t kSequencerDataPort = 0x3C5;
constexpr std::uint8_t kMapMaskIndex = 0x02;
constexpr std::uint16_t kGraphicsIndexPort = 0x3CE;
constexpr std::uint16_t kGraphicsDataPort = 0x3CF;
constexpr std::uint8_t kGraphicsModeIndex = 0x05;

// Calls put(first pixel, colour, count) for each code, with the count cut at pixel 64000, until
// 64000 pixels are done or the member's bytes end.
template <typename Put>
void WalkPcxCodes(std::span<const std::uint8_t> member, Put put) {
  std::size_t at = kPcxHeaderBytes;
  std::uint32_t pixel = 0;
  while (pixel < kPcxPixels && at < member.size()) {
    const std::uint8_t code = member[at++];
    std::uint8_t colour = code;
    std::uint32_t count = 1;
    if (code > kPcxRunBase) {
      if (at >= member.size()) {
        return;
      }
      colour = member[at++];
      count = code - kPcxRunBase;
    }
    count = std::min(count, kPcxPixels - pixel);
    put(pixel, colour, count);
    pixel += count;
  }
}

// Graphics controller mode register: bits 0-1 cleared (write mode 0), the rest kept.
void SetWriteMode0(platform::Pc& pc) {
  pc.Out(kGraphicsIndexPort, kGraphicsModeIndex);
  const std::uint8_t mode = pc.In(kGraphicsDataPort);
  pc.Out(kGraphicsDataPort, static_cast<std::uint8_t>(mode & ~0x03u));
}

}  // namespace

PcxDataExtent MeasurePcxData(std::span<const std::uint8_t> member) {
  PcxDataExtent extent;
  std::size_t at = kPcxHeaderBytes;
  while (extent.Pixels < kPcxPixels && at < member.size()) {
    const std::uint8_t code = member[at++];
    if (code > kPcxRunBase) {
      if (at >= member.size()) {
        break;
      }
      ++at;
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

void SetPaletteFromPcx(platform::Pc& pc, std::span<const std::uint8_t> member) {
  const std::size_t start = PcxPaletteStart(MeasurePcxData(member));
  for (int entry = 0; entry < 256; ++entry) {
    const std::size_t at = start + static_cast<std::size_t>(entry) * 3;
    if (at + 3 > member.size()) {
      return;
    }
    pc.Out(kDacWriteIndexPort, static_cast<std::uint8_t>(entry));
    for (std::size_t c = 0; c < 3; ++c) {
      pc.Out(kDacDataPort, static_cast<std::uint8_t>(member[at + c] >> 2));
    }
  }
}

void DecodePcxLinear(std::span<const std::uint8_t> member, platform::Image& target) {
  WalkPcxCodes(member, [&target](std::uint32_t pixel, std::uint8_t colour, std::uint32_t count) {
    std::fill_n(target.begin() + pixel, count, colour);
  });
}

void DecodePcxPlanar(platform::Pc& pc, std::span<const std::uint8_t> member,
                     std::uint16_t address) {
  SetWriteMode0(pc);
  WalkPcxCodes(member,
               [&pc, address](std::uint32_t first, std::uint8_t colour, std::uint32_t count) {
                 for (std::uint32_t pixel = first; pixel < first + count; ++pixel) {
                   pc.Out(kSequencerIndexPort, kMapMaskIndex);
                   pc.Out(kSequencerDataPort, static_cast<std::uint8_t>(1u << (pixel & 3u)));
                   pc.WriteVga(static_cast<std::uint16_t>(address + pixel / 4), colour);
                 }
               });
}

void LoadPicture(Archive& archive, platform::Pc& pc, std::string_view name,
                 platform::Image& scratch, platform::Image& target) {
  const std::size_t length = LoadMember(archive, name, scratch);
  const std::span<const std::uint8_t> member(scratch.data(), length);
  SetPaletteFromPcx(pc, member);
  DecodePcxLinear(member, target);
}

void LoadPicturePlanar(Archive& archive, platform::Pc& pc, std::string_view name,
                       platform::Image& scratch, std::uint16_t address) {
  const std::size_t length = LoadMember(archive, name, scratch);
  const std::span<const std::uint8_t> member(scratch.data(), length);
  SetPaletteFromPcx(pc, member);
  DecodePcxPlanar(pc, member, address);
}

}  // namespace resources
