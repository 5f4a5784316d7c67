#pragma once
// Plays the game's music, one-shot effects and ambience loops by sound identifier, each kind
// through its own group of the mixer, and keeps the player's sound settings. It lives in the boot
// scene as the single instance. Effects and ambience play on players copied from a template on
// demand; the pools only grow, and an idle player is reused before a new one is made.
//
// Settings are read on the first frame and written when the application pauses or quits.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSetting.h"
#include "audio/SoundIDs.h"
#include "audio/SoundType.h"
#include "sdk/SingletonComponent.h"

namespace engine {
class Template;
class Transform;
namespace audio {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace audio
}  // namespace engine

class SoundSystem final : public Ostrak::SingletonComponent<SoundSystem> {
  OSTRAK_OBJECT(SoundSystem)

 public:
  using AudioSource = engine::audio::AudioSource;

  // The mixer's exposed parameters, in decibels.
  static constexpr const char* MASTER_VOLUME = "MasterVolume";
  static constexpr const char* MUSIC_VOLUME = "MusicVolume";
  static constexpr const char* SFX_VOLUME = "SFXVolume";
  static constexpr const char* AMB_VOLUME = "AmbienceVolume";
  // The mixer level of silence.
  static constexpr float MIN_MIXER_VALUE = -80.0f;

  std::shared_ptr<engine::audio::AudioMixer> Mixer;
  engine::Ref<AudioSource> MusicPlayer;
  std::shared_ptr<engine::Template> SFXPlayerPreb;
  std::shared_ptr<engine::Template> AmbPlayerPreb;
  std::vector<std::shared_ptr<engine::audio::AudioClip>> clips;  // indexed by SoundIDs
  std::vector<engine::Ref<AudioSource>> sfxPool;
  std::vector<engine::Ref<AudioSource>> ambPool;
  AudioSetting setting;
  // Whether another application is playing audio; the native bridge unless replaced.
  std::function<bool()> otherAudioPlaying;

  SoundSystem();

  // Set once the sound system has been destroyed, for code that runs during shutdown.
  static bool IsDestroy() { return isDestroy; }
  // v · 80 − 80 dB for a volume v in 0 to 1.
  static float MixerLevel(float volume);

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The player the sound started on, or none when the identifier is outside the clip table or no
  // player could be had.
  AudioSource* Play(SoundType type, SoundIDs soundID, bool loop);
  AudioSource* PlaySFX(SoundIDs id);
  // A random sound from `from` to `to`, both included.
  AudioSource* PlayRandomSFX(SoundIDs from, SoundIDs to);
  AudioSource* PlaySFX(std::shared_ptr<engine::audio::AudioClip> clip, bool loop);
  AudioSource* PlayBGM(SoundIDs id);
  AudioSource* PlayAmbience(SoundIDs id, bool loop);
  // Takes back a player a caller had moved elsewhere, keeping its local placement.
  void ReturnAudioSource(engine::Transform* audioTransform);

  bool IsMusicEnable() const { return setting.musicEnabled; }
  bool IsSFXEnable() const { return setting.sfxEnabled; }
  bool IsAmbEnable() const { return setting.ambEnabled; }
  void OnEnableMusic(bool enable);
  void OnEnableSFX(bool enable);
  void OnEnableAmb(bool enable);
  void OnSoundStatusChanged(SoundType type, bool enable);

  // settingChange: keep value as the kind's volume. A disabled kind's mixer level is left alone.
  void OnMusicVolumeChange(float value, bool settingChange);
  void OnSFXVolumeChange(float value, bool settingChange);
  void OnAmbVolumeChange(float value, bool settingChange);
  void OnVolumeChanged(SoundType type, float volume);
  // The kind at percent of its stored volume; stored only when forceSettingChange.
  void OnVolumeChangeByPercent(SoundType type, float percent, bool forceSettingChange);
  // Music and ambience at 80% while something else needs to be heard, then back.
  void ReduceLoopTypeVolume();
  void ResumeLoopTypeVolume();
  void LowerBGMVolume();
  void ResumeBGMVolume();
  void OnMasterVolumeChange(float value);
  // Silent while another application plays audio.
  void CheckMasterVolume();

 private:
  struct Pool {
    std::vector<engine::Ref<AudioSource>>& players;
    const std::shared_ptr<engine::Template>& original;
    const char* name;
  };
  Pool PoolFor(SoundType type);
  AudioSource* FreePlayer(const Pool& pool);
  void Attach(engine::Transform& player);
  static AudioSource* StartOn(AudioSource& player, std::shared_ptr<engine::audio::AudioClip> clip, bool loop);
  void SetLevel(const char* parameter, float volume);
  void ChangeVolume(float& stored, bool enabled, const char* parameter, float value, bool settingChange);
  void EnableKind(bool& stored, float volume, const char* parameter, bool enable);
  float& StoredVolume(SoundType type);
  void LoadSetting();
  void SaveSetting() const;

  static inline bool isDestroy = false;
};
