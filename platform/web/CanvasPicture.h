// The monitor's picture on the page's canvas: taken at each display refresh, handed to the page
// only when it changed, text mode shown black as on the desktop.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Backend.h"
#include "platform/web/Page.h"

namespace platform::web {

class CanvasPicture {
 public:
  void Refresh(const MachineInputs& machine);
  // The canvas takes the largest 4:3 place in the picture's area, as the desktop's window does.
  static void Layout(std::array<int, 2> areaSize);

 private:
  Frame frame_{};  // the monitor's picture at the last refresh
  Frame shown_{};  // the picture the page was given last
  std::array<std::uint8_t, kRgbaBytes> rgba_{};
};

}  // namespace platform::web
