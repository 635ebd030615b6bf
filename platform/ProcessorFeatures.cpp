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

}  // namespace

void UsePlainPaths(bool plain) {
  PlainPaths() = plain;
}

bool PlainPathsInUse() {
  return PlainPaths();
}

#if defined(__x86_64__)

bool ProcessorHasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3") != 0;
  return has && !PlainPaths();
}

bool ProcessorHasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2") != 0;
  return has && !PlainPaths();
}

bool ProcessorHasAvx512Vbmi() {
#if defined(_WIN32)
  return false;
#else
  static const bool has = __builtin_cpu_supports("avx512f") != 0 &&
                          __builtin_cpu_supports("avx512bw") != 0 &&
                          __builtin_cpu_supports("avx512vbmi") != 0;
  return has && !PlainPaths();
#endif
}

#else

bool ProcessorHasSsse3() {
  return false;
}

bool ProcessorHasAvx2() {
  return false;
}

bool ProcessorHasAvx512Vbmi() {
  return false;
}

#endif

}  // namespace platform
