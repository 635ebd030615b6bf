// The engine note's way out: an SDL audio device whose callback, on SDL's audio thread, reads
// the speaker line and plays the tone generator.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/SpeakerLine.h"
#include "platform/sdl/ToneGenerator.h"

namespace platform::sdl {

class AudioOutput {
 public:
  // Opens the default device and starts playing; nullptr with `error` set when there is none.
  // `line` must outlive the output.
  static std::unique_ptr<AudioOutput> Open(const SpeakerLine& line, int volume, std::string& error);
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

 private:
  explicit AudioOutput(const SpeakerLine& line) : line_(line) {}
  static void Callback(void* userdata, Uint8* stream, int length);

  const SpeakerLine& line_;
  SDL_AudioDeviceID device_ = 0;
  std::optional<ToneGenerator> generator_;  // touched only by the audio thread once playing
};

}  // namespace platform::sdl
