// The cockpit's characters: one 8x8 glyph of the font, its rows `pitch` bytes apart.
#pragma once

#include <cstdint>

#include "platform/Image.h"
#include "resources/Buffers.h"

namespace render {

// Draws nothing for a code below 32 or a cell that would not lie wholly inside the image.
void DrawCockpitGlyph(const resources::FontBuffer& font, platform::Image& image, int x, int y,
                      std::uint8_t code, int pitch);

}  // namespace render
