// The options screen's pointer arithmetic and its hit boxes.
#include "frontend/OptionsBoxes.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

// The cases agree with whole-number steps: x is halved and loses a quarter, so 639 gives 319 - 79
// = 240 and 266 gives 133 - 33 = 100; y loses an eighth, so 199 gives 199 - 24 = 175. Since
// fractions drop, 7 and 8 both give 7. The hit point lies (30, 15) further on.
TEST(PointerFromMouse, MapsTheDriverRangeOntoThePointerRange) {
  struct Case {
    std::uint16_t mx, my;
    PointerPosition pointer, hit;
  };
  for (const Case c : {Case{0, 0, {0, 0}, {30, 15}}, Case{639, 199, {240, 175}, {270, 190}},
                       Case{266, 97, {100, 85}, {130, 100}}, Case{1, 7, {0, 7}, {30, 22}},
                       Case{2, 8, {1, 7}, {31, 22}}}) {
    const PointerPosition pointer = PointerFromMouse({0, c.mx, c.my});
    EXPECT_EQ(pointer, c.pointer) << c.mx << "," << c.my;
    EXPECT_EQ(HitPoint(pointer), c.hit) << c.mx << "," << c.my;
  }
}

TEST(FindOptionsBox, TestsTheBoxesInOrderWithBothBoundsIncluded) {
  struct Case {
    std::int16_t hx, hy;
    OptionsBox box;
  };
  // Most cases sit on an edge or one pixel past it, such as 50 inside and 51 outside. Some, such
  // as (9, 81) and (309, 83), lie beyond the 30..270 by 15..190 that the mouse can reach, and pin
  // the box bounds themselves.
  const Case cases[] = {
      {30, 15, OptionsBox::Information},
      {50, 80, OptionsBox::Information},
      {51, 80, OptionsBox::None},
      {194, 140, OptionsBox::Information},
      {237, 186, OptionsBox::Information},
      {238, 186, OptionsBox::None},
      {94, 15, OptionsBox::CircuitGrid},
      {309, 83, OptionsBox::CircuitGrid},
      {93, 50, OptionsBox::None},
      {194, 187, OptionsBox::Pacing},
      {234, 190, OptionsBox::Pacing},
      {200, 104, OptionsBox::None},
      {200, 105, OptionsBox::OpponentLevel},
      {234, 137, OptionsBox::OpponentLevel},
      {235, 137, OptionsBox::None},
      {92, 86, OptionsBox::Start},
      {191, 115, OptionsBox::Start},
      {9, 81, OptionsBox::Quit},
      {88, 114, OptionsBox::Quit},
      {89, 100, OptionsBox::None},
      {30, 123, OptionsBox::KeyboardControl},
      {192, 196, OptionsBox::KeyboardControl},
      {239, 93, OptionsBox::JoystickControl},
      {270, 190, OptionsBox::JoystickControl},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindOptionsBox({c.hx, c.hy}, false), c.box) << c.hx << "," << c.hy;
  }
}

TEST(FindOptionsBox, OnlyTheInformationBoxesActOnTheInformationPage) {
  struct Case {
    std::int16_t hx, hy;
    OptionsBox box;
  };
  // The last four points would hit the circuit grid, start, quit and joystick boxes on the options
  // page.
  for (const Case c :
       {Case{30, 15, OptionsBox::Information}, Case{200, 150, OptionsBox::Information},
        Case{200, 60, OptionsBox::None}, Case{130, 100, OptionsBox::None},
        Case{50, 100, OptionsBox::None}, Case{270, 190, OptionsBox::None}}) {
    EXPECT_EQ(FindOptionsBox({c.hx, c.hy}, true), c.box) << c.hx << "," << c.hy;
  }
}

TEST(CircuitAt, NumbersTheGridInTwoRowsOfThree) {
  struct Case {
    std::int16_t hx, hy;
    int circuit;
  };
  // Columns are 72 pixels wide from 94, so x = 200 is in the second. The lower row starts at y =
  // 42 and adds 3, hence 5 for (200, 60).
  for (const Case c : {Case{94, 15, 1}, Case{165, 41, 1}, Case{166, 41, 2}, Case{238, 15, 3},
                       Case{94, 42, 4}, Case{200, 60, 5}, Case{309, 83, 6}}) {
    EXPECT_EQ(CircuitAt({c.hx, c.hy}), c.circuit) << c.hx << "," << c.hy;
  }
}

TEST(OpponentLevelAt, NumbersTheLevelBoxInRowsOfEleven) {
  struct Case {
    std::int16_t hy;
    int level;
  };
  // The level is (y - 105) / 11 + 1: 115 gives 10 / 11 + 1 = 1, and 116 gives 11 / 11 + 1 = 2.
  for (const Case c :
       {Case{105, 1}, Case{115, 1}, Case{116, 2}, Case{126, 2}, Case{127, 3}, Case{137, 3}}) {
    EXPECT_EQ(OpponentLevelAt({200, c.hy}), c.level) << c.hy;
  }
}

}  // namespace
}  // namespace frontend
