// Test aid: an emulated PC on the headless back end with no script.
#pragma once

#include "platform/Pc.h"
#include "platform/headless/HeadlessBackend.h"

namespace testdata {

struct Machine {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
};

}  // namespace testdata
