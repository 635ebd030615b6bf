// The keys a back end has told the machine are down, by make code and prefix: only a key whose
// press reached the game sends a release.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

#include "platform/Backend.h"

namespace platform::host {

class HeldKeys {
 public:
  bool Held(Key key) const { return held_.test(Index(key)); }
  void Set(Key key, bool held) { held_.set(Index(key), held); }
  // Calls `release` for every key held and forgets them all (the keyboard went to another
  // window, which will see their releases).
  template <typename Release>
  void ReleaseAll(Release release) {
    for (std::size_t index = 0; index < held_.size(); ++index) {
      if (held_.test(index)) {
        release(Key{static_cast<std::uint8_t>(index & 0xFF), index >= 256});
      }
    }
    held_.reset();
  }

 private:
  static std::size_t Index(Key key) { return key.MakeCode + (key.Extended ? 256u : 0u); }
  std::bitset<512> held_;
};

}  // namespace platform::host
