// Laying a description's sections out along the ring: where sections begin, what each height
// shape does to the Gradient, and where a straight's camber leans.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/data/circuits/Course.h"

namespace tools::data::circuits {
namespace {

// The tests read a description and check the Turn and Rise stored for single steps of the lap.
// Read wraps the lines under test in a fixed header and a fixed rest of the lap, so a test
// supplies only the sections after the start line, and header lines such as camber if it needs
// them. Each piece passed in must end with a newline. Gradient is not read directly: the height
// tests add up Rise step by step to get it.
CircuitDescription Read(const std::string& afterLine, const std::string& header = "") {
  return ReadCircuitDescription("circuit 4\nname Test Ring\ntheme Alpine\n" + header + afterLine +
                                    "tunnel\nbend left 1 1000\ntunnel\nbend left 1 1000\ngrid\n",
                                "test");
}

TEST(ReadCircuitDescription, LaysSectionsOneAfterAnother) {
  const CircuitDescription circuit = Read("straight 100\nbend right 3 50\nbend left 2 10\n");
  EXPECT_EQ(circuit.Number, 4);
  EXPECT_EQ(circuit.Name, "Test Ring");
  EXPECT_EQ(circuit.Scenery, Theme::Alpine);
  ASSERT_EQ(circuit.Steps.size(), static_cast<std::size_t>(kRingSteps));
  EXPECT_EQ(circuit.Steps[99].Turn, 0);
  EXPECT_EQ(circuit.Steps[100].Turn, 3);
  EXPECT_EQ(circuit.Steps[149].Turn, 3);
  EXPECT_EQ(circuit.Steps[150].Turn, -2);
  EXPECT_EQ(circuit.Steps[159].Turn, -2);
  EXPECT_EQ(circuit.Steps[160].Turn, 0);  // the tunnel section runs on from here
  // The tunnel section has no length of its own. It fills steps 160 to 2200, so the bend after it
  // starts at 2201 however long the sections before it are.
  EXPECT_EQ(circuit.Steps[2200].Turn, 0);
  EXPECT_EQ(circuit.Steps[2201].Turn, -1);  // the bend after the first tunnel
  EXPECT_EQ(circuit.Steps[5601].Turn, -1);  // the bend after the second tunnel
  EXPECT_EQ(circuit.Steps[6600].Turn, -1);
  EXPECT_EQ(circuit.Steps[6601].Turn, 0);  // the grid runs on to the end of the lap
}

// One row of the height table: a section line and the Gradient it should produce. The extremes
// include the level start, so a section that only climbs has a highest value of 0.
struct Shape {
  const char* Name;
  std::string Section;
  int Lowest;  // Gradient extremes over the section
  int Highest;
  int Ends;  // Gradient after it
};

class HeightShape : public testing::TestWithParam<Shape> {};

TEST_P(HeightShape, BendsTheRoadAndLevelsOut) {
  const CircuitDescription circuit = Read(GetParam().Section + "\n");
  int gradient = 0;
  int lowest = 0;
  int highest = 0;
  // The sections in the table are at most 400 steps long and level road follows, so 1000 steps
  // take in the whole shape. For "hill 2" over 400 steps the sum falls to -200 at step 100, rises
  // to 200 at step 300 and is back at 0 by step 400.
  for (int step = 0; step < 1000; ++step) {
    gradient += circuit.Steps[step].Rise;
    lowest = std::min(lowest, gradient);
    highest = std::max(highest, gradient);
  }
  EXPECT_EQ(lowest, GetParam().Lowest);
  EXPECT_EQ(highest, GetParam().Highest);
  EXPECT_EQ(gradient, GetParam().Ends);
}

// Negative Gradient climbs, positive falls.
INSTANTIATE_TEST_SUITE_P(ReadCircuitDescription, HeightShape,
                         testing::Values(Shape{"Hill", "straight 400 hill 2", -200, 200, 0},
                                         Shape{"Dip", "straight 400 dip 2", -200, 200, 0},
                                         Shape{"Climb", "straight 400 climb 1", -200, 0, 0},
                                         Shape{"Descent", "straight 400 descent 1", 0, 200, 0},
                                         Shape{"Crest", "straight 300 crest 5", -125, 125, 0},
                                         Shape{"OnABend", "bend left 1 400 hill 1", -100, 100, 0}),
                         [](const testing::TestParamInfo<Shape>& shape) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and hold only letters, digits or underscores.
                           return std::string(shape.param.Name);
                         });

TEST(ReadCircuitDescription, HillClimbsFirstThenFalls) {
  const CircuitDescription circuit = Read("straight 400 hill 2\n");
  EXPECT_EQ(circuit.Steps[0].Rise, -2);
  EXPECT_EQ(circuit.Steps[100].Rise, 2);
  EXPECT_EQ(circuit.Steps[300].Rise, -2);
  EXPECT_EQ(circuit.Steps[400].Rise, 0);
}

TEST(ReadCircuitDescription, CamberLeansStraightsButNotTheLandmarks) {
  // The steps checked for a lean or its absence are multiples of 16, apart from 17. The zeros at
  // 0, 1952 and 7376 therefore come from the landmarks and not from the spacing.
  const CircuitDescription circuit = Read("straight 1000\n", "camber 16\n");
  EXPECT_EQ(circuit.Steps[0].Turn, 0) << "start line";
  EXPECT_EQ(circuit.Steps[16].Turn, 1);
  EXPECT_EQ(circuit.Steps[17].Turn, 0);
  EXPECT_EQ(circuit.Steps[1008].Turn, 1) << "the tunnel section leans up to the approach";
  EXPECT_EQ(circuit.Steps[1952].Turn, 0) << "tunnel approach";
  EXPECT_EQ(circuit.Steps[2208].Turn, -1) << "a bend keeps its own turn";
  EXPECT_EQ(circuit.Steps[7360].Turn, 1);
  EXPECT_EQ(circuit.Steps[7376].Turn, 0) << "grid";
}

TEST(ReadCircuitDescription, CamberCloseEnoughToLookLikeABendIsRefused) {
  try {
    Read("straight 1950\n", "camber 8\n");
    FAIL() << "accepted";
  } catch (const CircuitError& error) {
    EXPECT_STREQ(error.what(),
                 "test: camber spacing must be a whole number from 9 to 8192, not '8' at line 4");
  }
}

}  // namespace
}  // namespace tools::data::circuits
