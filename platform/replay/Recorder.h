// Recording a game: every input the machine receives (and the autopilot, which drives car 0),
// each at the emulated moment it arrives, and every emulated second a check of the game's state
// and picture, written as a headless script that plays the game again. The recorder stands
// between the input adapter and the back end (whose clock must be exact) and taps the adapter's
// inputs and the ends of its waits and polls.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/RegularFile.h"
#include "platform/input/MachineInput.h"
#include "platform/replay/PassThroughBackend.h"

namespace platform::replay {

using RecordingFile = std::unique_ptr<std::FILE, FileCloser>;

// Throws std::runtime_error, one line naming `path`, when no recording can go there: it exists
// and not `replaceExisting`, it is no regular file, or its folder is missing. Said before the
// window opens; the file is made once it is open.
void CheckRecordingPath(const std::string& path, bool replaceExisting);

// Makes the file a recording goes into: a new file at `path`. An existing one is refused unless
// `replaceExisting`, and then only a regular file, which is emptied; nothing blocks on a FIFO.
// Throws std::runtime_error, one line naming `path`, when the file cannot be had.
RecordingFile CreateRecordingFile(const std::string& path, bool replaceExisting);

class Recorder final : public PassThroughBackend, public input::InputTap {
 public:
  // Writes into `file` (made by CreateRecordingFile, at `path`) the recording's head: the mark,
  // `optionsLine`, the options screen's starting choices as the script's 'options' action gives
  // them, `dataLine`, the Data.Dat played as its 'data' action gives it, and `buildLine` (when
  // not empty), the game as its 'build' action gives it.
  Recorder(Backend& backend, RecordingFile file, const std::string& path,
           const std::string& optionsLine, const std::string& dataLine,
           const std::string& buildLine = "");
  // The same into a new file at `path`.
  Recorder(Backend& backend, const std::string& path, const std::string& optionsLine,
           const std::string& dataLine, const std::string& buildLine = "")
      : Recorder(backend, CreateRecordingFile(path, false), path, optionsLine, dataLine,
                 buildLine) {}
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder() override;

  void Finish(const std::vector<std::string>& textRows, int exitCode) override;

  void Delivered(std::int64_t ns, const input::MachineInput& input) override;
  void AutopilotChanged(std::int64_t ns, bool on) override;
  // A check is taken here, once every input of the wait or poll is in: where a replay takes it.
  void Settled(std::int64_t ns, const MachineInputs& machine) override;

  // Writes the lines kept so far in one go, so the file ends with a whole line. The first write
  // that fails is said in one line on stderr, naming the file and the reason, and nothing more
  // is written: the file holds the game up to a moment, never a game with lines missing.
  void Flush();
  // Flush(), then the recording's path while every line of it is in the file; nothing once a
  // write has failed (a record is never proven by such a file).
  std::optional<std::string> WrittenWhole();
  const std::string& Path() const { return path_; }

 private:
  void Line(std::int64_t ns, const std::string& action);

  std::string path_;
  RecordingFile file_;
  std::string pending_;
  std::int64_t nextCheck_ = 1'000'000'000;
  int mouseX_ = 0;
  int mouseY_ = 0;
  std::uint8_t mouseButtons_ = 0;
  bool failed_ = false;
};

}  // namespace platform::replay
