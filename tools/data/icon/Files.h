// The icon as files: PNGs in a desktop's icon-theme layout, and the window's icon as pixel
// bytes the game compiles in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/data/icon/RgbaImage.h"

namespace tools::data::icon {

// The image as a true-colour PNG with alpha.
std::vector<std::uint8_t> EncodeRgbaPng(const RgbaImage& image);

// Writes `folder`/NxN/apps/`name`.png at each of the icon's sizes, each file whole or not at
// all. Returns the files written. Throws std::runtime_error naming the file.
std::vector<std::filesystem::path> WriteIconTheme(const std::filesystem::path& folder,
                                                  const std::string& name);

// Writes `folder`/icon-N.png at each of the page's icon sizes; returns the files written.
std::vector<std::filesystem::path> WritePageIcons(const std::filesystem::path& folder);

// Writes the window icon's red, green, blue and alpha bytes, row by row, as a list of numbers
// to include in a C++ array's braces.
void WriteWindowIconBytes(const std::filesystem::path& path);

}  // namespace tools::data::icon
