// Writes the fuzz targets' seed corpus from the built Data.Dat and the circuit descriptions:
//   seed-corpus DATA.DAT CIRCUITS_FOLDER OUT_FOLDER TARGET...
// Each target named gets OUT_FOLDER/TARGET, filled when its inputs can be made from the data
// (the archive whole, its pictures as PCX members and as PNG files, each circuit's track and
// map members end to end, the circuit descriptions) or from the game (its settings printed as
// a settings file, a window memory), else left empty.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/ConfigFile.h"
#include "fuzz/RaceField.h"
#include "resources/Archive.h"
#include "resources/MemberList.h"
#include "tools/data/pictures/PcxWriter.h"
#include "tools/data/pictures/Png.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes LoadWhole(resources::Archive& archive, const std::string& name) {
  Bytes bytes(resources::kMemberLoadLimit);
  bytes.resize(resources::LoadMember(archive, name, bytes));
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    throw std::runtime_error(path.string() + ": cannot write");
  }
}

// The circuit's members as the race targets take them: the track profile padded to its
// buffer, then the map path.
Bytes CircuitMembers(resources::Archive& archive, int circuit) {
  Bytes track =
      LoadWhole(archive, resources::CircuitMemberName(resources::MemberId::Track, circuit));
  track.resize(resources::kTrackProfileBytes);
  const Bytes map =
      LoadWhole(archive, resources::CircuitMemberName(resources::MemberId::Map, circuit));
  track.insert(track.end(), map.begin(), map.end());
  return track;
}

// A field of cars on the grid, standing in first gear on lap 0, the viewed car among them.
fuzz::RaceField GridField() {
  std::array<fuzz::CarPlace, state::kCarCount> places{};
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i] = {static_cast<std::uint16_t>(14734 + 150 * i),
                 i % 2 == 0 ? std::uint8_t{70} : std::uint8_t{170}, 0, 0, 0};
  }
  return fuzz::EncodeField(state::kCarCount - 1, 0, places);
}

Bytes Joined(const fuzz::RaceField& field, const Bytes& members) {
  Bytes bytes(field.begin(), field.end());
  bytes.insert(bytes.end(), members.begin(), members.end());
  return bytes;
}

void WriteSeeds(const std::filesystem::path& dataPath, const std::filesystem::path& circuits,
                const std::map<std::string, std::filesystem::path>& folders) {
  resources::Archive archive;
  if (const std::string failure = resources::OpenArchive(archive, dataPath); !failure.empty()) {
    throw std::runtime_error(failure);
  }
  const auto folder = [&folders](const std::string& target) -> const std::filesystem::path* {
    const auto found = folders.find(target);
    return found == folders.end() ? nullptr : &found->second;
  };
  if (const auto* out = folder("Archive")) {
    std::filesystem::copy_file(dataPath, *out / "Data.Dat",
                               std::filesystem::copy_options::overwrite_existing);
  }
  for (const resources::GameMember& member : resources::GameMembers()) {
    if (member.Kind != resources::MemberKind::Picture) {
      continue;
    }
    const Bytes bytes = LoadWhole(archive, member.Name);
    if (const auto* out = folder("Pcx")) {
      WriteFile(*out / member.Name, bytes);
    }
    const auto picture = tools::data::pictures::DecodePicture(bytes);
    if (const auto* out = folder("Png"); out && picture) {
      tools::data::pictures::WritePng(*out / (member.Name + ".png"), *picture);
    }
  }
  for (int circuit = 1; circuit <= 6; ++circuit) {
    const Bytes members = CircuitMembers(archive, circuit);
    if (const auto* out = folder("Race")) {
      const std::string name = "circuit-" + std::to_string(circuit);
      WriteFile(*out / (name + "-spread"), Joined(fuzz::SpreadField(), members));
      WriteFile(*out / (name + "-grid"), Joined(GridField(), members));
    }
  }
  if (const auto* out = folder("Circuit")) {
    for (const auto& entry : std::filesystem::directory_iterator(circuits)) {
      if (entry.path().extension() == ".circuit") {
        std::filesystem::copy_file(entry.path(), *out / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
  }
  if (const auto* out = folder("Config")) {
    std::ofstream settings(*out / "config.toml");
    app::config::PrintConfig(settings, app::config::Settings{});
    std::ofstream(*out / "window.toml") << "scale = 3\nfullscreen = false\n";
  }
  resources::CloseArchive(archive);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: seed-corpus DATA.DAT CIRCUITS_FOLDER OUT_FOLDER TARGET...\n";
    return 2;
  }
  try {
    std::map<std::string, std::filesystem::path> folders;
    for (int i = 4; i < argc; ++i) {
      const std::filesystem::path out = std::filesystem::path(argv[3]) / argv[i];
      std::filesystem::remove_all(out);
      std::filesystem::create_directories(out);
      folders[argv[i]] = out;
    }
    WriteSeeds(argv[1], argv[2], folders);
  } catch (const std::exception& error) {
    std::cerr << "seed-corpus: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
