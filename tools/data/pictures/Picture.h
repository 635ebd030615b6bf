// A picture as the data compiler draws it: 320x200 palette indices and the picture's own
// palette of 256 entries with 6-bit components, ready for the PCX writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace tools::data::pictures {

using Palette = std::array<std::array<std::uint8_t, 3>, 256>;  // 6-bit red, green, blue

struct Picture {
  platform::Image Pixels{};
  Palette Colours{};
};

// A picture member of the archive, by its member name ("OPTIONS.PCX").
struct PictureMember {
  std::string Name;
  Picture Art;
};

// A raw member of the archive ("KELTAC1.DAT", "POLICE1.POL").
struct RawMember {
  std::string Name;
  std::vector<std::uint8_t> Bytes;
};

}  // namespace tools::data::pictures
