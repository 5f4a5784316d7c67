// Clip sets from recipe files: what a recipe describes, what it refuses, and what the generator
// writes for the levels to name by asset path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tools/soundgen/WavFile.h"
#include "support/TempFolder.h"
#include "tools/soundgen/ClipRecipe.h"
#include "tools/soundgen/WavWriter.h"

namespace {

namespace fs = std::filesystem;
using namespace SoundGen;

// The strongest period of the signal between the given frequencies, as a frequency.
double DominantFrequency(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count, double low,
                         double high) {
  // A period is counted in whole samples, so the highest frequency gives the shortest lag. At
  // 44100 samples a second, 200 to 1000 Hz means lags from 220 down to 44.
  const int shortest = static_cast<int>(SAMPLE_RATE / high), longest = static_cast<int>(SAMPLE_RATE / low);
  int best = shortest;
  double bestScore = -1;
  // Each lag is scored by multiplying the signal with a copy of itself shifted by that lag; the
  // sum is largest when the peaks line up. The inner loop reads up to `longest` samples past the
  // window, so the caller must pass a signal of more than from + count + longest samples.
  for (int lag = shortest; lag <= longest; ++lag) {
    double score = 0;
    for (std::size_t i = from; i < from + count; ++i)
      score += double(samples[i]) * samples[i + static_cast<std::size_t>(lag)];
    // Two periods line up as well as one, and for 440 Hz both lags, about 100 and 200, are in
    // range. The strict comparison keeps the shorter on a tie.
    if (score > bestScore) {
      bestScore = score;
      best = lag;
    }
  }
  return double(SAMPLE_RATE) / best;
}

// Three tests share this recipe and pick its clips by position: the tones are 0 to 2, the song is
// 3 and the hum is 4. The song's own tempo of 120 overrides the set's 60, which the hum keeps. The
// third tone is given as a key number instead of a name.
constexpr const char* kFixtureRecipe = R"({
  "folder": "Sounds/Test/Melody",
  "tempo": 60,
  "tones": {"prefix": "Tone_", "instrument": "Flute", "beats": 1, "pitches": ["A4", "C5", 76]},
  "clips": [
    {"file": "Song.wav", "tempo": 120, "parts": [{"instrument": "Flute", "notes": [["C5", 1], ["rest", 1], [["E5", "G5"], 2, 0.5]]}]},
    {"file": "Loops/Hum.wav", "loop": true, "lengthBeats": 4, "parts": [{"instrument": "Pad", "notes": [["C4", 4]]}]}
  ]
})";

TEST(SoundGenClipRecipe, PitchNamesBecomeMidiKeys) {
  // A key is twelve times the octave plus one, plus the semitone within the octave. F#3 is 48 + 6
  // = 54. Cb4 is 60 - 1 = 59: the flat steps below C while the octave number stays 4.
  const std::pair<const char*, int> cases[] = {{"C4", 60}, {"A4", 69},  {"F#3", 54}, {"Bb5", 82},
                                               {"C-1", 0}, {"G9", 127}, {"Cb4", 59}};
  for (const auto& [name, key] : cases) EXPECT_EQ(PitchToKey(name), key) << name;
  // Some of these are malformed: a letter beyond G, a lower-case letter, no octave, or text left
  // over at the end. Others are well formed but fall outside keys 0 to 127, as G#9 would be 128
  // and C-2 would be -12.
  for (const char* bad : {"H5", "C", "c4", "C10", "G#9", "C-2", "E#", "A4x"})
    EXPECT_THROW(PitchToKey(bad), RecipeError) << bad;
}

TEST(SoundGenClipRecipe, ARecipeDescribesTonesSongsAndLoops) {
  const ClipSet set = ParseClipSet(kFixtureRecipe, "fixture.json");
  // The lines below index up to the fifth clip, so a wrong count has to end the test here.
  ASSERT_EQ(set.clips.size(), 5u);
  EXPECT_EQ(set.AssetPath(set.clips[0]), "Sounds/Test/Melody/Tone_0.wav");
  EXPECT_EQ(set.AssetPath(set.clips[2]), "Sounds/Test/Melody/Tone_2.wav");
  EXPECT_EQ(set.clips[2].arrangement.parts[0].notes[0].key, 76);
  const ClipRecipe& song = set.clips[3];
  EXPECT_EQ(song.arrangement.beatsPerMinute, 120);
  ASSERT_EQ(song.arrangement.parts[0].notes.size(), 3u) << "the rest plays nothing; the chord plays two";
  // The first note takes beat 0 and the rest takes beat 1, so time moves on although no note is
  // stored. Both notes of the chord then start together on beat 2.
  EXPECT_EQ(song.arrangement.parts[0].notes[1].beat, 2);
  EXPECT_EQ(song.arrangement.parts[0].notes[2].beat, 2);
  EXPECT_FLOAT_EQ(song.arrangement.parts[0].notes[2].velocity, 0.5f);
  EXPECT_TRUE(set.clips[4].arrangement.loop);
}

TEST(SoundGenClipRecipe, ClipsHaveTheirPitchesAndDurations) {
  const ClipSet set = ParseClipSet(kFixtureRecipe, "fixture.json");
  // These are the pitches of keys 69, 72 and 76. Each key is a twelfth of an octave above the one
  // before, so key 76 is 440 times 2 to the power 7/12, or 659.26 Hz.
  const double expectedHz[] = {440.0, 523.25, 659.26};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Going through the encoder and the parser checks the sample rate in the header as well as the
    // rendered samples.
    const auto read = ParseWav(EncodeWav(RenderClip(set.clips[static_cast<std::size_t>(i)])));
    ASSERT_TRUE(read) << read.error();
    const WavFile& wav = *read;
    // One beat at 60 per minute is held a second; the flute rings out briefly after it.
    EXPECT_GE(wav.Seconds(), 1.0);
    EXPECT_LE(wav.Seconds(), 2.0);
    // The window starts a tenth of a second in and lasts another tenth, so even with the longest
    // lag added it stays well inside the held second.
    const double found = DominantFrequency(wav.samples, SAMPLE_RATE / 10, SAMPLE_RATE / 10, 200, 1000);
    // Whole-sample lags limit the precision. At 44100 samples a second the highest tone has a
    // period of 66.9 samples, and lag 67 reads as 658.2 Hz, 0.2% low. Lag 66 would be 1.4% high
    // and fail.
    EXPECT_NEAR(found / expectedHz[i], 1.0, 0.01) << found << " Hz";
  }
  // Two beats, a rest and a two-beat chord at 120 per minute: the chord ends at 2 s.
  EXPECT_GE(DurationOf(RenderClip(set.clips[3])), 2.0);
  // A loop is exactly its length: four beats at the set's 60 per minute.
  EXPECT_EQ(RenderClip(set.clips[4]).size(), 4u * SAMPLE_RATE);
}

TEST(SoundGenClipRecipe, BadRecipesAreRefusedNamingTheFault) {
  // Each recipe is paired with the start of its message, which leads from the file name to the
  // member at fault, counting list entries from zero. The last case collides across two sections:
  // prefix S and tone number 0 make S0.wav, which a clip also claims.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"folder": "A", "clips": [)", "r.json: not JSON"},
      {R"({"clips": []})", "r.json: missing \"folder\""},
      {R"({"folder": "A"})", "r.json: names no clips"},
      {R"({"folder": "A", "colour": 1, "clips": []})", "r.json: unknown member \"colour\""},
      {R"({"folder": "../Outside", "tones": {"prefix": "N", "instrument": "Bell", "pitches": ["C4"]}})",
       "r.json: folder: \"../Outside\" must stay below the assets root"},
      {R"({"folder": "/etc", "tones": {"prefix": "N", "instrument": "Bell", "pitches": ["C4"]}})",
       "r.json: folder: \"/etc\" must be a relative path"},
      {R"({"folder": "A", "tones": {"prefix": "N", "instrument": "Kazoo", "pitches": ["C4"]}})",
       "r.json: tones.instrument: unknown instrument \"Kazoo\" (known: Bass, Bell"},
      {R"({"folder": "A", "tones": {"prefix": "N", "instrument": "Bell", "pitches": ["C4", "H2"]}})",
       "r.json: tones.pitches[1]: unknown pitch \"H2\""},
      {R"({"folder": "A", "clips": [{"file": "S.wav", "parts": [{"instrument": "Bell", "notes": [["C4", 1], ["D4", 0]]}]}]})",
       "r.json: clips[0].parts[0].notes[1]: beats must lie above 0"},
      {R"({"folder": "A", "clips": [{"file": "S.wav", "parts": [{"instrument": "Bell", "notes": [["C4"]]}]}]})",
       "r.json: clips[0].parts[0].notes[0]: expected [pitch, beats]"},
      {R"({"folder": "A", "clips": [{"file": "S.wav", "parts": [{"instrument": "Bell", "notes": [["rest", 1]]}]}]})",
       "r.json: clips[0].parts[0].notes: a part needs at least one note"},
      {R"({"folder": "A", "clips": [{"file": "S.wav", "loop": true, "parts": [{"instrument": "Pad", "notes": [["C4", 1]]}]}]})",
       "r.json: clips[0]: a loop needs \"lengthBeats\""},
      {R"({"folder": "A", "clips": [{"file": "S.ogg", "parts": [{"instrument": "Pad", "notes": [["C4", 1]]}]}]})",
       "r.json: clips[0].file: \"S.ogg\" must end in .wav"},
      {R"({"folder": "A", "tempo": 0, "clips": [{"file": "S.wav", "parts": [{"instrument": "Pad", "notes": [["C4", 1]]}]}]})",
       "r.json: tempo: must lie between 20 and 400"},
      {R"({"folder": "A", "tones": {"prefix": "S", "instrument": "Bell", "pitches": ["C4"]},
           "clips": [{"file": "S0.wav", "parts": [{"instrument": "Pad", "notes": [["C4", 1]]}]}]})",
       "r.json: two clips write \"S0.wav\""},
  };
  for (const auto& [recipe, message] : cases) {
    SCOPED_TRACE(recipe);
    try {
      ParseClipSet(recipe, "r.json");
      ADD_FAILURE() << "accepted";
    } catch (const RecipeError& error) {
      // Searching backwards from position 0 can match only at the very start, so this is a
      // starts-with test. It lets the list of known instruments be cut short above.
      EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
    }
  }
}

// The result is the raw status from std::system, not a decoded exit code, so callers compare it
// only with zero. Paths are quoted by the caller.
int RunSoundGen(const std::string& arguments) {
  const std::string command = std::string("\"") + OSTRAK_SOUNDGEN + "\" " + arguments + " > /dev/null 2>&1";
  return std::system(command.c_str());
}

TEST(SoundGenClipRecipe, TheGeneratorWritesTheClipsARecipeNamesAndTheSameBytesEveryTime) {
  testing_support::TempFolder folder;
  const fs::path recipe = folder.Write("recipes/fixture.json", kFixtureRecipe);
  const fs::path root = folder.path() / "assets";
  ASSERT_EQ(RunSoundGen("--clips \"" + root.string() + "\" \"" + recipe.string() + "\""), 0);
  const ClipSet set = ParseClipSet(kFixtureRecipe, "fixture.json");
  const auto index = nlohmann::json::parse(ReadFileBytes(root / "Sounds/clips.json"));
  ASSERT_EQ(index["clips"].size(), set.clips.size());
  for (std::size_t i = 0; i < set.clips.size(); ++i) {
    SCOPED_TRACE(set.clips[i].file);
    EXPECT_EQ(index["clips"][i]["path"], set.AssetPath(set.clips[i]));
    // The files came from a separate process and the expected bytes are rendered in this one, so
    // nothing left over from an earlier render can make them agree.
    EXPECT_EQ(ReadFileBytes(root / set.AssetPath(set.clips[i])), EncodeWav(RenderClip(set.clips[i])));
  }

  // A bad recipe among good ones stops the run before anything is written.
  const fs::path bad = folder.Write("recipes/bad.json", R"({"folder": "Sounds/Bad", "clips": []})");
  const fs::path otherRoot = folder.path() / "other";
  // The good recipe comes first, so a generator that wrote each set as soon as it was read would
  // already have created the folder.
  EXPECT_NE(RunSoundGen("--clips \"" + otherRoot.string() + "\" \"" + recipe.string() + "\" \"" + bad.string() + "\""),
            0);
  EXPECT_FALSE(fs::exists(otherRoot));
}

TEST(SoundGenClipRecipe, ShippedRecipesAreBuiltIntoTheAssets) {
  // The count keeps the test from passing on an empty recipe folder, where the loop would check
  // nothing.
  int sets = 0;
  for (const auto& entry : fs::directory_iterator(OSTRAK_CLIP_RECIPES_DIR)) {
    SCOPED_TRACE(entry.path().filename().string());
    const ClipSet set = ReadClipSet(entry.path());
    ++sets;
    for (const ClipRecipe& clip : set.clips) {
      const auto read = ReadWav(fs::path(OSTRAK_ASSETS_DIR) / set.AssetPath(clip));
      EXPECT_TRUE(read) << set.AssetPath(clip) << ": " << read.error();
      const WavFile wav = read.value_or(WavFile());
      EXPECT_GT(wav.Seconds(), 0.3) << set.AssetPath(clip);
    }
  }
  EXPECT_GE(sets, 3) << "a melody for each song-writing level";
}

TEST(SoundGenClipRecipe, AComponentNamesALevelClipByAssetPath) {
  // The asset root is set through a static call and has to be in place before the objects are
  // built, because the component's clip is given relative to it.
  engine::Assets::SetRoot(OSTRAK_ASSETS_DIR);
  engine::World world;
  world.CreateScene("Song writing");
  const auto nodes = nlohmann::json::parse(R"([{"name": "Guy", "components": [
    {"type": "AudioSource", "fields": {"clip": "Sounds/Levels/WriteSong_2/Song.wav", "playOnAwake": false}}]}])");
  const auto roots = engine::BuildObjects(*world.activeScene(), nodes, nullptr, "level scene");
  ASSERT_EQ(roots.size(), 1u);
  const auto& clip = roots[0]->GetComponent<engine::audio::AudioSource>()->clip();
  ASSERT_NE(clip, nullptr);
  const auto index = nlohmann::json::parse(ReadFileBytes(fs::path(OSTRAK_ASSETS_DIR) / "Sounds/clips.json"));
  for (const auto& entry : index["clips"]) {
    if (entry["path"] == "Sounds/Levels/WriteSong_2/Song.wav") {
      // The clip's length as the engine loaded it must agree, within a millisecond, with the
      // seconds the generator recorded.
      EXPECT_NEAR(clip->length(), entry["seconds"].get<double>(), 1e-3);
    }
  }
  EXPECT_GT(clip->length(), 3) << "the whole song";
  engine::Assets::ClearCache();
}

}  // namespace
