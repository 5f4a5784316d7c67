// Mixing voices into stereo: sums, clamping, gains, resampling, loops.
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceMixer.h"

namespace engine::audio {
namespace {

// The vector counts single values but Create wants frames, hence the division by the channels. The
// default 100 Hz matches Render's default rate, so one clip frame gives one output frame.
std::shared_ptr<AudioClip> Clip(std::vector<float> samples, int channels = 1, int frequency = 100) {
  auto clip = AudioClip::Create("test", static_cast<int>(samples.size()) / channels, channels, frequency);
  clip->SetData(samples);
  return clip;
}

std::shared_ptr<Voice> VoiceOf(std::shared_ptr<AudioClip> clip, float gain = 1, bool loop = false, float pitch = 1) {
  auto voice = std::make_shared<Voice>();
  voice->clip = std::move(clip);
  voice->gain = gain;
  voice->loop = loop;
  voice->pitch = pitch;
  return voice;
}

std::vector<float> Render(VoiceMixer& mixer, int frames, int rate = 100) {
  // Two floats for each frame, left then right, so frame n starts at index 2 * n.
  std::vector<float> out(static_cast<size_t>(2 * frames), 0.f);
  mixer.Render(out.data(), frames, rate);
  return out;
}

TEST(VoiceMixerTest, VoicesAddUpWithTheirGainsAndTheSumIsClamped) {
  VoiceMixer mixer;
  // The three frames add up to 0.25 + 0.25 + 0 = 0.5, 0.5 - 0.25 + 0 = 0.25, and 0.75 + 0.25 + 0.5
  // = 1.5, which is clamped to 1.
  mixer.Add(VoiceOf(Clip({0.25f, 0.5f, 0.75f}), 1));
  mixer.Add(VoiceOf(Clip({0.5f, -0.5f, 0.5f}), 0.5f));
  mixer.Add(VoiceOf(Clip({0, 0, 0.5f}), 1));
  // Mono clips sound on both sides.
  EXPECT_EQ(Render(mixer, 3), (std::vector<float>{0.5f, 0.5f, 0.25f, 0.25f, 1, 1}));
}

TEST(VoiceMixerTest, StereoClipsKeepTheirSides) {
  VoiceMixer mixer;
  mixer.Add(VoiceOf(Clip({0.1f, -0.1f, 0.2f, -0.2f}, 2)));
  EXPECT_EQ(Render(mixer, 2), (std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f}));
}

TEST(VoiceMixerTest, ClipsAreResampledToTheOutputRateAndPitch) {
  VoiceMixer mixer;
  // At 50 Hz into 100 Hz each output frame moves half a clip frame: positions 0, 0.5, 1 and 1.5
  // give 0, 0.5, 1 and 0.5, and the voice stops at position 2.
  auto voice = VoiceOf(Clip({0, 1, 0, -1}, 1, 50));
  mixer.Add(voice);
  // At twice the clip's rate every other output frame falls half way between two samples.
  const std::vector<float> out = Render(mixer, 4, 100);
  EXPECT_EQ(out, (std::vector<float>{0, 0, 0.5f, 0.5f, 1, 1, 0.5f, 0.5f}));
  EXPECT_DOUBLE_EQ(voice->position, 2);

  auto fast = VoiceOf(Clip({0, 1, 2, 3}, 1, 100), 0.1f, false, 2);
  VoiceMixer second;
  second.Add(fast);
  Render(second, 1);
  EXPECT_DOUBLE_EQ(fast->position, 2) << "pitch 2 plays two frames per output frame";
  // Moves from 2 to 4, the end of the four-frame clip, so the voice finishes.
  Render(second, 1);
  EXPECT_TRUE(fast->finished);
}

TEST(VoiceMixerTest, AOneShotEndsAndALoopWrapsAround) {
  VoiceMixer mixer;
  auto once = VoiceOf(Clip({0.5f, 0.5f}));
  auto looping = VoiceOf(Clip({0.1f, 0.2f}), 1, true);
  mixer.Add(once);
  mixer.Add(looping);
  // The loop plays 0.1, 0.2, 0.1, 0.2, 0.1, and the one-shot adds only to the first two frames.
  // Index 4 is the left side of the third frame and index 8 that of the fifth.
  const std::vector<float> out = Render(mixer, 5);
  EXPECT_TRUE(once->finished);
  EXPECT_FALSE(looping->finished);
  EXPECT_FLOAT_EQ(out[8], 0.1f) << "the fifth frame is the loop's first sample again";
  EXPECT_FLOAT_EQ(out[4], 0.1f) << "the one-shot has stopped adding";
  mixer.RemoveFinished();
  EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(VoiceMixerTest, AdvancingWithoutADeviceMovesVoicesByTime) {
  VoiceMixer mixer;
  auto voice = VoiceOf(Clip(std::vector<float>(100, 0)));
  auto paused = VoiceOf(Clip(std::vector<float>(100, 0)));
  paused->paused = true;
  mixer.Add(voice);
  mixer.Add(paused);
  // 0.25 s at the clip's 100 Hz is 25 frames; the next 0.75 s brings the voice to 100, its full
  // length.
  mixer.Advance(0.25);
  EXPECT_DOUBLE_EQ(voice->position, 25);
  EXPECT_EQ(paused->position, 0);
  mixer.Advance(0.75);
  EXPECT_TRUE(voice->finished);
}

}  // namespace
}  // namespace engine::audio
