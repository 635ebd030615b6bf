// Looking for the walks' vector lanes once.
#include "render/RoadWalkLanes.h"

#include "platform/ProcessorFeatures.h"

namespace render {

namespace {
bool lanesWanted = true;
}  // namespace

bool WalkLanesInUse() {
  return lanesWanted && platform::ProcessorHasAvx2();
}

void UseWalkLanes(bool use) {
  lanesWanted = use;
}

}  // namespace render
