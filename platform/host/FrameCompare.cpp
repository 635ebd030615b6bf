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

}  // namespace platform::host
