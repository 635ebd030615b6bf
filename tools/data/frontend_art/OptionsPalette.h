// The palette of the options and information pages: steel-blue console ramps, the pointer's
// yellow, and the lamp entries of the options screen.
#pragma once

#include "tools/data/frontend_art/Style.h"
#include "tools/data/pictures/Picture.h"

namespace tools::data::frontend_art::options_palette {

inline constexpr Ramp kPanel{1, 24};
inline constexpr Ramp kRail{112, 16};
inline constexpr Ramp kIce{32, 16};
inline constexpr Ramp kCrimson{48, 16};
inline constexpr Ramp kGreen{64, 16};
inline constexpr Ramp kGrey{80, 16};
inline constexpr Ramp kPurple{96, 16};
inline constexpr std::uint8_t kWhite = 47;

// With `lamps` the options screen's defaults are lit (circuit 1, level 1, keyboard) and every
// other lamp entry dark; without, those entries stay black.
pictures::Palette OptionsPalette(bool lamps);

}  // namespace tools::data::frontend_art::options_palette
