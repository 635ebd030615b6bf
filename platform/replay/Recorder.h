// Recording a game: every input the machine receives (and the autopilot, which drives car 0),
// each at the emulated moment it arrives, and every emulated second a check of the game's state
// and picture, written as a headless script that plays the game again. The recorder stands
// between the input adapter and the back end (whose clock must be exact) and taps the adapter's
// inputs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/input/MachineInput.h"
#include "platform/replay/PassThroughBackend.h"

namespace platform::replay {

class Recorder final : public PassThroughBackend, public input::InputTap {
 public:
  // Opens `path` for writing (throws std::runtime_error naming it when it cannot) and writes
  // the recording's head: the mark, `optionsLine`, the options screen's starting choices as
  // the script's 'options' action gives them, and `dataLine`, the Data.Dat played as its
  // 'data' action gives it, and `buildLine` (when not empty), the game as its 'build' action
  // gives it.
  Recorder(Backend& backend, const std::string& path, const std::string& optionsLine,
           const std::string& dataLine, const std::string& buildLine = "");
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder() override;

  void WaitUntil(std::int64_t deadline, MachineInputs& machine) override;
  void Poll(MachineInputs& machine) override;
  void Finish(const std::vector<std::string>& textRows, int exitCode) override;

  void Delivered(std::int64_t ns, const input::MachineInput& input) override;
  void AutopilotChanged(std::int64_t ns, bool on) override;

  // Writes the lines kept so far in one go: the file always ends with a whole line.
  void Flush();
  const std::string& Path() const { return path_; }

 private:
  void Line(std::int64_t ns, const std::string& action);
  void CheckIfDue(const MachineInputs& machine);

  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::string path_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::string pending_;
  std::int64_t nextCheck_ = 1'000'000'000;
  int mouseX_ = 0;
  int mouseY_ = 0;
  std::uint8_t mouseButtons_ = 0;
  bool failed_ = false;
};

}  // namespace platform::replay
