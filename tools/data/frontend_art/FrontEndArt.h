// The front end's pictures: introduction, options and information pages, title scroll, result.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/data/circuits/Circuit.h"
#include "tools/data/pictures/Picture.h"

namespace tools::data::frontend_art {

// The ten pictures of the front end, by member name.
inline constexpr std::array<const char*, 10> kFrontEndPictureNames = {
    "PRESFOND.PCX", "PRO1.PCX",    "PRO2.PCX",     "PRO3.PCX", "OPTIONS.PCX",
    "INFOS.PCX",    "PRESCAR.PCX", "PRESCIEL.PCX", "WIN.PCX",  "GAMEOVER.PCX"};

// The ten front-end picture members; the options page names the circuits given.
// Circuits missing from the list are named "CIRCUIT n".
std::vector<pictures::PictureMember> DrawFrontEndArt(
    const std::vector<circuits::CompiledCircuit>& circuits);

// What the front end asks of its pictures, checked on the members given (any others are
// ignored): all ten present; the introduction's shared palette of darkening ramps with the
// strip and background colours far enough up them; the options page's lamps in their entries
// inside their boxes, with the defaults lit, and a drawing in every box of the hit table; the
// pointer's colour unlike any on the two pages; the information page in the options palette
// and clear of the lamp entries; the title pictures in one palette with matching edges; the
// result pictures' colours far enough up their ramps; every picture within 64000 bytes coded.
// One line per problem; empty when all is well.
std::vector<std::string> CheckFrontEndArt(const std::vector<pictures::PictureMember>& pictures);

}  // namespace tools::data::frontend_art
