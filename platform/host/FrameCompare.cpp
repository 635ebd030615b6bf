// Comparing monitor pictures.
#include "platform/host/FrameCompare.h"

#include <cstring>

namespace platform::host {

// Compares only what the frame's mode uses, so leftover pixels or colours behind a text screen do
// not count as a change.
bool SamePicture(const Frame& a, const Frame& b) {
  if (a.TextMode != b.TextMode) {
    return false;
  }
  if (a.TextMode) {
    return a.Text == b.Text;
  }
  return a.Pixels == b.Pixels &&
         std::memcmp(a.Colours.data(), b.Colours.data(), sizeof(a.Colours)) == 0;
}

bool ShownPicture::Same(const Frame& frame, const Overlay* overlay) const {
  if ((overlay != nullptr) != overlaid_) {
    return false;
  }
  return SamePicture(frame, frame_) && (overlay == nullptr || overlay->Inks == overlay_.Inks);
}

void ShownPicture::Remember(const Frame& frame, const Overlay* overlay) {
  frame_ = frame;
  overlaid_ = overlay != nullptr;
  if (overlay != nullptr) {
    overlay_ = *overlay;
  }
}

}  // namespace platform::host
