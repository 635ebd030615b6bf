/*
 * Notes when each key went down and keeps back a release that comes too early, for ReleaseDue to
 * send later.
 */
#include "platform/host/ShortTaps.h"

namespace platform::host {

void ShortTaps::Pressed(Key key, std::int64_t now) {
  pressedAt_[Index(key)] = now;
  kept_.reset(Index(key));
}

bool ShortTaps::ReleaseNow(Key key, std::int64_t now) {
  if (now >= pressedAt_[Index(key)] + kShortestTapNs) {
    return true;
  }
  kept_.set(Index(key));
  return false;
}

}  // namespace platform::host
