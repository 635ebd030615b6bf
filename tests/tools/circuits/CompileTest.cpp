// The six circuits compile into members of the right shape, their maps are closed outlines in
// the map panel, and the summary line tells a circuit's figures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/FixedPoint.h"
#include "tools/data/circuits/Circuit.h"
#include "tools/data/circuits/Course.h"
#include "tools/data/circuits/MapPath.h"

namespace tools::data::circuits {
namespace {

// The tests compile circuit descriptions into track and map bytes and measure them. The first
// group works on the project's six circuits, which SixCircuits compiles once, on first use, and
// then shares unchanged. The DrawMapPath and DescribeCircuit tests compile short descriptions held
// in strings, so the expected shape and figures are known. The CircuitFolder tests write
// description files to a temporary folder and compare the error text.
const std::filesystem::path kCircuitsDir =
    std::filesystem::path(RINGROAD_SOURCE_DIR) / "data" / "circuits";

const std::vector<CompiledCircuit>& SixCircuits() {
  static const std::vector<CompiledCircuit> circuits = CompileCircuits(kCircuitsDir);
  return circuits;
}

// A step takes two bytes in the track, and the first is its signed turn: negative bends left,
// positive right. A byte of 0xFF reads as -1.
int TurnAt(const CompiledCircuit& circuit, int word) {
  return platform::AsSigned8(circuit.Track[2 * word]);
}

TEST(CompileCircuits, CompilesTheSixInNumberOrder) {
  const auto& circuits = SixCircuits();
  ASSERT_EQ(circuits.size(), 6u);
  std::set<std::string> names;
  std::set<Theme> themes;
  for (std::size_t i = 0; i < circuits.size(); ++i) {
    EXPECT_EQ(circuits[i].Number, static_cast<int>(i) + 1);
    names.insert(circuits[i].Name);
    themes.insert(circuits[i].Scenery);
  }
  // A set drops duplicates, so a size of six shows that no two circuits share a name.
  EXPECT_EQ(names.size(), 6u) << "every circuit has a name of its own";
  EXPECT_EQ(themes.size(), 6u) << "every circuit has a theme of its own";
}

TEST(CompileCircuits, TrackMemberRepeatsTheRingStartForTheLookAhead) {
  for (const CompiledCircuit& circuit : SixCircuits()) {
    ASSERT_EQ(circuit.Track.size(), 17008u);
    // The ring is 8192 steps of two bytes, 16384 in all. The other 624 bytes repeat the first 312
    // steps, so reading ahead from the end of the lap needs no wrap.
    EXPECT_TRUE(std::equal(circuit.Track.begin(), circuit.Track.begin() + 624,
                           circuit.Track.begin() + 16384))
        << circuit.Name;
  }
}

TEST(CompileCircuits, EveryCircuitBendsBothWaysAndClimbs) {
  int withJumps = 0;
  for (const CompiledCircuit& circuit : SixCircuits()) {
    // A bend is two or more steps turning the same way; a straight's camber leans single steps.
    bool left = false;
    bool right = false;
    // The loop starts at 1 because each step is compared with the one before it.
    for (int word = 1; word < kRingSteps; ++word) {
      const int turn = TurnAt(circuit, word);
      const int before = TurnAt(circuit, word - 1);
      left = left || (turn < 0 && before < 0);
      right = right || (turn > 0 && before > 0);
    }
    const CircuitFigures figures = MeasureCircuit(circuit);
    EXPECT_TRUE(left) << circuit.Name;
    EXPECT_TRUE(right) << circuit.Name;
    // A negative Gradient climbs.
    EXPECT_LT(figures.GradientLow, 0) << circuit.Name << " has a hill";
    withJumps += figures.AirborneSteps > 0 ? 1 : 0;
  }
  EXPECT_GE(withJumps, 2);
}

TEST(CompileCircuits, MapIsAClosedUnbrokenOutlineInsideThePanel) {
  for (const CompiledCircuit& circuit : SixCircuits()) {
    ASSERT_EQ(circuit.Map.size(), 16384u);
    for (int k = 0; k < kRingSteps; ++k) {
      const int x = circuit.Map[2 * k];
      const int y = circuit.Map[2 * k + 1];
      ASSERT_TRUE(x >= kMapBoxLeft && x <= kMapBoxRight && y >= kMapBoxTop && y <= kMapBoxBottom)
          << circuit.Name << " step " << k;
      // The last step, 8191, is compared with step 0, which shows that the outline closes.
      // Neighbours may differ by one pixel on each axis, so diagonal moves and repeated points
      // both pass.
      const int next = (k + 1) % kRingSteps;
      EXPECT_LE(std::abs(circuit.Map[2 * next] - x), 1) << circuit.Name << " step " << k;
      EXPECT_LE(std::abs(circuit.Map[2 * next + 1] - y), 1) << circuit.Name << " step " << k;
    }
  }
}

// Twice the area the outline encloses, positive when it runs anticlockwise on the screen.
long SignedArea(const std::vector<std::uint8_t>& map) {
  long area = 0;
  for (int k = 0; k < kRingSteps; ++k) {
    const int next = (k + 1) % kRingSteps;
    // This is the shoelace sum. The unit square (0,0), (0,1), (1,1), (1,0), which runs down, right
    // and up on the screen, sums to -2; the sign change at the end gives 2, twice its area and
    // positive for anticlockwise.
    area += static_cast<long>(map[2 * k]) * map[2 * next + 1] -
            static_cast<long>(map[2 * next]) * map[2 * k + 1];
  }
  return -area;  // rows grow downward
}

std::string TestRing(const std::string& direction) {
  // The tunnel and grid lines carry no length, because those sections run on to fixed places in
  // the lap. Both bends turn the same way, so the direction alone decides which way the ring runs.
  return "circuit 1\nname Test Ring\ntheme Desert\nstraight 1950\ntunnel\nbend " + direction +
         " 1 1000\ntunnel\nbend " + direction + " 1 1000\ngrid\n";
}

TEST(DrawMapPath, LeftHandCircuitRunsAnticlockwise) {
  EXPECT_GT(SignedArea(CompileCircuit(TestRing("left"), "left").Map), 0);
  EXPECT_LT(SignedArea(CompileCircuit(TestRing("right"), "right").Map), 0);
}

TEST(DrawMapPath, StraightsStayStraight) {
  // The grid and the stretch after the line are one straight: its points lie on one line.
  const CompiledCircuit circuit = CompileCircuit(TestRing("left"), "left");
  const auto at = [&](int k) {
    return std::pair<int, int>{circuit.Map[2 * k], circuit.Map[2 * k + 1]};
  };
  // The two reference points lie on either side of the start line and must differ, or the division
  // below has no meaning.
  const auto [x0, y0] = at(kGridFirstStep);
  const auto [x1, y1] = at(1900);
  for (int k : {7800, 8191, 0, 500, 1200}) {
    const auto [x, y] = at(k);
    const double cross = (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
    // The cross product divided by the base length is the distance from the line: for (0,0),
    // (10,0) and the point (5,2) it is 20 / 10 = 2. One pixel is allowed for rounding to whole
    // pixels.
    const double distance = std::abs(cross) / std::hypot(x1 - x0, y1 - y0);
    EXPECT_LE(distance, 1.0) << "step " << k;
  }
}

TEST(DescribeCircuit, GivesNameThemeBendsCrestGradientAndMapSize) {
  const CompiledCircuit circuit = CompileCircuit(
      "circuit 2\nname Dune Loop\ntheme Desert\nstraight 1000\nstraight 400 crest 4\ntunnel\n"
      "bend left 2 100\nbend left 1 1000\nbend right 1 100\ntunnel\nbend left 1 1000\ngrid\n",
      "dune");
  const CircuitFigures figures = MeasureCircuit(circuit);
  // Four bend lines give three bends, because the two left bends in a row count as one.
  EXPECT_EQ(figures.Bends, 3);
  EXPECT_EQ(figures.SharpestTurnStep, 2);
  EXPECT_GT(figures.HighestCrest, 0);
  EXPECT_GT(figures.AirborneSteps, 0);
  EXPECT_EQ(figures.GradientLow, -160);
  EXPECT_EQ(figures.GradientHigh, 160);
  EXPECT_EQ(
      DescribeCircuit(circuit),
      "circuit 2 \"Dune Loop\": theme Desert, 3 bends, sharpest turn step 2, highest crest " +
          std::to_string(figures.HighestCrest) + " (" + std::to_string(figures.AirborneSteps) +
          " steps airborne at top speed), Gradient -160..160, map " +
          std::to_string(figures.MapWidth) + "x" + std::to_string(figures.MapHeight) + " pixels");
}

class CircuitFolder : public testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("ringroad-circuits-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  // Removing a folder that is already gone is no error here, which the test that deletes it early
  // relies on.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& file, const std::string& text) {
    // The stream is a temporary, so the file is closed and complete when this statement ends.
    std::ofstream(dir_ / file) << text;
  }
  // Success comes back as the text "compiled", so a refusal that fails to happen shows up as a
  // plain mismatch. Exceptions of other types pass through and fail the test.
  std::string Error() {
    try {
      CompileCircuits(dir_);
    } catch (const CircuitError& error) {
      return error.what();
    }
    return "compiled";
  }
  std::filesystem::path dir_;
};

TEST_F(CircuitFolder, RefusesACircuitDescribedTwice) {
  Write("1-a.circuit", TestRing("left"));
  Write("1-b.circuit", TestRing("left"));
  EXPECT_EQ(Error(), (dir_ / "1-b.circuit").string() + ": circuit 1 is described twice");
}

TEST_F(CircuitFolder, RefusesAMissingCircuit) {
  Write("1-a.circuit", TestRing("left"));
  EXPECT_EQ(Error(), dir_.string() + ": no description of circuit 2");
}

TEST_F(CircuitFolder, RefusesAFolderThatIsNotThere) {
  std::filesystem::remove_all(dir_);
  EXPECT_EQ(Error(), dir_.string() + ": no folder of circuit descriptions here");
}

TEST_F(CircuitFolder, NamesTheFileOfABrokenDescription) {
  Write("3-broken.circuit", "circuit 3\nname Broken\nstraight 100\n");
  EXPECT_EQ(Error(), (dir_ / "3-broken.circuit").string() +
                         ": the course ends 8092 steps short of a lap at line 3");
}

}  // namespace
}  // namespace tools::data::circuits
