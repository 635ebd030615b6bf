// The engine curves: integer square root, speed from revs and revs from speed.
#include <gtest/gtest.h>

#include <cstdint>

#include "sim/Engine.h"

namespace sim {
namespace {

// Pins the whole-number arithmetic that links revs and speed, where the speed scales with gear +
// 1. The square root is checked on its own, then each direction against fixed values, and last
// both directions chained for speeds 0 to 255 in gears 0 to 4. Rounding goes down, so within a
// gear's range the chain may lose a little speed but must not gain any.
TEST(IntegerSqrt, IsTheFloorOfTheRoot) {
  struct Case {
    std::uint32_t x;
    std::uint32_t root;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{99, 9},
                       Case{100, 10}, Case{2500, 50}, Case{65535, 255}, Case{65536, 256},
                       Case{102000, 319}, Case{0xFFFFFFFFu, 65535}}) {
    EXPECT_EQ(IntegerSqrt(c.x), c.root) << c.x;
  }
}

// Every argument up to 2^20, and on both sides of every whole square up to 2^32: where a root
// rounded up would show.
TEST(IntegerSqrt, IsTheFloorOfTheRootOnBothSidesOfEverySquare) {
  const auto isFloorOfRoot = [](std::uint64_t x, std::uint64_t root) {
    return root * root <= x && x < (root + 1) * (root + 1);
  };
  for (std::uint32_t x = 0; x <= 1u << 20; ++x) {
    ASSERT_TRUE(isFloorOfRoot(x, IntegerSqrt(x))) << x;
  }
  for (std::uint64_t k = 1; k <= 65535; ++k) {
    for (const std::uint64_t x : {k * k - 1, k * k, k * k + 2 * k}) {
      ASSERT_TRUE(isFloorOfRoot(x, IntegerSqrt(static_cast<std::uint32_t>(x)))) << x;
    }
  }
}

TEST(SpeedFromRevs, FollowsTheCurveInEveryGear) {
  struct Case {
    std::uint16_t revs;
    std::uint8_t gear;
    std::uint32_t speed;
  };
  // Above 2500 revs the rows fit 25 + IntegerSqrt((revs - 2500) / 25 * 625 / 100), times gear + 1.
  // At 2524 the division by 25 still gives 0 and the speed stays 25; 2525 gives 1, then 6, root 2
  // and speed 27.
  for (const Case c :
       {Case{0, 0, 0}, Case{1600, 0, 10}, Case{2500, 0, 25}, Case{2500, 4, 125}, Case{2524, 0, 25},
        Case{2525, 0, 27}, Case{2600, 0, 30}, Case{5000, 0, 50}, Case{5000, 1, 100},
        Case{5000, 2, 150}, Case{5000, 3, 200}, Case{5000, 4, 250}}) {
    EXPECT_EQ(SpeedFromRevs(c.revs, c.gear), c.speed) << c.revs << " gear " << int{c.gear};
  }
}

TEST(RevsFromSpeed, InvertsTheCurveWith32BitIntermediates) {
  struct Case {
    std::uint8_t speed;
    std::uint8_t gear;
    std::uint32_t revs;
  };
  for (const Case c : {Case{0, 0, 0}, Case{25, 0, 2500}, Case{50, 0, 5000}, Case{100, 1, 5000},
                       Case{250, 4, 5000}, Case{40, 1, 2225},
                       // Gear 0 at high speeds, reachable only after contacts: 400 x speed is
                       // above 65535 and the revs far above the ceiling.
                       Case{164, 0, 2500 + 25 * (139 * 139 * 100 / 625)}, Case{255, 0, 214100}}) {
    EXPECT_EQ(RevsFromSpeed(c.speed, c.gear), c.revs) << int{c.speed} << " gear " << int{c.gear};
  }
}

TEST(RevsFromSpeed, GivesBackTheSpeedInEveryGearWithinItsRange) {
  for (int gear = 0; gear <= 4; ++gear) {
    for (int speed = 0; speed <= 255; ++speed) {
      const std::uint32_t revs =
          RevsFromSpeed(static_cast<std::uint8_t>(speed), static_cast<std::uint8_t>(gear));
      // The cap must come before the narrowing: 214100 does not fit in 16 bits and would wrap to
      // 17492.
      const auto capped = static_cast<std::uint16_t>(revs > kMaxRevs ? kMaxRevs : revs);
      const std::uint32_t back = SpeedFromRevs(capped, static_cast<std::uint8_t>(gear));
      if (speed <= 50 * (gear + 1)) {
        EXPECT_LE(back, static_cast<std::uint32_t>(speed)) << speed << " gear " << gear;
        // The slack is added to the result because subtracting it from a small unsigned speed
        // would wrap.
        EXPECT_GE(back + 3 * (gear + 1u), static_cast<std::uint32_t>(speed))
            << speed << " gear " << gear;
      } else {
        EXPECT_EQ(revs > kMaxRevs ? kMaxRevs : revs, kMaxRevs) << speed << " gear " << gear;
      }
    }
  }
}

}  // namespace
}  // namespace sim
