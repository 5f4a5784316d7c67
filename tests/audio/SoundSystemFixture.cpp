/*
 * Builds the sound system under test in code, in place of a loaded scene, and gives the tests
 * their clock and their view of the mixer. The constructor points the preference store at a
 * temporary folder before a sound system can read from it. MakeSoundSystem then assembles the
 * objects and leaves the result in sound, which Level reads, so Level needs MakeSoundSystem to
 * have run first.
 */
#include "audio/SoundSystemFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "sdk/PreferenceStore.h"

namespace {

std::shared_ptr<engine::audio::AudioMixer> GameMixer() {
  auto mixer = std::make_shared<engine::audio::AudioMixer>();
  // Each group gives its name, its parent and its level in decibels; the second list ties the
  // parameter names to the groups they control.
  mixer->Define(
      {{"Master", "", 0}, {"Music", "Master", 0}, {"SFX", "Master", 0}, {"Ambience", "Master", -6}},
      {{"MasterVolume", "Master"}, {"MusicVolume", "Music"}, {"SFXVolume", "SFX"}, {"AmbienceVolume", "Ambience"}});
  return mixer;
}

}  // namespace

SoundSystemFixture::SoundSystemFixture() { Ostrak::PreferenceStore::UseFolder(folder.path()); }

// Members are destroyed after this body, so the store leaves the temporary folder while the folder
// still exists.
SoundSystemFixture::~SoundSystemFixture() { Ostrak::PreferenceStore::UseFolder({}); }

std::shared_ptr<engine::Template> SoundSystemFixture::PlayerTemplate(bool broken) {
  auto original = std::make_shared<engine::Template>();
  original->object =
      broken ? engine::Json::parse(R"({"name": "Player"})") : engine::Json::parse(R"({"name": "Player", "components": [
                                  {"type": "AudioSource", "fields": {"playOnAwake": false}}]})");
  return original;
}

SoundSystem& SoundSystemFixture::MakeSoundSystem(bool runFirstFrame) {
  engine::SceneObject& object = *engine::SceneObject::Create("SoundSystem");
  // The object stays inactive while it is put together, so that when it is activated the mixer,
  // players and clips are already set.
  object.SetActive(false);
  sound = object.AddComponent<SoundSystem>();
  sound->Mixer = GameMixer();
  engine::SceneObject& music = *engine::SceneObject::Create("MusicPlayer");
  music.transform().SetParent(&object.transform(), false);
  auto* musicPlayer = music.AddComponent<engine::audio::AudioSource>();
  musicPlayer->SetPlayOnAwake(false);
  sound->MusicPlayer = musicPlayer;
  sound->SFXPlayerPreb = PlayerTemplate();
  sound->AmbPlayerPreb = PlayerTemplate();
  const int frames = static_cast<int>(kClipSeconds * 1000);
  // A clip's index must equal its sound identifier, and the last identifier needs a clip as well,
  // hence the <= in the loop.
  for (int id = 0; id <= static_cast<int>(SoundIDs::SFX_OUCH); ++id)
    sound->clips.push_back(engine::audio::AudioClip::Create("clip" + std::to_string(id), frames, 1, 1000));
  object.SetActive(true);
  if (runFirstFrame) Frames(1);
  return *sound;
}

void SoundSystemFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
}

float SoundSystemFixture::Level(const char* parameter) const {
  // No test expects 1000, so a parameter that could not be read is not mistaken for a real level.
  float decibels = 1000;
  EXPECT_TRUE(sound->Mixer->GetFloat(parameter, decibels)) << parameter;
  return decibels;
}

void SoundSystemFixture::ReopenStore() const { Ostrak::PreferenceStore::UseFolder(folder.path()); }
