#pragma once
// Sound data: interleaved float samples, one or two channels. Loaded from .wav assets, or made in
// code with Create and SetData.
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
  int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
  // Seconds.
  double length() const { return frequency_ > 0 ? static_cast<double>(samples()) / frequency_ : 0; }
  const std::vector<float>& data() const { return data_; }
  // Copies interleaved samples in from the given frame on; returns false when they do not fit.
  bool SetData(const std::vector<float>& interleaved, int offsetFrames = 0);

  // The decoder fills a clip through this.
  void Assign(std::vector<float> interleaved, int channels, int frequency);

 private:
  std::string name_;
  int channels_ = 1;
  int frequency_ = 44100;
  std::vector<float> data_;
};

}  // namespace engine::audio
