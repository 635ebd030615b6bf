// The computer drivers: line, wheel, pedal and gears from the road and the cars ahead.
#include "sim/ComputerDriver.h"

#include <cstddef>
#include <cstdlib>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/FixedPoint.h"
#include "platform/ProcessorFeatures.h"
#include "sim/Dynamics.h"
#include "sim/PlayerControls.h"
#include "sim/Ramps.h"
#include "sim/TrackStep.h"

namespace sim {
namespace {

using platform::AsSigned16;
using platform::Hi16;
using platform::WrapAdd16;
using platform::WrapAdd32;

constexpr int kLookAheadSteps = 128;
constexpr int kCloseSideways = 600;  // lateral units within which the car ahead is in the way
constexpr std::uint16_t kCloseAhead = 256;  // bytes of track, 128 steps
constexpr std::int16_t kPassRight = -800;
constexpr std::int16_t kPassLeft = -200;
constexpr std::int16_t kBandLeft = -250;
constexpr std::int16_t kBandRight = -750;

// Drives the steering amount toward the one that would give the wished sideways motion, and
// centres the wheel once it has got there.
void SteerToward(state::CarRecord& self, std::int32_t wish) {
  const std::int32_t target = WrapAdd32(wish, self.Drift);
  const std::int32_t amount = SteeringAmount(self);
  if (amount > 0 && target < 0) {
    SteerLeftRamp(self);
  } else if (amount < 0 && target > 0) {
    SteerRightRamp(self);
  } else if (amount >= 0 && target >= 0) {
    if (amount >= target) {
      SteerToCentre(self);
    } else {
      SteerRightRamp(self);
    }
  } else if (amount == 0) {
    SteerRightRamp(self);
  } else if (target < 0) {
    if (amount <= target) {
      SteerToCentre(self);
    } else {
      SteerLeftRamp(self);
    }
  } else {
    SteerLeftRamp(self);
  }
}

// Below its threshold a car always accelerates; above it, in a bend, it eases off and then
// brakes. The cars from further back on the grid have the higher thresholds.
void WorkPedal(const state::GameState& state, state::CarRecord& self, std::int16_t bendOffset) {
  const auto threshold = static_cast<std::uint8_t>(60 + 2 * (11 - self.CarNumber) +
                                                   3 * state.OpponentLevel + state.CircuitNumber);
  if (self.Speed < threshold || bendOffset == 0 || self.AtLaneEdge == 1) {
    PedalThrottleRamp(self);
  } else if (self.Speed < threshold + 15) {
    PedalToRest(self);
  } else {
    PedalBrakeRamp(self);
  }
  ChooseGear(self);
}

}  // namespace

#if defined(__x86_64__)

// The look-ahead sixteen steps a register, for a window wholly inside the buffer. The bend rate
// after step m is 4096 times the sum S(m) of the turn steps up to it, whose integer part
// Hi16 is S(m) >> 4; since 128 turn steps of -128..127 keep S within 16 bits, each register
// takes the sums of its sixteen steps (a sum by shifted adds in each half, the low half's last
// added to the high half), adds the sum of all the steps before it, shifts them and adds them
// up in 16-bit lanes, which wrap as the offset does. The sum of the steps before the next
// register is this one's plus its last lane, so that no register waits for the one before to
// have been summed whole.
__attribute__((target("avx2"))) std::int16_t MeasureBendOffsetInLanes(const std::uint8_t* words) {
  const __m256i lastOfEachHalf = _mm256_set1_epi16(0x0F0E);
  __m256i sums = _mm256_setzero_si256();
  __m256i before = _mm256_setzero_si256();
  for (int m = 0; m < kLookAheadSteps; m += 16) {
    const __m256i loaded = _mm256_loadu_si256(
        reinterpret_cast<const __m256i*>(words + 2 * static_cast<std::ptrdiff_t>(m)));
    __m256i turns = _mm256_srai_epi16(_mm256_slli_epi16(loaded, 8), 8);
    turns = _mm256_add_epi16(turns, _mm256_slli_si256(turns, 2));
    turns = _mm256_add_epi16(turns, _mm256_slli_si256(turns, 4));
    turns = _mm256_add_epi16(turns, _mm256_slli_si256(turns, 8));
    const __m256i halfLasts = _mm256_shuffle_epi8(turns, lastOfEachHalf);
    turns = _mm256_add_epi16(turns, _mm256_permute2x128_si256(halfLasts, halfLasts, 0x08));
    const __m256i last = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(turns, lastOfEachHalf), 0xFF);
    sums = _mm256_add_epi16(sums, _mm256_srai_epi16(_mm256_add_epi16(turns, before), 4));
    before = _mm256_add_epi16(before, last);
  }
  const __m256i pairs = _mm256_madd_epi16(sums, _mm256_set1_epi16(1));
  __m128i all = _mm_add_epi32(_mm256_castsi256_si128(pairs), _mm256_extracti128_si256(pairs, 1));
  all = _mm_add_epi32(all, _mm_shuffle_epi32(all, 0x4E));
  all = _mm_add_epi32(all, _mm_shuffle_epi32(all, 0xB1));
  return AsSigned16(static_cast<std::uint16_t>(_mm_cvtsi128_si32(all)));
}

#endif

std::int16_t MeasureBendOffset(const state::CarRecord& self, const resources::TrackProfile& track) {
#if defined(__x86_64__)
  if (platform::ProcessorHasAvx2() &&
      static_cast<std::size_t>(self.TrackPos) + 2 * kLookAheadSteps <= track.size()) {
    return MeasureBendOffsetInLanes(track.data() + self.TrackPos);
  }
#endif
  std::int32_t bendRate = 0;
  std::int16_t bendOffset = 0;
  for (int m = 0; m < kLookAheadSteps; ++m) {
    const std::uint16_t word = TrackWord(track, self.TrackPos + 2u * static_cast<unsigned>(m));
    bendRate = WrapAdd32(bendRate, TurnStep(word) * 4096);
    bendOffset = WrapAdd16(bendOffset, Hi16(bendRate));
  }
  return bendOffset;
}

int FindCarAhead(const state::CarTable& cars, int index) {
  const state::CarRecord& self = cars[index];
  int ahead = 0;
  std::uint16_t nearest = 0xFFFF;
  for (int x = 0; x < state::kCarCount; ++x) {
    const auto gap = static_cast<std::uint16_t>(cars[x].TrackPos - 1 - self.TrackPos);
    if (gap <= nearest) {
      nearest = gap;
      ahead = x;
    }
  }
  return ahead;
}

std::int16_t ChooseAvoidLine(const state::CarRecord& self, const state::CarRecord& ahead) {
  std::int16_t avoidLine = ahead.Lateral;
  if (std::abs(self.Lateral - ahead.Lateral) <= kCloseSideways) {
    avoidLine = ahead.Lateral < kCentreLine ? kPassRight : kPassLeft;
  }
  if (((ahead.TrackPos - self.TrackPos) & kRingMask) >= kCloseAhead) {
    avoidLine = kCentreLine;
  }
  return avoidLine;
}

void DriveComputerCar(const state::GameState& state, state::CarTable& cars, int index,
                      const resources::TrackProfile& track) {
  state::CarRecord& self = cars[index];
  const std::int16_t bendOffset = MeasureBendOffset(self, track);
  const std::int16_t avoidLine = ChooseAvoidLine(self, cars[FindCarAhead(cars, index)]);
  std::int32_t wish = 512 * static_cast<std::int32_t>(AsSigned16(
                                static_cast<std::uint16_t>(bendOffset + avoidLine - self.Lateral)));
  self.AtLaneEdge = 0;
  if ((self.Lateral >= kBandLeft && wish < 0) || (self.Lateral < kBandRight && wish >= 0)) {
    wish = 0;
    self.AtLaneEdge = 1;
  }
  SteerToward(self, wish);
  WorkPedal(state, self, bendOffset);
}

void ChooseGear(state::CarRecord& car) {
  car.GearRequest = 0;
  const int perGear = car.Speed / (car.Gear + 1);
  if (perGear > 45 && car.Gear != 4) {
    car.GearRequest = 1;
  } else if (perGear < 23 && car.Gear != 0) {
    car.GearRequest = 2;
  }
}

void UpdateControls(const state::GameState& state, state::CarTable& cars,
                    const resources::TrackProfile& track, platform::Pc& pc,
                    PlayerCarDriver playerCarDriver) {
  if (playerCarDriver == PlayerCarDriver::Computer) {
    DriveComputerCar(state, cars, 0, track);
  } else {
    ReadPlayerControls(state, cars[0], pc);
  }
  for (int i = 1; i < state::kCarCount; ++i) {
    DriveComputerCar(state, cars, i, track);
  }
}

}  // namespace sim
