// The engine note on the PC speaker: a square wave from timer channel 2 whose pitch follows the
// viewed car's speed within its gear, heard while the speaker gate is open.
#include "sim/EngineSound.h"

namespace sim {
namespace {

constexpr std::uint32_t kSpeakerClockHz = 1193180;
constexpr std::uint16_t kTimerControlPort = 0x43;
constexpr std::uint16_t kTimerChannel2Port = 0x42;
constexpr std::uint8_t kChannel2SquareWave = 0xB6;  // channel 2, low then high byte, mode 3
constexpr std::uint16_t kSystemControlPort = 0x61;
constexpr std::uint8_t kSpeakerBits = 0x03;  // timer 2 gate and speaker data

}  // namespace

std::uint16_t EngineNoteDivisor(std::uint8_t speed, std::uint8_t gear) {
  const std::uint32_t perGear = speed / (gear + 1u);
  const std::uint32_t hertz = ((perGear * 40u) & 0xFFFFu) / 8u + 20u;
  return static_cast<std::uint16_t>(kSpeakerClockHz / hertz);
}

void EngineSound(const app::GameState& state, const CarTable& cars, platform::Pc& pc) {
  const CarRecord& viewed = cars[state.CameraCar];
  const std::uint16_t divisor = EngineNoteDivisor(viewed.Speed, viewed.Gear);
  pc.Out(kTimerControlPort, kChannel2SquareWave);
  pc.Out(kTimerChannel2Port, static_cast<std::uint8_t>(divisor & 0xFF));
  pc.Out(kTimerChannel2Port, static_cast<std::uint8_t>(divisor >> 8));
}

void SpeakerOn(platform::Pc& pc) {
  pc.Out(kSystemControlPort, static_cast<std::uint8_t>(pc.In(kSystemControlPort) | kSpeakerBits));
}

void SpeakerOff(platform::Pc& pc) {
  pc.Out(kSystemControlPort, static_cast<std::uint8_t>(pc.In(kSystemControlPort) & ~kSpeakerBits));
}

}  // namespace sim
