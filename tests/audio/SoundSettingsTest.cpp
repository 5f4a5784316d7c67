/*
 * Checks how stored volumes and on/off switches turn into mixer levels, and how they survive from
 * one run to the next. Settings are read from the preference store when the sound system starts,
 * so a test that needs stored values writes them before MakeSoundSystem. Afterwards the tests
 * change settings through the sound system and compare two things that can differ: the setting it
 * keeps and the level the mixer reports. A new run is imitated by destroying the sound system,
 * running a frame and building another one on the same store.
 */
#include <initializer_list>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/SceneObject.h"
#include "sdk/OfflineData.h"
#include "sdk/SaveString.h"
#include "audio/SoundSystemFixture.h"

namespace {

using Ostrak::OfflineData;
using Ostrak::SaveString;

class SoundSettingsTest : public SoundSystemFixture {};

TEST_F(SoundSettingsTest, AVolumeBecomesALinearLevelFromSilenceToFull) {
  // The level is -80 + 80 * volume with the volume first held within 0 to 1. So 0.25 gives -80 +
  // 20 = -60, while 2 counts as 1 and gives 0, and -1 counts as 0 and gives -80.
  const struct {
    float volume, decibels;
  } cases[] = {{1, 0}, {0, -80}, {0.5f, -40}, {0.25f, -60}, {0.75f, -20}, {2, 0}, {-1, -80}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SoundSystem::MixerLevel(c.volume), c.decibels) << c.volume;
}

TEST_F(SoundSettingsTest, TheFirstFrameAppliesMasterMusicAndEffectsButLeavesAmbienceAtTheMixersLevel) {
  // Effects are stored with volume 0.25 but switched off, so the expected level is -80 and not
  // -60. Ambience is switched off too, yet its group stays at -6, the level the fixture's mixer
  // defines.
  OfflineData::SetString(SaveString::AUDIO_SETTING,
                         R"({"sfxVolume":0.25,"musicVolume":0.5,"ambVolume":0.75,"musicEnabled":true,)"
                         R"("sfxEnabled":false,"ambEnabled":false})");
  MakeSoundSystem();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MASTER_VOLUME), 0);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -40);
  EXPECT_FLOAT_EQ(Level(SoundSystem::SFX_VOLUME), -80);
  EXPECT_FLOAT_EQ(Level(SoundSystem::AMB_VOLUME), -6) << "the ambience group keeps its authored level";
  EXPECT_FALSE(sound->IsAmbEnable());
  EXPECT_FLOAT_EQ(sound->setting.ambVolume, 0.75f);
}

TEST_F(SoundSettingsTest, AVolumeChangedWhileDisabledIsKeptSilentUntilTheKindIsEnabled) {
  MakeSoundSystem();
  sound->OnEnableMusic(false);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -80);
  // While music is off the new volume goes only into the setting. Enabling then works out the
  // level from it: 0.5 gives -40, not the 0 that applied before.
  sound->OnMusicVolumeChange(0.5f, true);
  EXPECT_FLOAT_EQ(sound->setting.musicVolume, 0.5f);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -80);
  sound->OnEnableMusic(true);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -40);
}

TEST_F(SoundSettingsTest, EachKindReachesOnlyItsOwnParameterAndStoredVolume) {
  MakeSoundSystem();
  // The member pointers let one loop run the same steps on each kind, reading that kind's own
  // volume and switch from the settings.
  const struct {
    SoundType type;
    const char* parameter;
    float AudioSetting::*volume;
    bool AudioSetting::*enabled;
  } kinds[] = {
      {SoundType::MUSIC, SoundSystem::MUSIC_VOLUME, &AudioSetting::musicVolume, &AudioSetting::musicEnabled},
      {SoundType::SFX, SoundSystem::SFX_VOLUME, &AudioSetting::sfxVolume, &AudioSetting::sfxEnabled},
      {SoundType::AMBIENCE, SoundSystem::AMB_VOLUME, &AudioSetting::ambVolume, &AudioSetting::ambEnabled},
  };
  for (const auto& kind : kinds) {
    // Each round starts from default settings and all three levels at 0. The checks at the end of
    // the loop rely on this: a neighbour that is no longer at level 0 and volume 1 was touched by
    // mistake.
    sound->setting = AudioSetting{};
    for (const auto& other : kinds) sound->Mixer->SetFloat(other.parameter, 0);

    sound->OnVolumeChanged(kind.type, 0.5f);
    EXPECT_FLOAT_EQ(sound->setting.*kind.volume, 0.5f);
    EXPECT_FLOAT_EQ(Level(kind.parameter), -40);
    // The percentage applies to the stored volume: half of 0.5 is 0.25, which is -60.
    sound->OnVolumeChangeByPercent(kind.type, 0.5f, false);
    EXPECT_FLOAT_EQ(Level(kind.parameter), -60);
    EXPECT_FLOAT_EQ(sound->setting.*kind.volume, 0.5f) << "not stored unless forced";
    // The call before left the stored 0.5 alone, so this one starts from 0.5 again and stores
    // 0.25. Had the first been stored, the result would be 0.125.
    sound->OnVolumeChangeByPercent(kind.type, 0.5f, true);
    EXPECT_FLOAT_EQ(sound->setting.*kind.volume, 0.25f);
    sound->OnSoundStatusChanged(kind.type, false);
    EXPECT_FALSE(sound->setting.*kind.enabled);
    EXPECT_FLOAT_EQ(Level(kind.parameter), -80);
    // Enabling goes back to the stored 0.25, so the level returns to -60 and not to full.
    sound->OnSoundStatusChanged(kind.type, true);
    EXPECT_FLOAT_EQ(Level(kind.parameter), -60);

    for (const auto& other : kinds)
      if (other.parameter != kind.parameter) {
        EXPECT_FLOAT_EQ(Level(other.parameter), 0) << kind.parameter << " touched " << other.parameter;
        EXPECT_FLOAT_EQ(sound->setting.*other.volume, 1);
      }
  }
}

TEST_F(SoundSettingsTest, LoopingKindsDuckAndComeBackWithoutChangingTheSettings) {
  MakeSoundSystem();
  sound->OnVolumeChanged(SoundType::MUSIC, 0.5f);
  sound->OnVolumeChanged(SoundType::AMBIENCE, 1);
  sound->OnVolumeChanged(SoundType::SFX, 1);

  // Ducking takes the looping kinds to 0.8 of their stored volume: music from 0.5 to 0.4, which is
  // -48, and ambience from 1 to 0.8, which is -16. Effects are left alone.
  sound->ReduceLoopTypeVolume();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), SoundSystem::MixerLevel(0.4f));
  EXPECT_FLOAT_EQ(Level(SoundSystem::AMB_VOLUME), SoundSystem::MixerLevel(0.8f));
  EXPECT_FLOAT_EQ(Level(SoundSystem::SFX_VOLUME), 0);
  sound->ResumeLoopTypeVolume();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -40);
  EXPECT_FLOAT_EQ(Level(SoundSystem::AMB_VOLUME), 0);

  // This pair does not work from the stored music volume. With 0.5 stored, which alone would be
  // -40, lowering gives -20 and resuming gives 0, and the stored value stays as it was.
  sound->LowerBGMVolume();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -20);
  sound->ResumeBGMVolume();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), 0);
  EXPECT_FLOAT_EQ(sound->setting.musicVolume, 0.5f);
  EXPECT_FLOAT_EQ(sound->setting.ambVolume, 1);
}

TEST_F(SoundSettingsTest, SettingsAreWrittenAtPauseAsJsonAndReadByTheNextRun) {
  MakeSoundSystem();
  sound->OnVolumeChanged(SoundType::SFX, 0.5f);
  sound->OnVolumeChanged(SoundType::AMBIENCE, 0.25f);
  sound->OnEnableMusic(false);
  EXPECT_FALSE(OfflineData::ContainsKey(SaveString::AUDIO_SETTING)) << "nothing is written before a pause";

  world.BroadcastApplicationPause(true);
  EXPECT_EQ(OfflineData::GetString(SaveString::AUDIO_SETTING),
            R"({"sfxVolume":0.5,"musicVolume":1.0,"ambVolume":0.25,"musicEnabled":false,"sfxEnabled":true,)"
            R"("ambEnabled":true})");

  // The store is read again from its file, so values that the pause had left only in memory would
  // be lost here and the checks below would fail.
  ReopenStore();
  SoundSystem& first = *sound;
  // The old sound system has to be gone, which takes a frame, before the next one is built.
  engine::Destroy(&first.sceneObject());
  Frames(1);
  MakeSoundSystem();
  EXPECT_FLOAT_EQ(sound->setting.sfxVolume, 0.5f);
  EXPECT_FLOAT_EQ(sound->setting.ambVolume, 0.25f);
  EXPECT_FALSE(sound->IsMusicEnable());
  // Music has volume 1 but was stored as disabled, hence -80. Effects are enabled at 0.5, hence
  // -40.
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -80);
  EXPECT_FLOAT_EQ(Level(SoundSystem::SFX_VOLUME), -40);
}

// A desktop window that is closed is never paused: the player's choice is kept at quit as well.
TEST_F(SoundSettingsTest, SettingsAreWrittenAtQuitToo) {
  MakeSoundSystem();
  sound->OnEnableSFX(false);
  world.BroadcastApplicationQuit();
  ReopenStore();
  engine::Destroy(&sound->sceneObject());
  Frames(1);
  MakeSoundSystem();
  EXPECT_FALSE(sound->IsSFXEnable());
}

TEST_F(SoundSettingsTest, UnreadableOrMissingSettingsGiveTheDefaults) {
  // The cases include text that is no JSON, JSON of the wrong shape and a member of the wrong
  // type; the null pointer stands for a key that is absent. The list type is spelled out because
  // it cannot be deduced from string literals mixed with nullptr.
  for (const char* stored :
       std::initializer_list<const char*>{"", "not json", "[1, 2]", R"({"sfxVolume": "loud"})", nullptr}) {
    if (stored)
      OfflineData::SetString(SaveString::AUDIO_SETTING, stored);
    else
      OfflineData::ClearKey(SaveString::AUDIO_SETTING);
    MakeSoundSystem();
    const AudioSetting defaults;
    // Comparing the JSON text covers each saved member at once, so a half-read record would show
    // up too.
    EXPECT_EQ(engine::ToJsonText(sound->setting), engine::ToJsonText(defaults)) << (stored ? stored : "(no key)");
    EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), 0);
    engine::Destroy(&sound->sceneObject());
    Frames(1);
  }
}

TEST_F(SoundSettingsTest, AMissingMemberKeepsItsDefault) {
  OfflineData::SetString(SaveString::AUDIO_SETTING, R"({"musicVolume":0.5})");
  MakeSoundSystem();
  EXPECT_FLOAT_EQ(sound->setting.musicVolume, 0.5f);
  EXPECT_TRUE(sound->IsSFXEnable());
  EXPECT_FLOAT_EQ(sound->setting.sfxVolume, 1);
}

TEST_F(SoundSettingsTest, TheGameFallsSilentWhileAnotherAppPlaysWhenItResumes) {
  bool otherAppPlaying = false;
  // The first frame is held back so that the probe for other audio can be replaced before Start
  // runs.
  MakeSoundSystem(false);
  // The flag is captured by reference, so changing it later changes what the probe answers.
  sound->otherAudioPlaying = [&] { return otherAppPlaying; };
  Frames(1);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MASTER_VOLUME), 0);

  otherAppPlaying = true;
  world.BroadcastApplicationPause(true);
  world.BroadcastApplicationPause(false);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MASTER_VOLUME), -80);
  otherAppPlaying = false;
  Frames(5);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MASTER_VOLUME), -80) << "only a resume looks again";
  world.BroadcastApplicationPause(true);
  world.BroadcastApplicationPause(false);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MASTER_VOLUME), 0);
}

TEST_F(SoundSettingsTest, IsDestroyTellsWhenTheSoundSystemHasGone) {
  MakeSoundSystem();
  EXPECT_FALSE(SoundSystem::IsDestroy());
  engine::Destroy(&sound->sceneObject());
  Frames(1);
  EXPECT_TRUE(SoundSystem::IsDestroy());
  // Building a new sound system must clear the mark left by the old one, or later callers would
  // think sound was still gone.
  MakeSoundSystem();
  EXPECT_FALSE(SoundSystem::IsDestroy());
}

}  // namespace
