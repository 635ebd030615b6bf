// The engine note on the PC speaker, following the viewed car's speed within its gear.
#include "sim/EngineSound.h"

#include "sim/Ports.h"

namespace sim {
namespace {

constexpr std::uint32_t kSpeakerClockHz = 1193180;
constexpr std::uint8_t kChannel2SquareWave = 0xB6;  // channel 2, low then high byte, mode 3

}  // namespace

std::uint16_t EngineNoteDivisor(std::uint8_t speed, std::uint8_t gear) {
  const std::uint32_t perGear = speed / (gear + 1u);
  // Speed 100 in gear 1 gives 50 per gear step, 250 + 20 = 270 Hz and divisor 4419. The added 20
  // keeps the division from meeting zero at standstill and the largest divisor, 59659, within 16
  // bits.
  const std::uint32_t hertz = ((perGear * 40u) & 0xFFFFu) / 8u + 20u;
  return static_cast<std::uint16_t>(kSpeakerClockHz / hertz);
}

void EngineSound(const state::GameState& state, const state::CarTable& cars, platform::Pc& pc) {
  const state::CarRecord& viewed = cars[state.CameraCar];
  const std::uint16_t divisor = EngineNoteDivisor(viewed.Speed, viewed.Gear);
  // The control word must come first: it makes the timer expect the divisor's low byte and then
  // its high byte.
  pc.Out(platform::kPortPitControl, kChannel2SquareWave);
  pc.Out(platform::kPortPit2, static_cast<std::uint8_t>(divisor & 0xFF));
  pc.Out(platform::kPortPit2, static_cast<std::uint8_t>(divisor >> 8));
}

void SpeakerOn(platform::Pc& pc) {
  // Only the speaker bits change; the port's other bits are written back as read.
  pc.Out(platform::kPortSystemControl,
         static_cast<std::uint8_t>(pc.In(platform::kPortSystemControl) | kSpeakerBits));
}

void SpeakerOff(platform::Pc& pc) {
  pc.Out(platform::kPortSystemControl,
         static_cast<std::uint8_t>(pc.In(platform::kPortSystemControl) & ~kSpeakerBits));
}

}  // namespace sim
