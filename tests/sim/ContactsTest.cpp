// Contacts between cars, the line repair and the race places.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SimTestSupport.h"
#include "sim/Contacts.h"
#include "sim/Dynamics.h"

namespace sim {
namespace {

using testing::kOneUnit;
using testing::StandingCar;

// Eleven cars out of each other's way: all in the air, so nobody touches them.
state::CarTable CarsInTheAir() {
  // The cars stand 500 bytes apart, from 5000 to 10000, so that no two share a position even
  // before the height is looked at. A test then calls Place for the cars it wants to meet, and the
  // others stay out of the result.
  state::CarTable cars{};
  for (int i = 0; i < state::kCarCount; ++i) {
    cars[i] = StandingCar(static_cast<std::uint16_t>(5000 + 500 * i));
    cars[i].Height = kOneUnit;
  }
  return cars;
}

// Puts car `rear` behind car `front` on the ground.
void Place(state::CarTable& cars, int index, std::uint16_t trackPos, std::int16_t lateral,
           std::uint8_t speed) {
  // Height 0 brings the car down to where a contact is possible. Only these four fields change, so
  // a test that needs a Lap, Rank or Drift has to set it after this call.
  cars[index].Height = 0;
  cars[index].TrackPos = trackPos;
  cars[index].Lateral = lateral;
  cars[index].Speed = speed;
}

// Equal speeds count as not faster. The new position is measured from the car in front and not
// from the car's own place: 1010 - 16 = 994, so here the rear car moves back only 6 bytes.
TEST(ResolveContacts, ANotFasterCarDropsBack16BytesAndNothingElseChanges) {
  state::CarTable cars = CarsInTheAir();
  Place(cars, 1, 1000, -500, 100);
  Place(cars, 2, 1010, -500, 100);
  // The expected table is copied before the call and differs in one position only, so the loop
  // below also proves that the nine cars in the air and the front car stay where they were.
  state::CarTable expected = cars;
  expected[1].TrackPos = 994;
  ResolveContacts(cars);
  for (int i = 0; i < state::kCarCount; ++i) {
    EXPECT_EQ(cars[i].TrackPos, expected[i].TrackPos) << i;
    EXPECT_EQ(cars[i].Speed, expected[i].Speed) << i;
    EXPECT_EQ(cars[i].RevsStale, 0) << i;
    EXPECT_EQ(cars[i].StunFrames, 0) << i;
    EXPECT_EQ(cars[i].Lap, 0) << i;
  }
}

// Both cars get the mean speed, and the front car is stunned for an eighth of the speed
// difference, rounded down: 120 and 100 give 110 and 20 / 8 = 2. Above a difference of 60 the rear
// car rides up instead of dropping back.
TEST(ResolveContacts, AFasterCarSharesItsSpeedStunsAndMayRideUp) {
  struct Case {
    std::uint8_t rearSpeed;
    std::uint8_t frontSpeed;
    std::uint8_t sharedSpeed;
    std::uint8_t stun;
    std::uint8_t rearSpeedAfter;
    bool ridesUp;
  };
  // For 100 against 30 the mean is 65, the stun 70 / 8 = 8, and the riding car leaves with one and
  // a half times the mean, 97. For 240 against 170 that would be 307, so it is held at 250. The
  // differences 60 and 62 stand on either side of the ride-up limit.
  for (const Case c : {Case{120, 100, 110, 2, 110, false}, Case{240, 170, 205, 8, 250, true},
                       Case{100, 30, 65, 8, 97, true}, Case{160, 100, 130, 7, 130, false},
                       Case{162, 100, 131, 7, 196, true}}) {
    state::CarTable cars = CarsInTheAir();
    Place(cars, 3, 2000, -500, c.rearSpeed);
    Place(cars, 6, 2008, -600, c.frontSpeed);
    ResolveContacts(cars);
    const state::CarRecord& rear = cars[3];
    const state::CarRecord& front = cars[6];
    EXPECT_EQ(front.Speed, c.sharedSpeed) << int{c.rearSpeed} << "/" << int{c.frontSpeed};
    EXPECT_EQ(front.StunFrames, c.stun) << int{c.rearSpeed};
    EXPECT_EQ(front.RevsStale, 1);
    EXPECT_EQ(front.TrackPos, 2008);
    EXPECT_EQ(rear.Speed, c.rearSpeedAfter) << int{c.rearSpeed};
    EXPECT_EQ(rear.RevsStale, 1);
    // A car that rides up keeps its position, while one that does not is put 16 bytes behind the
    // front car, at 2008 - 16 = 1992.
    EXPECT_EQ(rear.TrackPos, c.ridesUp ? 2000 : 1992) << int{c.rearSpeed};
    // A negative sink rate means the car rises; this is what carries it over the car in front.
    EXPECT_EQ(rear.SinkRate, c.ridesUp ? -8 * kOneUnit : 0) << int{c.rearSpeed};
  }
}

TEST(ResolveContacts, TheFrontCarTakesOnPartOfTheRearCarsDriftTruncated) {
  // The front car moves towards the rear car's drift, and the rear car's drift is left alone. From
  // 0 against 5000 the difference is -5000, a share of 20 / 250 is -400, and the front car ends at
  // 4600. For -1001 the share is -80.08, which is cut to -80 and not rounded down to -81.
  struct Case {
    std::int32_t rearDrift;
    std::int32_t frontDrift;
    std::int32_t frontDriftAfter;
  };
  // Speeds 120 and 100: the front car takes 20 / 250 of the difference.
  for (const Case c :
       {Case{1000000, 0, 80000}, Case{-1001, 0, -80}, Case{1001, 0, 80}, Case{0, 5000, 5000 - 400},
        // The difference wraps in 32 bits; the product needs 64.
        Case{0x40000000, -0x40000000, -0x40000000 - 171798691},
        Case{0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF}}) {
    // In the wrapping case 0x40000000 less -0x40000000 is 2^31, which becomes -2^31 in 32 bits.
    // The share is therefore negative, -171798691, and pushes the front car's drift further down
    // although the rear car's drift is the greater one.
    state::CarTable cars = CarsInTheAir();
    Place(cars, 0, 3000, -500, 120);
    Place(cars, 1, 3002, -500, 100);
    cars[0].Drift = c.rearDrift;
    cars[1].Drift = c.frontDrift;
    ResolveContacts(cars);
    EXPECT_EQ(cars[1].Drift, c.frontDriftAfter) << c.rearDrift << " " << c.frontDrift;
    EXPECT_EQ(cars[0].Drift, c.rearDrift);
  }
}

TEST(ResolveContacts, TouchesWithin14BytesAnd270UnitsOnTheGroundOnly) {
  // Both limits are inclusive: 14 bytes and 270 units touch, 16 bytes and 271 units do not. The
  // last two cases are only 8 bytes apart round the ring, but positions are compared without
  // wrapping, so cars on either side of the line do not touch.
  struct Case {
    std::uint16_t rearPos;
    std::int16_t rearLateral;
    std::uint16_t frontPos;
    std::int16_t frontLateral;
    bool rearInTheAir;
    bool touches;
  };
  for (const Case c :
       {Case{1000, -500, 1014, -500, false, true}, Case{1000, -500, 1016, -500, false, false},
        Case{1000, -500, 1000, -500, false, true}, Case{1000, -500, 1010, -770, false, true},
        Case{1000, -500, 1010, -230, false, true}, Case{1000, -500, 1010, -771, false, false},
        Case{1000, -500, 1010, -229, false, false}, Case{1000, -500, 1010, -500, true, false},
        Case{16380, -500, 4, -500, false, false}, Case{4, -500, 16380, -500, false, false}}) {
    state::CarTable cars = CarsInTheAir();
    Place(cars, 4, c.rearPos, c.rearLateral, 100);
    Place(cars, 9, c.frontPos, c.frontLateral, 100);
    if (c.rearInTheAir) {
      // Height 1 is the smallest height above the ground, and it is already enough to rule a
      // contact out.
      cars[4].Height = 1;
    }
    ResolveContacts(cars);
    // Both cars run at 100, so a contact can only show as one of them dropping back. Both
    // positions are checked because the roles follow the positions: in the last case the car
    // called rear is the one with the lower position.
    const bool moved = cars[4].TrackPos != c.rearPos || cars[9].TrackPos != c.frontPos;
    EXPECT_EQ(moved, c.touches) << c.rearPos << "," << c.rearLateral << " behind " << c.frontPos
                                << "," << c.frontLateral;
  }
}

TEST(ResolveContacts, OfTwoCarsAtOnePositionTheLowerIndexDropsBack) {
  // With equal positions neither car is in front, so the index has to settle which one gives way.
  // Without such a rule both cars could drop back, or neither.
  state::CarTable cars = CarsInTheAir();
  Place(cars, 3, 2000, -500, 100);
  Place(cars, 5, 2000, -450, 100);
  ResolveContacts(cars);
  EXPECT_EQ(cars[3].TrackPos, 1984);
  EXPECT_EQ(cars[5].TrackPos, 2000);
}

TEST(ResolveContacts, ACarSetBackAcrossTheLineLosesALap) {
  // The car is put at the front position less 16, and a result below 0 is brought back by 16384
  // and costs one lap. From 15 this gives -1, so 16383 on lap 2; from 20 it gives 4, and the lap
  // stays at 3.
  struct Case {
    std::uint16_t frontPos;
    std::uint16_t rearPos;
    std::uint16_t rearPosAfter;
    std::uint8_t rearLapAfter;
  };
  for (const Case c :
       {Case{8, 4, 16376, 2}, Case{20, 10, 4, 3}, Case{0, 0, 16368, 2}, Case{15, 2, 16383, 2}}) {
    state::CarTable cars = CarsInTheAir();
    Place(cars, 2, c.rearPos, -500, 90);
    Place(cars, 7, c.frontPos, -500, 90);
    cars[2].Lap = 3;
    cars[7].Lap = 3;
    ResolveContacts(cars);
    EXPECT_EQ(cars[2].TrackPos, c.rearPosAfter) << c.frontPos;
    EXPECT_EQ(cars[2].Lap, c.rearLapAfter) << c.frontPos;
    EXPECT_EQ(cars[7].TrackPos, c.frontPos);
    EXPECT_EQ(cars[7].Lap, 3);
  }
}

// With no other car near, a car left below the line still goes back on the ring.
TEST(ResolveContacts, ACarBelowTheLineWithNobodyNearGoesBackOnTheRing) {
  // 65530 is -6 in 16 bits, the kind of value a drop back across the line leaves behind. The
  // repair turns it into 16384 - 6 = 16378 and takes the lap back, even though no contact happens
  // in this call.
  state::CarTable cars = CarsInTheAir();
  Place(cars, 4, 65530, -500, 90);
  cars[4].Lap = 3;
  ResolveContacts(cars);
  EXPECT_EQ(cars[4].TrackPos, 16378);
  EXPECT_EQ(cars[4].Lap, 2);
}

TEST(RankCars, PlacesByLapThenPositionAndTiesShareTheBetterPlace) {
  // A place is one more than the number of cars strictly ahead. Car 2 leads by its lap despite its
  // low position, cars 0 and 1 tie at place 2, and place 3 stays empty, so car 10 at 2000 comes
  // fourth.
  state::CarTable cars{};
  for (int i = 0; i < state::kCarCount; ++i) {
    cars[i].Lap = 2;
    cars[i].TrackPos = static_cast<std::uint16_t>(1000 + 100 * i);
    cars[i].Rank = 1;
  }
  cars[0].TrackPos = 9000;
  cars[1].TrackPos = 9000;
  cars[2].Lap = 3;
  cars[2].TrackPos = 10;
  RankCars(cars);
  EXPECT_EQ(cars[2].Rank, 1);
  EXPECT_EQ(cars[0].Rank, 2);
  EXPECT_EQ(cars[1].Rank, 2);
  EXPECT_EQ(cars[10].Rank, 4);
  EXPECT_EQ(cars[3].Rank, 11);
}

TEST(RankCars, FinishedCarsKeepTheirPlacesAndTheRestFollowThem) {
  // A rank above 100 marks a car as finished, whatever its lap: cars 4 and 8 are still on lap 9
  // and keep their places. Three finished cars push the others to places 4 to 11, so car 10, the
  // farthest along, gets 4 and car 0 gets 11.
  state::CarTable cars{};
  for (int i = 0; i < state::kCarCount; ++i) {
    cars[i].Lap = 9;
    cars[i].TrackPos = static_cast<std::uint16_t>(1000 + 100 * i);
    cars[i].Rank = 5;
  }
  cars[4].Rank = 101;
  cars[8].Rank = 102;
  cars[1].Rank = 103;
  cars[1].Lap = 10;
  RankCars(cars);
  EXPECT_EQ(cars[4].Rank, 101);
  EXPECT_EQ(cars[8].Rank, 102);
  EXPECT_EQ(cars[1].Rank, 103);
  EXPECT_EQ(cars[10].Rank, 4);
  EXPECT_EQ(cars[9].Rank, 5);
  EXPECT_EQ(cars[0].Rank, 11);
}

// Cars finish in the order they complete their last lap: a car at lap 10 takes the next free place
// in the step it gets there, whether or not its pedal was looked at (in the air, on rough ground).
TEST(RankCars, CarsTakeThePlacesInTheOrderTheyCompleteTheirLastLap) {
  struct Finisher {
    int car;
    std::uint16_t trackPos;
  };
  struct Case {
    const char* what;
    std::vector<int> finishedBefore;  // cars already placed 101, 102, ... in this order
    std::vector<Finisher> reachingLap10;
    std::vector<int> expectedNewPlaces;  // car indices, in the order of their new places
    int leaderOfTheRest;
    int leaderRank;
  };
  const Case cases[] = {
      {"a lone leader across the line", {}, {{3, 6}}, {3}, 10, 2},
      {"two in one step, farther past the line first", {}, {{2, 20}, {7, 30}}, {7, 2}, 10, 3},
      {"two in one step at one position, lower index first", {}, {{9, 20}, {3, 20}}, {3, 9}, 10, 3},
      {"after three finishers", {4, 8, 1}, {{6, 2}}, {6}, 10, 5},
  };
  for (const Case& c : cases) {
    state::CarTable cars{};
    for (int i = 0; i < state::kCarCount; ++i) {
      cars[i].Lap = 9;
      cars[i].TrackPos = static_cast<std::uint16_t>(1000 + 100 * i);
      cars[i].Rank = 5;
    }
    // The counter runs on from the cars already placed into the checks of the new ones. With three
    // earlier finishers it stands at 104, which is the place car 6 must take.
    int place = 101;
    for (const int car : c.finishedBefore) {
      cars[car].Lap = 10;
      cars[car].TrackPos = 3000;
      cars[car].Rank = static_cast<std::uint8_t>(place++);
    }
    for (const Finisher& f : c.reachingLap10) {
      cars[f.car].Lap = kFinishLap;
      cars[f.car].TrackPos = f.trackPos;
      cars[f.car].Rank = 1;  // the leader of the race until now
      cars[f.car].Height = kOneUnit;
    }
    RankCars(cars);
    for (const int car : c.expectedNewPlaces) {
      EXPECT_EQ(cars[car].Rank, place++) << c.what << ", car " << car;
    }
    int finishedBeforeRank = 101;
    for (const int car : c.finishedBefore) {
      EXPECT_EQ(cars[car].Rank, finishedBeforeRank++) << c.what << ", car " << car;
    }
    // Car 10 is the farthest along on lap 9 in each case, so its rank is one more than the number
    // of finishers, old and new: 2, 3, 3 and 5.
    EXPECT_EQ(cars[c.leaderOfTheRest].Rank, c.leaderRank) << c.what;
  }
}

// A finished car that has rolled to a stop (too slow to cover track) touches nobody, from in
// front or from behind; one still rolling touches as before.
TEST(ResolveContacts, AStoppedFinisherTouchesNobody) {
  // Both conditions must hold, a finishing rank and a speed below 16. Speed 16 still covers one
  // track step and touches, and an unfinished car at rank 5 touches even when it stands still.
  struct Case {
    std::uint8_t finisherRank;
    std::uint8_t finisherSpeed;
    bool finisherInFront;
    bool touches;
  };
  for (const Case c :
       {Case{101, 0, true, false}, Case{103, 15, true, false}, Case{101, 15, false, false},
        Case{102, 16, true, true}, Case{5, 0, true, true}}) {
    state::CarTable cars = CarsInTheAir();
    const int front = c.finisherInFront ? 4 : 6;
    const int rear = c.finisherInFront ? 6 : 4;
    Place(cars, front, 2000, -500, c.finisherInFront ? c.finisherSpeed : 30);
    Place(cars, rear, 1990, -500, c.finisherInFront ? 30 : c.finisherSpeed);
    const int finisher = c.finisherInFront ? front : rear;
    cars[finisher].Rank = c.finisherRank;
    cars[finisher].Lap = c.finisherRank > 100 ? 10 : 9;
    // The cars are 10 bytes apart on one line, so a contact would change a speed or a position in
    // either role. Comparing the whole table therefore catches it whichever car is the finisher.
    const state::CarTable before = cars;
    ResolveContacts(cars);
    EXPECT_EQ(cars != before, c.touches)
        << "rank " << int{c.finisherRank} << ", speed " << int{c.finisherSpeed};
  }
}

}  // namespace
}  // namespace sim
