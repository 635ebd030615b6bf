// The layout rules of a circuit's race pictures, as `ringroad-data check` confirms them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data/pictures/Picture.h"

namespace tools::data::race_art {

// Checks the pixels of the three race pictures of circuit `circuitNumber` against the places
// the race reads them (their palettes do not matter: the race sets its own): the sprite sheet's
// cells and cockpit pictures, the texture and panorama rows, the dashboard's rows, console,
// instrument cells, mirror housing and map panel, and the map path (x - 160, y per track step)
// inside that panel. Returns one line per problem; empty if fine.
std::vector<std::string> CheckRaceArt(int circuitNumber, const pictures::Picture& sprites,
                                      const pictures::Picture& mapping,
                                      const pictures::Picture& dashboard,
                                      const std::vector<std::uint8_t>& mapPath);

}  // namespace tools::data::race_art
