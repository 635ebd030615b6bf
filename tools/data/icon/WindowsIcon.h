// The icon as a Windows .ico file, for the Windows build's exe: every size of the desktop's
// icon, each a PNG inside the file, as Windows reads them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools::data::icon {

// The .ico file's bytes: its directory, then the PNG of each size, smallest first.
std::vector<std::uint8_t> EncodeWindowsIcon();

// Writes EncodeWindowsIcon() to `path`, whole or not at all. Throws std::runtime_error naming
// the file.
void WriteWindowsIcon(const std::filesystem::path& path);

}  // namespace tools::data::icon
