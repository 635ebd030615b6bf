// The monitor's picture on the page's canvas: taken at each display refresh, handed to the page
// only when it changed, text mode shown black as on the desktop.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Backend.h"
#include "platform/Overlay.h"
#include "platform/host/FrameCompare.h"
#include "platform/web/Page.h"

namespace platform::web {

class CanvasPicture {
 public:
  // The picture at a display refresh, with the port's layer over it (the lap board while it is
  // wanted, a race's summary).
  void Refresh(const MachineInputs& machine);
  // The lap board's key or button: the board over the race on or off.
  void ToggleLapBoard() { lapBoard_ = !lapBoard_; }
  // The canvas takes the largest 4:3 place in the picture's area, as the desktop's window does.
  static void Layout(std::array<int, 2> areaSize);

 private:
  Frame frame_{};             // the monitor's picture at the last refresh
  host::ShownPicture shown_;  // the picture the page was given last, and its layer
  std::array<std::uint8_t, kRgbaBytes> rgba_{};
  bool lapBoard_ = false;
  Overlay overlay_{};
};

}  // namespace platform::web
