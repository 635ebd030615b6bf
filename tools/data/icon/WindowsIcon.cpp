// The .ico layout: a six-byte head, a sixteen-byte entry per image, then the images.
#include "tools/data/icon/WindowsIcon.h"

#include "tools/data/archive/FileBytes.h"
#include "tools/data/icon/Art.h"
#include "tools/data/icon/Files.h"

namespace tools::data::icon {

namespace {

constexpr std::uint32_t kHeadBytes = 6;
constexpr std::uint32_t kEntryBytes = 16;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeWindowsIcon() {
  std::vector<std::vector<std::uint8_t>> images;
  for (const int size : kIconSizes) {
    images.push_back(EncodeRgbaPng(DrawIcon(size)));
  }
  std::vector<std::uint8_t> out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<std::uint32_t>(images.size()));
  std::uint32_t offset = kHeadBytes + kEntryBytes * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A side of 256 is written as 0.
    const auto side = static_cast<std::uint8_t>(kIconSizes[i] & 0xFF);
    out.push_back(side);
    out.push_back(side);
    out.push_back(0);  // no palette
    out.push_back(0);  // reserved
    Put16(out, 1);     // colour planes
    Put16(out, 32);    // bits a pixel
    Put32(out, static_cast<std::uint32_t>(images[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const std::vector<std::uint8_t>& image : images) {
    out.insert(out.end(), image.begin(), image.end());
  }
  return out;
}

void WriteWindowsIcon(const std::filesystem::path& path) {
  archive::WriteFileBytes(path, EncodeWindowsIcon());
}

}  // namespace tools::data::icon
