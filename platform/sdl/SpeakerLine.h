// The speaker as the game last programmed it, handed from the game's thread to the audio
// thread without locks: gate and divisor packed into one atomic word so both are read together.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform::sdl {

struct SpeakerSetting {
  bool On = false;
  std::uint16_t Divisor = 0;  // channel 2's divisor; 0 means 65536
};

class SpeakerLine {
 public:
  // Game thread: at every change of the gate or the divisor.
  void Set(SpeakerSetting setting) noexcept {
    packed_.store((setting.On ? kOnBit : 0u) | setting.Divisor, std::memory_order_release);
  }
  // Audio thread: once per buffer.
  SpeakerSetting Read() const noexcept {
    const std::uint32_t packed = packed_.load(std::memory_order_acquire);
    return {(packed & kOnBit) != 0, static_cast<std::uint16_t>(packed & 0xFFFFu)};
  }

 private:
  static constexpr std::uint32_t kOnBit = 0x10000u;
  static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
  std::atomic<std::uint32_t> packed_{0};
};

}  // namespace platform::sdl
