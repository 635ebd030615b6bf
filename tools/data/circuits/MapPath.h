// The circuit seen from above: the map path of the dashboard's map panel, one point per track
// step, integrated from the turn steps and closed.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/data/circuits/Course.h"

namespace tools::data::circuits {

// The map panel: screen columns 160..319 and rows 0..49 above the race view, right of the
// mirror. The outline keeps a margin inside it.
inline constexpr int kMapPanelLeft = 160;
inline constexpr int kMapBoxLeft = 2;  // in map bytes, that is columns from 160
inline constexpr int kMapBoxRight = 157;
inline constexpr int kMapBoxTop = 2;
inline constexpr int kMapBoxBottom = 47;

// "KELTAC?S.DAT": for every track step k, byte 2k = column - 160, byte 2k + 1 = row. Headings
// turn at the turn steps by amounts proportional to them, so that the bends add up to one turn;
// the gap the integration leaves is taken up in the bends, in proportion to their turn steps, so
// that the straights stay straight; the outline is turned and scaled to fill the box, with the
// screen's tall pixels allowed for.
std::vector<std::uint8_t> DrawMapPath(const Course& course);

}  // namespace tools::data::circuits
