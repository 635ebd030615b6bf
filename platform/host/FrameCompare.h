// Whether two monitor pictures look the same: a back end sends a still screen only once.
#pragma once

#include "platform/Backend.h"

namespace platform::host {

bool SamePicture(const Frame& a, const Frame& b);

}  // namespace platform::host
