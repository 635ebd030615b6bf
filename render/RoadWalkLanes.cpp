// Looking for the walks' vector lanes once.
#include "render/RoadWalkLanes.h"

#include "platform/ProcessorFeatures.h"

namespace render {

bool WalkLanesInUse() {
  return platform::ProcessorHasAvx2();
}

}  // namespace render
