#pragma once
// Plays clips on its object: one clip at a time with Play (looping or not), any number of
// overlapping one-shots with PlayOneShot. It sounds at volume × the gain of its mixer group, and
// plays only while enabled on an active object (disabling stops it). Without an AudioSystem
// nothing plays and isPlaying stays false.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine::audio {

class AudioClip;
class AudioLock;
class AudioMixerGroup;
struct Voice;

class AudioSource final : public Component {
  OSTRAK_OBJECT(AudioSource)

 public:
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops the one playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return outputAudioMixerGroup_; }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { outputAudioMixerGroup_ = std::move(group); }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // 0 to 1.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // Playback speed, 0 to 3; it changes the time a clip takes.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }

  // From the start, or from where Pause left it.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // The clip or a one-shot is sounding (paused ones are not).
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;
  void SetTime(float seconds);

  // --- used by AudioSystem, under its lock ---
  void SyncVoices();
  void Detach() { registered_ = false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay() const;
  float Gain() const;
  std::shared_ptr<Voice> NewVoice(std::shared_ptr<AudioClip> clip, float volumeScale) const;

  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup_;
  bool playOnAwake_ = true;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;

  std::shared_ptr<Voice> voice_;
  std::vector<std::shared_ptr<Voice>> oneShots_;
  bool registered_ = false;
};

}  // namespace engine::audio
