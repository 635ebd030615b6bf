// The layout rules of the race pictures: what the race reads where, and what must be there.
#include "tools/data/race_art/Check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/data/pictures/Canvas.h"
#include "tools/data/race_art/Layout.h"

namespace tools::data::race_art {

using pictures::Picture;
using pictures::PixelRect;

namespace {

// Tests finished race pictures pixel by pixel against the rectangles of the layout and gathers one
// message per problem. CheckRaceArt runs the sprite sheet, the mapping picture and the dashboard
// in turn, and all three passes append to the same list, so a fault in one picture does not hide
// those of the next. Colour 0 means nothing is drawn on the sheet and the dashboard, and is
// forbidden in the two mapping areas. Loops that could repeat one fault for a whole area stop at
// its first pixel. Pixels are addressed as rows of 320, so the pictures must hold 320 by 200 of
// them.
constexpr std::array<std::uint8_t, 3> kDotColours = {63, 127, 159};

struct NamedArea {
  std::string Name;
  PixelRect Area;
  bool StandsOnBottomRow;
  bool Roadside = false;  // a roadside object or sign, drawn up to a third of the view wide
};

// The largest square of one colour a roadside picture may hold, in its own pixels.
constexpr int kFlattestPatch = 12;

// Rows follow each other without padding, so (5, 2) reads index 2 * 320 + 5 = 645. There is no
// range check: x must be 0..319 and y 0..199 before the call.
std::uint8_t PixelAt(const Picture& picture, int x, int y) {
  return picture.Pixels[static_cast<std::size_t>(y * 320 + x)];
}

// All four edges belong to the rectangle: a cell with Left 3 and Right 35 is 33 columns wide.
bool Inside(const PixelRect& area, int x, int y) {
  return x >= area.Left && x <= area.Right && y >= area.Top && y <= area.Bottom;
}

std::string Place(int x, int y) {
  std::string place = "(";
  place += std::to_string(x);
  place += ',';
  place += std::to_string(y);
  place += ')';
  return place;
}

std::vector<NamedArea> SheetAreas() {
  std::vector<NamedArea> areas;
  for (std::size_t k = 0; k < kCarRearFrames.size(); ++k) {
    areas.push_back({"the car's rear, frame " + std::to_string(k), kCarRearFrames[k], true});
  }
  areas.push_back({"the car's middle", kCarMiddle, true});
  areas.push_back({"the car's front", kCarFront, true});
  areas.push_back({"the rise sign", kRiseSign, true, true});
  areas.push_back({"the drop sign", kDropSign, true, true});
  areas.push_back({"the left bend sign", kLeftBendSign, true, true});
  areas.push_back({"the right bend sign", kRightBendSign, true, true});
  for (int k = 0; k < 4; ++k) {
    const std::string frame = ", frame " + std::to_string(k);
    areas.push_back({"the roadside object" + frame, ObjectFrame(kAnimatedRow, k), true, true});
    areas.push_back({"the left-side object" + frame, ObjectFrame(kLeftSideRow, k), true, true});
    areas.push_back({"the right-side object" + frame, ObjectFrame(kRightSideRow, k), true, true});
  }
  areas.push_back({"the right cockpit picture", kRightCockpit, false});
  areas.push_back({"the left cockpit picture", kLeftCockpit, false});
  return areas;
}

// The side of the largest square of one colour (not clear) inside the area, and its corner.
struct FlatPatch {
  int Side = 0;
  int X = 0;
  int Y = 0;
};

FlatPatch LargestFlatSquare(const Picture& sheet, const PixelRect& area) {
  // side[x] for the row above and this row: the largest square ending at (x, y).
  std::vector<int> above(static_cast<std::size_t>(area.Width()), 0);
  std::vector<int> here(above.size(), 0);
  FlatPatch largest;
  for (int y = area.Top; y <= area.Bottom; ++y) {
    for (int x = area.Left; x <= area.Right; ++x) {
      const auto i = static_cast<std::size_t>(x - area.Left);
      const std::uint8_t colour = PixelAt(sheet, x, y);
      if (colour == 0) {
        here[i] = 0;
        continue;
      }
      const bool withAbove = y > area.Top && PixelAt(sheet, x, y - 1) == colour;
      const bool withLeft = x > area.Left && PixelAt(sheet, x - 1, y) == colour;
      const bool withCorner = withAbove && withLeft && PixelAt(sheet, x - 1, y - 1) == colour;
      here[i] = withCorner ? 1 + std::min({above[i], above[i - 1], here[i - 1]}) : 1;
      if (here[i] > largest.Side) {
        largest = {here[i], x - here[i] + 1, y - here[i] + 1};
      }
    }
    std::swap(above, here);
  }
  return largest;
}

void CheckSprites(const std::string& member, const Picture& sheet,
                  std::vector<std::string>& problems) {
  const std::vector<NamedArea> areas = SheetAreas();
  for (const NamedArea& named : areas) {
    const PixelRect& a = named.Area;
    const std::string where = member + ": " + named.Name + " at " + Place(a.Left, a.Top);
    bool any = false;
    bool bottom = false;
    std::optional<std::array<int, 2>> lone;
    for (int y = a.Top; y <= a.Bottom; ++y) {
      for (int x = a.Left; x <= a.Right; ++x) {
        if (PixelAt(sheet, x, y) == 0) {
          continue;
        }
        any = true;
        bottom = bottom || y == a.Bottom;
        const auto opaque = [&](int nx, int ny) {
          return Inside(a, nx, ny) && PixelAt(sheet, nx, ny) != 0;
        };
        if (!lone && !opaque(x - 1, y) && !opaque(x + 1, y) && !opaque(x, y - 1) &&
            !opaque(x, y + 1)) {
          lone = std::array<int, 2>{x, y};
        }
      }
    }
    if (!any) {
      problems.push_back(where + " is empty");
      continue;
    }
    if (named.StandsOnBottomRow && !bottom) {
      problems.push_back(where + " does not stand on its bottom row");
    }
    if (lone) {
      problems.push_back(where + " has a stray pixel at " + Place((*lone)[0], (*lone)[1]));
    }
    // Seen nearest, a roadside picture is drawn three to four times its size and only its
    // middle shows between the mirror and the dashboard: a flat patch bigger than this fills
    // half the view with one colour and reads as a fault, not as a picture.
    if (named.Roadside) {
      if (const FlatPatch patch = LargestFlatSquare(sheet, a); patch.Side > kFlattestPatch) {
        problems.push_back(where + " has a patch of one colour " + std::to_string(patch.Side) +
                           " pixels square at " + Place(patch.X, patch.Y) + ", more than the " +
                           std::to_string(kFlattestPatch) +
                           " that keep a picture's structure seen near");
      }
    }
  }
  for (const PixelRect& cockpit : {kRightCockpit, kLeftCockpit}) {
    bool shown = false;
    for (int y = cockpit.Top; y < cockpit.Top + kCockpitShownRows; ++y) {
      for (int x = cockpit.Left; x <= cockpit.Right; ++x) {
        shown = shown || PixelAt(sheet, x, y) != 0;
      }
    }
    if (!shown) {
      problems.push_back(member + ": the cockpit picture at " + Place(cockpit.Left, cockpit.Top) +
                         " shows nothing in the rows the race shows");
    }
  }
  int strays = 0;
  std::array<int, 2> first{};
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (PixelAt(sheet, x, y) == 0) {
        continue;
      }
      bool claimed = false;
      for (const NamedArea& named : areas) {
        claimed = claimed || Inside(named.Area, x, y);
      }
      if (!claimed) {
        if (strays == 0) {
          first = {x, y};
        }
        ++strays;
      }
    }
  }
  if (strays > 0) {
    problems.push_back(member + ": " + std::to_string(strays) +
                       " pixels lie outside every picture of the sheet, the first at " +
                       Place(first[0], first[1]));
  }
}

void CheckMapping(const std::string& member, const Picture& mapping,
                  std::vector<std::string>& problems) {
  // Rows 128..149 lie between the two areas and are not looked at.
  for (const auto& [area, name] : {std::pair{kRoadTexture, std::string_view("road texture")},
                                   std::pair{kPanorama, std::string_view("panorama")}}) {
    for (int y = area.Top; y <= area.Bottom; ++y) {
      for (int x = area.Left; x <= area.Right; ++x) {
        if (PixelAt(mapping, x, y) == 0) {
          problems.push_back(member + ": the " + std::string(name) + " has black (colour 0) at " +
                             Place(x, y));
          // Moving y to the last row before the break ends both loops, so each area gives at most
          // one message and the panorama is still checked after a fault in the road texture.
          y = area.Bottom;
          break;
        }
      }
    }
  }
}

// The dashboard's span of a row: its first and last non-zero pixels.
std::optional<std::array<int, 2>> SpanOf(const Picture& dashboard, int y) {
  int left = 0;
  while (left < 320 && PixelAt(dashboard, left, y) == 0) {
    ++left;
  }
  // An all-zero row has no span. Returning here is also what lets the scan from the right run
  // without a limit, because it must meet a non-zero pixel by column left at the latest.
  if (left == 320) {
    return std::nullopt;
  }
  int right = 319;
  while (PixelAt(dashboard, right, y) == 0) {
    --right;
  }
  return std::array<int, 2>{left, right};
}

void CheckDashboard(const std::string& member, const Picture& dashboard,
                    const std::vector<std::uint8_t>& mapPath, std::vector<std::string>& problems) {
  // Indexed by screen row. Rows above kDashboardTop stay without a value, as do empty rows below
  // it.
  std::array<std::optional<std::array<int, 2>>, 200> spans{};
  for (int y = kDashboardTop; y < 200; ++y) {
    spans[static_cast<std::size_t>(y)] = SpanOf(dashboard, y);
    if (!spans[static_cast<std::size_t>(y)]) {
      problems.push_back(member + ": dashboard row " + std::to_string(y) + " is empty");
    }
  }
  // The console may use the columns between the two cockpit pictures: 102 + 1 = 103 up to 208 - 1
  // = 207.
  const int consoleLeft = kLeftCockpitOnScreen.Right + 1;
  const int consoleRight = kRightCockpitOnScreen.Left - 1;
  for (int y = kDashboardTop; y <= kConsoleLastRow; ++y) {
    const auto& span = spans[static_cast<std::size_t>(y)];
    // Empty rows are skipped, as they have been reported above.
    if (span && ((*span)[0] < consoleLeft || (*span)[1] > consoleRight)) {
      problems.push_back(member + ": row " + std::to_string(y) + " spans columns " +
                         std::to_string((*span)[0]) + ".." + std::to_string((*span)[1]) +
                         ", over the cockpit pictures (the console must lie within " +
                         std::to_string(consoleLeft) + ".." + std::to_string(consoleRight) + ")");
    }
  }
  struct Cell {
    std::string_view Name;
    PixelRect Area;
  };
  for (const Cell& cell :
       {Cell{"speed", kSpeedDigits}, Cell{"gear", kGearDigit}, Cell{"place", kPlaceDigits}}) {
    for (int y = cell.Area.Top; y <= cell.Area.Bottom; ++y) {
      const auto& span = spans[static_cast<std::size_t>(y)];
      // The row's span must cover the whole cell: the gear digit needs a span from 103 or less to
      // 110 or more in rows 180..187. Holes inside the span are not noticed. One message per cell
      // is enough, so the loop ends there.
      if (!span || (*span)[0] > cell.Area.Left || (*span)[1] < cell.Area.Right) {
        problems.push_back(member + ": the " + std::string(cell.Name) +
                           " digits lie outside the dashboard in row " + std::to_string(y));
        break;
      }
    }
  }
  const PixelRect& housing = kMirrorHousing;
  for (int x = housing.Left; x <= housing.Right; ++x) {
    for (int y = housing.Top; y <= housing.Bottom; ++y) {
      const bool edge =
          x == housing.Left || x == housing.Right || y == housing.Top || y == housing.Bottom;
      // Only the one-pixel border counts; the glass inside may hold colour 0. Setting x to the
      // last column before the break ends both loops.
      if (edge && PixelAt(dashboard, x, y) == 0) {
        problems.push_back(member + ": the mirror's housing is open at " + Place(x, y));
        x = housing.Right;
        break;
      }
    }
  }
  for (int y = kMapPanel.Top; y <= kMapPanel.Bottom; ++y) {
    for (int x = kMapPanel.Left; x <= kMapPanel.Right; ++x) {
      // The three colours are the brightest red, blue and yellow of the palette. The first match
      // ends the whole function, so the map path is examined only when the panel holds none of
      // them.
      for (const std::uint8_t dot : kDotColours) {
        if (PixelAt(dashboard, x, y) == dot) {
          problems.push_back(member + ": the map panel has the dot colour " + std::to_string(dot) +
                             " at " + Place(x, y));
          return;
        }
      }
    }
  }
  // This must come before the loop below, which reads two bytes for each of the 8192 steps without
  // a further test of the size.
  if (mapPath.size() < static_cast<std::size_t>(kMapSteps) * 2) {
    problems.push_back(member + ": the map path has " + std::to_string(mapPath.size()) +
                       " bytes, fewer than the 16384 of a point per track step");
    return;
  }
  for (int step = 0; step < kMapSteps; ++step) {
    // The x byte counts from the panel's left edge at column 160, so bytes 2..157 fall in the
    // area's columns 162..317; y is a screen row and must be 2..47.
    const int x = 160 + mapPath[static_cast<std::size_t>(step) * 2];
    const int y = mapPath[static_cast<std::size_t>(step) * 2 + 1];
    if (!Inside(kMapArea, x, y)) {
      problems.push_back(member + ": the map point of track step " + std::to_string(step) + " at " +
                         Place(x, y) + " lies outside the map panel's area " +
                         Place(kMapArea.Left, kMapArea.Top) + ".." +
                         Place(kMapArea.Right, kMapArea.Bottom));
      return;
    }
  }
}

}  // namespace

// The circuit number only goes into the file names of the messages, such as "SPRITES3.PCX" for 3.
// Messages keep the order of the three calls.
std::vector<std::string> CheckRaceArt(int circuitNumber, const Picture& sprites,
                                      const Picture& mapping, const Picture& dashboard,
                                      const std::vector<std::uint8_t>& mapPath) {
  const std::string digit = std::to_string(circuitNumber);
  std::vector<std::string> problems;
  CheckSprites("SPRITES" + digit + ".PCX", sprites, problems);
  CheckMapping("MAPPING" + digit + ".PCX", mapping, problems);
  CheckDashboard("KELTADT" + digit + ".PCX", dashboard, mapPath, problems);
  return problems;
}

}  // namespace tools::data::race_art
