// Looking for the walks' vector lanes once.
#include "render/RoadWalkLanes.h"

namespace render {

#if defined(__x86_64__)
bool ProcessorHasWalkLanes() {
  static const bool has = __builtin_cpu_supports("avx2") != 0;
  return has;
}
#endif

}  // namespace render
