// The player's controls: the keyboard through the ramps, or the calibrated joystick.
#include "platform/Ports.h"
#include "sim/PlayerControls.h"

#include <algorithm>

#include "sim/Ramps.h"

namespace sim {
namespace {

constexpr std::uint8_t kXAxisRunning = 0x01;
constexpr std::uint8_t kYAxisRunning = 0x02;
constexpr std::uint8_t kButton1Up = 0x10;
constexpr std::uint8_t kButton2Up = 0x20;
// Compared with the whole port byte, so it can match only while both speaker bits are clear, as
// StartSampling leaves them.
constexpr std::uint8_t kSampleTick = 0x20;  // timer 2 output high, refresh toggle low
// Reads of the system control port after which a sample is taken even if the tick never came.
constexpr int kSampleTickPatience = 256;
constexpr std::int32_t kLargestReading = 32767;

bool Held(const state::GameState& state, std::uint8_t scanCode) {
  return state.KeyTable[scanCode] == 1;
}

// Silences the speaker and starts the axis timers; returns the port value to put back.
std::uint8_t StartSampling(platform::Pc& pc) {
  // The counts stand for time, so an interrupt between two samples would distort them.
  pc.DisableInterrupts();
  const std::uint8_t saved = pc.In(platform::kPortSystemControl);
  pc.Out(platform::kPortSystemControl, static_cast<std::uint8_t>(saved & ~kSpeakerBits));
  // Any write to the game port starts the axis timers; an axis bit then stays 1 for a time that
  // grows with the stick's resistance.
  pc.Out(platform::kPortGame, 0);
  return saved;
}

void EndSampling(platform::Pc& pc, std::uint8_t saved) {
  pc.Out(platform::kPortSystemControl, saved);
  pc.EnableInterrupts();
}

// One paced reading of the game port.
std::uint8_t Sample(platform::Pc& pc) {
  for (int reads = 0;
       reads < kSampleTickPatience && pc.In(platform::kPortSystemControl) != kSampleTick; ++reads) {
  }
  return pc.In(platform::kPortGame);
}

void ReadKeyboard(const state::GameState& state, state::CarRecord& player) {
  // Left wins over right when both are held, and throttle over brake.
  if (Held(state, kKeyLeft)) {
    SteerLeftRamp(player);
  } else if (Held(state, kKeyRight)) {
    SteerRightRamp(player);
  } else {
    SteerToCentre(player);
  }
  if (Held(state, kKeyUp)) {
    PedalThrottleRamp(player);
  } else if (Held(state, kKeyDown)) {
    PedalBrakeRamp(player);
  } else {
    PedalToRest(player);
  }
  // The request lasts as long as the key is held; ShiftGears uses GearLatch to make one shift of
  // it. With both keys held, down wins.
  player.GearRequest = 0;
  if (Held(state, kKeyShiftUp)) {
    player.GearRequest = 1;
  }
  if (Held(state, kKeyShiftDown)) {
    player.GearRequest = 2;
  }
}

}  // namespace

std::uint16_t ScaleJoystickCount(std::uint16_t count, std::uint16_t centre) {
  if (centre == 0) {
    return kNeutralControl;
  }
  // With a centre of 400, a count of 600 reads 150. The product needs 32 bits, and the cap keeps
  // the result non-negative when the dynamics take it as signed 16-bit.
  const std::int32_t scaled = std::int32_t{count} * 100 / centre;
  return static_cast<std::uint16_t>(std::min(scaled, kLargestReading));
}

void ReadPlayerControls(const state::GameState& state, state::CarRecord& player, platform::Pc& pc) {
  if (state.KeyboardControl == 1) {
    ReadKeyboard(state, player);
    return;
  }
  ReadJoystick(state, player, pc);
  player.GearRequest = 0;
  const std::uint8_t buttons = pc.In(platform::kPortGame);
  // A button's bit reads 0 while it is pressed.
  if ((buttons & kButton1Up) == 0) {
    player.GearRequest = 1;
  }
  if ((buttons & kButton2Up) == 0) {
    player.GearRequest = 2;
  }
}

void CalibrateJoystick(state::GameState& state, platform::Pc& pc) {
  const std::uint8_t saved = StartSampling(pc);
  state.JoystickCentreX = 0;
  state.JoystickCentreY = 0;
  // Counts are in samples, so they compare with later readings only because both loops pace
  // themselves through Sample.
  for (int i = 0; i < kCalibrationSamples; ++i) {
    const std::uint8_t port = Sample(pc);
    if ((port & kXAxisRunning) != 0) {
      ++state.JoystickCentreX;
    }
    if ((port & kYAxisRunning) != 0) {
      ++state.JoystickCentreY;
    }
  }
  EndSampling(pc, saved);
  // Twice the larger centre count leaves room for deflection past centre: centres of 300 and 400
  // give 800 samples, so the second axis reads at most 200 and the first at most 266. If neither
  // axis ran, this is 0, and ReadJoystick takes no samples and yields neutral controls.
  state.JoystickSamples =
      static_cast<std::uint16_t>(2 * std::max(state.JoystickCentreX, state.JoystickCentreY));
}

void ReadJoystick(const state::GameState& state, state::CarRecord& car, platform::Pc& pc) {
  const std::uint8_t saved = StartSampling(pc);
  std::uint16_t xCount = 0;
  std::uint16_t yCount = 0;
  for (int i = 0; i < state.JoystickSamples; ++i) {
    const std::uint8_t port = Sample(pc);
    if ((port & kXAxisRunning) != 0) {
      ++xCount;
    }
    if ((port & kYAxisRunning) != 0) {
      ++yCount;
    }
  }
  EndSampling(pc, saved);
  car.Steer = ScaleJoystickCount(xCount, state.JoystickCentreX);
  car.Pedal = ScaleJoystickCount(yCount, state.JoystickCentreY);
}

}  // namespace sim
