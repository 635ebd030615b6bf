// Scaled copies: a source row segment onto a destination row segment of any length, and a
// source rectangle onto a destination rectangle, with nearest-pixel integer stepping.
#pragma once

#include <cstdint>

#include "platform/Image.h"

namespace platform {

// Source columns s1..s2 of row sy onto destination columns x1..x2 of row y, clipped to the
// destination image. The transparent form leaves the destination where the source is colour 0.
void ScaleSpan(const Image& source, std::int16_t sy, std::int16_t s1, std::int16_t s2,
               Image& destination, std::int16_t y, std::int16_t x1, std::int16_t x2);
void ScaleSpanTransparent(const Image& source, std::int16_t sy, std::int16_t s1, std::int16_t s2,
                          Image& destination, std::int16_t y, std::int16_t x1, std::int16_t x2);

// The source rectangle (sx, sy, sw x sh) onto the destination rectangle (dx, dy, dw x dh).
void ScaleRect(const Image& source, std::int16_t sx, std::int16_t sy, std::uint16_t sw,
               std::uint16_t sh, Image& destination, std::int16_t dx, std::int16_t dy,
               std::uint16_t dw, std::uint16_t dh);
void ScaleRectTransparent(const Image& source, std::int16_t sx, std::int16_t sy, std::uint16_t sw,
                          std::uint16_t sh, Image& destination, std::int16_t dx, std::int16_t dy,
                          std::uint16_t dw, std::uint16_t dh);

}  // namespace platform
