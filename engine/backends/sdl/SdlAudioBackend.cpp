/*
 * Opens an SDL audio device whose callback has the mixer render straight into SDL's buffer. Lock
 * and Unlock hold that callback off while the main thread changes voices.
 */
#include "engine/backends/sdl/SdlAudioBackend.h"

#include <algorithm>

#include <SDL.h>

#include "engine/audio/VoiceMixer.h"

namespace engine::audio {

Expected<std::unique_ptr<SdlAudioBackend>> SdlAudioBackend::Open(VoiceMixer& mixer) {
  using Opened = Expected<std::unique_ptr<SdlAudioBackend>>;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Opened::Fail(std::string("SDL audio: ") + SDL_GetError());
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(mixer));
  SDL_AudioSpec wanted{};
  wanted.freq = 48000;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &SdlAudioBackend::Fill;
  // The callback keeps this raw pointer. Moving the unique_ptr out later leaves the object at the
  // same address.
  wanted.userdata = backend.get();
  SDL_AudioSpec obtained{};
  // Only the frequency may differ from what was asked, so Fill can count on float stereo.
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (backend->device_ == 0) {
    std::string error = std::string("SDL audio device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Opened::Fail(std::move(error));
  }
  // SDL opens devices paused, so the rate is set before the first callback needs it.
  backend->rate_ = obtained.freq;
  SDL_PauseAudioDevice(backend->device_, 0);
  return Opened::Ok(std::move(backend));
}

SdlAudioBackend::~SdlAudioBackend() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Lock() { SDL_LockAudioDevice(device_); }
void SdlAudioBackend::Unlock() { SDL_UnlockAudioDevice(device_); }

void SdlAudioBackend::Fill(void* self, uint8_t* stream, int bytes) {
  auto& backend = *static_cast<SdlAudioBackend*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  // A stereo frame is 8 bytes: 8192 bytes make 1024 frames.
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  std::fill(out, out + 2 * frames, 0.f);
  backend.mixer_.Render(out, frames, backend.rate_);
}

}  // namespace engine::audio
