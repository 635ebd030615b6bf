// The square wave is built from its plain levels plus, at every edge, the difference between a
// band-limited step (the integral of a windowed sinc) and a plain one, placed at the edge's
// exact position between samples. That removes what would fold back under the Nyquist
// frequency as a whistle on high notes.
#include "platform/sdl/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {

namespace {

// The step's cut-off, in cycles per sample: its window's transition band ends below 0.5.
constexpr double kCutoff = 0.42;

}  // namespace

ToneGenerator::ToneGenerator(int sampleRate, int volume)
    : sampleRate_(std::max(sampleRate, 1)),
      peak_(kFullVolumePeak * static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f),
      fadeStep_(static_cast<float>(1.0 / std::max(1.0, kFadeSeconds * sampleRate_))) {
  // Integrate a Blackman-windowed sinc over the span.
  std::array<double, kSpan * kSteps + 1> integral{};
  double sum = 0.0;
  for (std::size_t i = 0; i < integral.size(); ++i) {
    const double x = static_cast<double>(i) / kSteps - kDelay;  // samples from the edge
    const double w = static_cast<double>(i) / (integral.size() - 1);
    const double window = 0.42 - 0.5 * std::cos(2.0 * std::numbers::pi * w) +
                          0.08 * std::cos(4.0 * std::numbers::pi * w);
    const double arg = 2.0 * std::numbers::pi * kCutoff * x;
    const double sinc = x == 0.0 ? 2.0 * kCutoff : std::sin(arg) / (std::numbers::pi * x);
    sum += sinc * window;
    integral[i] = sum;
  }
  for (std::size_t i = 0; i < integral.size(); ++i) {
    step_[i] = static_cast<float>(integral[i] / sum);
  }
}

float ToneGenerator::Residual(double x) const {
  const double position = (x + kDelay) * kSteps;
  if (position <= 0.0 || position >= static_cast<double>(step_.size() - 1)) {
    return 0.0f;
  }
  // Interpolate the smooth step, then take away the plain one: the difference jumps at 0.
  const auto index = static_cast<std::size_t>(position);
  const auto fraction = static_cast<float>(position - static_cast<double>(index));
  const float smooth = step_[index] + (step_[index + 1] - step_[index]) * fraction;
  return smooth - (x >= 0.0 ? 1.0f : 0.0f);
}

// An edge of `height` lies `offset` samples (0..1) before the sample kDelay ahead of output.
void ToneGenerator::AddEdge(double offset, float height) {
  for (int k = 0; k < kSpan; ++k) {
    const double x = static_cast<double>(k - kDelay) + offset;
    ahead_[static_cast<std::size_t>((next_ + k) % kSpan)] += height * Residual(x);
  }
}

// Moves the wave on by one sample and adds its plain level kDelay samples ahead of output,
// with the corrections of any edge passed on the way.
void ToneGenerator::Advance(double increment) {
  const double from = phase_;
  double to = from + increment;
  // Falling edge at half a period, rising edge at the period's end.
  if (from < 0.5 && to >= 0.5) {
    AddEdge((to - 0.5) / increment, -2.0f);
  }
  if (to >= 1.0) {
    to -= 1.0;
    AddEdge(to / increment, 2.0f);
    if (to >= 0.5) {
      AddEdge((to - 0.5) / increment, -2.0f);
    }
  }
  phase_ = to;
  ahead_[static_cast<std::size_t>((next_ + kDelay) % kSpan)] += phase_ < 0.5 ? 1.0f : -1.0f;
}

void ToneGenerator::Generate(std::span<float> out, SpeakerSetting setting) {
  double increment = SpeakerFrequency(setting.Divisor) / sampleRate_;
  const bool audible = increment <= kHighestIncrement;
  const float target = setting.On && audible ? 1.0f : 0.0f;
  if (!audible) {
    increment = 0.0;
  }
  for (float& sample : out) {
    if (gain_ < target) {
      gain_ = std::min(target, gain_ + fadeStep_);
    } else if (gain_ > target) {
      gain_ = std::max(target, gain_ - fadeStep_);
    }
    if (gain_ == 0.0f && target == 0.0f) {
      // Silent: the wave waits where it is and goes on from there when the gate next opens.
      sample = 0.0f;
      continue;
    }
    Advance(increment);
    float& current = ahead_[static_cast<std::size_t>(next_)];
    sample = peak_ * gain_ * current;
    current = 0.0f;
    next_ = (next_ + 1) % kSpan;
  }
}

}  // namespace platform::sdl
