// Hashing the machine for the checks of a recording.
#include "platform/headless/Checks.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "platform/RegularFile.h"

namespace platform::headless {

namespace {

// Reduces the machine's state, its picture and a data file to 64-bit FNV-1a hashes, so that a
// playback can be held against its recording. Hashes are chained: the result for one piece seeds
// the next, so the order of the pieces matters and a large file needs only one chunk in memory. A
// data line is checked by stamping the file at hand and comparing size and hash.
constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = kFnvOffset) {
  for (const char byte : bytes) {
    hash = (hash ^ static_cast<std::uint8_t>(byte)) * kFnvPrime;
  }
  return hash;
}

template <typename Bytes>
std::uint64_t HashBytes(const Bytes& bytes, std::uint64_t hash) {
  // The length is in bytes, so elements wider than one byte are hashed whole, in memory order.
  return Fnv1a({reinterpret_cast<const char*>(bytes.data()), sizeof(bytes[0]) * bytes.size()},
               hash);
}

}  // namespace

CheckHashes HashMachine(const MachineInputs& machine, std::int64_t ns) {
  std::ostringstream dump;
  machine.DumpState(dump, ns / 1'000'000);
  Frame frame;
  machine.ComposeFrame(frame);
  // The mode's name seeds the hash, giving the two modes different starting values.
  std::uint64_t picture = Fnv1a(frame.TextMode ? "text" : "graphics");
  if (frame.TextMode) {
    picture = HashBytes(frame.Text, picture);
  } else {
    picture = HashBytes(frame.Pixels, picture);
    for (const Rgb& colour : frame.Colours) {
      // Packing the three components by hand keeps the hash independent of how Rgb is laid out.
      const char rgb[3] = {static_cast<char>(colour.R), static_cast<char>(colour.G),
                           static_cast<char>(colour.B)};
      picture = Fnv1a({rgb, 3}, picture);
    }
  }
  return {Fnv1a(dump.str()), picture};
}

std::string HashText(std::uint64_t hash) {
  std::ostringstream out;
  // Leading zeros must stay, since the script's parser refuses a hash that is not exactly 16
  // digits: 0xAB becomes 00000000000000ab.
  out << std::hex << std::setw(16) << std::setfill('0') << hash;
  return out.str();
}

DataStamp StampOfData(const std::filesystem::path& path) {
  const OpenedFile opened = OpenRegularFile(path, kArchiveFileCap);
  DataStamp stamp{0, kFnvOffset};
  std::array<char, 1 << 16> chunk{};
  for (std::size_t got = chunk.size();
       got == chunk.size() && stamp.Size <= kArchiveFileCap.Bytes;) {
    got = std::fread(chunk.data(), 1, chunk.size(), opened.File.get());
    stamp.Size += got;
    stamp.Hash = Fnv1a({chunk.data(), got}, stamp.Hash);
  }
  if (std::ferror(opened.File.get())) {
    throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(errno));
  }
  if (stamp.Size > kArchiveFileCap.Bytes) {
    throw std::runtime_error(path.string() + ": grew past what an archive may hold while read");
  }
  return stamp;
}

std::string DataLine(const DataStamp& stamp) {
  return "data " + std::to_string(stamp.Size) + " " + HashText(stamp.Hash);
}

void CheckRecordedData(const std::vector<ScriptEvent>& script, const std::filesystem::path& data) {
  const auto recorded = std::find_if(script.begin(), script.end(), [](const ScriptEvent& event) {
    return event.Action == ScriptAction::Data;
  });
  if (recorded == script.end()) {
    return;
  }
  const DataStamp here = StampOfData(data);
  if (here != recorded->Data) {
    throw CheckFailed(recorded->Path + ": recorded with another Data.Dat (" +
                      std::to_string(recorded->Data.Size) + " bytes, " +
                      HashText(recorded->Data.Hash) + "; this one " + std::to_string(here.Size) +
                      " bytes, " + HashText(here.Hash) + ")");
  }
}

}  // namespace platform::headless
