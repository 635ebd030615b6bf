// Test aid: picture members coded by hand, code byte by code byte.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "resources/Pcx.h"

namespace testdata {

// Pixels the codes describe (a run code at the very end counts as nothing).
inline std::uint32_t CountPixels(const std::vector<std::uint8_t>& codes) {
  std::uint32_t pixels = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] > 0xC0) {
      if (i + 1 < codes.size()) {
        pixels += codes[i] - 0xC0u;
      }
      ++i;
    } else {
      ++pixels;
    }
  }
  return pixels;
}

// The codes followed, up to 64000 pixels, by runs of `filler`.
inline std::vector<std::uint8_t> CompletedCodes(std::vector<std::uint8_t> codes,
                                                std::uint8_t filler = 1) {
  std::uint32_t pixels = CountPixels(codes);
  while (pixels < resources::kPcxPixels) {
    const std::uint32_t run = std::min<std::uint32_t>(63, resources::kPcxPixels - pixels);
    codes.push_back(static_cast<std::uint8_t>(0xC0 + run));
    codes.push_back(filler);
    pixels += run;
  }
  return codes;
}

// A palette of recognisable components: entry i is (i, 255 - i, i ^ 0x5A).
inline std::array<std::uint8_t, 768> TestPalette() {
  std::array<std::uint8_t, 768> palette{};
  for (int i = 0; i < 256; ++i) {
    palette[i * 3] = static_cast<std::uint8_t>(i);
    palette[i * 3 + 1] = static_cast<std::uint8_t>(255 - i);
    palette[i * 3 + 2] = static_cast<std::uint8_t>(i ^ 0x5A);
  }
  return palette;
}

// A member: a zero header, the codes as given, the marker and the palette.
inline std::vector<std::uint8_t> PictureMember(
    const std::vector<std::uint8_t>& codes,
    const std::array<std::uint8_t, 768>& palette = TestPalette()) {
  std::vector<std::uint8_t> member(resources::kPcxHeaderBytes + codes.size() + 1 + palette.size());
  auto at = std::copy(codes.begin(), codes.end(), member.begin() + resources::kPcxHeaderBytes);
  *at++ = 0x0C;
  std::copy(palette.begin(), palette.end(), at);
  return member;
}

}  // namespace testdata
