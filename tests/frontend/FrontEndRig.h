// Test rig for the front-end screens: a game on a virtual clock with timed inputs and watches,
// the real timer and keyboard services, and an archive of plain test pictures.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Backend.h"
#include "platform/InterruptServices.h"
#include "resources/Archive.h"
#include "state/Game.h"

namespace frontend::testing {

inline constexpr std::int64_t kNsPerMs = 1'000'000;
inline constexpr std::int64_t kPitClocksPerFrameTick = 256 * 108;

// The moment at which `ticks` FrameTick periods have passed since the services were installed
// at time 0 (fractions allowed, to aim between two ticks).
inline std::int64_t FrameTickTime(double ticks) {
  return static_cast<std::int64_t>(ticks * kPitClocksPerFrameTick * 1e9 / platform::kPitClockHz);
}

// A back end whose clock jumps to each deadline and moves 1 ms per poll, with actions at set
// times and a watch that sees every poll point.
class VirtualMachine final : public platform::Backend {
 public:
  using Action = std::function<void(platform::MachineInputs&)>;

  void At(std::int64_t ns, Action action) {
    const auto place = std::upper_bound(
        events_.begin(), events_.end(), ns,
        [](std::int64_t t, const std::pair<std::int64_t, Action>& e) { return t < e.first; });
    events_.insert(place, {ns, std::move(action)});
  }
  void Key(std::int64_t ns, std::uint8_t makeCode, platform::KeyAction action) {
    At(ns, [makeCode, action](platform::MachineInputs& m) { m.KeyChanged({makeCode}, action); });
  }
  void Mouse(std::int64_t ns, int x, int y, std::uint8_t buttons) {
    At(ns, [x, y, buttons](platform::MachineInputs& m) {
      m.MouseMoved(x, y);
      m.MouseButtonsChanged(buttons);
    });
  }
  // Called at every poll point, before the clock moves.
  std::function<void(std::int64_t now)> Watch;
  // Called at every display refresh (once a retrace).
  std::function<void(const platform::MachineInputs&)> OnRefresh;

  std::int64_t Now() override { return now_; }
  void WaitUntil(std::int64_t deadline, platform::MachineInputs& machine) override {
    Observe();
    if (RunDue(machine)) {
      return;
    }
    if (next_ < events_.size() && events_[next_].first <= deadline) {
      Advance(events_[next_].first);
      RunDue(machine);
      return;
    }
    Advance(deadline);
  }
  void Poll(platform::MachineInputs& machine) override {
    Observe();
    Advance(now_ + kNsPerMs);
    RunDue(machine);
  }
  void Refresh(const platform::MachineInputs& machine) override {
    if (OnRefresh) {
      OnRefresh(machine);
    }
  }
  void SpeakerChanged(bool, std::uint16_t) override {}
  void Finish(const std::vector<std::string>&, int) override {}

 private:
  static constexpr std::int64_t kTimeLimit = 600'000 * kNsPerMs;

  void Observe() {
    if (Watch) {
      Watch(now_);
    }
  }
  void Advance(std::int64_t t) {
    now_ = std::max(now_, t);
    if (now_ > kTimeLimit) {
      throw std::runtime_error("the screen never returned");
    }
  }
  bool RunDue(platform::MachineInputs& machine) {
    bool any = false;
    while (next_ < events_.size() && events_[next_].first <= now_) {
      events_[next_++].second(machine);
      any = true;
    }
    return any;
  }

  std::vector<std::pair<std::int64_t, Action>> events_;
  std::size_t next_ = 0;
  std::int64_t now_ = 0;
};

// A test picture: its pixels and its palette of 8-bit components, as a PCX file holds it.
struct Picture {
  platform::Image Pixels{};
  std::array<std::array<std::uint8_t, 3>, 256> Palette{};
};

// A picture of bands with no pixel of colour 0 and a palette of its own: `seed` tells them
// apart.
inline Picture PlainPicture(int seed) {
  Picture picture;
  for (int y = 0; y < platform::kImageHeight; ++y) {
    for (int x = 0; x < platform::kImageWidth; ++x) {
      picture.Pixels[platform::PixelOffset(x, y)] =
          static_cast<std::uint8_t>(1 + (x / 8 + 3 * (y / 4) + 37 * seed) % 250);
    }
  }
  for (int i = 0; i < 256; ++i) {
    picture.Palette[i] = {static_cast<std::uint8_t>(i + 11 * seed), static_cast<std::uint8_t>(i),
                          static_cast<std::uint8_t>(255 - i)};
  }
  return picture;
}

// The palette as the DAC holds it after the picture is loaded (6-bit components).
inline std::array<std::array<std::uint8_t, 3>, 256> DacOf(const Picture& picture) {
  std::array<std::array<std::uint8_t, 3>, 256> dac{};
  for (int i = 0; i < 256; ++i) {
    for (int c = 0; c < 3; ++c) {
      dac[i][c] = static_cast<std::uint8_t>(picture.Palette[i][c] >> 2);
    }
  }
  return dac;
}

inline std::vector<std::uint8_t> EncodePcx(const Picture& picture) {
  std::vector<std::uint8_t> bytes(128, 0);
  bytes[0] = 0x0A;
  bytes[2] = 1;
  bytes[3] = 8;
  // Runs of up to 63 equal pixels; a single pixel below C0h is its own code.
  for (std::size_t k = 0; k < picture.Pixels.size();) {
    const std::uint8_t p = picture.Pixels[k];
    std::size_t run = 1;
    while (run < 63 && k + run < picture.Pixels.size() && picture.Pixels[k + run] == p) {
      ++run;
    }
    if (run > 1 || p >= 0xC0) {
      bytes.push_back(static_cast<std::uint8_t>(0xC0 + run));
    }
    bytes.push_back(p);
    k += run;
  }
  bytes.push_back(0x0C);
  for (const auto& entry : picture.Palette) {
    bytes.insert(bytes.end(), entry.begin(), entry.end());
  }
  return bytes;
}

// Writes an archive of the members in name order: the directory, then each member's bytes.
inline void WriteArchive(const std::filesystem::path& path,
                         const std::map<std::string, std::vector<std::uint8_t>>& members) {
  std::vector<std::uint8_t> file(resources::kDirectoryBytes, 0);
  int entry = 0;
  auto setOffset = [&file](int index, std::size_t offset) {
    for (int b = 0; b < 4; ++b) {
      file[index * 16 + 12 + b] = static_cast<std::uint8_t>(offset >> (8 * b));
    }
  };
  for (const auto& [name, bytes] : members) {
    std::copy(name.begin(), name.end(), file.begin() + entry * 16);
    setOffset(entry, file.size());
    file.insert(file.end(), bytes.begin(), bytes.end());
    ++entry;
  }
  setOffset(entry, file.size());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

inline const std::vector<std::string>& FrontEndPictureNames() {
  static const std::vector<std::string> names = {
      "PRESFOND.PCX", "PRO1.PCX",    "PRO2.PCX",     "PRO3.PCX",     "OPTIONS.PCX",
      "INFOS.PCX",    "PRESCAR.PCX", "PRESCIEL.PCX", "GAMEOVER.PCX", "WIN.PCX"};
  return names;
}

// The game with its services installed at time 0, and every FrameTick counted, resets or not.
class Rig {
 public:
  Rig() {
    int seed = 0;
    for (const auto& name : FrontEndPictureNames()) {
      Pictures[name] = PlainPicture(++seed);
    }
  }
  ~Rig() {
    if (!archivePath_.empty()) {
      std::filesystem::remove(archivePath_);
    }
  }

  // Writes the pictures into an archive, opens it, and starts the game's services.
  void Start() {
    static int counter = 0;
    archivePath_ =
        std::filesystem::temp_directory_path() / ("ringroad-frontend-" + std::to_string(getpid()) +
                                                  "-" + std::to_string(++counter) + ".dat");
    std::map<std::string, std::vector<std::uint8_t>> members;
    for (const auto& [name, picture] : Pictures) {
      members[name] = EncodePcx(picture);
      ASSERT_LE(members[name].size(), resources::kMemberLoadLimit) << name << " would be cut";
    }
    WriteArchive(archivePath_, members);
    ASSERT_EQ(resources::OpenArchive(Archive, archivePath_), "");
    Game = std::make_unique<state::Game>(Machine);
    platform::Pc& pc = Game->Pc;
    pc.MouseReset();
    platform::InstallKeyboardService(pc, Game->State);
    platform::InstallTimerService(pc, Game->State);
    pc.SetVector(platform::kTimerInterrupt, {&CountingTimer, this});
  }

  platform::Pc& Pc() { return Game->Pc; }
  state::GameState& State() { return Game->State; }

  std::map<std::string, Picture> Pictures;
  VirtualMachine Machine;
  std::unique_ptr<state::Game> Game;
  resources::Archive Archive;
  std::uint32_t FrameTicksSeen = 0;

 private:
  static void CountingTimer(platform::Pc& pc, void* context) {
    auto& rig = *static_cast<Rig*>(context);
    platform::TimerService(pc, &rig.Game->State);
    if (rig.Game->State.SubTick == 0) {
      ++rig.FrameTicksSeen;
    }
  }

  std::filesystem::path archivePath_;
};

}  // namespace frontend::testing
