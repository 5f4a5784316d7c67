// Checks the sounds the build generated into the assets folder, as the game will load them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "tools/soundgen/WavFile.h"

namespace {

namespace fs = std::filesystem;

// The generated sounds are checked from two sides: the manifest against a table written out by
// hand, and each WAV file against limits for its kind. The table also drives the parameterised
// tests, so a new row brings in a file check as well as a manifest check. For each row the fixture
// loads the file once per test, and the tests then measure format, length, loudness and edges. The
// files must have been generated into the assets folder beforehand.
const fs::path AUDIO_DIR = fs::path(OSTRAK_ASSETS_DIR) / "Audio";

struct ExpectedSound {
  int id;
  const char* name;
  const char* type;
  bool loop;
};

// The game's sound identifiers. Written out here on their own, not taken from the generator, so a
// renamed or renumbered recipe is caught.
constexpr ExpectedSound EXPECTED[] = {
    {0, "SFX_SONIC_BRAND", "SFX", false},
    {1, "BGM", "MUSIC", true},
    {2, "SFX_IMPACT_HARD_1", "SFX", false},
    {3, "SFX_IMPACT_HARD_2", "SFX", false},
    {4, "SFX_IMPACT_HARD_3", "SFX", false},
    {5, "SFX_COLLECT_ITEM_1", "SFX", false},
    {6, "SFX_COLLECT_ITEM_2", "SFX", false},
    {7, "SFX_COLLECT_ITEM_3", "SFX", false},
    {8, "SFX_COLLECT_ITEM_4", "SFX", false},
    {9, "SFX_LEVEL_COMPLETED", "SFX", false},
    {10, "SFX_CHEER", "SFX", false},
    {11, "SFX_THUMPS", "SFX", false},
    {12, "SFX_LEVEL_FAILED", "SFX", false},
    {13, "UI_ACCEPT", "SFX", false},
    {14, "UI_BACK", "SFX", false},
    {15, "UI_RESET", "SFX", false},
    {16, "SFX_IMPACT_SOFT", "SFX", false},
    {17, "SFX_CUPID_ARROW", "SFX", false},
    {18, "SFX_GIRL_HAPPY_AH_1", "SFX", false},
    {19, "SFX_GIRL_HAPPY_AH_2", "SFX", false},
    {20, "SFX_GIRL_HAPPY_OOH_1", "SFX", false},
    {21, "SFX_GIRL_HAPPY_OOH_2", "SFX", false},
    {22, "SFX_GIRL_HAPPY_OOH_3", "SFX", false},
    {23, "SFX_GIRL_HAPPY_OOH_4", "SFX", false},
    {24, "SFX_GIRL_MAD_1", "SFX", false},
    {25, "SFX_GIRL_MAD_2", "SFX", false},
    {26, "SFX_GIRL_NO", "SFX", false},
    {27, "SFX_IMPACT_HARD_NEW", "SFX", false},
    {28, "SFX_IMPACT_PUNCH", "SFX", false},
    {29, "SFX_IMPACT_SQUISHY", "SFX", false},
    {30, "SFX_MAN_AHH_1", "SFX", false},
    {31, "SFX_MAN_HAPPY_1", "SFX", false},
    {32, "SFX_MAN_SAD_1", "SFX", false},
    {33, "SFX_MAN_SAD_2", "SFX", false},
    {34, "SFX_MAN_WOO", "SFX", false},
    {35, "SFX_MAN_WOO_HOO", "SFX", false},
    {36, "SFX_POP_BUBBLE", "SFX", false},
    {37, "SFX_THIEF_HURT_1", "SFX", false},
    {38, "SFX_THIEF_HURT_2", "SFX", false},
    {39, "SFX_THIEF_LAUGH_1", "SFX", false},
    {40, "SFX_THIEF_LAUGH_2", "SFX", false},
    {41, "SFX_THIEF_THROW", "SFX", false},
    {42, "SFX_WHOOSH_1", "SFX", false},
    {43, "SFX_WHOOSH_2", "SFX", false},
    {44, "SFX_WHOOSH_SMALL_1", "SFX", false},
    {45, "AMB_SING", "AMBIENCE", true},
    {46, "SFX_OUCH", "SFX", false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. A failure then shows the sound's name.
void PrintTo(const ExpectedSound& sound, std::ostream* out) { *out << sound.name; }

struct DurationRange {
  double min;
  double max;
};

// Ranges are in seconds. A type that is neither music nor ambience gets the short effect range.
DurationRange IntendedDuration(const std::string& type) {
  if (type == "MUSIC") {
    return {20.0, 40.0};
  }
  if (type == "AMBIENCE") {
    return {2.0, 15.0};
  }
  return {0.05, 2.0};
}

// Widening to int first matters for the lowest sample: the magnitude of -32768 is 32768, which 16
// bits cannot hold.
int PeakOf(const WavFile& wav) {
  int peak = 0;
  for (std::int16_t sample : wav.samples) {
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  }
  return peak;
}

// The result is a share of full scale: a steady level of 16384 gives 0.5. The division needs at
// least one sample, which the fixture's setup ensures.
double RmsOf(const WavFile& wav) {
  double sum = 0.0;
  for (std::int16_t sample : wav.samples) {
    sum += static_cast<double>(sample) * sample;
  }
  return std::sqrt(sum / static_cast<double>(wav.samples.size())) / 32768.0;
}

// The difference is taken as int, since two 16-bit samples can lie up to 65535 apart. With fewer
// than two samples the result is 0.
int LargestStep(const WavFile& wav) {
  int largest = 0;
  for (std::size_t i = 1; i < wav.samples.size(); ++i) {
    largest = std::max(largest, std::abs(wav.samples[i] - wav.samples[i - 1]));
  }
  return largest;
}

TEST(GeneratedSounds, ManifestListsEveryIdentifierInOrderWithItsFileAndKind) {
  std::ifstream in(AUDIO_DIR / "sounds.json");
  ASSERT_TRUE(in) << "no sounds.json in " << AUDIO_DIR;
  const nlohmann::json manifest = nlohmann::json::parse(in);
  const nlohmann::json& sounds = manifest.at("sounds");
  // The sizes must match before the loop pairs manifest entries and table rows by position.
  ASSERT_EQ(sounds.size(), std::size(EXPECTED));
  for (std::size_t i = 0; i < std::size(EXPECTED); ++i) {
    const ExpectedSound& expected = EXPECTED[i];
    const nlohmann::json& entry = sounds[i];
    // Exactly the five members read below are allowed, so an extra field in the manifest fails
    // too.
    EXPECT_EQ(entry.size(), 5u) << entry.dump();
    EXPECT_EQ(entry.at("id").get<int>(), expected.id);
    EXPECT_EQ(entry.at("name").get<std::string>(), expected.name);
    EXPECT_EQ(entry.at("file").get<std::string>(), std::string("Audio/") + expected.name + ".wav");
    EXPECT_EQ(entry.at("type").get<std::string>(), expected.type);
    EXPECT_EQ(entry.at("loop").get<bool>(), expected.loop);
    // Manifest paths start with Audio/ and so are relative to the assets root, one level above
    // AUDIO_DIR.
    EXPECT_TRUE(fs::exists(AUDIO_DIR.parent_path() / entry.at("file").get<std::string>())) << expected.name;
  }
}

TEST(GeneratedSounds, LeavesNoHalfWrittenFilesBehind) {
  for (const auto& entry : fs::directory_iterator(AUDIO_DIR)) {
    EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
  }
}

class GeneratedSound : public ::testing::TestWithParam<ExpectedSound> {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may take the first and
  // last sample without checking for an empty file.
  void SetUp() override {
    const auto read = ReadWav(AUDIO_DIR / (std::string(GetParam().name) + ".wav"));
    ASSERT_TRUE(read) << GetParam().name << ": " << read.error();
    wav_ = *read;
    ASSERT_FALSE(wav_.samples.empty());
  }
  WavFile wav_;
};

TEST_P(GeneratedSound, IsMono16BitPcmAt44100) {
  EXPECT_EQ(wav_.format, 1);
  EXPECT_EQ(wav_.channels, 1);
  EXPECT_EQ(wav_.sampleRate, 44100u);
  EXPECT_EQ(wav_.bitsPerSample, 16);
  // One channel of 16 bits makes 2 bytes per frame, and 44100 frames of 2 bytes make the 88200
  // bytes per second below.
  EXPECT_EQ(wav_.blockAlign, 2);
  EXPECT_EQ(wav_.byteRate, 88200u);
}

TEST_P(GeneratedSound, LastsAsLongAsItsKindShould) {
  const DurationRange range = IntendedDuration(GetParam().type);
  EXPECT_GE(wav_.Seconds(), range.min);
  EXPECT_LE(wav_.Seconds(), range.max);
}

TEST_P(GeneratedSound, IsClearlyAudibleAndNeverClips) {
  const int peak = PeakOf(wav_);
  EXPECT_LT(peak, 32767) << "touches full scale";
  // The integer division gives 8191, so the loudest sample must reach at least 8192, a quarter of
  // full scale.
  EXPECT_GT(peak, 32767 / 4) << "too quiet to have been normalised";
  // A single loud spike would satisfy the peak check, so the average level has to exceed 1% of
  // full scale too.
  EXPECT_GT(RmsOf(wav_), 0.01) << "mostly silence";
}

TEST_P(GeneratedSound, StartsAndEndsWithoutAClick) {
  const auto first = wav_.samples.front();
  const auto last = wav_.samples.back();
  // The join of a loop may be as large as a quarter of its biggest inner step, but 200 is always
  // allowed so that smooth sounds are not held to almost nothing. A biggest step of 4000 allows
  // 1000, while one of 400 would give 100 and so gets 200.
  if (GetParam().loop) {
    // Played round, the last sample is followed by the first: that step must be no bigger than
    // the steps inside the sound.
    EXPECT_LE(std::abs(last - first), std::max(LargestStep(wav_) / 4, 200)) << first << " then " << last;
  } else {
    // A one-shot starts from silence and returns to it, so both ends must lie within 64 of zero,
    // about 0.2% of full scale.
    EXPECT_LE(std::abs(first), 64);
    EXPECT_LE(std::abs(last), 64);
  }
}

// GoogleTest needs these suffixes to be unique and made of letters, digits and underscores, so the
// names in the table must keep to that.
std::string NameOf(const ::testing::TestParamInfo<ExpectedSound>& info) { return info.param.name; }

// The 47 rows and four tests make 188 cases, each reported under its sound's name.
INSTANTIATE_TEST_SUITE_P(EverySound, GeneratedSound, ::testing::ValuesIn(EXPECTED), NameOf);

}  // namespace
