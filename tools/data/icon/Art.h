// Ringroad's desktop icon: the game's sports car seen from behind, on a road running to the
// horizon, in a rounded tile. Drawn afresh at each size so that the small ones stay clean.
#pragma once

#include <array>

#include "tools/data/icon/RgbaImage.h"

namespace tools::data::icon {

// The sizes a desktop looks for, in pixels a side.
constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

// The sizes a phone's home screen and an installed page ask for.
constexpr std::array<int, 2> kPageIconSizes = {192, 512};

// The size the game's window shows on its title bar and in the task switcher.
constexpr int kWindowIconSize = 64;

// The icon at `size` x `size` pixels; outside its rounded tile it is transparent.
RgbaImage DrawIcon(int size);

}  // namespace tools::data::icon
