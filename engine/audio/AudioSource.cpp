/*
 * Drives sound through Voice objects shared with the mixer: NewVoice fills one, AudioSystem::Start
 * hands it over, and from then on the source steers it by writing to its flags. Ending a sound
 * means setting finished and dropping the source's reference; the mixer lets go of its own later.
 * Setters such as SetVolume only store a field, and SyncVoices copies the values into live voices
 * once a frame. Flags and positions are touched under the back end's lock, because a device thread
 * may be reading them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroupCodec.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Voice.h"
#include "engine/core/SceneObject.h"

namespace engine::audio {
namespace {

constexpr float kMaxPitch = 3;

AudioBackend* BackendOf(AudioSystem* system) { return system ? &system->backend() : nullptr; }

bool Sounding(const std::shared_ptr<Voice>& voice) { return voice && !voice->finished && !voice->paused; }

}  // namespace

OSTRAK_REGISTER(AudioSource, "AudioSource") {
  type.Base<Component>();
  type.Field("clip", &AudioSource::clip_);
  type.Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup_);
  type.Field("playOnAwake", &AudioSource::playOnAwake_);
  type.Field("loop", &AudioSource::loop_);
  type.Field("volume", &AudioSource::volume_);
  type.Field("pitch", &AudioSource::pitch_);
  type.Field("mute", &AudioSource::mute_);
  type.Method("Play", &AudioSource::Play);
  type.Method("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() {
  if (AudioSystem* system = AudioSystem::Current(); system && registered_) system->Unregister(*this);
}

void AudioSource::OnEnable() {
  if (AudioSystem* system = AudioSystem::Current()) {
    system->Register(*this);
    registered_ = true;
  }
  if (playOnAwake_ && clip_) Play();
}

// A source off the system's list gets no more SyncVoices, so a voice left running would keep its
// last gain and pitch; hence the Stop.
void AudioSource::OnDisable() {
  Stop();
  if (AudioSystem* system = AudioSystem::Current(); system && registered_) system->Unregister(*this);
  registered_ = false;
}

// Setting the same clip again leaves it playing. Otherwise the voice is marked finished before it
// is dropped, since the mixer holds its own reference and would play on. One-shots are not
// touched.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  if (voice_) {
    AudioLock lock(BackendOf(AudioSystem::Current()));
    voice_->finished = true;
  }
  voice_.reset();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.f, kMaxPitch); }

bool AudioSource::CanPlay() const {
  return AudioSystem::Current() && enabled() && sceneObject().activeInHierarchy() && !isDestroyed();
}

// Muting gives a gain of 0 but does not stop anything: voices keep advancing silently. Otherwise
// the levels multiply, so volume 0.5 in a group at 0.5 gives 0.25.
float AudioSource::Gain() const {
  if (mute_) return 0;
  return volume_ * (outputAudioMixerGroup_ ? outputAudioMixerGroup_->audioMixer().Gain(*outputAudioMixerGroup_) : 1.f);
}

// The gain is set here as well as in SyncVoices, because the device may render the voice before
// the frame ends.
std::shared_ptr<Voice> AudioSource::NewVoice(std::shared_ptr<AudioClip> clip, float volumeScale) const {
  auto voice = std::make_shared<Voice>();
  voice->clip = std::move(clip);
  voice->volumeScale = volumeScale;
  voice->gain = Gain() * volumeScale;
  voice->pitch = pitch_;
  return voice;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay()) return;
  AudioSystem& system = *AudioSystem::Current();
  {
    // The lock covers only the flags and is released at the end of this scope, before Start takes
    // it itself.
    AudioLock lock(&system.backend());
    if (voice_ && voice_->paused && !voice_->finished) {
      voice_->paused = false;
      return;
    }
    if (voice_) voice_->finished = true;
  }
  voice_ = NewVoice(clip_, 1);
  voice_->loop = loop_;
  system.Start(voice_);
}

void AudioSource::Stop() {
  {
    AudioLock lock(BackendOf(AudioSystem::Current()));
    if (voice_) voice_->finished = true;
    for (const auto& shot : oneShots_) shot->finished = true;
  }
  voice_.reset();
  oneShots_.clear();
}

void AudioSource::Pause() {
  AudioLock lock(BackendOf(AudioSystem::Current()));
  if (voice_) voice_->paused = true;
  for (const auto& shot : oneShots_) shot->paused = true;
}

void AudioSource::UnPause() {
  AudioLock lock(BackendOf(AudioSystem::Current()));
  if (voice_) voice_->paused = false;
  for (const auto& shot : oneShots_) shot->paused = false;
}

// The voice goes into oneShots_ so that Stop, Pause and SyncVoices reach it. It never loops, and a
// negative scale counts as 0.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  auto voice = NewVoice(std::move(clip), std::max(volumeScale, 0.f));
  oneShots_.push_back(voice);
  AudioSystem::Current()->Start(std::move(voice));
}

bool AudioSource::isPlaying() const {
  AudioLock lock(BackendOf(AudioSystem::Current()));
  return Sounding(voice_) || std::any_of(oneShots_.begin(), oneShots_.end(), Sounding);
}

// Position counts clip frames, so 24000 at 48000 Hz reads as 0.5 seconds whatever the pitch.
float AudioSource::time() const {
  AudioLock lock(BackendOf(AudioSystem::Current()));
  if (!voice_ || voice_->finished || !voice_->clip) return 0;
  return static_cast<float>(voice_->position / voice_->clip->frequency());
}

void AudioSource::SetTime(float seconds) {
  AudioLock lock(BackendOf(AudioSystem::Current()));
  if (!voice_ || voice_->finished || !voice_->clip) return;
  const double frames = static_cast<double>(std::max(seconds, 0.f)) * voice_->clip->frequency();
  voice_->position = std::min(frames, static_cast<double>(voice_->clip->samples()));
}

// Takes no lock because EndFrame already holds it. Each one-shot keeps its own share: source gain
// 0.5 and scale 0.5 give 0.25.
void AudioSource::SyncVoices() {
  const float gain = Gain();
  if (voice_) {
    voice_->gain = gain;
    voice_->pitch = pitch_;
    voice_->loop = loop_;
  }
  std::erase_if(oneShots_, [](const std::shared_ptr<Voice>& shot) { return shot->finished; });
  for (const auto& shot : oneShots_) {
    shot->gain = gain * shot->volumeScale;
    shot->pitch = pitch_;
  }
}

}  // namespace engine::audio
