// Looking for the processor's vector instructions once.
#include "platform/ProcessorFeatures.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

bool& PlainPaths() {
  static bool plain = [] {
    const char* value = std::getenv("RINGROAD_PLAIN_PATHS");
    return value != nullptr && std::string_view(value) == "1";
  }();
  return plain;
}

// The instructions the processor has, as detail's bits, asked of it once.
std::uint8_t ProcessorFeatures() {
#if defined(__x86_64__)
  static const std::uint8_t features = [] {
    std::uint8_t bits = 0;
    if (__builtin_cpu_supports("ssse3") != 0) {
      bits |= detail::kSsse3;
    }
    if (__builtin_cpu_supports("avx2") != 0) {
      bits |= detail::kAvx2;
    }
#if !defined(_WIN32)
    if (__builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512bw") != 0 &&
        __builtin_cpu_supports("avx512vbmi") != 0) {
      bits |= detail::kAvx512Vbmi;
    }
#endif
    return bits;
  }();
  return features;
#else
  return 0;
#endif
}

}  // namespace

std::uint8_t detail::LookUpUsableFeatures() {
  const std::uint8_t features =
      kFeaturesKnown | (PlainPaths() ? std::uint8_t{0} : ProcessorFeatures());
  usableFeatures.store(features, std::memory_order_relaxed);
  return features;
}

void UsePlainPaths(bool plain) {
  PlainPaths() = plain;
  detail::LookUpUsableFeatures();
}

bool PlainPathsInUse() {
  return PlainPaths();
}

}  // namespace platform
