// The engine note: the speaker's square wave of 1193180 / divisor Hz, band-limited so that
// high notes do not alias, with short fades so that starting, stopping and retuning never click.
// Added: a speaker played as bare square waves aliases and clicks through a sound card.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/host/SpeakerNote.h"
#include "platform/sdl/SpeakerLine.h"

namespace platform::sdl {

using host::SpeakerFrequency;

class ToneGenerator {
 public:
  // `volume` 0..100; at 100 the square wave's two levels are +-kFullVolumePeak.
  ToneGenerator(int sampleRate, int volume);

  // Fills `out` with the next samples (mono, -1..1) for the speaker as `setting` says; the
  // setting holds for the whole buffer, the wave runs on across buffers and retunes.
  void Generate(std::span<float> out, SpeakerSetting setting);

  static constexpr float kFullVolumePeak = 0.4f;
  static constexpr double kFadeSeconds = 0.003;
  // Notes whose period is shorter than this many samples are not played.
  static constexpr double kHighestIncrement = 0.43;

 private:
  static constexpr int kSpan = 64;          // samples an edge's correction spreads over
  static constexpr int kDelay = kSpan / 2;  // the wave is worked out this far ahead of output
  static constexpr int kSteps = 64;         // table entries per sample

  void AddEdge(double offset, float height);
  float Residual(double x) const;  // band-limited step less the plain one at x samples
  void Advance(double increment);

  int sampleRate_;
  float peak_;
  float fadeStep_;
  double phase_ = 0.0;  // 0..1, the wave's position in its period, kDelay samples ahead
  float gain_ = 0.0f;   // fade envelope 0..1
  // The band-limited step rising from 0 to 1, for x from -kDelay to kDelay samples.
  std::array<float, kSpan * kSteps + 1> step_{};
  std::array<float, kSpan> ahead_{};  // samples still to go out, from position `next_` on
  int next_ = 0;
};

}  // namespace platform::sdl
