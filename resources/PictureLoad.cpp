// Pictures onto the emulated PC: palette to the DAC, planar decoding through the sequencer.
#include "resources/PictureLoad.h"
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

}  // namespace

void SetPaletteFromPcx(platform::Pc& pc, std::span<const std::uint8_t> member) {
  // The palette is located by walking the pixel codes, not by counting back from the member's end,
  // so trailing bytes do not shift it.
  const std::size_t start = PcxPaletteStart(MeasurePcxData(member));
  for (int entry = 0; entry < 256; ++entry) {
    const std::size_t at = start + static_cast<std::size_t>(entry) * 3;
    if (at + 3 > member.size()) {
      return;
    }
    pc.Out(platform::kPortDacWriteIndex, static_cast<std::uint8_t>(entry));
    for (std::size_t c = 0; c < 3; ++c) {
      // The DAC takes six-bit components: 255 becomes 63.
      pc.Out(platform::kPortDacData, static_cast<std::uint8_t>(member[at + c] >> 2));
    }
  }
}

void DecodePcxPlanar(platform::Pc& pc, std::span<const std::uint8_t> member,
                     std::uint16_t address) {
  platform::SetWriteMode0(pc);
  WalkPcxCodes(
      member, [&pc, address](std::uint32_t first, std::uint8_t colour, std::uint32_t count) {
        for (std::uint32_t pixel = first; pixel < first + count; ++pixel) {
          pc.Out(platform::kPortSequencerIndex, kMapMaskIndex);
          // Pixel 5 selects plane 1 (mask 2) at address + 1; four neighbouring pixels share one
          // address, so the mask must be set before each write.
          pc.Out(platform::kPortSequencerData, static_cast<std::uint8_t>(1u << (pixel & 3u)));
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
