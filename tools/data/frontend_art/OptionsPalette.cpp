// The palette of the options and information pages.
#include "tools/data/frontend_art/OptionsPalette.h"

#include "tools/data/frontend_art/Parts.h"

namespace tools::data::frontend_art::options_palette {

using pictures::Palette;

// Entries that no ramp or lamp sets stay black, including index 0. The ramps do not overlap, and
// the pointer's entry 31 lies in the gap between kPanel, which ends at 24, and kIce, which starts
// at 32.
Palette OptionsPalette(bool lamps) {
  Palette palette{};
  SetRampThrough(palette, kPanel, {{1, 2, 6}, {8, 11, 22}, {22, 27, 40}, {44, 48, 58}});
  SetRamp(palette, kRail, {6, 8, 18}, {30, 36, 50});
  palette[kPointerColour] = {63, 63, 0};
  // The last stop must stay full white, because kWhite is this ramp's top entry, 47.
  SetRampThrough(palette, kIce, {{4, 10, 22}, {20, 36, 52}, {63, 63, 63}});
  SetRamp(palette, kCrimson, {12, 0, 4}, {63, 26, 24});
  SetRamp(palette, kGreen, {0, 8, 4}, {30, 60, 28});
  SetRamp(palette, kGrey, {5, 5, 7}, {58, 58, 60});
  SetRampThrough(palette, kPurple, {{6, 1, 12}, {24, 10, 40}, {50, 34, 63}});
  if (lamps) {
    for (int entry : {CircuitMark(1), LevelMark(1), kKeyboardMark}) {
      palette[static_cast<std::size_t>(entry)] = {63, 0, 0};
    }
  }
  return palette;
}

}  // namespace tools::data::frontend_art::options_palette
