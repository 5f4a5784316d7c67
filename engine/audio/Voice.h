#pragma once
// One clip being played. Sources own their voices; the mixer reads and advances them. While a
// device plays, both sides touch a voice only under the back end's lock.
#include <memory>

namespace engine::audio {

class AudioClip;

struct Voice {
  std::shared_ptr<const AudioClip> clip;
  double position = 0;  // in sample frames of the clip
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
  bool finished = false;
  // For one-shots: their share of the source's volume.
  float volumeScale = 1;
};

}  // namespace engine::audio
