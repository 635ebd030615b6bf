// Handing the picture to the canvas.
#include "platform/web/CanvasPicture.h"

#include "platform/host/FrameCompare.h"
#include "platform/host/Letterbox.h"

namespace platform::web {

void CanvasPicture::Refresh(const MachineInputs& machine) {
  machine.ComposeFrame(frame_);
  const bool overlaid = !frame_.TextMode && machine.ComposeOverlay(lapBoard_, overlay_);
  if (shown_.Same(frame_, overlaid ? &overlay_ : nullptr)) {
    return;  // a still screen costs nothing, with the lap board or the summary over it too
  }
  shown_.Remember(frame_, overlaid ? &overlay_ : nullptr);
  for (std::size_t i = 0; i < kImageBytes; ++i) {
    Rgb colour = frame_.TextMode ? Rgb{} : frame_.Colours[frame_.Pixels[i]];
    if (overlaid) {
      colour = OverlaidColour(overlay_.Inks[i], colour);
    }
    rgba_[i * 4] = colour.R;
    rgba_[i * 4 + 1] = colour.G;
    rgba_[i * 4 + 2] = colour.B;
    rgba_[i * 4 + 3] = 0xFF;
  }
  PutPicture(rgba_);
}

void CanvasPicture::Layout(std::array<int, 2> areaSize) {
  PlaceCanvas(host::FitPicture(areaSize[0], areaSize[1], false));
}

}  // namespace platform::web
