// One simulation step of one car: controls, engine, motion, jumps, crashes, laps, finish.
#include "sim/Dynamics.h"

#include <algorithm>

#include "platform/FixedPoint.h"
#include "sim/Engine.h"
#include "sim/TrackStep.h"

namespace sim {
namespace {

using platform::AsSigned16;
using platform::Hi16;
using platform::WrapAdd16;
using platform::WrapAdd32;
using platform::WrapSub32;

constexpr int kPanoramaWidth = 320;
constexpr std::int32_t kFallPerStep = 24 * 65536;  // 16.16, constant drop of the height
constexpr std::int32_t kGravity = 65536;           // 16.16, added to the sink rate each step
constexpr int kProfileScale = 4096;                // a profile step into a 16.16 rate
constexpr int kSlideDivisor = 300000;

// Which of the controls act in this step.
enum class ControlGate { All, PedalAndGears, None };

ControlGate GateControls(state::CarRecord& car) {
  if (car.StunFrames > 0) {
    --car.StunFrames;
    return ControlGate::PedalAndGears;
  }
  if (car.Height != 0) {
    return ControlGate::None;
  }
  if (car.OffRoad == 1 || car.Speed < 16) {
    return ControlGate::PedalAndGears;
  }
  return ControlGate::All;
}

// Turns the panorama against a steering amount, one pixel per 8192 (a 16-bit count), keeping
// it on the 320-pixel ring however far it turns in one step.
std::uint16_t TurnHorizon(std::uint16_t scroll, std::int32_t amount) {
  const auto pixels = static_cast<std::int16_t>(static_cast<std::uint32_t>(amount >> 13));
  int value = (static_cast<int>(scroll) - pixels) % kPanoramaWidth;
  if (value < 0) {
    value += kPanoramaWidth;
  }
  return static_cast<std::uint16_t>(value);
}

void Steer(state::CarRecord& car) {
  const std::int32_t amount = SteeringAmount(car);
  car.Drift = WrapSub32(car.Drift, amount);
  car.HorizonScroll = TurnHorizon(car.HorizonScroll, amount);
  // Braking while steering slides the car sideways, away from the turn.
  const std::int16_t pedalOffset = AsSigned16(static_cast<std::uint16_t>(car.Pedal - 100));
  if (pedalOffset >= 0) {
    const std::int16_t angle = AsSigned16(static_cast<std::uint16_t>(car.Steer - 100));
    const std::int32_t product =
        AsSigned16(static_cast<std::uint16_t>(static_cast<std::uint32_t>(angle * pedalOffset)));
    car.Lateral =
        WrapAdd16(car.Lateral, static_cast<std::int16_t>(product * car.Speed / kSlideDivisor));
  }
}

std::uint8_t SpeedLessBy(std::uint8_t speed, int loss) {
  return static_cast<std::uint8_t>(std::max(0, speed - loss));
}

void PressPedal(state::CarRecord& car) {
  if (car.Pedal < 80 && car.Lap < kFinishLap) {
    std::uint32_t revs = car.Revs;
    if (car.RevsStale == 1) {
      car.RevsStale = 0;
      revs = RevsFromSpeed(car.Speed, car.Gear);
    }
    const std::int32_t lowGears = 5 - car.Gear;
    const std::int32_t gain = 4 * lowGears * lowGears * (100 - car.Pedal) / 100;
    revs = std::min<std::uint32_t>(revs + static_cast<std::uint32_t>(gain), kMaxRevs);
    car.Revs = static_cast<std::uint16_t>(revs);
    car.Speed = static_cast<std::uint8_t>(SpeedFromRevs(car.Revs, car.Gear));
  } else if (car.Pedal > 120 && car.Lap < kFinishLap) {
    car.RevsStale = 1;
    car.Speed = SpeedLessBy(car.Speed, (car.Pedal - 100) / 16);
  } else {
    // Coasting, and always once the last lap is done.
    car.RevsStale = 1;
    car.Speed = SpeedLessBy(car.Speed, 1);
  }
}

void ShiftGears(state::CarRecord& car) {
  if (car.GearRequest == 0) {
    car.GearLatch = 0;
    return;
  }
  if (car.GearLatch != 0) {
    return;
  }
  car.GearLatch = 1;
  if (car.GearRequest == 2) {
    if (car.Gear > 0 && car.Speed / car.Gear <= 50) {
      --car.Gear;
      car.RevsStale = 1;
    }
  } else if (car.Gear < 4) {
    ++car.Gear;
    car.RevsStale = 1;
  }
}

// The stepped values are moved on in locals and stored once: stored at each step, the compiler
// must keep every store in the loop, as the profile's bytes read next might be the car's.
void MoveAlongTrack(state::CarRecord& car, const resources::TrackProfile& track) {
  const int steps = car.Speed / 16;
  std::int32_t drift = car.Drift;
  std::int16_t lateral = car.Lateral;
  std::int16_t gradient = car.Gradient;
  std::int32_t sinkRate = car.SinkRate;
  std::int32_t height = car.Height;
  for (int j = 1; j <= steps; ++j) {
    const std::uint16_t word = TrackWord(track, (car.TrackPos + 2u * j) & kRingMask);
    const std::int32_t turn = TurnStep(word);
    const std::int32_t rise = RiseStep(word);
    drift = WrapAdd32(drift, turn * kProfileScale);
    lateral = WrapAdd16(lateral, Hi16(drift));
    gradient = WrapAdd16(gradient, static_cast<std::int16_t>(rise));
    sinkRate = WrapSub32(sinkRate, rise * kProfileScale);
    height = WrapSub32(height, sinkRate);
  }
  car.Drift = drift;
  car.Lateral = lateral;
  car.Gradient = gradient;
  car.SinkRate = sinkRate;
  car.Height = height;
  std::uint32_t position = car.TrackPos + 2u * static_cast<std::uint32_t>(steps);
  if (position >= state::kRingBytes) {
    position -= state::kRingBytes;
    car.Lap = static_cast<std::uint8_t>(car.Lap + 1);
  }
  car.TrackPos = static_cast<std::uint16_t>(position);
}

void FallTowardRoad(state::CarRecord& car) {
  car.Height = WrapSub32(car.Height, kFallPerStep);
  car.SinkRate = WrapAdd32(car.SinkRate, kGravity);
  if (car.Height < 0) {
    car.Height = 0;
    car.SinkRate = 0;
  }
}

void Crash(state::CarRecord& car) {
  car.Gear = 0;
  car.Speed = 0;
  car.Revs = 0;
  car.CrashFrames = kCrashRecoverySteps;
}

// One grounded step of a crashed car's recovery: drift and position are drawn back to the
// centre line by a share that grows as the count runs down, reaching it at the last step.
void RecoverFromCrash(state::CarRecord& car) {
  const std::int32_t stepsLeft = car.CrashFrames;
  const std::int32_t driftShare = car.Drift / stepsLeft;
  car.Drift -= driftShare;
  car.HorizonScroll = TurnHorizon(car.HorizonScroll, driftShare);
  const std::int32_t fromCentre = AsSigned16(static_cast<std::uint16_t>(car.Lateral - kCentreLine));
  car.Lateral = platform::WrapSub16(car.Lateral, static_cast<std::int16_t>(fromCentre / stepsLeft));
  --car.CrashFrames;
}

void GroundEffects(state::CarRecord& car) {
  if (car.CrashFrames == 0) {
    if (car.Lateral >= kCrashRight && car.Lateral <= kCrashLeft) {
      if (!OnRoadSurface(car.Lateral)) {
        car.Height = WrapAdd32(car.Height, kRoughGroundLift);
      }
      return;
    }
    Crash(car);
  }
  RecoverFromCrash(car);
}

}  // namespace

std::int32_t SteeringAmount(const state::CarRecord& car) {
  const std::int32_t angle = AsSigned16(static_cast<std::uint16_t>(car.Steer - 100));
  return angle * 16 * std::min<std::int32_t>(car.Speed, 64);
}

void MoveCar(state::CarRecord& car, const resources::TrackProfile& track) {
  const ControlGate gate = GateControls(car);
  if (gate == ControlGate::All) {
    Steer(car);
  }
  if (gate != ControlGate::None) {
    PressPedal(car);
    ShiftGears(car);
  }
  MoveAlongTrack(car, track);
  FallTowardRoad(car);
  car.OffRoad = OnRoadSurface(car.Lateral) ? 0 : 1;
  if (car.Height != 0) {
    return;
  }
  GroundEffects(car);
}

}  // namespace sim
