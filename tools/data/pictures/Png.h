// Pictures to and from PNG files, so that the game's pictures can be looked at and edited.
#pragma once

#include <filesystem>
#include <string>

#include "tools/data/pictures/Picture.h"

namespace tools::data::pictures {

// An indexed 320x200 PNG: the picture's indices, its palette widened to 8 bits a component
// (c << 2 | c >> 4, so that narrowing by >> 2 gives the same palette back).
void WritePng(const std::filesystem::path& path, const Picture& picture);

// A picture from a 320x200 PNG that uses only the colours of its own palette: an indexed PNG
// gives its indices, a true-colour one with a palette chunk the first entry of each pixel's
// colour (alpha is ignored). The palette is narrowed to 6 bits; entries beyond those stored are
// black. Throws std::runtime_error naming `pictureName`, and for a colour outside the palette
// the first such pixel.
Picture ReadPng(const std::filesystem::path& path, const std::string& pictureName);

}  // namespace tools::data::pictures
