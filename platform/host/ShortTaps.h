// A key or mouse button let go sooner than kShortestTapNs after its press stays down until then.
// The game looks at its key table and its mouse buttons once a frame, so a tap shorter than a
// frame would pass unseen.
// Mended: today's keyboards and touch screens tap faster than a frame, and such taps were lost.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/Backend.h"
#include "platform/host/HeldKeys.h"

namespace platform::host {

class ShortTaps {
 public:
  static constexpr std::int64_t kShortestTapNs = 50'000'000;  // two frame ticks and a little

  // The key went down at emulated time `now`; a release still kept for it is dropped.
  void Pressed(Key key, std::int64_t now) { Press(KeySlot(key), now); }
  // True when the key's release may reach the game at `now`; otherwise it is kept until its
  // time (see ReleaseDue).
  bool ReleaseNow(Key key, std::int64_t now) { return MayRelease(KeySlot(key), now); }
  // The same for a mouse button, kMouseLeft or kMouseRight.
  void ButtonPressed(std::uint8_t button, std::int64_t now) { Press(ButtonSlot(button), now); }
  bool ButtonReleaseNow(std::uint8_t button, std::int64_t now) {
    return MayRelease(ButtonSlot(button), now);
  }

  // When the first kept release falls due; empty when none is kept.
  std::optional<std::int64_t> NextDue() const;

  // Calls `releaseKey(Key)` or `releaseButton(std::uint8_t)` for every kept release whose time
  // has come by `now`, and forgets it.
  template <typename ReleaseKey, typename ReleaseButton>
  void ReleaseDue(std::int64_t now, ReleaseKey releaseKey, ReleaseButton releaseButton) {
    if (kept_.none()) {
      return;
    }
    for (std::size_t slot = 0; slot < kept_.size(); ++slot) {
      if (kept_.test(slot) && now >= pressedAt_[slot] + kShortestTapNs) {
        kept_.reset(slot);
        if (slot < kButtonSlots) {
          releaseKey(Key{static_cast<std::uint8_t>(slot & 0xFF), slot >= 256});
        } else {
          releaseButton(slot == kButtonSlots ? kMouseLeft : kMouseRight);
        }
      }
    }
  }
  // Hands `machine` every kept release due by `now`, marking it let go in the back end's record
  // of what the machine holds: `heldKeys` and `mouseButtons`. True when any gave the machine an
  // input (a button the keys hold too gives it none).
  bool HandOnDue(std::int64_t now, HeldKeys& heldKeys, std::uint8_t& mouseButtons,
                 MachineInputs& machine);

  // Forgets the keys' kept releases (the keys were released some other way); a click's stays.
  void ForgetKeys() {
    const bool left = kept_.test(kButtonSlots);
    const bool right = kept_.test(kButtonSlots + 1);
    kept_.reset();
    kept_.set(kButtonSlots, left);
    kept_.set(kButtonSlots + 1, right);
  }

 private:
  static constexpr std::size_t kButtonSlots = 512;  // keys first, by make code and prefix
  static std::size_t KeySlot(Key key) { return key.MakeCode + (key.Extended ? 256u : 0u); }
  static std::size_t ButtonSlot(std::uint8_t button) {
    return kButtonSlots + (button == kMouseLeft ? 0u : 1u);
  }
  void Press(std::size_t slot, std::int64_t now);
  bool MayRelease(std::size_t slot, std::int64_t now);

  std::array<std::int64_t, kButtonSlots + 2> pressedAt_{};
  std::bitset<kButtonSlots + 2> kept_;
};

}  // namespace platform::host
