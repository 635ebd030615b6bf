// What a back end lays over the monitor's picture for the port's own comforts (the lap board,
// the race summary): a 320x200 layer of a few inks, never part of the emulated screen, so the
// game's pictures and a recording's checks know nothing of it. The window, its screenshots and
// the page lay it the same way, through OverlaidColour.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Backend.h"
#include "platform/Image.h"

namespace platform {

enum class OverlayInk : std::uint8_t {
  Clear,      // the picture shows as it is
  Shade,      // the picture at a quarter of its light: the board's ground over the race
  Dark,       // the picture at an eighth of its light: the summary's ground over the result
  Text,       // white letters
  Dim,        // grey letters: names and what is not yet known
  Highlight,  // gold letters: a new personal record
};

struct Overlay {
  std::array<OverlayInk, kImageBytes> Inks{};  // pixel (x, y) at y * 320 + x, as the picture's
};

// The colour a pixel of the picture shows under `ink`.
constexpr Rgb OverlaidColour(OverlayInk ink, Rgb picture) {
  switch (ink) {
    case OverlayInk::Clear:
      return picture;
    case OverlayInk::Shade:
      return {static_cast<std::uint8_t>(picture.R / 4), static_cast<std::uint8_t>(picture.G / 4),
              static_cast<std::uint8_t>(picture.B / 4)};
    case OverlayInk::Dark:
      return {static_cast<std::uint8_t>(picture.R / 8), static_cast<std::uint8_t>(picture.G / 8),
              static_cast<std::uint8_t>(picture.B / 8)};
    case OverlayInk::Text:
      return {255, 255, 255};
    case OverlayInk::Dim:
      return {170, 170, 170};
    case OverlayInk::Highlight:
      return {255, 204, 0};
  }
  return picture;
}

}  // namespace platform
