// The fields of the game state that belong to the archive: the names of every member the game
// loads, with the circuit's digit written into the five per-circuit names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace resources {

// Every member the game asks for, in the order the archive holds them.
enum class MemberId : std::uint8_t {
  Font,          // the 8x8 font
  PresFond,      // introduction background
  Pro1,          // introduction picture
  Pro2,          // introduction picture
  Pro3,          // introduction picture
  Options,       // options screen
  Infos,         // information page
  PresCar,       // title scroll, car
  PresCiel,      // title scroll, sky
  GameOver,      // result when the player has not won
  Win,           // result when the player has won
  Sprites,       // per circuit: sprite sheet
  Mapping,       // per circuit: road texture and panorama
  Track,         // per circuit: the track profile
  Map,           // per circuit: the map path
  Dashboard,     // per circuit: dashboard picture
};
inline constexpr int kMemberIdCount = 16;
inline constexpr int kFixedMemberCount = 11;  // the members before the per-circuit ones
inline constexpr int kCircuitCount = 6;

// The reader a member is made for, which decides how long it has to be.
enum class MemberKind : std::uint8_t { Picture, Track, Map, Font };

struct MemberTemplate {
  std::string_view Name;  // '?' stands for the circuit's digit
  MemberKind Kind;
};

inline constexpr std::array<MemberTemplate, kMemberIdCount> kMemberTemplates = {{
    {"POLICE1.POL", MemberKind::Font},
    {"PRESFOND.PCX", MemberKind::Picture},
    {"PRO1.PCX", MemberKind::Picture},
    {"PRO2.PCX", MemberKind::Picture},
    {"PRO3.PCX", MemberKind::Picture},
    {"OPTIONS.PCX", MemberKind::Picture},
    {"INFOS.PCX", MemberKind::Picture},
    {"PRESCAR.PCX", MemberKind::Picture},
    {"PRESCIEL.PCX", MemberKind::Picture},
    {"GAMEOVER.PCX", MemberKind::Picture},
    {"WIN.PCX", MemberKind::Picture},
    {"SPRITES?.PCX", MemberKind::Picture},
    {"MAPPING?.PCX", MemberKind::Picture},
    {"KELTAC?.DAT", MemberKind::Track},
    {"KELTAC?S.DAT", MemberKind::Map},
    {"KELTADT?.PCX", MemberKind::Picture},
}};

inline constexpr std::size_t kMemberNameChars = 12;  // the name field of a directory entry

// A member name as the game keeps it: up to twelve characters and a terminating NUL.
using MemberName = std::array<char, kMemberNameChars + 1>;

constexpr std::array<MemberName, kMemberIdCount> MakeMemberNameTable() {
  std::array<MemberName, kMemberIdCount> table{};
  for (std::size_t m = 0; m < table.size(); ++m) {
    const std::string_view name = kMemberTemplates[m].Name;
    for (std::size_t i = 0; i < name.size(); ++i) {
      table[m][i] = name[i];
    }
  }
  return table;
}

struct ArchiveFields {
  // The names the game loads by; the race set-up writes the circuit's digit into the
  // per-circuit ones (see SetCircuitDigit) and they keep it until the next race set-up.
  std::array<MemberName, kMemberIdCount> MemberNameTable = MakeMemberNameTable();
};

constexpr bool IsPerCircuit(MemberId id) {
  return static_cast<int>(id) >= kFixedMemberCount;
}

// The name as it stands in the table, without its terminator.
constexpr std::string_view MemberNameOf(const ArchiveFields& fields, MemberId id) {
  return std::string_view(fields.MemberNameTable[static_cast<std::size_t>(id)].data());
}

// Writes '0' + circuitNumber over the place of the '?' in each of the five per-circuit names.
constexpr void SetCircuitDigit(ArchiveFields& fields, std::uint8_t circuitNumber) {
  for (int m = kFixedMemberCount; m < kMemberIdCount; ++m) {
    const std::string_view name = kMemberTemplates[static_cast<std::size_t>(m)].Name;
    const std::size_t place = name.find('?');
    fields.MemberNameTable[static_cast<std::size_t>(m)][place] =
        static_cast<char>('0' + circuitNumber);
  }
}

}  // namespace resources
