// Test aid: an emulated PC on a back end that never waits and shows nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Pc.h"

namespace testdata {

class StillBackend final : public platform::Backend {
 public:
  std::int64_t Now() override { return 0; }
  void WaitUntil(std::int64_t, platform::MachineInputs&) override {}
  void Poll(platform::MachineInputs&) override {}
  void Refresh(const platform::MachineInputs&) override {}
  void SpeakerChanged(bool, std::uint16_t) override {}
  void Finish(const std::vector<std::string>&, int) override {}
};

struct Machine {
  StillBackend backend;
  platform::Pc pc{backend};
};

}  // namespace testdata
