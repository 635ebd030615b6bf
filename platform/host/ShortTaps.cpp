#include "platform/host/ShortTaps.h"

#include <algorithm>

namespace platform::host {

void ShortTaps::Press(std::size_t slot, std::int64_t now) {
  pressedAt_[slot] = now;
  kept_.reset(slot);
}

bool ShortTaps::MayRelease(std::size_t slot, std::int64_t now) {
  if (now >= pressedAt_[slot] + kShortestTapNs) {
    return true;
  }
  kept_.set(slot);
  return false;
}

std::optional<std::int64_t> ShortTaps::NextDue() const {
  std::optional<std::int64_t> due;
  if (kept_.none()) {
    return due;
  }
  for (std::size_t slot = 0; slot < kept_.size(); ++slot) {
    if (kept_.test(slot)) {
      due = std::min(due.value_or(pressedAt_[slot] + kShortestTapNs),
                     pressedAt_[slot] + kShortestTapNs);
    }
  }
  return due;
}

}  // namespace platform::host
