// The PCX writer and the tools' view of a decoded picture.
#include "tools/data/pictures/PcxWriter.h"

#include <stdexcept>

#include "resources/Pcx.h"

namespace tools::data::pictures {

namespace {

// Turns a picture into PCX bytes and back. EncodePictureMember checks the palette, calls EncodePcx
// for the header, coded rows and palette, then checks the size of the result. DecodePicture goes
// the other way, and yields nothing unless the member passes the completeness check first.
constexpr std::uint8_t kPaletteMarker = 0x0C;
constexpr int kLongestRun = 63;

// Stores the low byte first; both bytes must already exist in the vector.
void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::vector<std::uint8_t> Header() {
  std::vector<std::uint8_t> header(resources::kPcxHeaderBytes, 0);
  header[0] = 0x0A;  // ZSoft
  header[1] = 5;     // version with a 256-colour palette
  header[2] = 1;     // run-length coding
  header[3] = 8;     // bits per pixel
  // These two words are the last column and row, counted from 0, hence the - 1. The first column
  // and row stay 0 from the zero fill.
  PutWord(header, 8, platform::kImageWidth - 1);
  PutWord(header, 10, platform::kImageHeight - 1);
  PutWord(header, 12, platform::kImageWidth);  // resolution: the screen's
  PutWord(header, 14, platform::kImageHeight);
  header[65] = 1;                              // colour planes
  PutWord(header, 66, platform::kImageWidth);  // bytes per line
  PutWord(header, 68, 1);                      // colour palette
  PutWord(header, 70, platform::kImageWidth);  // screen size
  PutWord(header, 72, platform::kImageHeight);
  return header;
}

}  // namespace

std::vector<std::uint8_t> EncodePcx(const Picture& picture) {
  std::vector<std::uint8_t> bytes = Header();
  for (int y = 0; y < platform::kImageHeight; ++y) {
    const std::size_t row = platform::PixelOffset(0, y);
    int x = 0;
    while (x < platform::kImageWidth) {
      const std::uint8_t colour = picture.Pixels[row + x];
      int run = 1;
      // The run stops at the row's end as well as at 63, the most that fits in a byte above the
      // run base. A run of 100 becomes 63 and 37, written as 255, colour, 229, colour.
      while (x + run < platform::kImageWidth && run < kLongestRun &&
             picture.Pixels[row + x + run] == colour) {
        ++run;
      }
      // A lone colour above the run base would read as a run count, so it takes two bytes: 200
      // becomes 193, 200. The base itself can stand alone because the shortest run is written as
      // base + 1.
      if (run == 1 && colour <= resources::kPcxRunBase) {
        bytes.push_back(colour);
      } else {
        bytes.push_back(static_cast<std::uint8_t>(resources::kPcxRunBase + run));
        bytes.push_back(colour);
      }
      x += run;
    }
  }
  bytes.push_back(kPaletteMarker);
  for (const auto& entry : picture.Colours) {
    for (const std::uint8_t component : entry) {
      bytes.push_back(static_cast<std::uint8_t>((component & 0x3F) << 2));
    }
  }
  return bytes;
}

RawMember EncodePictureMember(const PictureMember& member) {
  // Checked before encoding because EncodePcx masks components to six bits, which would silently
  // turn 64 into 0.
  for (std::size_t i = 0; i < member.Art.Colours.size(); ++i) {
    for (const std::uint8_t component : member.Art.Colours[i]) {
      if (component > 63) {
        throw std::runtime_error(member.Name + ": palette entry " + std::to_string(i) +
                                 " has a component of " + std::to_string(component) + ", above 63");
      }
    }
  }
  RawMember raw{member.Name, EncodePcx(member.Art)};
  // The size is known only after encoding: rows with few repeats can take up to two bytes a pixel.
  // Exactly the limit is still accepted.
  if (raw.Bytes.size() > kPictureMemberLimit) {
    throw std::runtime_error(member.Name + ": " + std::to_string(raw.Bytes.size()) +
                             " bytes, a picture member holds at most " +
                             std::to_string(kPictureMemberLimit) + ": the art has to compress");
  }
  return raw;
}

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> member) {
  const resources::PcxDataExtent extent = resources::MeasurePcxData(member);
  const std::size_t start = resources::PcxPaletteStart(extent);
  if (!extent.Complete || start + resources::kPcxPaletteBytes > member.size()) {
    return std::nullopt;
  }
  Picture picture;
  resources::DecodePcxLinear(member, picture.Pixels);
  for (std::size_t i = 0; i < picture.Colours.size(); ++i) {
    for (std::size_t c = 0; c < 3; ++c) {
      picture.Colours[i][c] = static_cast<std::uint8_t>(member[start + i * 3 + c] >> 2);
    }
  }
  return picture;
}

}  // namespace tools::data::pictures
