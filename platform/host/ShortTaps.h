// A key let go sooner than kShortestTapNs after its press stays down until then. The game looks
// at its key table once a frame, so a tap shorter than a frame would pass unseen.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "platform/Backend.h"

namespace platform::host {

class ShortTaps {
 public:
  static constexpr std::int64_t kShortestTapNs = 50'000'000;  // two frame ticks and a little

  // The key went down at emulated time `now`; a release still kept for it is dropped.
  void Pressed(Key key, std::int64_t now);
  // True when the key's release may reach the game at `now`; otherwise it is kept until its
  // time (see ReleaseDue).
  bool ReleaseNow(Key key, std::int64_t now);
  // Calls `release` for every kept release whose time has come by `now`, and forgets it.
  template <typename Release>
  void ReleaseDue(std::int64_t now, Release release) {
    if (kept_.none()) {
      return;
    }
    for (std::size_t index = 0; index < kept_.size(); ++index) {
      if (kept_.test(index) && now >= pressedAt_[index] + kShortestTapNs) {
        kept_.reset(index);
        release(Key{static_cast<std::uint8_t>(index & 0xFF), index >= 256});
      }
    }
  }
  // Forgets every kept release (the keys were released some other way).
  void Forget() { kept_.reset(); }

 private:
  static std::size_t Index(Key key) { return key.MakeCode + (key.Extended ? 256u : 0u); }
  std::array<std::int64_t, 512> pressedAt_{};
  std::bitset<512> kept_;
};

}  // namespace platform::host
