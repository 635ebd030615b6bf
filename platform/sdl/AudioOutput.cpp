// Opening the audio device and feeding it the engine note.
#include "platform/sdl/AudioOutput.h"

#include <span>

namespace platform::sdl {

namespace {

constexpr int kSampleRate = 48000;
constexpr Uint16 kBufferSamples = 512;  // about 11 ms: the note retunes and stops within that

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(const SpeakerLine& line, int volume,
                                               std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<AudioOutput> output(new AudioOutput(line));
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &AudioOutput::Callback;
  want.userdata = output.get();
  SDL_AudioSpec have{};
  // Only the frequency may differ from what was asked, so Callback can count on mono floats. The
  // device opens paused, which leaves time to make the generator before the first callback.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (output->device_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Uses the rate the device really got, or the pitch would be off.
  output->generator_.emplace(have.freq, volume);
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

AudioOutput::~AudioOutput() {
  if (device_ != 0) {
    // Closing the device ends the callbacks before generator_ is destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void AudioOutput::Callback(void* userdata, Uint8* stream, int length) {
  auto* output = static_cast<AudioOutput*>(userdata);
  // SDL gives the length in bytes: 2048 bytes are 512 samples.
  const std::span<float> samples(reinterpret_cast<float*>(stream),
                                 static_cast<std::size_t>(length) / sizeof(float));
  output->generator_->Generate(samples, output->line_.Read());
}

}  // namespace platform::sdl
