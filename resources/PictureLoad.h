// Loading pictures onto the emulated PC: the member into the scratch page, its palette into the
// DAC, its pixels into a linear image or into the planes of unchained VGA memory.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Image.h"
#include "platform/Pc.h"
#include "resources/Archive.h"
#include "resources/Pcx.h"

namespace resources {

// Writes all 256 DAC entries from the picture's palette, each 8-bit component shifted right by
// two. Entries whose three bytes lie beyond the member are left as they were.
void SetPaletteFromPcx(platform::Pc& pc, std::span<const std::uint8_t> member);

// Decodes into unchained VGA memory: pixel k goes to plane k mod 4 at byte address + k div 4,
// through write mode 0 and the sequencer's map mask, set once a plane for each band of ten rows;
// the mask is left on the last pixel's plane. Cut as the linear decoder is; returns where the
// pixel data ends, as the linear decoder does.
std::size_t DecodePcxPlanar(platform::Pc& pc, std::span<const std::uint8_t> member,
                            std::uint16_t address);

// LoadMember of the name into `scratch`, then the pixels into the target and the palette to the
// DAC, from one walk over the codes (nothing runs between the two that could see the order).
void LoadPicture(Archive& archive, platform::Pc& pc, std::string_view name,
                 platform::Image& scratch, platform::Image& target);
void LoadPicturePlanar(Archive& archive, platform::Pc& pc, std::string_view name,
                       platform::Image& scratch, std::uint16_t address);

}  // namespace resources
