// Whether two monitor pictures look the same: a back end sends a still screen only once, and a
// still screen under a still layer (the lap board, a race's summary) only once too.
#pragma once

#include "platform/Backend.h"
#include "platform/Overlay.h"

namespace platform::host {

bool SamePicture(const Frame& a, const Frame& b);

// The picture a back end sent last and the layer it laid over it, if any.
class ShownPicture {
 public:
  // Whether `frame` under `overlay` (none: no layer) looks as what was sent last.
  bool Same(const Frame& frame, const Overlay* overlay) const;
  void Remember(const Frame& frame, const Overlay* overlay);
  const Frame& Picture() const { return frame_; }

 private:
  Frame frame_{};
  Overlay overlay_{};
  bool overlaid_ = false;
};

}  // namespace platform::host
