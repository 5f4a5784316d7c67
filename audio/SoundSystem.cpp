/*
 * Turns play requests into players started on a clip, and changes of settings into mixer levels. A
 * request takes either the one music player or an idle player from the pool of its kind, and
 * StartOn then gives it loop flag and clip and starts it. Switching a kind on or off and changing
 * its volume meet in EnableKind and ChangeVolume, which update the shared setting record and pass
 * the level on to SetLevel. Start has to load that record before anything saves it, because a save
 * writes whatever the record holds at that moment.
 */
#include "audio/SoundSystem.h"

#include <algorithm>
#include <string>

#include "sdk/OstrakSDK.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "sdk/Logger.h"
#include "sdk/OfflineData.h"
#include "sdk/PreferenceStore.h"
#include "sdk/SaveString.h"

using engine::audio::AudioClip;
using engine::audio::AudioSource;

OSTRAK_REGISTER(SoundSystem, "SoundSystem") {
  type.Base<Ostrak::SingletonComponent<SoundSystem>>();
  type.Field("Mixer", &SoundSystem::Mixer);
  type.Field("MusicPlayer", &SoundSystem::MusicPlayer);
  type.Field("SFXPlayerPreb", &SoundSystem::SFXPlayerPreb);
  type.Field("AmbPlayerPreb", &SoundSystem::AmbPlayerPreb);
  type.Field("clips", &SoundSystem::clips);
}

namespace {
constexpr const char* kSoundSystemTag = "[SoundSystem]";
}  // namespace

SoundSystem::SoundSystem() : otherAudioPlaying(&Ostrak::OstrakSDK::IsOtherAudioSourcesPlaying) {}

// The scale is linear in decibels: 1 gives 0 dB, 0.75 gives 0.75 · 80 − 80 = −20 dB, and 0 gives
// −80 dB. A stored 1.5 counts as 1.
float SoundSystem::MixerLevel(float volume) {
  // Stored settings come from a file: a volume outside 0..1 is read as the nearest end.
  return std::clamp(volume, 0.f, 1.f) * 80.f + MIN_MIXER_VALUE;
}

void SoundSystem::Awake() {
  SingletonComponent::Awake();
  // The flag is static and outlives the object, so a new instance has to lower it again after an
  // earlier one was destroyed.
  if (Instance() == this) isDestroy = false;
}

void SoundSystem::Start() {
  // A second sound system removes itself on creation and must not touch the shared mixer.
  if (Instance() != this) return;
  // The settings come first, since the enable calls below send the loaded volumes to the mixer.
  // Passing each flag back in leaves it unchanged and only applies its level.
  LoadSetting();
  CheckMasterVolume();
  OnEnableMusic(setting.musicEnabled);
  OnEnableSFX(setting.sfxEnabled);
}

void SoundSystem::OnApplicationPause(bool paused) {
  // A duplicate never loaded the settings; saving its defaults would overwrite the player's
  // choices.
  if (Instance() != this) return;
  if (paused)
    SaveSetting();
  else
    CheckMasterVolume();
}

// A desktop window that is closed is never paused first: without this the choice made in the
// settings view since the last pause would be lost.
void SoundSystem::OnApplicationQuit() {
  if (Instance() == this) SaveSetting();
}

void SoundSystem::OnDestroy() {
  // Only the current instance raises the flag; a duplicate that removes itself must not make the
  // sound system look gone.
  if (Instance() == this) isDestroy = true;
}

void SoundSystem::LoadSetting() {
  setting = AudioSetting{};
  try {
    if (!Ostrak::OfflineData::ContainsKey(Ostrak::SaveString::AUDIO_SETTING)) return;
    const std::string text = Ostrak::OfflineData::GetString(Ostrak::SaveString::AUDIO_SETTING);
    // Parsed into a separate record, so that text that fails halfway cannot leave the live
    // settings partly filled. Every early way out keeps the defaults assigned above.
    AudioSetting stored;
    if (const engine::Status read = engine::FromJsonText(text, stored); !read) {
      Ostrak::Logger::Warning("Stored sound settings unreadable (" + read.error() + "), using the defaults",
                              kSoundSystemTag);
      return;
    }
    setting = stored;
  } catch (const Ostrak::PreferenceStoreError& error) {
    Ostrak::Logger::Error(std::string("Cannot read the sound settings: ") + error.what(), kSoundSystemTag);
  }
}

// A store failure is logged and goes no further: the settings in memory stay as they are, and the
// next pause or quit tries again.
void SoundSystem::SaveSetting() const {
  try {
    Ostrak::OfflineData::SetString(Ostrak::SaveString::AUDIO_SETTING, engine::ToJsonText(setting));
  } catch (const Ostrak::PreferenceStoreError& error) {
    Ostrak::Logger::Error(std::string("Cannot store the sound settings: ") + error.what(), kSoundSystemTag);
  }
}

// --- playing ---

AudioSource* SoundSystem::Play(SoundType type, SoundIDs soundID, bool loop) {
  const auto index = static_cast<int>(soundID);
  if (index < 0 || index >= static_cast<int>(clips.size()) || !clips[index]) return nullptr;
  // Music has a single player, so a new track takes the place of the current one, while effects
  // and ambience can overlap on pooled players. An unset music player ends in the null result
  // below.
  AudioSource* player = type == SoundType::MUSIC ? MusicPlayer.get() : FreePlayer(PoolFor(type));
  return player ? StartOn(*player, clips[index], loop) : nullptr;
}

AudioSource* SoundSystem::PlaySFX(SoundIDs id) { return Play(SoundType::SFX, id, false); }

AudioSource* SoundSystem::PlayRandomSFX(SoundIDs from, SoundIDs to) {
  // The upper end of the integer range is exclusive, hence the + 1: from 4 to 6 draws from
  // Range(4, 7), which is 4, 5 or 6.
  const int id = engine::Random::Range(static_cast<int>(from), static_cast<int>(to) + 1);
  return Play(SoundType::SFX, static_cast<SoundIDs>(id), false);
}

// Plays a clip that need not be in the clip table, but shares the effects pool with the sounds
// played by identifier.
AudioSource* SoundSystem::PlaySFX(std::shared_ptr<AudioClip> clip, bool loop) {
  if (!clip) return nullptr;
  AudioSource* player = FreePlayer(PoolFor(SoundType::SFX));
  return player ? StartOn(*player, std::move(clip), loop) : nullptr;
}

AudioSource* SoundSystem::PlayBGM(SoundIDs id) { return Play(SoundType::MUSIC, id, true); }

AudioSource* SoundSystem::PlayAmbience(SoundIDs id, bool loop) { return Play(SoundType::AMBIENCE, id, loop); }

AudioSource* SoundSystem::StartOn(AudioSource& player, std::shared_ptr<AudioClip> clip, bool loop) {
  // Loop is set on every start because a reused player still carries the value of its last sound.
  player.SetLoop(loop);
  player.SetClip(std::move(clip));
  player.Play();
  return &player;
}

void SoundSystem::ReturnAudioSource(engine::Transform* audioTransform) {
  if (audioTransform) Attach(*audioTransform);
}

void SoundSystem::Attach(engine::Transform& player) {
  if (player.parent() != &transform()) player.SetParent(&transform(), false);
}

// The pool holds references, so FreePlayer's pruning and adding change the member vectors
// themselves. Every kind but ambience gets the effects pool; Play sends music elsewhere before it
// comes here.
SoundSystem::Pool SoundSystem::PoolFor(SoundType type) {
  if (type == SoundType::AMBIENCE) return {ambPool, AmbPlayerPreb, "AmbPlayerPreb"};
  return {sfxPool, SFXPlayerPreb, "SFXPlayerPreb"};
}

// Hands out the first idle player, or a new copy of the template when all are busy. The result is
// not marked as taken: until the caller starts it, the next call would hand out the same player.
AudioSource* SoundSystem::FreePlayer(const Pool& pool) {
  // A caller may have taken a player along into a level that has since been unloaded.
  std::erase_if(pool.players, [](const engine::Ref<AudioSource>& player) { return !player || player->isDestroyed(); });
  for (const engine::Ref<AudioSource>& player : pool.players) {
    if (player->isPlaying()) continue;
    // An idle player may still hang where a caller moved it, so it is brought back under the sound
    // system before reuse.
    Attach(player->transform());
    return player.get();
  }

  engine::SceneObject* copy = nullptr;
  if (pool.original) {
    try {
      copy = engine::Instantiate(*pool.original, &transform());
    } catch (const engine::AssetError& error) {
      Ostrak::Logger::Error(std::string(pool.name) + ": " + error.what(), kSoundSystemTag);
    }
  }
  AudioSource* player = copy ? copy->GetComponent<AudioSource>() : nullptr;
  if (!player) {
    Ostrak::Logger::Error(std::string(pool.name) + " had issue", kSoundSystemTag);
    // A copy without an audio source is useless and in no pool; left alone, another would pile up
    // with every request.
    if (copy) engine::Destroy(copy);
    return nullptr;
  }
  pool.players.emplace_back(player);
  return player;
}

// --- settings ---

void SoundSystem::SetLevel(const char* parameter, float volume) {
  if (!Mixer) {
    Ostrak::Logger::Error("No mixer to set " + std::string(parameter) + " on", kSoundSystemTag);
    return;
  }
  Mixer->SetFloat(parameter, MixerLevel(volume));
}

// Switching off sends volume 0, which is −80 dB, but keeps the stored volume. With 0.5 stored,
// switching on again returns to −40 dB.
void SoundSystem::EnableKind(bool& stored, float volume, const char* parameter, bool enable) {
  stored = enable;
  SetLevel(parameter, enable ? volume : 0.f);
}

void SoundSystem::OnEnableMusic(bool enable) {
  EnableKind(setting.musicEnabled, setting.musicVolume, MUSIC_VOLUME, enable);
}
void SoundSystem::OnEnableSFX(bool enable) { EnableKind(setting.sfxEnabled, setting.sfxVolume, SFX_VOLUME, enable); }
void SoundSystem::OnEnableAmb(bool enable) { EnableKind(setting.ambEnabled, setting.ambVolume, AMB_VOLUME, enable); }

void SoundSystem::OnSoundStatusChanged(SoundType type, bool enable) {
  switch (type) {
    case SoundType::MUSIC:
      OnEnableMusic(enable);
      break;
    case SoundType::AMBIENCE:
      OnEnableAmb(enable);
      break;
    default:
      OnEnableSFX(enable);
      break;
  }
}

// The two flags are independent. A disabled kind can still take a new stored volume, which is
// heard once it is enabled; without settingChange the level is temporary and the next enable call
// replaces it.
void SoundSystem::ChangeVolume(float& stored, bool enabled, const char* parameter, float value, bool settingChange) {
  if (settingChange) stored = value;
  if (enabled) SetLevel(parameter, value);
}

void SoundSystem::OnMusicVolumeChange(float value, bool settingChange) {
  ChangeVolume(setting.musicVolume, setting.musicEnabled, MUSIC_VOLUME, value, settingChange);
}
void SoundSystem::OnSFXVolumeChange(float value, bool settingChange) {
  ChangeVolume(setting.sfxVolume, setting.sfxEnabled, SFX_VOLUME, value, settingChange);
}
void SoundSystem::OnAmbVolumeChange(float value, bool settingChange) {
  ChangeVolume(setting.ambVolume, setting.ambEnabled, AMB_VOLUME, value, settingChange);
}

float& SoundSystem::StoredVolume(SoundType type) {
  switch (type) {
    case SoundType::MUSIC:
      return setting.musicVolume;
    case SoundType::AMBIENCE:
      return setting.ambVolume;
    default:
      return setting.sfxVolume;
  }
}

// Percent is a factor: 0.8 of a stored 0.5 gives 0.4, or −48 dB. With forceSettingChange the
// result becomes the new base, so repeated calls compound, from 0.5 to 0.4 to 0.32.
void SoundSystem::OnVolumeChangeByPercent(SoundType type, float percent, bool forceSettingChange) {
  const float value = StoredVolume(type) * percent;
  switch (type) {
    case SoundType::MUSIC:
      OnMusicVolumeChange(value, forceSettingChange);
      break;
    case SoundType::AMBIENCE:
      OnAmbVolumeChange(value, forceSettingChange);
      break;
    default:
      OnSFXVolumeChange(value, forceSettingChange);
      break;
  }
}

void SoundSystem::OnVolumeChanged(SoundType type, float volume) {
  switch (type) {
    case SoundType::MUSIC:
      OnMusicVolumeChange(volume, true);
      break;
    case SoundType::AMBIENCE:
      OnAmbVolumeChange(volume, true);
      break;
    default:
      OnSFXVolumeChange(volume, true);
      break;
  }
}

// Nothing is stored, so calling this twice still gives 80% of the stored volume, and the resume
// call gets the full volume back by applying a factor of 1.
void SoundSystem::ReduceLoopTypeVolume() {
  OnVolumeChangeByPercent(SoundType::AMBIENCE, 0.8f, false);
  OnVolumeChangeByPercent(SoundType::MUSIC, 0.8f, false);
}

void SoundSystem::ResumeLoopTypeVolume() {
  OnVolumeChangeByPercent(SoundType::AMBIENCE, 1.f, false);
  OnVolumeChangeByPercent(SoundType::MUSIC, 1.f, false);
}

void SoundSystem::LowerBGMVolume() { OnMusicVolumeChange(0.75f, false); }
void SoundSystem::ResumeBGMVolume() { OnMusicVolumeChange(1.f, false); }

void SoundSystem::OnMasterVolumeChange(float value) { SetLevel(MASTER_VOLUME, value); }

// An empty otherAudioPlaying counts as no other audio, which leaves the master at 0 dB.
void SoundSystem::CheckMasterVolume() { OnMasterVolumeChange(otherAudioPlaying && otherAudioPlaying() ? 0.f : 1.f); }
