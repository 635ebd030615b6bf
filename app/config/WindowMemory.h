// The window's last shape, kept between runs in the game's state folder so that it opens as
// the player left it. Settings from the file or the command line take precedence.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "platform/sdl/SdlBackend.h"

namespace app::config {

// The shape written last; nothing when there is no file. A file that cannot be used is named
// on `messages` in one line and otherwise left alone.
std::optional<platform::sdl::WindowShape> ReadWindowMemory(const std::filesystem::path& file,
                                                           std::ostream& messages);

// Writes the shape through a temporary file renamed into place, making the folder when
// missing; a failure is one line on `messages`.
void WriteWindowMemory(const std::filesystem::path& file, const platform::sdl::WindowShape& shape,
                       std::ostream& messages);

}  // namespace app::config
