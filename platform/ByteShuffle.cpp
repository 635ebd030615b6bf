// Looking for the byte shuffle once.
#include "platform/ByteShuffle.h"

namespace platform {

bool ProcessorShufflesBytes() {
#if defined(__x86_64__)
  // The function-local static runs the processor query on the first call only; its initialisation
  // is thread-safe, and later calls return the stored answer.
  static const bool shuffles = __builtin_cpu_supports("ssse3") != 0;
  return shuffles;
#else
  return false;
#endif
}

bool ProcessorShufflesPairs() {
#if defined(__x86_64__)
  static const bool shuffles = __builtin_cpu_supports("avx2") != 0;
  return shuffles;
#else
  return false;
#endif
}

}  // namespace platform
