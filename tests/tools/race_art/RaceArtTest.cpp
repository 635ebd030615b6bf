// The race pictures of every theme: their names, palette, coded size, and that each passes
// its own layout check; and that the check finds each kind of broken layout.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/data/pictures/PcxWriter.h"
#include "tools/data/race_art/Check.h"
#include "tools/data/race_art/GamePalette.h"
#include "tools/data/race_art/RaceArt.h"

namespace {

using tools::data::circuits::CompiledCircuit;
using tools::data::circuits::Theme;
using tools::data::pictures::Picture;
using tools::data::pictures::PictureMember;

// An oval map path in the panel right of the mirror, one point per track step.
std::vector<std::uint8_t> OvalMap() {
  // Two bytes per track step, x and then y: 8192 steps make 16384 bytes.
  std::vector<std::uint8_t> map(16384);
  for (int k = 0; k < 8192; ++k) {
    const double a = 2 * 3.14159265358979 * k / 8192;
    // x runs from 10 to 150 and y from 5 to 45, so both fit a byte and stay in the panel. Step 0
    // is (150, 25), and step 4096, half way round, has x = 10.
    map[static_cast<std::size_t>(k) * 2] = static_cast<std::uint8_t>(80 + 70 * std::cos(a));
    map[static_cast<std::size_t>(k) * 2 + 1] = static_cast<std::uint8_t>(25 + 20 * std::sin(a));
  }
  return map;
}

// Sets four fields and leaves the rest of the circuit at its defaults. The number gives the digit
// in the member names and the theme the look, so a test can vary one and hold the other still.
CompiledCircuit SyntheticCircuit(int number, Theme theme) {
  CompiledCircuit circuit;
  circuit.Number = number;
  circuit.Name = "TEST";
  circuit.Scenery = theme;
  circuit.Map = OvalMap();
  return circuit;
}

// One problem per line, for searching and for failure messages.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) {
    all += line + "\n";
  }
  return all;
}

// The first two tests count circuit numbers 1 to 6 along this order. A theme added here is drawn
// by every test that loops over the list and takes the next number in those two.
constexpr Theme kThemes[] = {Theme::Countryside, Theme::Desert, Theme::Alpine,
                             Theme::Coast,       Theme::City,   Theme::Forest};

// Fixes the order as well as the names: the other tests take sprites, mapping and dashboard by the
// indices 0, 1 and 2.
TEST(RaceArt, EveryThemeGivesThreeMembersNamedWithTheCircuitDigit) {
  int number = 1;
  for (const Theme theme : kThemes) {
    const std::vector<PictureMember> members =
        tools::data::race_art::DrawRaceArt(SyntheticCircuit(number, theme));
    const std::string digit = std::to_string(number);
    // Stops the test before the indexing below could run past a shorter list.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].Name, "SPRITES" + digit + ".PCX");
    EXPECT_EQ(members[1].Name, "MAPPING" + digit + ".PCX");
    EXPECT_EQ(members[2].Name, "KELTADT" + digit + ".PCX");
    ++number;
  }
}

// Draws and checks with the same circuit number and the same map, since the checker is given both
// alongside the pictures.
TEST(RaceArt, EveryThemePassesTheLayoutCheckAndFitsItsMembers) {
  int number = 1;
  for (const Theme theme : kThemes) {
    const CompiledCircuit circuit = SyntheticCircuit(number, theme);
    const std::vector<PictureMember> members = tools::data::race_art::DrawRaceArt(circuit);
    ASSERT_EQ(members.size(), 3u);
    const std::vector<std::string> problems = tools::data::race_art::CheckRaceArt(
        number, members[0].Art, members[1].Art, members[2].Art, circuit.Map);
    EXPECT_TRUE(problems.empty()) << "theme " << number << ":\n" << Joined(problems);
    for (const PictureMember& member : members) {
      // The whole palette is compared, so a picture with one colour off fails even when its layout
      // is right.
      EXPECT_EQ(member.Art.Colours, tools::data::race_art::GamePalette()) << member.Name;
      // Throws when the coded member passes 64000 bytes.
      EXPECT_NO_THROW(tools::data::pictures::EncodePictureMember(member)) << member.Name;
    }
    ++number;
  }
}

// Compares the pictures index by index, so each of the three must differ between the themes. A
// single differing pixel is enough.
TEST(RaceArt, ThemesLookDifferent) {
  const auto countryside =
      tools::data::race_art::DrawRaceArt(SyntheticCircuit(1, Theme::Countryside));
  const auto desert = tools::data::race_art::DrawRaceArt(SyntheticCircuit(2, Theme::Desert));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(countryside[i].Art.Pixels, desert[i].Art.Pixels) << countryside[i].Name;
  }
}

// The pixels of one cell of a sprite sheet, row by row.
std::vector<std::uint8_t> CellOf(const Picture& sheet, int left, int top, int width, int height) {
  std::vector<std::uint8_t> cell;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      // Sheets are 320 pixels wide and stored row by row, so (3, 40) is pixel 40 * 320 + 3 =
      // 12803. Nothing is clipped: the cell must lie inside the picture.
      cell.push_back(sheet.Pixels[static_cast<std::size_t>(y * 320 + x)]);
    }
  }
  return cell;
}

// Each of the three rows holds four frames, 33 by 49 pixels and 35 columns apart, with left edges
// at 3, 38, 73 and 108.
TEST(RaceArt, EveryRoadsideObjectMovesFromFrameToFrame) {
  for (const Theme theme : kThemes) {
    const Picture sheet = tools::data::race_art::DrawRaceArt(SyntheticCircuit(1, theme))[0].Art;
    for (const int row : {40, 94, 148}) {
      for (int frame = 0; frame < 4; ++frame) {
        // Wraps round, so frame 3 is compared with frame 0 and a repeating cycle has no still
        // step.
        const int next = (frame + 1) % 4;
        EXPECT_NE(CellOf(sheet, 3 + 35 * frame, row, 33, 49),
                  CellOf(sheet, 3 + 35 * next, row, 33, 49))
            << "theme " << static_cast<int>(theme) << ", row " << row << ", frames " << frame
            << " and " << next;
      }
    }
  }
}

// Which pixels of a cell are opaque: its silhouette, whatever its colours.
std::vector<bool> SilhouetteOf(const std::vector<std::uint8_t>& cell) {
  // Colour 0 is the transparent one. Reducing every other colour to true means that a mere repaint
  // of a car gives an equal silhouette.
  std::vector<bool> silhouette;
  for (const std::uint8_t colour : cell) {
    silhouette.push_back(colour != 0);
  }
  return silhouette;
}

// Compares outlines rather than colours, so a theme whose car is another's in new paint fails. The
// circuit number stays 1 throughout, which leaves the theme as the one difference between the
// sheets.
TEST(RaceArt, EveryThemeHasACarOfItsOwnShape) {
  struct CarCell {
    const char* Name;
    int Left, Top;
  };
  // Left and top corners on the sprite sheet; all three are cut out at 64 by 39 below. The rear is
  // the first of the four frames that start at column 0.
  constexpr CarCell kCells[] = {{"rear", 0, 0}, {"middle", 142, 99}, {"front", 209, 99}};
  std::vector<Picture> sheets;
  for (const Theme theme : kThemes) {
    sheets.push_back(tools::data::race_art::DrawRaceArt(SyntheticCircuit(1, theme))[0].Art);
  }
  for (const CarCell& cell : kCells) {
    for (std::size_t a = 0; a < sheets.size(); ++a) {
      // Starting at a + 1 takes each pair once and never a sheet against itself: six themes make
      // 15 pairs for each cell.
      for (std::size_t b = a + 1; b < sheets.size(); ++b) {
        EXPECT_NE(SilhouetteOf(CellOf(sheets[a], cell.Left, cell.Top, 64, 39)),
                  SilhouetteOf(CellOf(sheets[b], cell.Left, cell.Top, 64, 39)))
            << "the " << cell.Name << " of themes " << a << " and " << b;
      }
    }
  }
}

// The four rear frames lie along the top of the sheet, 70 columns apart at 0, 70, 140 and 210. The
// last is compared with the first again, as the roadside frames are.
TEST(RaceArt, EveryCarsRearChangesFromFrameToFrame) {
  for (const Theme theme : kThemes) {
    const Picture sheet = tools::data::race_art::DrawRaceArt(SyntheticCircuit(1, theme))[0].Art;
    for (int frame = 0; frame < 4; ++frame) {
      const int next = (frame + 1) % 4;
      EXPECT_NE(CellOf(sheet, 70 * frame, 0, 64, 39), CellOf(sheet, 70 * next, 0, 64, 39))
          << "theme " << static_cast<int>(theme) << ", frames " << frame << " and " << next;
    }
  }
}

// Column 319 and column 0 become neighbours when the panorama wraps, so the step between them is
// measured like any other and held against the picture's own average.
TEST(RaceArt, PanoramaJoinsUpWhenWrapped) {
  for (const Theme theme : kThemes) {
    const Picture mapping = tools::data::race_art::DrawRaceArt(SyntheticCircuit(1, theme))[1].Art;
    // Rows in which two columns differ in ramp (sky to hills, hills to trees).
    const auto differing = [&](int a, int b) {
      int rows = 0;
      for (int y = 150; y < 200; ++y) {
        const auto at = [&](int x) {
          return mapping.Pixels[static_cast<std::size_t>(y * 320 + x)];
        };
        // Colours come in ramps of 32, and the division gives the ramp: 31 is in ramp 0 and 32 in
        // ramp 1. Shading within one ramp does not count as a difference.
        rows += (at(a) / 32 != at(b) / 32) ? 1 : 0;
      }
      return rows;
    };
    // The seam is no worse than the usual step from one column to the next.
    int usual = 0;
    for (int x = 0; x < 319; ++x) {
      // Sums over the 319 neighbouring pairs inside the picture; the seam itself is left out, so
      // it cannot raise its own limit.
      usual += differing(x, x + 1);
    }
    // The limit is twice the average step, cut to a whole number, plus 4 rows. A sum of 638 gives
    // 1276 / 319 + 4 = 8. The fixed 4 leaves some room when neighbouring columns hardly differ.
    EXPECT_LE(differing(319, 0), 2 * usual / 319 + 4) << "theme " << static_cast<int>(theme);
  }
}

// Reads the top 128 rows of the mapping picture, the road texture; the panorama test reads the
// same picture from row 150 down.
TEST(RaceArt, RoadTextureHasKerbsAtBothEdgesAndAlternatingBlocks) {
  const Picture mapping =
      tools::data::race_art::DrawRaceArt(SyntheticCircuit(1, Theme::Countryside))[1].Art;
  const auto at = [&](int x, int y) {
    return mapping.Pixels[static_cast<std::size_t>(y * 320 + x)];
  };
  for (int row = 0; row < 128; ++row) {
    // Mirror-symmetric across the road, so both kerbs match at every width.
    for (int x = 0; x < 160; ++x) {
      // Column 0 is paired with 319 and column 159 with 160. ASSERT ends the test at the first
      // mismatch, where EXPECT could print 20480 of them.
      ASSERT_EQ(at(x, row), at(319 - x, row)) << x << "," << row;
    }
  }
  // Kerb blocks change colour every four steps.
  EXPECT_NE(at(20, 0), at(20, 4));
  // Together with the line above this shows alternation: row 4 has the other colour and row 8 the
  // first one again, a period of eight rows.
  EXPECT_EQ(at(20, 0), at(20, 8));
}

// The oval has the same smooth shape for every theme; here the checker gets the maps compiled from
// the real circuits, whose paths must also keep to the panel and clear of the dashboard's other
// rules.
TEST(RaceArt, TheSixCircuitsPassTheLayoutCheckWithTheirOwnMaps) {
  const std::vector<CompiledCircuit> circuits =
      tools::data::circuits::CompileCircuits(std::string(RINGROAD_SOURCE_DIR) + "/data/circuits");
  // Without this count an empty or partial list would pass, as the loop would have little or
  // nothing to check.
  ASSERT_EQ(circuits.size(), 6u);
  for (const CompiledCircuit& circuit : circuits) {
    const std::vector<PictureMember> members = tools::data::race_art::DrawRaceArt(circuit);
    ASSERT_EQ(members.size(), 3u);
    const std::vector<std::string> problems = tools::data::race_art::CheckRaceArt(
        circuit.Number, members[0].Art, members[1].Art, members[2].Art, circuit.Map);
    EXPECT_TRUE(problems.empty()) << circuit.Name << ":\n" << Joined(problems);
  }
}

// A mutation of a valid set of pictures and the words its problem line must hold.
struct BrokenLayout {
  // Names the case in the failure message; the checker never sees it.
  const char* What;
  // Changes its arguments in place, so it must be given copies. A case leaves the parameters it
  // does not touch unnamed.
  std::function<void(Picture& sprites, Picture& mapping, Picture& dashboard,
                     std::vector<std::uint8_t>& map)>
      Break;
  // Part of a problem line, matched as a substring, so it need not hold the whole wording.
  const char* Expected;
};

// Both corners are included: 0, 160 to 319, 160 clears one full row, and equal corners set a
// single pixel. Coordinates are not clipped, so they must lie inside the picture.
void Fill(Picture& picture, int left, int top, int right, int bottom, std::uint8_t colour) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      picture.Pixels[static_cast<std::size_t>(y * 320 + x)] = colour;
    }
  }
}

TEST(CheckRaceArt, FindsEachKindOfBrokenLayout) {
  const std::vector<BrokenLayout> cases = {
      {"an empty dashboard row",
       [](Picture&, Picture&, Picture& d, auto&) { Fill(d, 0, 160, 319, 160, 0); },
       "dashboard row 160 is empty"},
      {"a console over the left wheel",
       [](Picture&, Picture&, Picture& d, auto&) { Fill(d, 90, 170, 90, 170, 5); },
       "row 170 spans columns 90.."},
      {"the gear digits outside the dashboard",
       [](Picture&, Picture&, Picture& d, auto&) { Fill(d, 0, 183, 105, 183, 0); },
       "gear digits lie outside the dashboard in row 183"},
      {"the speed digits outside the dashboard",
       [](Picture&, Picture&, Picture& d, auto&) { Fill(d, 0, 195, 119, 195, 0); },
       "speed digits lie outside"},
      {"the place digits outside the dashboard",
       [](Picture&, Picture&, Picture& d, auto&) { Fill(d, 225, 198, 319, 198, 0); },
       "place digits lie outside"},
      {"an open mirror housing",
       [](Picture&, Picture&, Picture& d, auto&) { Fill(d, 159, 20, 159, 20, 0); },
       "mirror's housing is open at (159,20)"},
      {"a dot colour in the map panel",
       [](Picture&, Picture&, Picture& d, auto&) { Fill(d, 200, 20, 200, 20, 127); },
       "dot colour 127"},
      {"a map point outside the panel",
       [](Picture&, Picture&, Picture&, auto& map) { map[2 * 100 + 1] = 60; }, "track step 100"},
      {"a short map path", [](Picture&, Picture&, Picture&, auto& map) { map.resize(100); },
       "100 bytes"},
      {"an empty roadside cell",
       [](Picture& s, Picture&, Picture&, auto&) { Fill(s, 213, 40, 245, 88, 0); },
       "the rise sign at (213,40) is empty"},
      {"a floating roadside object",
       [](Picture& s, Picture&, Picture&, auto&) { Fill(s, 3, 88, 35, 88, 0); },
       "frame 0 at (3,40) does not stand on its bottom row"},
      {"a roadside board blank in the middle",
       [](Picture& s, Picture&, Picture&, auto&) { Fill(s, 218, 55, 238, 75, 31); },
       "the rise sign at (213,40) has a patch of one colour 21 pixels square at (218,55)"},
      {"a stray pixel in a car picture",
       [](Picture& s, Picture&, Picture&, auto&) {
         Fill(s, 142, 99, 205, 101, 0);
         Fill(s, 150, 99, 150, 99, 9);
       },
       "the car's middle at (142,99) has a stray pixel at (150,99)"},
      {"a pixel outside every picture",
       [](Picture& s, Picture&, Picture&, auto&) { Fill(s, 300, 120, 301, 120, 9); },
       "2 pixels lie outside every picture of the sheet, the first at (300,120)"},
      {"a cockpit picture empty where the race shows it",
       [](Picture& s, Picture&, Picture&, auto&) { Fill(s, 189, 149, 226, 178, 0); },
       "cockpit picture at (189,149) shows nothing"},
      {"black in the road texture",
       [](Picture&, Picture& m, Picture&, auto&) { Fill(m, 40, 77, 40, 77, 0); },
       "road texture has black (colour 0) at (40,77)"},
      {"black in the panorama",
       [](Picture&, Picture& m, Picture&, auto&) { Fill(m, 10, 151, 10, 151, 0); },
       "panorama has black (colour 0) at (10,151)"},
  };
  const CompiledCircuit circuit = SyntheticCircuit(4, Theme::Coast);
  const std::vector<PictureMember> members = tools::data::race_art::DrawRaceArt(circuit);
  for (const BrokenLayout& broken : cases) {
    Picture sprites = members[0].Art;
    Picture mapping = members[1].Art;
    Picture dashboard = members[2].Art;
    std::vector<std::uint8_t> map = circuit.Map;
    broken.Break(sprites, mapping, dashboard, map);
    const std::string problems =
        Joined(tools::data::race_art::CheckRaceArt(4, sprites, mapping, dashboard, map));
    EXPECT_NE(problems.find(broken.Expected), std::string::npos) << broken.What << ": got\n"
                                                                 << problems;
  }
}

}  // namespace
