// The window icon's pixels, written by `ringroad-data icon` when the game is built.
#include "app/main/WindowIcon.h"

#include <array>
#include <cstdint>

namespace app {

namespace {

constexpr int kSize = 64;
constexpr auto kPixels = std::to_array<std::uint8_t>({
#include "app/main/WindowIconBytes.inc"
});
static_assert(kPixels.size() == kSize * kSize * 4, "the window icon is 64x64 RGBA");

}  // namespace

platform::sdl::WindowIcon GameWindowIcon() {
  return {kSize, kPixels};
}

}  // namespace app
