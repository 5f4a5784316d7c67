#pragma once
// Sound data: interleaved float samples, one or two channels. Loaded from .wav assets, or made in
// code with Create and SetData. A clip from a file knows its shape from the file's header and
// decodes its samples when they are first wanted (a device about to mix it, or code reading them),
// so runs without a sound device never hold any.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine::audio {

class AudioClip final : public Asset {
  OSTRAK_OBJECT(AudioClip)

 public:
  static constexpr int kMaxChannels = 2;

  // None when the shape is unusable (channels outside 1..2, frequency or length not positive).
  static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);

  // The asset file's name without its folder and extension, or the name given to Create.
  std::string name() const;
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (one sample per channel each).
  int samples() const { return frames_; }
  // Seconds.
  double length() const { return frequency_ > 0 ? static_cast<double>(samples()) / frequency_ : 0; }
  const std::vector<float>& data() const;
  // Copies interleaved samples in from the given frame on; returns false when they do not fit.
  bool SetData(const std::vector<float>& interleaved, int offsetFrames = 0);

  // Decodes the samples now if they are still in the file (on the main thread, before a device
  // thread reads them).
  void LoadSamples() const;
  bool samplesLoaded() const { return !decode_; }

  // The decoder fills a clip through these: with the samples at once, or with the shape and a way
  // to get the samples later, which must give frames x channels of them.
  void Assign(std::vector<float> interleaved, int channels, int frequency);
  void AssignLater(int frames, int channels, int frequency, std::function<std::vector<float>()> decode);

 private:
  std::string name_;
  int channels_ = 1;
  int frequency_ = 44100;
  int frames_ = 0;
  mutable std::vector<float> data_;
  mutable std::function<std::vector<float>()> decode_;
};

}  // namespace engine::audio
