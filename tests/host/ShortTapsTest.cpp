// A tap shorter than a frame still reaches the game: its release waits until the key has been
// down for the shortest tap.
#include "platform/host/ShortTaps.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::host {
namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr Key kSpace{0x39, false};
constexpr Key kRightCtrl{0x1D, true};  // shares its make code with the left Ctrl

std::vector<Key> Due(ShortTaps& taps, std::int64_t now) {
  std::vector<Key> released;
  taps.ReleaseDue(
      now, [&](Key key) { released.push_back(key); }, [](std::uint8_t) {});
  return released;
}

struct Released {
  std::vector<Key> Keys;
  std::vector<std::uint8_t> Buttons;
};

Released DueWithButtons(ShortTaps& taps, std::int64_t now) {
  Released released;
  taps.ReleaseDue(
      now, [&](Key key) { released.Keys.push_back(key); },
      [&](std::uint8_t button) { released.Buttons.push_back(button); });
  return released;
}

TEST(ShortTaps, AShortTapIsReleasedOnlyWhenItsTimeHasCome) {
  struct Case {
    std::int64_t PressMs;
    std::int64_t ReleaseMs;
    bool ReleasedAtOnce;
  };
  const Case cases[] = {
      {1000, 1000, false},  // down and up together
      {1000, 1049, false},
      {1000, 1050, true},
      {1000, 1200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.PressMs << " to " << c.ReleaseMs);
    ShortTaps taps;
    taps.Pressed(kSpace, c.PressMs * kMs);
    EXPECT_EQ(taps.ReleaseNow(kSpace, c.ReleaseMs * kMs), c.ReleasedAtOnce);
    if (!c.ReleasedAtOnce) {
      EXPECT_TRUE(Due(taps, (c.PressMs + 49) * kMs).empty());
      const std::vector<Key> due = Due(taps, (c.PressMs + 50) * kMs);
      ASSERT_EQ(due.size(), 1u);
      EXPECT_EQ(due[0].MakeCode, kSpace.MakeCode);
    }
    EXPECT_TRUE(Due(taps, (c.PressMs + 1000) * kMs).empty());  // released once only
  }
}

TEST(ShortTaps, APressAgainOrForgettingTheKeysDropsTheKeptReleaseButAClicksStays) {
  ShortTaps taps;
  taps.Pressed(kSpace, 0);
  EXPECT_FALSE(taps.ReleaseNow(kSpace, 10 * kMs));
  taps.Pressed(kSpace, 20 * kMs);  // down again: it is held, with nothing to release
  EXPECT_TRUE(Due(taps, 500 * kMs).empty());

  taps.Pressed(kSpace, 0);
  EXPECT_FALSE(taps.ReleaseNow(kSpace, 0));
  taps.ButtonPressed(kMouseLeft, 0);
  EXPECT_FALSE(taps.ButtonReleaseNow(kMouseLeft, 0));
  taps.ForgetKeys();  // the keys went with the focus; the click was let go all the same
  const Released due = DueWithButtons(taps, 500 * kMs);
  EXPECT_TRUE(due.Keys.empty());
  EXPECT_EQ(due.Buttons, std::vector<std::uint8_t>{kMouseLeft});
}

TEST(ShortTaps, KeysSharingAMakeCodeAreKeptApart) {
  ShortTaps taps;
  taps.Pressed(Key{0x1D, false}, 0);
  taps.Pressed(kRightCtrl, 30 * kMs);
  EXPECT_FALSE(taps.ReleaseNow(Key{0x1D, false}, 10 * kMs));
  EXPECT_FALSE(taps.ReleaseNow(kRightCtrl, 40 * kMs));
  std::vector<Key> due = Due(taps, 60 * kMs);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_FALSE(due[0].Extended);
  due = Due(taps, 80 * kMs);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_TRUE(due[0].Extended);
}

TEST(ShortTaps, ClicksAreKeptApartFromKeysAndTheNextDueIsTheEarliest) {
  ShortTaps taps;
  taps.Pressed(Key{0x01, false}, 0);  // Esc, whose slot a button must not share
  taps.ButtonPressed(kMouseLeft, 20 * kMs);
  taps.ButtonPressed(kMouseRight, 30 * kMs);
  EXPECT_FALSE(taps.NextDue());
  EXPECT_FALSE(taps.ButtonReleaseNow(kMouseLeft, 25 * kMs));
  EXPECT_TRUE(taps.ButtonReleaseNow(kMouseRight, 90 * kMs));
  EXPECT_FALSE(taps.ReleaseNow(Key{0x01, false}, 10 * kMs));
  EXPECT_EQ(taps.NextDue(), 50 * kMs);

  Released due = DueWithButtons(taps, 60 * kMs);
  ASSERT_EQ(due.Keys.size(), 1u);
  EXPECT_EQ(due.Keys[0].MakeCode, 0x01);
  EXPECT_TRUE(due.Buttons.empty());
  EXPECT_EQ(taps.NextDue(), 70 * kMs);
  due = DueWithButtons(taps, 70 * kMs);
  EXPECT_TRUE(due.Keys.empty());
  EXPECT_EQ(due.Buttons, std::vector<std::uint8_t>{kMouseLeft});
  EXPECT_FALSE(taps.NextDue());
}

}  // namespace
}  // namespace platform::host
