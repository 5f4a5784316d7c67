/*
 * Holds interleaved float samples, given at once through Assign or decoded on first use after
 * AssignLater. Frame count, channels and frequency are known before decoding; data() and SetData
 * go through LoadSamples, which runs the decoder once and keeps the result.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/core/TypeRegistration.h"

namespace engine::audio {

OSTRAK_REGISTER(AudioClip, "AudioClip") { type.Base<Asset>(); }

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  if (channels < 1 || channels > kMaxChannels || frequency <= 0 || frames <= 0) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->Assign(std::vector<float>(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.f), channels,
               frequency);
  return clip;
}

std::string AudioClip::name() const {
  // An unnamed clip from "sounds/drop.wav" is called "drop".
  if (!name_.empty() || AssetPath().empty()) return name_;
  return std::filesystem::path(AssetPath()).stem().string();
}

const std::vector<float>& AudioClip::data() const {
  LoadSamples();
  return data_;
}

void AudioClip::LoadSamples() const {
  if (!decode_) return;
  const auto decode = std::move(decode_);
  // A moved-from std::function may still hold something, so it is cleared to keep the check above
  // from decoding again.
  decode_ = nullptr;
  data_ = decode();
  // The mixer reads frames x channels samples whatever the file does meanwhile.
  data_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0.f);
}

bool AudioClip::SetData(const std::vector<float>& interleaved, int offsetFrames) {
  // Decoding first keeps a later first read from overwriting the samples set here.
  LoadSamples();
  if (offsetFrames < 0 || interleaved.size() % static_cast<size_t>(channels_) != 0) return false;
  const size_t start = static_cast<size_t>(offsetFrames) * static_cast<size_t>(channels_);
  // Counted in samples, not frames: a stereo clip of 100 frames holds 200, so at offset 90 at most
  // 20 fit.
  if (start + interleaved.size() > data_.size()) return false;
  std::copy(interleaved.begin(), interleaved.end(), data_.begin() + static_cast<std::ptrdiff_t>(start));
  return true;
}

void AudioClip::Assign(std::vector<float> interleaved, int channels, int frequency) {
  data_ = std::move(interleaved);
  decode_ = nullptr;
  channels_ = channels;
  frequency_ = frequency;
  frames_ = channels > 0 ? static_cast<int>(data_.size()) / channels : 0;
}

void AudioClip::AssignLater(int frames, int channels, int frequency, std::function<std::vector<float>()> decode) {
  data_ = {};
  decode_ = std::move(decode);
  channels_ = channels;
  frequency_ = frequency;
  frames_ = frames;
}

}  // namespace engine::audio
