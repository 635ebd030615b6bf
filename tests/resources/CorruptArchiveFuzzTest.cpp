// Randomly damaged copies of the built Data.Dat: whatever the bytes, the start-up check and
// every load stay inside their buffers (the sanitizer build watches), and a check that passes
// means every load delivers what its reader needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include "resources/Archive.h"
#include "resources/MemberList.h"
#include "resources/PictureLoad.h"
#include "resources/StartupCheck.h"
#include "tests/resources/TestMachine.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBuiltArchive() {
  std::ifstream in(RINGROAD_BUILT_DATA, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One kind of damage, chosen and placed by the generator.
void Damage(Bytes& archive, std::mt19937& random) {
  const auto pick = [&random](std::size_t below) {
    return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
  };
  switch (pick(4)) {
    case 0:  // cut short anywhere
      archive.resize(pick(archive.size()));
      break;
    case 1:  // bytes of the directory changed: names and offsets
      for (int n = 0; n < 8; ++n) {
        archive[pick(8192)] = static_cast<std::uint8_t>(random());
      }
      break;
    case 2:  // bytes of the members changed: codes, runs, palettes
      for (int n = 0; n < 64; ++n) {
        archive[8192 + pick(archive.size() - 8192)] = static_cast<std::uint8_t>(random());
      }
      break;
    default: {  // one entry's offset anywhere
      const std::size_t at = pick(512) * 16 + 12;
      const std::uint32_t offset = static_cast<std::uint32_t>(random());
      for (int i = 0; i < 4; ++i) {
        archive[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(offset >> (8 * i));
      }
    }
  }
}

TEST(CorruptArchive, NoLoadLeavesItsBuffersWhateverTheBytes) {
  const Bytes built = ReadBuiltArchive();
  ASSERT_GT(built.size(), 100000u);
  const auto path = std::filesystem::temp_directory_path() /
                    ("ringroad-fuzz-" + std::to_string(::getpid()) + ".Data.Dat");
  std::mt19937 random(20261222);
  auto machine = std::make_unique<testdata::Machine>();
  auto scratch = std::make_unique<platform::Image>();
  auto target = std::make_unique<platform::Image>();
  auto track = std::make_unique<resources::TrackProfile>();
  auto font = std::make_unique<resources::FontBuffer>();
  int passed = 0;
  for (int round = 0; round < 120; ++round) {
    Bytes archive = built;
    Damage(archive, random);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(archive.data()),
               static_cast<std::streamsize>(archive.size()));
    resources::Archive opened;
    ASSERT_EQ(resources::OpenArchive(opened, path), "");
    const bool fit = resources::CheckArchive(opened, "fuzz").empty();
    passed += fit ? 1 : 0;
    for (const resources::GameMember& member : resources::GameMembers()) {
      switch (member.Kind) {
        case resources::MemberKind::Picture:
          resources::LoadPicture(opened, machine->pc, member.Name, *scratch, *target);
          break;
        case resources::MemberKind::Font:
          EXPECT_TRUE(!fit || resources::LoadMember(opened, member.Name, *font) >= 52 * 64);
          break;
        default:
          EXPECT_TRUE(!fit || resources::LoadMember(opened, member.Name, *track) >= 16384);
      }
    }
    resources::CloseArchive(opened);
  }
  std::filesystem::remove(path);
  // Some damage leaves the game's members whole (a changed byte in an unused entry): the check
  // must let those pass rather than refuse everything.
  EXPECT_GT(passed, 0);
}

}  // namespace
