// The timer and keyboard services as the PC model delivers their interrupts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/InterruptServices.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using platform::Key;
using platform::KeyAction;

struct Machine {
  platform::headless::HeadlessBackend backend;
  platform::Pc pc{backend};
  platform::ServiceFields fields;
};

TEST(TimerService, RaisesFrameTickEvery256thInterrupt) {
  Machine m;
  m.fields.SavedTimerVector = m.pc.GetVector(platform::kTimerInterrupt);
  for (int i = 0; i < 255; ++i) {
    platform::TimerService(m.pc, &m.fields);
  }
  EXPECT_EQ(m.fields.FrameTick, 0);
  EXPECT_EQ(m.fields.SubTick, 255);
  platform::TimerService(m.pc, &m.fields);
  EXPECT_EQ(m.fields.FrameTick, 1);
  EXPECT_EQ(m.fields.SubTick, 0);
}

TEST(TimerService, RunsThePreviousHandlerOnceIn1024) {
  Machine m;
  m.fields.SavedTimerVector = m.pc.GetVector(platform::kTimerInterrupt);
  std::vector<int> chainedAt;
  for (int i = 1; i <= 4096; ++i) {
    const auto before = m.pc.BiosTimerTicks();
    platform::TimerService(m.pc, &m.fields);
    if (m.pc.BiosTimerTicks() != before) {
      chainedAt.push_back(i);
    }
  }
  EXPECT_EQ(chainedAt, (std::vector<int>{1024, 2048, 3072, 4096}));
}

// The model hands the interrupts that fall due together to the service's repeated form: from
// any count the service may stand at, and over waits short and long (a few interrupts, about a
// FrameTick, several old-handler periods), the counts and the old handler's ticks come out as
// with the interrupts delivered one by one.
TEST(TimerService, InterruptsDeliveredTogetherCountAsOneByOne) {
  struct Start {
    std::uint8_t SubTick;
    std::uint8_t ChainCounter;
  };
  for (const Start start : {Start{0, 0}, Start{255, 3}, Start{200, 2}, Start{1, 255}}) {
    for (const std::int64_t waitNs : {200'000, 23'000'000, 97'000'000, 310'000'000}) {
      Machine together;
      Machine oneByOne;
      platform::InstallTimerService(together.pc, together.fields);
      platform::InstallTimerService(oneByOne.pc, oneByOne.fields);
      oneByOne.pc.SetVector(platform::kTimerInterrupt, {&platform::TimerService, &oneByOne.fields});
      for (Machine* m : {&together, &oneByOne}) {
        m->fields.SubTick = start.SubTick;
        m->fields.ChainCounter = start.ChainCounter;
      }
      for (int wait = 0; wait < 6; ++wait) {
        together.pc.Spend(waitNs);
        oneByOne.pc.Spend(waitNs);
        const auto counts = [](const Machine& m) {
          return std::vector<std::uint32_t>{m.fields.SubTick, m.fields.FrameTick,
                                            m.fields.ChainCounter, m.pc.BiosTimerTicks()};
        };
        ASSERT_EQ(counts(together), counts(oneByOne))
            << "from " << int{start.SubTick} << "/" << int{start.ChainCounter} << ", wait " << wait
            << " of " << waitNs << " ns";
      }
    }
  }
}

TEST(TimerService, FrameTickRunsAt43HzOnceInstalled) {
  Machine m;
  platform::InstallTimerService(m.pc, m.fields);
  m.fields.FrameTick = 0;
  while (m.fields.FrameTick < 43) {
    m.pc.Idle();
  }
  // 43 counts of 256 x 108 clocks of 1193182 Hz: 996.4 ms.
  EXPECT_NEAR(static_cast<double>(m.pc.Now()) / 1e6, 43.0 * 256 * 108 / 1193182 * 1000, 0.1);
}

// Programming the timer restarts its count: whenever the service is installed, within the old
// 18.2 Hz period or right at its start, the first FrameTick comes one full 23.17 ms later.
TEST(TimerService, FirstFrameTickComesOnePeriodAfterInstallation) {
  for (const std::int64_t installedAtMs : {0, 10, 40, 54, 60}) {
    Machine m;
    m.pc.Spend(installedAtMs * 1'000'000);
    const auto installedAt = m.pc.Now();
    platform::InstallTimerService(m.pc, m.fields);
    while (m.fields.FrameTick < 1) {
      m.pc.Idle();
    }
    EXPECT_NEAR(static_cast<double>(m.pc.Now() - installedAt) / 1e6, 256.0 * 108 / 1193182 * 1000,
                0.01)
        << "installed at " << installedAtMs << " ms";
  }
}

TEST(TimerService, InterruptsDueWhileDisabledAreLost) {
  Machine m;
  platform::InstallTimerService(m.pc, m.fields);
  m.pc.DisableInterrupts();
  platform::headless::HeadlessBackend& clock = m.backend;
  clock.WaitUntil(500'000'000, m.pc);
  m.pc.Idle();
  EXPECT_EQ(m.fields.FrameTick, 0);
  m.pc.EnableInterrupts();
  m.fields.FrameTick = 0;
  const auto start = m.pc.Now();
  while (m.fields.FrameTick < 1) {
    m.pc.Idle();
  }
  EXPECT_LT(m.pc.Now() - start, 24'000'000);
}

TEST(TimerService, RemovalRestoresTheOldHandler) {
  Machine m;
  const platform::InterruptVector bios = m.pc.GetVector(platform::kTimerInterrupt);
  platform::InstallKeyboardService(m.pc, m.fields);
  platform::InstallTimerService(m.pc, m.fields);
  EXPECT_NE(m.pc.GetVector(platform::kTimerInterrupt).Handler, bios.Handler);
  platform::RemoveTimerService(m.pc, m.fields);
  platform::RemoveKeyboardService(m.pc, m.fields);
  EXPECT_EQ(m.pc.GetVector(platform::kTimerInterrupt).Handler, bios.Handler);
  EXPECT_EQ(m.pc.GetVector(platform::kTimerInterrupt).Context, bios.Context);
}

// Sends key events through the keyboard controller and lets the service take the bytes.
struct KeyboardCase {
  const char* Name;
  std::vector<std::pair<Key, KeyAction>> Events;
  std::vector<std::pair<int, int>> Expected;  // scan code, KeyTable entry
};

class KeyboardServiceTest : public ::testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardServiceTest, KeepsKeyTable) {
  Machine m;
  m.fields.KeyTable[0x60] = 1;  // so that E0h's clearing of entry 60h shows
  platform::InstallKeyboardService(m.pc, m.fields);
  for (const auto& [key, action] : GetParam().Events) {
    m.pc.KeyChanged(key, action);
  }
  m.pc.Idle();
  for (const auto& [code, value] : GetParam().Expected) {
    EXPECT_EQ(m.fields.KeyTable[code], value) << GetParam().Name << " entry " << code;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, KeyboardServiceTest,
    ::testing::Values(
        KeyboardCase{"make", {{{0x39, false}, KeyAction::Press}}, {{0x39, 1}, {0x60, 1}}},
        KeyboardCase{"make then break",
                     {{{0x39, false}, KeyAction::Press}, {{0x39, false}, KeyAction::Release}},
                     {{0x39, 0}}},
        KeyboardCase{"break of a key not held", {{{0x1F, false}, KeyAction::Release}}, {{0x1F, 0}}},
        KeyboardCase{"repeats keep the key held",
                     {{{0x4B, false}, KeyAction::Press},
                      {{0x4B, false}, KeyAction::Repeat},
                      {{0x4B, false}, KeyAction::Repeat}},
                     {{0x4B, 1}}},
        // The grey up arrow sends E0h 48h: E0h clears entry 60h, 48h sets entry 48h.
        KeyboardCase{"E0h 48h", {{{0x48, true}, KeyAction::Press}}, {{0x48, 1}, {0x60, 0}}},
        // A break of code 60h is the byte E0h by itself.
        KeyboardCase{"E0h", {{{0x60, false}, KeyAction::Release}}, {{0x60, 0}}},
        // Bytes 00h and 80h change nothing.
        KeyboardCase{"00h and 80h",
                     {{{0x00, false}, KeyAction::Press}, {{0x00, false}, KeyAction::Release}},
                     {{0x00, 0}, {0x60, 1}}}),
    [](const ::testing::TestParamInfo<KeyboardCase>& param) {
      std::string name = param.param.Name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
          c = '_';
      }
      return name;
    });

TEST(KeyboardService, WithInterruptsOffOnlyTheDataPortSeesTheByte) {
  Machine m;
  platform::InstallKeyboardService(m.pc, m.fields);
  m.pc.DisableInterrupts();
  m.pc.KeyChanged({0x39, false}, KeyAction::Press);
  m.pc.Idle();
  EXPECT_EQ(m.pc.In(0x60), 0x39);
  EXPECT_EQ(m.fields.KeyTable[0x39], 0);
}

}  // namespace
