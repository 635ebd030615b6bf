// The players' back end in a browser page: the real clock with pauses, the page's keys, mouse
// and game pad handed to the machine, the monitor's picture on the canvas and the speaker as a
// square-wave oscillator.
#pragma once

#include <memory>

#include "platform/Backend.h"

namespace platform::web {

std::unique_ptr<Backend> CreatePageBackend();

}  // namespace platform::web
