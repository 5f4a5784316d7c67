#pragma once
// Sound that goes nowhere: voices advance by the frame time, so a clip started in one frame ends in
// the first frame at whose start its whole length has gone by. No sample is ever read.
#include "engine/backends/AudioBackend.h"

namespace engine::audio {

class NullAudioBackend final : public AudioBackend {
 public:
  explicit NullAudioBackend(VoiceMixer& mixer) : mixer_(mixer) {}
  void Update(double seconds) override;
  std::string name() const override { return "none"; }
  bool mixesSamples() const override { return false; }

 private:
  VoiceMixer& mixer_;
};

}  // namespace engine::audio
