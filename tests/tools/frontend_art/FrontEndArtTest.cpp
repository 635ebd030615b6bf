// The front-end pictures: the ten members, the rules the front end puts on their pixels and
// palettes, and the check that finds each broken rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/data/frontend_art/FrontEndArt.h"
#include "tools/data/frontend_art/Parts.h"

namespace {

using tools::data::circuits::CompiledCircuit;
using tools::data::frontend_art::CheckFrontEndArt;
using tools::data::frontend_art::DrawFrontEndArt;
using tools::data::pictures::Picture;
using tools::data::pictures::PictureMember;

// Draws the front-end pictures from made-up circuits and holds their pixels and palettes to the
// rules the front end relies on, then breaks those rules one at a time to see that
// CheckFrontEndArt() names each fault. Drawn() keeps one set of pictures for the whole run; tests
// that need write access copy it and reach into the copy with Member() and Pixel(). The faults at
// the end are small functions that spoil such a copy, each paired with a piece of the problem line
// it must cause.
std::vector<CompiledCircuit> NamedCircuits(int count) {
  std::vector<CompiledCircuit> circuits;
  for (int number = 1; number <= count; ++number) {
    CompiledCircuit circuit;
    circuit.Number = number;
    circuit.Name = "TEST TRACK " + std::to_string(number);
    // A map that wanders round an oval, as a compiled circuit's does.
    for (int step = 0; step < 8192; ++step) {
      // The lap falls into four sides of 2048 steps, and along runs from 0 to 127 on each. Step
      // 3072 gives quarter 1 and along 64, so x is 128 and y is 32, stored as the bytes 148 and
      // 152.
      const int quarter = step * 4 / 8192;
      const int along = step % 2048 / 16;
      const int x = quarter == 0 ? along : quarter == 1 ? 128 : quarter == 2 ? 128 - along : 0;
      const int y = quarter == 0   ? 0
                    : quarter == 1 ? along / 2
                    : quarter == 2 ? 64
                                   : 64 - along / 2;
      // Each step adds two bytes, x then y. The offsets keep x within 20 to 148 and y within 120
      // to 184, so the casts lose nothing.
      circuit.Map.push_back(static_cast<std::uint8_t>(20 + x));
      circuit.Map.push_back(static_cast<std::uint8_t>(120 + y));
    }
    circuits.push_back(circuit);
  }
  return circuits;
}

// Drawn on first use and shared by the tests, hence const. A test that changes a picture must work
// on its own copy, or later tests would see the change.
const std::vector<PictureMember>& Drawn() {
  static const std::vector<PictureMember> pictures = DrawFrontEndArt(NamedCircuits(6));
  return pictures;
}

// The reference points into the vector passed in, so the change lands in that set of pictures, and
// it must not be kept across an erase or a reallocation.
Picture& Member(std::vector<PictureMember>& pictures, const std::string& name) {
  const auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [&name](const PictureMember& m) { return m.Name == name; });
  EXPECT_NE(found, pictures.end()) << name;
  return found->Art;
}

std::uint8_t& Pixel(Picture& picture, int x, int y) {
  return picture.Pixels[platform::PixelOffset(x, y)];
}

// Sorting makes the comparison independent of drawing order, while a duplicate or an extra member
// still shows as a difference.
TEST(FrontEndArt, DrawsTheTenMembersOnce) {
  std::vector<std::string> names;
  for (const PictureMember& member : Drawn()) {
    names.push_back(member.Name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"GAMEOVER.PCX", "INFOS.PCX", "OPTIONS.PCX",
                                             "PRESCAR.PCX", "PRESCIEL.PCX", "PRESFOND.PCX",
                                             "PRO1.PCX", "PRO2.PCX", "PRO3.PCX", "WIN.PCX"}));
}

TEST(FrontEndArt, PassesItsOwnCheckWithAnyNumberOfCircuits) {
  for (int count : {0, 3, 6}) {
    const std::vector<std::string> problems =
        CheckFrontEndArt(DrawFrontEndArt(NamedCircuits(count)));
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << count << " circuits: " << problems.front();
  }
}

// Five circuits must give the same options page as six whose last is called CIRCUIT 6. The sixth
// has no map either, so the page may not differ on that account.
TEST(FrontEndArt, NamesAMissingCircuitByItsNumber) {
  std::vector<CompiledCircuit> five = NamedCircuits(5);
  std::vector<CompiledCircuit> six = five;
  CompiledCircuit sixth;
  sixth.Number = 6;
  sixth.Name = "CIRCUIT 6";
  six.push_back(sixth);
  std::vector<PictureMember> fromFive = DrawFrontEndArt(five);
  std::vector<PictureMember> fromSix = DrawFrontEndArt(six);
  EXPECT_EQ(Member(fromFive, "OPTIONS.PCX").Pixels, Member(fromSix, "OPTIONS.PCX").Pixels);
  // Guards against a hollow match above: if the page ignored the sixth name, the first comparison
  // would hold for any name.
  six.back().Name = "ELSEWHERE";
  std::vector<PictureMember> renamed = DrawFrontEndArt(six);
  EXPECT_NE(Member(renamed, "OPTIONS.PCX").Pixels, Member(fromSix, "OPTIONS.PCX").Pixels);
}

// The intro's sheet draws a strip pixel p at depth i as p - i / 8 and its shadow takes 4 off
// the background: every result must still be a colour of the same ramp, never 0.
TEST(FrontEndArt, IntroColoursStayInTheirRampsWhenDarkened) {
  std::vector<PictureMember> pictures = Drawn();
  // One palette serves for the background and all three strips, which relies on the intro pictures
  // sharing theirs; the check reports a differing one as a fault.
  const tools::data::pictures::Palette& shown = Member(pictures, "PRO3.PCX").Colours;
  const auto brightness = [&shown](int entry) {
    const auto& c = shown[static_cast<std::size_t>(entry)];
    // A whole-number weighting of red, green and blue, good enough to compare neighbouring
    // entries.
    return 3 * c[0] + 6 * c[1] + c[2];
  };
  // Walks down from each used colour one entry at a time. A step that gets brighter means the walk
  // has left the foot of one ramp and entered the bright end of the one before. With a shade of 4,
  // colour 2 would land on -2 and fail at once. The assertions leave only this lambda, so the
  // remaining pictures are still examined.
  const auto checkDarkening = [&](const Picture& picture, int shade) {
    for (std::uint8_t p : picture.Pixels) {
      // Colour 0 is exempt from the darkening rule, so it may appear anywhere in these pictures.
      if (p == 0) {
        continue;
      }
      ASSERT_GT(p - shade, 0) << "colour " << int{p};
      for (int k = 1; k <= shade; ++k) {
        ASSERT_LE(brightness(p - k), brightness(p - k + 1)) << "colour " << int{p};
      }
    }
  };
  checkDarkening(Member(pictures, "PRESFOND.PCX"), tools::data::frontend_art::kShadowShade);
  for (const char* strip : {"PRO1.PCX", "PRO2.PCX", "PRO3.PCX"}) {
    checkDarkening(Member(pictures, strip), tools::data::frontend_art::kDistanceShade);
  }
  // A background made only of colour 0 would skip every test above and pass; 64000 is the full 320
  // by 200 pixels.
  EXPECT_NE(std::count(Member(pictures, "PRESFOND.PCX").Pixels.begin(),
                       Member(pictures, "PRESFOND.PCX").Pixels.end(), 0),
            64000);
}

// Three of the listed entries start pure red, 243, 247 and 253, and the others black. Entry 246 is
// not listed, so nothing is asserted about it here.
TEST(FrontEndArt, OptionsPaletteStartsWithTheDefaultChoicesLit) {
  std::vector<PictureMember> pictures = Drawn();
  const tools::data::pictures::Palette& palette = Member(pictures, "OPTIONS.PCX").Colours;
  struct Case {
    int Entry;
    bool Lit;
  };
  const Case kCases[] = {{242, false}, {243, true},  {244, false}, {245, false},
                         {247, true},  {248, false}, {249, false}, {250, false},
                         {251, false}, {252, false}, {253, true},  {254, false}};
  for (const Case& c : kCases) {
    const std::array<std::uint8_t, 3> expected =
        c.Lit ? std::array<std::uint8_t, 3>{63, 0, 0} : std::array<std::uint8_t, 3>{0, 0, 0};
    EXPECT_EQ(palette[static_cast<std::size_t>(c.Entry)], expected) << c.Entry;
  }
}

// Every mark lies in its own hit box, where the pointer's hit point can reach it (columns up
// to 270), and nowhere else.
TEST(FrontEndArt, OptionsMarksLieInTheirHitBoxes) {
  std::vector<PictureMember> pictures = Drawn();
  Picture& page = Member(pictures, "OPTIONS.PCX");
  for (const tools::data::frontend_art::HitBox& box :
       tools::data::frontend_art::OptionsHitBoxes()) {
    // A negative Mark means the box has no lamp of its own, so there are no pixels to look for.
    if (box.Mark < 0) {
      continue;
    }
    int inside = 0;
    int reachable = 0;
    int total = 0;
    // The whole page is scanned for each box, not just the box itself; that is how a stray pixel
    // elsewhere raises total above inside.
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (Pixel(page, x, y) != box.Mark) {
          continue;
        }
        ++total;
        // Box edges are inclusive on all four sides.
        const bool in = x >= box.X0 && x <= box.X1 && y >= box.Y0 && y <= box.Y1;
        inside += in ? 1 : 0;
        reachable += in && x <= tools::data::frontend_art::kLastReachableColumn ? 1 : 0;
      }
    }
    // Without this, a mark missing altogether would satisfy the two equalities below with 0 on
    // both sides.
    EXPECT_GT(total, 0) << box.Name;
    EXPECT_EQ(inside, total) << box.Name;
    EXPECT_EQ(reachable, total) << box.Name;
  }
}

TEST(FrontEndArt, InformationPageIsDrawnInTheOptionsPalette) {
  std::vector<PictureMember> pictures = Drawn();
  Picture& information = Member(pictures, "INFOS.PCX");
  for (std::uint8_t p : information.Pixels) {
    // Refuses the whole range 242 to 254, which holds the lamp entries of the options palette. The
    // page shares that palette, so such a pixel would take on a lamp's colour.
    ASSERT_TRUE(p < 242 || p > 254) << int{p};
  }
  EXPECT_EQ(information.Colours, Member(pictures, "OPTIONS.PCX").Colours);
}

// Shown as sky, car, sky, each pair of touching columns is the same scene.
TEST(FrontEndArt, TitlePicturesMeetWithoutASeam) {
  std::vector<PictureMember> pictures = Drawn();
  Picture& sky = Member(pictures, "PRESCIEL.PCX");
  Picture& car = Member(pictures, "PRESCAR.PCX");
  // Has to hold before any pixel is compared, because near() looks up both pictures' pixels in the
  // sky's palette.
  ASSERT_EQ(sky.Colours, car.Colours);
  int alike = 0;
  for (int y = 0; y < 200; ++y) {
    // Colours count as alike when their channel differences add up to at most 12. The bytes widen
    // to int before the subtraction, so a negative difference does not wrap.
    const auto near = [&](std::uint8_t a, std::uint8_t b) {
      const auto& x = sky.Colours[a];
      const auto& z = sky.Colours[b];
      return std::abs(x[0] - z[0]) + std::abs(x[1] - z[1]) + std::abs(x[2] - z[2]) <= 12;
    };
    // Joins the car's left edge to the sky's right edge, and the next line the car's right edge to
    // the sky's left, matching the order sky, car, sky.
    alike += near(Pixel(car, 0, y), Pixel(sky, 319, y)) ? 1 : 0;
    alike += near(Pixel(car, 319, y), Pixel(sky, 0, y)) ? 1 : 0;
  }
  // Two pairs in each of 200 rows make 400; at least 392 must match, so up to 8 may differ.
  EXPECT_GE(alike, 2 * 200 - 8);
}

// Break receives a private copy of the drawn pictures and may alter or remove members. Name also
// ends up in the test's name, so it must be unique and fit for one.
struct Fault {
  std::string Name;
  std::function<void(std::vector<PictureMember>&)> Break;
  std::string Expected;  // a part of the problem line the check must report
};

// GoogleTest finds this overload through the namespace of Fault and uses it to show the parameter;
// without it the object would be printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.Name;
}

class CheckFrontEndArtFinds : public testing::TestWithParam<Fault> {};

TEST_P(CheckFrontEndArtFinds, TheBrokenRule) {
  std::vector<PictureMember> pictures = Drawn();
  GetParam().Break(pictures);
  const std::vector<std::string> problems = CheckFrontEndArt(pictures);
  // Stops the test here if nothing was reported, since the failure message below takes the first
  // line of the list.
  ASSERT_FALSE(problems.empty());
  // One fault may break several rules, so the expected text may stand in any of the reported
  // lines.
  const bool named = std::any_of(problems.begin(), problems.end(), [](const std::string& line) {
    return line.find(GetParam().Expected) != std::string::npos;
  });
  EXPECT_TRUE(named) << problems.front();
}

// Replaces every pixel of one colour inside a rectangle by another.
void Repaint(Picture& picture, int x0, int y0, int x1, int y1, int from, std::uint8_t to) {
  // Both corners belong to the rectangle.
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // A negative from matches every colour, which turns the replacement into a plain fill.
      if (from < 0 || Pixel(picture, x, y) == from) {
        Pixel(picture, x, y) = to;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CheckFrontEndArtFinds,
    testing::Values(
        Fault{"MissingMember",
              [](std::vector<PictureMember>& p) {
                p.erase(std::remove_if(p.begin(), p.end(),
                                       [](const PictureMember& m) { return m.Name == "WIN.PCX"; }),
                        p.end());
              },
              "WIN.PCX: missing"},
        Fault{"IntroPaletteNotShared",
              [](std::vector<PictureMember>& p) { Member(p, "PRO1.PCX").Colours[100][0] ^= 1; },
              "PRO1.PCX: palette differs"},
        Fault{"StripColourTooLowInItsRamp",
              [](std::vector<PictureMember>& p) { Pixel(Member(p, "PRO2.PCX"), 10, 10) = 20; },
              "PRO2.PCX: colour 20"},
        Fault{"ClearPixelOnTheSheet",
              [](std::vector<PictureMember>& p) {
                Repaint(Member(p, "PRO3.PCX"), 0, 0, 5, 3, -1, 0);
              },
              "PRO3.PCX: has clear pixels"},
        Fault{"StrokeNarrowerThanThePlaneKeeps",
              [](std::vector<PictureMember>& p) {
                Picture& strip = Member(p, "PRO1.PCX");
                Repaint(strip, 100, 190, 101, 197, -1,
                        static_cast<std::uint8_t>(Pixel(strip, 0, 0) - 1));
              },
              "PRO1.PCX: colour 254 at (100, 190) is 2 columns wide"},
        Fault{"StrokeLowerThanThePlaneKeeps",
              [](std::vector<PictureMember>& p) {
                Picture& lose = Member(p, "GAMEOVER.PCX");
                Repaint(lose, 30, 60, 50, 60, -1,
                        static_cast<std::uint8_t>(Pixel(lose, 30, 58) - 1));
              },
              "is 1 rows high"},
        Fault{"BackgroundColourAtTheFootOfARamp",
              [](std::vector<PictureMember>& p) { Pixel(Member(p, "PRESFOND.PCX"), 5, 150) = 2; },
              "PRESFOND.PCX: colour 2"},
        Fault{"ResultColourTooLowInItsRamp",
              [](std::vector<PictureMember>& p) { Pixel(Member(p, "WIN.PCX"), 0, 0) = 3; },
              "WIN.PCX: colour 3"},
        Fault{"OtherCircuitLampLit",
              [](std::vector<PictureMember>& p) {
                Member(p, "OPTIONS.PCX").Colours[248] = {63, 0, 0};
              },
              "lamp entry 248 should start dark"},
        Fault{"KeyboardLampDark",
              [](std::vector<PictureMember>& p) { Member(p, "OPTIONS.PCX").Colours[253] = {}; },
              "lamp entry 253 should start lit"},
        Fault{"CircuitLampMissing",
              [](std::vector<PictureMember>& p) {
                Repaint(Member(p, "OPTIONS.PCX"), 0, 0, 319, 199, 249, 0);
              },
              "circuit 3 box has no mark"},
        Fault{"LampBeyondReach",
              [](std::vector<PictureMember>& p) {
                Picture& page = Member(p, "OPTIONS.PCX");
                Repaint(page, 0, 0, 319, 199, 249, 0);
                Repaint(page, 300, 10, 305, 14, -1, 249);
              },
              "circuit 3 box has no mark"},
        Fault{"LampOutsideItsBox",
              [](std::vector<PictureMember>& p) { Pixel(Member(p, "OPTIONS.PCX"), 60, 60) = 250; },
              "lamp entry 250 painted outside its box"},
        Fault{"EmptyQuitBox",
              [](std::vector<PictureMember>& p) {
                Picture& page = Member(p, "OPTIONS.PCX");
                Repaint(page, 9, 81, 88, 114, -1, Pixel(page, 60, 118));
              },
              "the quit box is mostly empty"},
        Fault{"PointerColourOnThePage",
              [](std::vector<PictureMember>& p) {
                Pixel(Member(p, "OPTIONS.PCX"), 60, 118) =
                    tools::data::frontend_art::kPointerColour;
              },
              "too close to the pointer"},
        Fault{"InformationPageUsesALamp",
              [](std::vector<PictureMember>& p) { Pixel(Member(p, "INFOS.PCX"), 100, 100) = 245; },
              "INFOS.PCX: uses lamp entry 245"},
        Fault{"CarPictureInItsOwnPalette",
              [](std::vector<PictureMember>& p) { Member(p, "PRESCAR.PCX").Colours[7][2] ^= 8; },
              "PRESCAR.PCX: palette differs"},
        Fault{"CarPictureEdgeUnlikeTheSky",
              [](std::vector<PictureMember>& p) {
                Repaint(Member(p, "PRESCAR.PCX"), 0, 0, 0, 199, -1, 0);
              },
              "left edge does not continue"},
        Fault{"PictureTooBigCoded",
              [](std::vector<PictureMember>& p) {
                Picture& picture = Member(p, "GAMEOVER.PCX");
                for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
                  picture.Pixels[i] = static_cast<std::uint8_t>(i % 2 == 0 ? 250 : 251);
                }
              },
              "more than 64000"}),
    [](const testing::TestParamInfo<Fault>& fault) { return fault.param.Name; });

}  // namespace
