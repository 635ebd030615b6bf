// "KELTADT?.PCX": the cockpit seen from the driver's seat, colour 0 where the road shows.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Image.h"
#include "tools/data/race_art/Style.h"

namespace tools::data::race_art {

// Rows 0..49: the mirror's housing and the map panel with the circuit's outline from its map
// path ((x - 160, y) per track step). Rows 146..199: the nose between the front wheels, the
// steering wheel and the dashboard with the speed, gear and place gauges.
void DrawDashboard(platform::Image& pixels, const ThemeStyle& style,
                   const std::vector<std::uint8_t>& mapPath);

}  // namespace tools::data::race_art
