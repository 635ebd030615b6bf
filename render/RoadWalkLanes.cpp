// Looking for the walks' vector lanes once.
#include "render/RoadWalkLanes.h"

namespace render {

namespace {
bool lanesWanted = true;
}  // namespace

bool WalkLanesInUse() {
#if defined(__x86_64__)
  static const bool has = __builtin_cpu_supports("avx2") != 0;
  return has && lanesWanted;
#else
  return false;
#endif
}

void UseWalkLanes(bool use) {
  lanesWanted = use;
}

}  // namespace render
