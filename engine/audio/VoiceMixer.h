#pragma once
// Mixes the playing voices into interleaved stereo float samples (mono clips go to both sides),
// resampling each clip to the output rate at its pitch, and clamps the sum to −1..1. Without a
// device it only advances them by elapsed time, so a clip plays for exactly its length.
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine::audio {

class VoiceMixer {
 public:
  void Add(std::shared_ptr<Voice> voice);
  // Adds frames of sound to out (2 × frames floats), which the caller has cleared.
  void Render(float* out, int frames, int outputRate);
  void Advance(double seconds);
  // Lets go of finished voices; called on the main thread, never from the device callback, so a
  // clip is never freed on the audio thread.
  void RemoveFinished();
  size_t voiceCount() const { return voices_.size(); }

 private:
  std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace engine::audio
