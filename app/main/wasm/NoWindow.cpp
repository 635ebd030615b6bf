// The node build of the game runs headless only: asked for a window, it says there is none, and
// it carries no window icon.
#include "app/main/WindowIcon.h"
#include "platform/sdl/SdlBackend.h"

namespace platform::sdl {

std::unique_ptr<platform::Backend> CreateSdlBackend(const SdlOptions&, std::string& error) {
  error = "this build has no window; --headless runs without one";
  return nullptr;
}

}  // namespace platform::sdl

namespace app {

platform::sdl::WindowIcon GameWindowIcon() {
  return {};
}

}  // namespace app
