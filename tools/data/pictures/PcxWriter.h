// Writes the game's pictures as PCX members, and reads members back into pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/data/pictures/Picture.h"

namespace tools::data::pictures {

inline constexpr std::size_t kPictureMemberLimit = 64000;  // what one load of the game delivers

// A PCX file of the picture: the 128-byte header for 320x200, 8 bits, one plane, 320 bytes a
// line; each row run-length coded on its own (runs of 1..63, a single pixel written as itself
// only for colours 0..192); the 0Ch marker; the palette with each 6-bit component shifted left
// by two.
std::vector<std::uint8_t> EncodePcx(const Picture& picture);

// The member's bytes as the archive stores them. Throws std::runtime_error naming the member
// and its size when they pass 64000 bytes (the art has to compress), or naming the entry when a
// palette component is above 63.
RawMember EncodePictureMember(const PictureMember& member);

// The picture a member shows in the game: its pixels decoded and its palette as the DAC gets
// it. Nothing when the member does not hold 64000 pixels, the marker and the palette.
std::optional<Picture> DecodePicture(std::span<const std::uint8_t> member);

}  // namespace tools::data::pictures
