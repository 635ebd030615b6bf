// The DAC, GamePalette and the palette save, dim and restore.
#include <gtest/gtest.h>

#include "platform/Palette.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using Entry = std::array<std::uint8_t, 3>;

// The order of members matters: pc is constructed with backend, so backend must be declared before
// it.
struct Machine {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
  platform::DisplayFields fields;
};

// The cases take both ends of the ramps, where an index off by one shows. In the last ramp green
// is half of red rounded down: 33 gives 16 and 63 gives 31.
TEST(GamePalette, RampsRunFromHalfToFullIntensity) {
  Machine m;
  platform::BuildGamePalette(m.pc);
  const std::vector<std::pair<int, Entry>> cases = {
      {0, {0, 0, 0}},     {1, {33, 33, 33}},  {31, {63, 63, 63}}, {32, {32, 0, 0}},
      {63, {63, 0, 0}},   {95, {0, 63, 0}},   {127, {0, 0, 63}},  {159, {63, 63, 0}},
      {191, {63, 0, 63}}, {223, {0, 63, 63}}, {224, {32, 16, 0}}, {225, {33, 16, 0}},
      {255, {63, 31, 0}}};
  for (const auto& [index, entry] : cases) {
    EXPECT_EQ(m.pc.Dac()[index], entry) << "entry " << index;
  }
}

TEST(SetDacEntry, KeepsTheLowSixBits) {
  Machine m;
  // 0xFF keeps 63, while 0x40 has none of the low six bits set and becomes 0.
  platform::SetDacEntry(m.pc, 7, 0xFF, 63, 0x40);
  EXPECT_EQ(m.pc.Dac()[7], (Entry{63, 63, 0}));
}

TEST(SavePalette, DimHalvesTheSavedColoursAndRestoreGivesThemBack) {
  Machine m;
  platform::BuildGamePalette(m.pc);
  platform::SavePalette(m.pc, m.fields);
  const auto saved = m.pc.Dac();
  platform::DimPalette(m.pc, m.fields);
  // Halving rounds down: 63 becomes 31, and at entry 1, 33 becomes 16.
  EXPECT_EQ(m.pc.Dac()[31], (Entry{31, 31, 31}));
  EXPECT_EQ(m.pc.Dac()[1], (Entry{16, 16, 16}));
  EXPECT_EQ(m.pc.Dac()[255], (Entry{31, 15, 0}));
  const auto dimmedOnce = m.pc.Dac();
  // Dimming starts from the saved colours, not from the DAC's present ones, so a second call
  // changes nothing; otherwise 31 would drop to 15.
  platform::DimPalette(m.pc, m.fields);
  EXPECT_EQ(m.pc.Dac(), dimmedOnce);
  platform::RestorePalette(m.pc, m.fields);
  EXPECT_EQ(m.pc.Dac(), saved);
}

TEST(SetDacEntrySynced, WaitsForTheNextRetrace) {
  Machine m;
  // The first call brings the clock to a retrace, which gives the second a known start.
  platform::SetDacEntrySynced(m.pc, 1, 1, 2, 3);
  const auto first = m.pc.Now();
  platform::SetDacEntrySynced(m.pc, 1, 1, 2, 3);
  // Called during the retrace it was set in, it waits for the following one (70.086 Hz).
  EXPECT_NEAR(static_cast<double>(m.pc.Now() - first), 1e9 / 70.086, 1000.0);
}

}  // namespace
