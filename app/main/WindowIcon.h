// The game window's icon: the desktop icon at the window's size, compiled into the game.
#pragma once

#include "platform/sdl/SdlBackend.h"

namespace app {

platform::sdl::WindowIcon GameWindowIcon();

}  // namespace app
