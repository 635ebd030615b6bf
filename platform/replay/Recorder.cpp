// Writing a recording as the game goes.
#include "platform/replay/Recorder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/headless/Checks.h"
#include "platform/headless/Script.h"
#include "platform/system/System.h"

namespace platform::replay {

namespace {

constexpr std::int64_t kCheckPeriod = 1'000'000'000;  // an emulated second

// Bit 0 is the left button and bit 1 the right; the mask keeps the index within the four names.
const char* ButtonsName(std::uint8_t buttons) {
  static constexpr const char* kNames[] = {"none", "left", "right", "both"};
  return kNames[buttons & 3];
}

// A keyboard byte as two hex digits.
std::string ByteText(int byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  return {kDigits[(byte >> 4) & 15], kDigits[byte & 15]};
}

std::runtime_error Refusal(const std::string& path, const std::string& why) {
  return std::runtime_error("cannot write the recording " + path + ": " + why);
}

}  // namespace

void CheckRecordingPath(const std::string& path, bool replaceExisting) {
  const std::filesystem::path file = system::PathFromUtf8(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (std::filesystem::exists(status)) {
    if (!std::filesystem::is_regular_file(status)) {
      throw Refusal(path, "not a regular file");
    }
    if (!replaceExisting) {
      throw Refusal(path, "it exists already (--overwrite replaces it)");
    }
    return;
  }
  const std::filesystem::file_status folder =
      std::filesystem::status(std::filesystem::absolute(file, error).parent_path(), error);
  if (!std::filesystem::exists(folder)) {
    throw Refusal(path, std::strerror(ENOENT));
  }
  if (!std::filesystem::is_directory(folder)) {
    throw Refusal(path, std::strerror(ENOTDIR));
  }
}

#ifdef _WIN32
// Windows has no FIFOs to wait on: the checks by name, then the file made.
RecordingFile CreateRecordingFile(const std::string& path, bool replaceExisting) {
  CheckRecordingPath(path, replaceExisting);
  RecordingFile file(system::OpenFile(system::PathFromUtf8(path), "w"));
  if (!file) {
    throw Refusal(path, std::strerror(errno));
  }
  return file;
}
#else
RecordingFile CreateRecordingFile(const std::string& path, bool replaceExisting) {
  const auto refuse = [&path](const std::string& why) { return Refusal(path, why); };
  CheckRecordingPath(path, replaceExisting);
  struct stat status {};
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (replaceExisting ? 0 : O_EXCL);
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    const int error = errno;
    throw refuse(error == EEXIST ? "it exists already (--overwrite replaces it)"
                                 : std::strerror(error));
  }
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    throw refuse("not a regular file");
  }
  if (::ftruncate(fd, 0) != 0 || ::fcntl(fd, F_SETFL, 0) != 0) {
    const int error = errno;
    ::close(fd);
    throw refuse(std::strerror(error));
  }
  RecordingFile file(::fdopen(fd, "w"));
  if (!file) {
    const int error = errno;
    ::close(fd);
    throw refuse(std::strerror(error));
  }
  return file;
}
#endif

Recorder::Recorder(Backend& backend, RecordingFile file, const std::string& path,
                   const std::string& optionsLine, const std::string& dataLine,
                   const std::string& buildLine)
    : PassThroughBackend(backend), path_(path), file_(std::move(file)) {
  // Unbuffered: each second's lines go to the file in one write.
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
  pending_ = "# A Ringroad recording: ringroad --replay FILE, or --headless --script FILE.\n";
  Line(0, "recorded");
  Line(0, optionsLine);
  Line(0, dataLine);
  if (!buildLine.empty()) {
    Line(0, buildLine);
  }
  Flush();
}

// The body runs before file_ is destroyed, so the lines since the last check still reach the open
// file.
Recorder::~Recorder() {
  Flush();
}

void Recorder::Finish(const std::vector<std::string>& textRows, int exitCode) {
  // The lines are written out before the back end behind gets to finish, whatever it does then.
  Flush();
  PassThroughBackend::Finish(textRows, exitCode);
}

void Recorder::Delivered(std::int64_t ns, const input::MachineInput& machineInput) {
  if (const auto* key = std::get_if<input::KeyInput>(&machineInput)) {
    const bool release = key->Action == KeyAction::Release;
    // A release is the make code with bit 7 set: key 0x48 gives "scan 48" when pressed and "scan
    // c8" when released, or "scan e0 c8" if extended.
    const int code = key->Code.MakeCode | (release ? 0x80 : 0);
    Line(ns, std::string("scan ") + (key->Code.Extended ? "e0 " : "") + ByteText(code));
  } else if (const auto* move = std::get_if<input::MouseMoveInput>(&machineInput)) {
    // The machine holds the pointer inside the driver's range; the recording says where.
    mouseX_ = std::clamp(move->X, 0, 639);
    mouseY_ = std::clamp(move->Y, 0, 199);
    // Each mouse line also carries the buttons last delivered: a move to (700, -5) with the left
    // one held becomes "mouse 639 0 left".
    Line(ns, "mouse " + std::to_string(mouseX_) + " " + std::to_string(mouseY_) + " " +
                 ButtonsName(mouseButtons_));
  } else if (const auto* buttons = std::get_if<input::MouseButtonsInput>(&machineInput)) {
    mouseButtons_ = buttons->Buttons & 3;
    Line(ns, std::string("buttons ") + ButtonsName(mouseButtons_));
  } else if (const auto* stick = std::get_if<input::StickInput>(&machineInput)) {
    const StickState& state = stick->Stick;
    // Both axes are held to -100..100: X 150, Y -20 with the second button gives "joy 100 -20 b2".
    Line(ns, "joy " + std::to_string(std::clamp(state.X, -100, 100)) + " " +
                 std::to_string(std::clamp(state.Y, -100, 100)) + (state.Button1 ? " b1" : "") +
                 (state.Button2 ? " b2" : ""));
  } else {
    // Whatever is none of the kinds above is written as a close, and flushed at once instead of
    // waiting for the next check.
    Line(ns, "close");
    Flush();
  }
}

void Recorder::AutopilotChanged(std::int64_t ns, bool on) {
  Line(ns, on ? "autopilot on" : "autopilot off");
}

// Only adds to pending_; nothing reaches the file until Flush.
void Recorder::Line(std::int64_t ns, const std::string& action) {
  pending_ += "at " + headless::ScriptTime(ns) + " " + action + "\n";
}

void Recorder::Settled(std::int64_t now, const MachineInputs& machine) {
  if (now < nextCheck_) {
    return;
  }
  const headless::CheckHashes hashes = headless::HashMachine(machine, now);
  Line(now, "check " + headless::HashText(hashes.State) + " " + headless::HashText(hashes.Picture));
  nextCheck_ = (now / kCheckPeriod + 1) * kCheckPeriod;
  Flush();
}

void Recorder::Flush() {
  if (pending_.empty() || !file_ || failed_) {
    pending_.clear();
    return;
  }
  errno = 0;
  const bool written =
      std::fwrite(pending_.data(), 1, pending_.size(), file_.get()) == pending_.size() &&
      std::fflush(file_.get()) == 0;
  pending_.clear();
  if (!written) {
    failed_ = true;
    std::cerr << "ringroad: cannot write the recording " << path_ << ": "
              << (errno != 0 ? std::strerror(errno) : "the write failed")
              << "; it is not written whole\n";
  }
}

std::optional<std::string> Recorder::WrittenWhole() {
  Flush();
  if (failed_) {
    return std::nullopt;
  }
  return path_;
}

}  // namespace platform::replay
