// Decibel arithmetic, mixer groups and exposed parameters, and routing sources to groups.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/World.h"

namespace engine::audio {
namespace {

// The game's mapping of a volume slider to a mixer level: v · 80 − 80 dB.
float SliderLevel(float volume) { return volume * 80 - 80; }

TEST(DecibelsTest, ConvertBetweenLevelsAndGains) {
  struct Case {
    float decibels;
    float linear;
  };
  // Gain is 10^(dB / 20), so -20 dB is 0.1 and -6.0206 dB is one half. From -80 dB down the gain
  // counts as zero, not as the 0.0001 the formula would give.
  const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {20, 10}, {-80, 0}, {-120, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(DecibelsToLinear(c.decibels), c.linear, 1e-5f) << c.decibels;
    // Silence does not convert back to one level: -80 and -120 dB both have gain 0, which returns
    // as kSilenceDecibels.
    if (c.linear > 0) {
      EXPECT_NEAR(LinearToDecibels(c.linear), c.decibels, 1e-3f) << c.linear;
    }
  }
  EXPECT_EQ(LinearToDecibels(0), kSilenceDecibels);
  // By the formula this gain would be -180 dB, so the result is held at the floor.
  EXPECT_EQ(LinearToDecibels(1e-9f), kSilenceDecibels) << "never below silence";
  EXPECT_EQ(DecibelsToLinear(SliderLevel(0)), 0) << "a slider at zero is silent";
  // Half way on the slider is 0.5 * 80 - 80 = -40 dB, a gain of 0.01.
  EXPECT_NEAR(DecibelsToLinear(SliderLevel(0.5f)), 0.01f, 1e-6f);
  EXPECT_EQ(DecibelsToLinear(SliderLevel(1)), 1);
}

// A Master group with three children and one exposed parameter for each group. Parents are listed
// before their children because Define only links a group to one it has already seen. SFX is
// authored at half gain, so tests can tell an authored level from the default 0 dB.
std::shared_ptr<AudioMixer> GameMixer() {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->Define(
      {{"Master", "", 0}, {"Music", "Master", 0}, {"SFX", "Master", -6.0206f}, {"Ambience", "Master", 0}},
      {{"MasterVolume", "Master"}, {"MusicVolume", "Music"}, {"SFXVolume", "SFX"}, {"AmbienceVolume", "Ambience"}});
  return mixer;
}

TEST(AudioMixerTest, ExposedParametersSetGroupLevelsThatMultiplyDownTheTree) {
  const auto mixer = GameMixer();
  AudioMixerGroup& music = *mixer->FindGroup("Music");
  AudioMixerGroup& sfx = *mixer->FindGroup("SFX");
  EXPECT_EQ(music.parent(), mixer->FindGroup("Master"));
  // Master's gain of 1 times SFX's own 0.5.
  EXPECT_NEAR(mixer->Gain(sfx), 0.5f, 1e-5f);

  ASSERT_TRUE(mixer->SetFloat("MusicVolume", SliderLevel(0.5f)));
  EXPECT_NEAR(mixer->Gain(music), 0.01f, 1e-6f);
  // Halves both branches: Music goes from 0.01 to 0.005 and SFX from 0.5 to 0.25, while their own
  // levels stay as they were.
  ASSERT_TRUE(mixer->SetFloat("MasterVolume", -6.0206f));
  EXPECT_NEAR(mixer->Gain(music), 0.005f, 1e-6f);
  EXPECT_NEAR(mixer->Gain(sfx), 0.25f, 1e-5f);
  ASSERT_TRUE(mixer->SetFloat("MasterVolume", SliderLevel(0)));
  EXPECT_EQ(mixer->Gain(sfx), 0) << "silence at the top silences everything below";

  float level = 1;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", level));
  EXPECT_FLOAT_EQ(level, -40);
  EXPECT_TRUE(mixer->SetFloat("AmbienceVolume", -200));
  EXPECT_TRUE(mixer->GetFloat("AmbienceVolume", level));
  EXPECT_EQ(level, -80) << "kept within -80 to +20 dB";
  EXPECT_TRUE(mixer->SetFloat("AmbienceVolume", 50));
  EXPECT_TRUE(mixer->GetFloat("AmbienceVolume", level));
  EXPECT_EQ(level, 20);
  EXPECT_TRUE(mixer->ClearFloat("SFXVolume"));
  EXPECT_TRUE(mixer->GetFloat("SFXVolume", level));
  EXPECT_NEAR(level, -6.0206f, 1e-4f) << "back to the authored level";

  // An unknown parameter is reported by the return value, not by an exception.
  EXPECT_FALSE(mixer->SetFloat("Loudness", 0));
  EXPECT_FALSE(mixer->GetFloat("Loudness", level));
}

TEST(AudioMixerTest, BadDefinitionsAreLeftOutAndTheRestWorks) {
  AudioMixer mixer;
  // Holds a second Master, a group whose parent is defined only after it, and a parameter for a
  // group that does not exist. Orphan is kept as a root of its own and its parameter still works;
  // only the broken parts are dropped.
  mixer.Define({{"Master", "", 0}, {"Master", "", 0}, {"Orphan", "Later", -20}, {"Later", "Master", 0}},
               {{"OrphanVolume", "Orphan"}, {"Missing", "Nowhere"}});
  EXPECT_NE(mixer.FindGroup("Orphan"), nullptr);
  EXPECT_EQ(mixer.FindGroup("Orphan")->parent(), nullptr) << "a parent must come first";
  EXPECT_TRUE(mixer.SetFloat("OrphanVolume", 0));
  EXPECT_FALSE(mixer.SetFloat("Missing", 0));
}

class MixerAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("ostrak-mixer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Audio");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it.
    std::ofstream(root_ / "Audio" / "GameMixer.json") << R"({"type": "AudioMixer", "fields": {
      "groups": [{"name": "Master", "parent": "", "volume": 0}, {"name": "SFX", "parent": "Master", "volume": -20}],
      "exposedParameters": [{"name": "MasterVolume", "group": "Master"}, {"name": "SFXVolume", "group": "SFX"}]}})";
    Assets::SetRoot(root_);
  }
  void TearDown() override {
    // The asset cache is shared by the whole process; without this, a later test could be given a
    // mixer from the folder removed here.
    Assets::ClearCache();
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
};

TEST_F(MixerAssetTest, SourcesInSceneDataNameTheirGroupByMixerPathAndGroupName) {
  World world;
  Scene& scene = world.CreateScene("Sounds");
  const auto roots = BuildObjects(scene, Json::parse(R"([{"name": "SFXPlayer", "components": [
    {"type": "AudioSource", "fields": {"outputAudioMixerGroup": "Audio/GameMixer.json#SFX", "loop": true,
                                        "volume": 0.5, "playOnAwake": false}}]}])"),
                                  nullptr, "test");
  auto* source = roots.front()->GetComponent<AudioSource>();
  ASSERT_TRUE(source->outputAudioMixerGroup());
  EXPECT_EQ(source->outputAudioMixerGroup()->name(), "SFX");
  EXPECT_TRUE(source->loop());
  const auto mixer = Assets::Load<AudioMixer>("Audio/GameMixer.json");
  // Compares addresses: the source and a direct load must share one mixer, or a level set on the
  // loaded asset would not reach the source.
  EXPECT_EQ(&source->outputAudioMixerGroup()->audioMixer(), mixer.get()) << "the one loaded asset";
  // SFX is authored at -20 dB under a Master at 0 dB, so its gain is 0.1.
  EXPECT_NEAR(mixer->Gain(*source->outputAudioMixerGroup()), 0.1f, 1e-6f);

  ExternalReferences externals;
  // Writing the object back must give the same reference text that it was built from.
  const Json written = WriteObjectTree(*roots.front(), externals);
  EXPECT_EQ(written["components"][0]["fields"]["outputAudioMixerGroup"], "Audio/GameMixer.json#SFX");

  // In turn an unknown group, a path without a group name and a mixer file that does not exist.
  for (const char* bad : {"Audio/GameMixer.json#Voices", "Audio/GameMixer.json", "Audio/Nothing.json#SFX"}) {
    // A braced list becomes a JSON object when each element is a pair starting with a string, and
    // an array otherwise. The extra braces after "components" therefore make an array of one
    // object. The node itself is a single object, which BuildObjects takes as well as an array.
    const Json node = {
        {{"name", "Bad"}, {"components", {{{"type", "AudioSource"}, {"fields", {{"outputAudioMixerGroup", bad}}}}}}}};
    EXPECT_THROW(BuildObjects(scene, node, nullptr, "test"), AssetError) << bad;
  }
}

}  // namespace
}  // namespace engine::audio
