// The keys a back end has told the machine are down, by make code and prefix: only a key whose
// press reached the game sends a release.
#pragma once

#include <bitset>
#include <cstddef>

#include "platform/Backend.h"

namespace platform::host {

class HeldKeys {
 public:
  bool Held(Key key) const { return held_.test(Index(key)); }
  void Set(Key key, bool held) { held_.set(Index(key), held); }

 private:
  static std::size_t Index(Key key) { return key.MakeCode + (key.Extended ? 256u : 0u); }
  std::bitset<512> held_;
};

}  // namespace platform::host
