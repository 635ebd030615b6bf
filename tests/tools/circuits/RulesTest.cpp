// The circuit compiler refuses a description that breaks a rule, naming the rule and the step,
// and refuses faults of the text itself, naming the line.
#include <gtest/gtest.h>

#include <string>

#include "tools/data/circuits/Circuit.h"
#include "tools/data/circuits/Course.h"
#include "tools/data/circuits/Rules.h"

namespace tools::data::circuits {
namespace {

// Feeds small circuit descriptions to the compiler and compares the whole error text, so the
// wording and the position are pinned down as well as the refusal. Ring() builds a valid lap from
// replaceable pieces, the broken cases swap some of them, and CompileError() turns the outcome
// into a string to compare. Two parameterised suites cover broken rules, reported by step, and
// faulty text, reported by line; one further rule is tested on a Course directly. The expected
// positions follow from the section lengths and line counts in Ring(), so changing its defaults
// can move them.
constexpr const char* kLabel = "data/circuits/9-test.circuit";

// A plain ring that keeps every rule: the three stretches between the landmarks each hold one
// long gentle left-hand bend.
std::string Ring(const std::string& afterLine = "straight 1950\n",
                 const std::string& betweenTunnels = "bend left 1 1000\n",
                 const std::string& beforeGrid = "bend left 1 1000\n",
                 const std::string& header = "circuit 1\nname Test Ring\ntheme Coast\n",
                 const std::string& ending = "grid\n") {
  // A tunnel runs on to a fixed step whatever came before it: the section after the first begins
  // at step 2201, the one after the second at step 5601. With the defaults the bends cover steps
  // 2201 to 3200 and 5601 to 6600, and the grid fills the lap up to step 8191.
  return header + afterLine + "tunnel\n" + betweenTunnels + "tunnel\n" + beforeGrid + ending;
}

// Turns both outcomes into text, so a single comparison covers refusal and acceptance. Only
// CircuitError is caught; an exception of another type escapes and fails the test.
std::string CompileError(const std::string& description) {
  try {
    CompileCircuit(description, kLabel);
  } catch (const CircuitError& error) {
    return error.what();
  }
  return "compiled";
}

// The control for the refusals below: if the default ring broke a rule itself, a case could be
// refused for the wrong reason.
TEST(CompileCircuit, AcceptsARingThatKeepsEveryRule) {
  const CompiledCircuit circuit = CompileCircuit(Ring(), kLabel);
  EXPECT_EQ(circuit.Number, 1);
  EXPECT_EQ(circuit.Name, "Test Ring");
  EXPECT_EQ(circuit.Scenery, Theme::Coast);
  EXPECT_EQ(circuit.Track.size(), kTrackMemberBytes);
  EXPECT_EQ(circuit.Map.size(), kMapMemberBytes);
}

// Rule becomes part of the test's name, so it must be unique in the list and hold only characters
// that a test name allows.
struct BrokenRule {
  const char* Rule;
  std::string Description;
  std::string Message;  // after "data/circuits/9-test.circuit: "
};

class RefusesBrokenRule : public testing::TestWithParam<BrokenRule> {};

TEST_P(RefusesBrokenRule, NamingTheRuleAndTheStep) {
  EXPECT_EQ(CompileError(GetParam().Description), std::string(kLabel) + ": " + GetParam().Message);
}

// Steps count from 0 and the first offending one is named. In GradientTooSteep the hill starts at
// step 100 and adds -2 a step: step 399 holds -600, still allowed, and step 400 holds -602. In
// GridBends the last bend starts at 5601 + 1000 + 766 = 7367. The first two tunnel cases place
// their fault from step 1900 or 1800, yet report 1950, where the checked stretch begins. Left
// bends give negative turn steps, hence -7 and -4.
INSTANTIATE_TEST_SUITE_P(
    CompileCircuit, RefusesBrokenRule,
    testing::Values(
        BrokenRule{"StartLineBends", Ring("bend left 1 5\nstraight 1945\n"),
                   "starting grid and start line must be straight at step 0"},
        BrokenRule{
            "GridBends",
            Ring("straight 1950\n", "bend left 1 1000\n", "bend left 1 1000\nbend left 1 766\n",
                 "circuit 1\nname Test Ring\n", "bend left 1 825\n"),
            "starting grid and start line must be straight at step 7367"},
        BrokenRule{"GridNotFlat",
                   Ring("straight 1950\n", "bend left 1 1000\n", "bend left 1 766\n",
                        "circuit 1\nname Test Ring\n", "straight 1825 hill 1\n"),
                   "starting grid and start line must be flat at step 7367"},
        BrokenRule{"TunnelApproachBends", Ring("straight 1900\nbend left 1 100\n"),
                   "tunnel 1 and its approach must be straight at step 1950"},
        BrokenRule{"TunnelGradientChanges", Ring("straight 1800\nstraight 200 hill 1\n"),
                   "tunnel 1 and its approach must keep a constant gradient at step 1950"},
        BrokenRule{"SecondTunnelBends",
                   Ring("straight 1950\n", "bend left 1 1000\nstraight 2300\nbend left 1 50\n"),
                   "tunnel 2 and its approach must be straight at step 5501"},
        BrokenRule{"GradientTooSteep", Ring("straight 100\nstraight 1600 hill 2\n"),
                   "Gradient -602 beyond +-600 at step 400"},
        BrokenRule{"TurnStepTooSharp", Ring("straight 1950\n", "bend left 7 100\n"),
                   "turn step -7 sharper than a car can hold (6 at most) at step 2201"},
        BrokenRule{"BendsCancelOut",
                   Ring("straight 1950\n", "bend left 1 1000\n", "bend right 1 1000\n"),
                   "the bends cancel out: the road never turns round once at step 8191"},
        BrokenRule{"SharpBendAfterFastStraight", Ring("straight 1950\n", "bend left 4 200\n"),
                   "computer drivers reach turn step -4 at Speed 189, too fast to hold: ease the "
                   "lead-in at step 2201"}),
    [](const testing::TestParamInfo<BrokenRule>& rule) { return std::string(rule.param.Rule); });

TEST(CheckCircuitRules, RefusesRiseStepsThatDoNotSumToZero) {
  Course course(kRingSteps);
  // One turn step keeps the bends from summing to zero; otherwise the rule that the road must turn
  // round once would be broken too and could be reported instead.
  course[3000].Turn = -1;
  course[1000].Rise = -1;  // the road climbs and never levels out again
  try {
    CheckCircuitRules(course, 1, kLabel);
    FAIL() << "accepted";
  } catch (const CircuitError& error) {
    EXPECT_STREQ(error.what(),
                 "data/circuits/9-test.circuit: rise steps sum to -1 over the lap, "
                 "not 0 at step 8191");
  }
}

// Holds the same bend of turn step 4 over 200 steps that SharpBendAfterFastStraight refuses at
// step 2201. Here it begins at 2201 + 300 + 200 + 150 = 2851, after three gentler bends.
TEST(CompileCircuit, EaseIntoASharpBendLetsTheDriversHoldIt) {
  EXPECT_EQ(CompileError(Ring("straight 1950\n",
                              "bend left 1 300\nbend left 2 200\nbend left 3 150\n"
                              "bend left 4 200\n")),
            "compiled");
}

struct BrokenText {
  const char* Fault;
  std::string Description;
  std::string Message;
};

class RefusesBrokenText : public testing::TestWithParam<BrokenText> {};

TEST_P(RefusesBrokenText, NamingTheLine) {
  EXPECT_EQ(CompileError(GetParam().Description), std::string(kLabel) + ": " + GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    CompileCircuit, RefusesBrokenText,
    testing::Values(
        BrokenText{"UnknownSection", Ring("straight 1000\nloop 950\n"),
                   "unknown section 'loop' at line 5"},
        BrokenText{"UnknownTheme",
                   Ring("straight 1950\n", "bend left 1 1000\n", "bend left 1 1000\n",
                        "circuit 1\nname Test Ring\ntheme Moon\n"),
                   "unknown theme 'Moon' at line 3"},
        BrokenText{
            "MissingNumber",
            Ring("straight 1950\n", "bend left 1 1000\n", "bend left 1 1000\n", "name Test Ring\n"),
            "missing 'circuit <number>' at line 7"},
        BrokenText{"NumberOutOfRange",
                   Ring("straight 1950\n", "bend left 1 1000\n", "bend left 1 1000\n",
                        "circuit 7\nname Test Ring\n"),
                   "circuit number must be a whole number from 1 to 6, not '7' at line 1"},
        BrokenText{"BendWithoutDirection", Ring("straight 1950\n", "bend up 1 100\n"),
                   "a bend goes left or right, not 'up' at line 6"},
        BrokenText{"LengthNotANumber", Ring("straight long\n"),
                   "length in steps must be a whole number from 1 to 8192, not 'long' at line 4"},
        BrokenText{"UnknownHeightShape", Ring("straight 1000 bump 2\nstraight 950\n"),
                   "unknown height shape 'bump' at line 4"},
        BrokenText{"ShapeTooShort", Ring("straight 3 hill 1\nstraight 1947\n"),
                   "section too short for its height shape at line 4"},
        BrokenText{"RunsPastTheLap",
                   Ring("straight 1950\n", "bend left 1 1000\n", "bend left 1 3000\n"),
                   "the course runs 409 steps past the end of the lap at line 8"},
        BrokenText{"GridTooLate",
                   Ring("straight 1950\n", "bend left 1 1000\n", "bend left 1 1800\n"),
                   "the grid must begin by step 7367, the course is already at step 7401 at "
                   "line 9"},
        BrokenText{"NoTunnelAhead", Ring("straight 1950\n", "bend left 1 3500\n"),
                   "no tunnel lies ahead, the course is already at step 5701 at line 7"},
        BrokenText{"NoGrid", "circuit 1\nname Test Ring\nstraight 1950\ntunnel\n",
                   "the course ends 5991 steps short of a lap at line 4"}),
    [](const testing::TestParamInfo<BrokenText>& text) { return std::string(text.param.Fault); });

}  // namespace
}  // namespace tools::data::circuits
