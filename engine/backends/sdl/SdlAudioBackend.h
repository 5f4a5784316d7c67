#pragma once
// The audio device through SDL2: 48 kHz float stereo (or what the device offers), mixed in SDL's
// callback thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backends/AudioBackend.h"
#include "engine/core/Expected.h"

namespace engine::audio {

class SdlAudioBackend final : public AudioBackend {
 public:
  // The opened device, or the reason none can be opened.
  static Expected<std::unique_ptr<SdlAudioBackend>> Open(VoiceMixer& mixer);
  ~SdlAudioBackend() override;

  void Lock() override;
  void Unlock() override;
  std::string name() const override { return "SDL"; }
  bool mixesSamples() const override { return true; }
  int outputRate() const { return rate_; }

 private:
  SdlAudioBackend(VoiceMixer& mixer) : mixer_(mixer) {}
  static void Fill(void* self, uint8_t* stream, int bytes);

  VoiceMixer& mixer_;
  uint32_t device_ = 0;
  int rate_ = 0;
};

}  // namespace engine::audio
