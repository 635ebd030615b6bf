// Fuzz aid: the data tool's PCX writer and reader round trip that the picture targets check.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "tools/data/pictures/PcxWriter.h"

namespace fuzz {

// A picture written as a member must read back the same, pixels and palette; a round trip that
// loses either, or writes a member that does not decode whole, is a fault.
inline void CheckRoundTrip(const tools::data::pictures::Picture& picture) {
  const std::vector<std::uint8_t> member = tools::data::pictures::EncodePcx(picture);
  const std::optional<tools::data::pictures::Picture> back =
      tools::data::pictures::DecodePicture(member);
  if (!back || back->Pixels != picture.Pixels || back->Colours != picture.Colours) {
    std::abort();
  }
}

}  // namespace fuzz
