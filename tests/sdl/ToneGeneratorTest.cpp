// The engine note plays 1193180 / divisor Hz while the gate is open, never past full scale,
// without aliasing or clicks, and falls silent within one buffer of the gate closing.
#include "platform/sdl/ToneGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::sdl {
namespace {

constexpr int kRate = 48000;
constexpr std::size_t kBuffer = 512;

// Plays `seconds` in buffers of kBuffer samples, as the audio thread does.
std::vector<float> Play(ToneGenerator& generator, SpeakerSetting setting, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t at = 0; at < samples.size(); at += kBuffer) {
    const std::size_t count = std::min(kBuffer, samples.size() - at);
    generator.Generate(std::span<float>(samples.data() + at, count), setting);
  }
  return samples;
}

int SignChanges(const std::vector<float>& samples, std::size_t from) {
  int changes = 0;
  for (std::size_t i = from + 1; i < samples.size(); ++i) {
    if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
      ++changes;
    }
  }
  return changes;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (const float sample : samples) {
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

TEST(ToneGenerator, PlaysTheDivisorsFundamentalWithinFullScale) {
  const struct { std::uint16_t Divisor; } cases[] = {{59659}, {4419}, {1193}, {398}, {119}, {0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Divisor);
    ToneGenerator generator(kRate, 100);
    const std::vector<float> samples = Play(generator, {true, c.Divisor}, 1.0);
    // Skip the fade-in, then count two zero crossings a period.
    const std::size_t from = static_cast<std::size_t>(ToneGenerator::kFadeSeconds * kRate) + 1;
    const double seconds = static_cast<double>(samples.size() - from) / kRate;
    const double expected = 2.0 * SpeakerFrequency(c.Divisor) * seconds;
    EXPECT_NEAR(SignChanges(samples, from), expected, 2.0);
    EXPECT_LE(Peak(samples), 1.0f);
    EXPECT_GT(Peak(samples), 0.5f * ToneGenerator::kFullVolumePeak);
  }
}

TEST(ToneGenerator, StaysSilentForNotesAboveWhatTheOutputCanCarry) {
  for (const std::uint16_t divisor : {std::uint16_t{1}, std::uint16_t{20}, std::uint16_t{40}}) {
    ToneGenerator generator(kRate, 100);
    EXPECT_EQ(Peak(Play(generator, {true, divisor}, 0.1)), 0.0f) << divisor;
  }
}

// Energy of `samples` at `frequency`: one term of a Hann-windowed Fourier transform, so that
// the wave's own harmonics do not leak into their neighbours.
double Magnitude(const std::vector<float>& samples, double frequency) {
  double re = 0.0;
  double im = 0.0;
  const double n = static_cast<double>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i);
    const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * t / n);
    const double angle = 2.0 * std::numbers::pi * frequency * t / kRate;
    re += window * samples[i] * std::cos(angle);
    im += window * samples[i] * std::sin(angle);
  }
  return std::hypot(re, im) / n;
}

// Where harmonic `harmonic` of `frequency` lands once sampled at kRate.
double Folded(double frequency, int harmonic) {
  const double f = std::fmod(harmonic * frequency, static_cast<double>(kRate));
  return f > kRate / 2.0 ? kRate - f : f;
}

TEST(ToneGenerator, KeepsHighNotesFreeOfAliases) {
  // A plain square wave's harmonics above 24 kHz fold back into the audible range as whistles
  // at 1/harmonic of the fundamental's strength; here they must stay 60 dB under it.
  for (const std::uint16_t divisor : {std::uint16_t{410}, std::uint16_t{1100}}) {
    ToneGenerator generator(kRate, 100);
    const double f = SpeakerFrequency(divisor);
    const std::vector<float> samples = Play(generator, {true, divisor}, 0.5);
    const double fundamental = Magnitude(samples, f);
    for (int harmonic = 3; harmonic * f < 4.0 * kRate; harmonic += 2) {
      if (harmonic * f < kRate / 2.0) {
        continue;
      }
      const double alias = Folded(f, harmonic);
      if (alias > 16000.0) {
        continue;  // folded past what the ear takes as a whistle
      }
      EXPECT_LT(Magnitude(samples, alias), fundamental * 0.001)
          << "divisor " << divisor << " harmonic " << harmonic << " at " << alias << " Hz";
    }
  }
}

TEST(ToneGenerator, FallsSilentWithinOneBufferOfTheGateClosing) {
  ToneGenerator generator(kRate, 100);
  std::vector<float> buffer(kBuffer);
  generator.Generate(buffer, {true, 4419});
  ASSERT_GT(Peak(buffer), 0.0f);
  generator.Generate(buffer, {false, 4419});
  EXPECT_EQ(buffer.back(), 0.0f);
  generator.Generate(buffer, {false, 4419});
  EXPECT_EQ(Peak(buffer), 0.0f);
}

TEST(ToneGenerator, StartsStopsAndRetunesWithoutClicks) {
  // The largest step between neighbouring samples never exceeds that of the steady wave's own
  // edges; a start or stop at full height, or a phase jump on retuning, would.
  ToneGenerator steady(kRate, 100);
  const std::vector<float> reference = Play(steady, {true, 1193}, 0.1);
  float edge = 0.0f;
  for (std::size_t i = 1; i < reference.size(); ++i) {
    edge = std::max(edge, std::abs(reference[i] - reference[i - 1]));
  }

  ToneGenerator generator(kRate, 100);
  std::vector<float> samples;
  float previous = 0.0f;
  float largest = 0.0f;
  std::vector<float> buffer(kBuffer);
  const SpeakerSetting settings[] = {{true, 1193}, {true, 1193}, {true, 1500}, {true, 900},
                                     {false, 900}, {true, 900},  {false, 900}};
  for (const SpeakerSetting& setting : settings) {
    generator.Generate(buffer, setting);
    for (const float sample : buffer) {
      largest = std::max(largest, std::abs(sample - previous));
      previous = sample;
    }
  }
  EXPECT_LE(largest, edge * 1.01f);
  EXPECT_EQ(previous, 0.0f);
}

TEST(ToneGenerator, ScalesWithTheVolume) {
  ToneGenerator quiet(kRate, 0);
  EXPECT_EQ(Peak(Play(quiet, {true, 4419}, 0.05)), 0.0f);
  ToneGenerator half(kRate, 50);
  ToneGenerator full(kRate, 100);
  const float halfPeak = Peak(Play(half, {true, 4419}, 0.05));
  const float fullPeak = Peak(Play(full, {true, 4419}, 0.05));
  EXPECT_NEAR(halfPeak * 2.0f, fullPeak, 1e-4f);
  // A band-limited edge overshoots its level by about a tenth of its height.
  EXPECT_LE(fullPeak, ToneGenerator::kFullVolumePeak * 1.2f);
}

}  // namespace
}  // namespace platform::sdl
