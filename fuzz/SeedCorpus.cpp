// Writes the fuzz targets' seed corpus from the built Data.Dat and the circuit descriptions:
//   seed-corpus DATA.DAT CIRCUITS_FOLDER OUT_FOLDER TARGET...
// Each target named gets OUT_FOLDER/TARGET, filled when its inputs can be made from the data
// (small archives that pass the start-up check; the pictures as PCX members, as PNG files and
// as pixels and palette; each circuit's track and map members after a race field or a circuit
// number; the circuit descriptions) or from the game (its settings printed as a settings file,
// a window memory), else left empty.
#include <algorithm>
#include <array>
#include <cstddef>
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
#include "resources/StartupCheck.h"
#include "sim/Grid.h"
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
  state::GameState state{};
  state::CarTable cars{};
  sim::InitGrid(state, cars);
  std::array<fuzz::CarPlace, state::kCarCount> places{};
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i] = {cars[i].TrackPos, fuzz::AcrossOf(cars[i].Lateral), 0, 0, 0};
  }
  return fuzz::EncodeField(state::kCarCount - 1, 0, places);
}

Bytes Joined(const fuzz::RaceField& field, const Bytes& members) {
  Bytes bytes(field.begin(), field.end());
  bytes.insert(bytes.end(), members.begin(), members.end());
  return bytes;
}

// A picture of long runs: bands of four rows, each of its own colour from `first` on.
Bytes BandPicture(int first) {
  tools::data::pictures::Picture picture;
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
    picture.Pixels[i] = static_cast<std::uint8_t>(first + static_cast<int>(i / (4 * 320)));
  }
  for (std::size_t c = 0; c < picture.Colours.size(); ++c) {
    picture.Colours[c] = {static_cast<std::uint8_t>(c & 0x3F), static_cast<std::uint8_t>(c >> 2),
                          static_cast<std::uint8_t>(63 - (c & 0x3F))};
  }
  return tools::data::pictures::EncodePcx(picture);
}

// A small archive that passes the start-up check: every game member in the directory, the
// pictures banded (one shared by all, or the title scroll's two apart from it), and the font,
// tracks and maps all one stretch of the first track's bytes at the end. A member whose next
// entry does not lie beyond it runs to the end of the file.
Bytes SmallArchive(resources::Archive& archive, bool titleScrollApart) {
  const std::vector<resources::GameMember> members = resources::GameMembers();
  Bytes file(resources::kDirectoryBytes);
  std::vector<std::size_t> offsets;
  for (const resources::GameMember& member : members) {
    const bool titleScroll =
        member.Id == resources::MemberId::PresCar || member.Id == resources::MemberId::PresCiel;
    if (member.Kind == resources::MemberKind::Picture &&
        ((titleScrollApart && titleScroll) || file.size() == resources::kDirectoryBytes)) {
      offsets.push_back(file.size());
      const Bytes picture = BandPicture(static_cast<int>(offsets.size()));
      file.insert(file.end(), picture.begin(), picture.end());
    } else {
      offsets.push_back(member.Kind == resources::MemberKind::Picture ? resources::kDirectoryBytes
                                                                      : 0);
    }
  }
  const std::size_t raw = file.size();
  Bytes track = LoadWhole(archive, resources::CircuitMemberName(resources::MemberId::Track, 1));
  track.resize(resources::kTrackProfileNeeds);
  file.insert(file.end(), track.begin(), track.end());
  for (std::size_t i = 0; i <= members.size(); ++i) {
    const std::size_t at = i * resources::kArchiveEntryBytes;
    const std::string name = i < members.size() ? members[i].Name : "";
    std::copy(name.begin(), name.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    const std::size_t offset =
        i == members.size() ? file.size() : (offsets[i] == 0 ? raw : offsets[i]);
    for (std::size_t b = 0; b < 4; ++b) {
      file[at + 12 + b] = static_cast<std::uint8_t>(offset >> (8 * b));
    }
  }
  return file;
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
    WriteFile(*out / "shared-picture.dat", SmallArchive(archive, false));
    WriteFile(*out / "title-scroll-apart.dat", SmallArchive(archive, true));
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
    if (const auto* out = folder("PcxWriter"); out && picture) {
      Bytes raw(picture->Pixels.begin(), picture->Pixels.end());
      for (const auto& entry : picture->Colours) {
        raw.insert(raw.end(), entry.begin(), entry.end());
      }
      WriteFile(*out / (member.Name + ".raw"), raw);
    }
  }
  for (int circuit = 1; circuit <= 6; ++circuit) {
    const Bytes members = CircuitMembers(archive, circuit);
    if (const auto* out = folder("Race")) {
      const std::string name = "circuit-" + std::to_string(circuit);
      WriteFile(*out / (name + "-spread"), Joined(fuzz::SpreadField(), members));
      WriteFile(*out / (name + "-grid"), Joined(GridField(), members));
    }
    if (const auto* out = folder("RaceStart")) {
      Bytes bytes{static_cast<std::uint8_t>(circuit - 1)};
      bytes.insert(bytes.end(), members.begin(), members.end());
      WriteFile(*out / ("circuit-" + std::to_string(circuit)), bytes);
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
