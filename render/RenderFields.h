// The fields of the game state that belong to the view renderer.
#pragma once

#include <cstdint>

namespace render {

struct RenderFields {};

}  // namespace render
