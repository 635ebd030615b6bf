// Which of the vector instructions the fast paths use this processor has, looked for once and
// kept where every fast path reads it for a byte's load, and the one switch that sends every
// fast path its plain way.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

namespace detail {

// What the fast paths may use, as bits: kFeaturesKnown once the processor has been asked, then
// one bit for each of the instructions below it has (none while the plain paths are in use).
inline constexpr std::uint8_t kFeaturesKnown = 1;
inline constexpr std::uint8_t kSsse3 = 2;
inline constexpr std::uint8_t kAvx2 = 4;
inline constexpr std::uint8_t kAvx512Vbmi = 8;

// Zero until first asked; asked again whenever UsePlainPaths switches.
inline std::atomic<std::uint8_t> usableFeatures{0};

// Asks the processor and the environment, keeps the answer in usableFeatures and returns it.
std::uint8_t LookUpUsableFeatures();

inline bool Usable(std::uint8_t feature) {
  std::uint8_t features = usableFeatures.load(std::memory_order_relaxed);
  if (features == 0) [[unlikely]] {
    features = LookUpUsableFeatures();
  }
  return (features & feature) != 0;
}

}  // namespace detail

// SSSE3, whose byte shuffle picks the bytes of a sixteen-byte register by a register of picks.
// False on processors other than x86-64, which the fast paths leave to their plain forms.
inline bool ProcessorHasSsse3() {
  return detail::Usable(detail::kSsse3);
}

// AVX2: 32-byte registers whose two sixteens shuffle apart in one go, and eight 32-bit lanes of
// arithmetic. False on processors other than x86-64.
inline bool ProcessorHasAvx2() {
  return detail::Usable(detail::kAvx2);
}

// AVX-512 with its byte permutes (VBMI): 64-byte registers whose bytes are picked by a register
// of picks from one register or from a pair. False on processors other than x86-64, and in the
// Windows build, whose compiler does not align the stack for the registers it keeps there.
// Asked for every textured road row, so a load and a test, no call.
inline bool ProcessorHasAvx512Vbmi() {
  return detail::Usable(detail::kAvx512Vbmi);
}

// While on, the three above say false, so that every fast path takes its plain form, as on a
// processor without vector instructions: to the same pictures and the same race. Off unless
// turned on here or by RINGROAD_PLAIN_PATHS=1 in the environment, which the test suites use to
// run the plain forms on any machine.
void UsePlainPaths(bool plain);
bool PlainPathsInUse();

}  // namespace platform
