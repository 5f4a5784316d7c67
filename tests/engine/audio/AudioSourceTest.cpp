// Sources on the frame clock: the headless back end ends a clip after exactly its length.
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace engine::audio {
namespace {

constexpr double kFrame = 1.0 / 60;

std::shared_ptr<AudioClip> Tone(double seconds, float level = 0.5f, int frequency = 44100) {
  // Adding 0.5 before the cast rounds to the nearest sample; a plain cast would lose one whenever
  // the product lands just below a whole number. 0.05 s at 48000 Hz gives 2400 frames.
  const int frames = static_cast<int>(seconds * frequency + 0.5);
  auto clip = AudioClip::Create("tone", frames, 1, frequency);
  // Each sample has the same level, so what a test renders depends on the gains alone and not on
  // the position in the clip.
  clip->SetData(std::vector<float>(static_cast<size_t>(frames), level));
  return clip;
}

// Waits for its sound to end the way the splash waits for the sound logo.
class SoundWaiter final : public Component {
  OSTRAK_OBJECT(SoundWaiter)

 public:
  AudioSource* source = nullptr;
  // Zero means the wait is not over; the test loops until this changes.
  uint64_t endedAtFrame = 0;
  void Start() override {
    // Play comes before the routine starts, because WaitWhile ends as soon as its condition is
    // false and a silent source would end the wait at once.
    source->Play();
    StartRoutine(Wait());
  }
  Routine Wait() {
    co_await WaitWhile([this] { return source->isPlaying(); });
    endedAtFrame = Time::frameCount();
  }
};

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { world.CreateScene("Sounds"); }

  AudioSource& Source(std::shared_ptr<AudioClip> clip = nullptr) {
    auto* source = SceneObject::Create("Player")->AddComponent<AudioSource>();
    // Keeps the tests in charge of when a sound starts; the one that wants play-on-awake turns it
    // back on.
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    return *source;
  }
  // Frames until the source stops playing, at most limit.
  int FramesUntilSilent(const AudioSource& source, int limit = 10000) {
    // A frame is run before each check, so the result is the number of frames run and is at least
    // 1. A source that never falls silent gives -1, which fails the comparison instead of hanging
    // the test.
    for (int frame = 1; frame <= limit; ++frame) {
      world.RunFrame(kFrame);
      if (!source.isPlaying()) return frame;
    }
    return -1;
  }

  // Declared before the audio system, which is built on it; members are destroyed in reverse, so
  // the world also outlives the audio system.
  World world;
  AudioSystem audio{world, AudioOutput::None};
};

TEST_F(AudioSourceTest, AClipPlaysForExactlyItsLengthOnTheFrameClock) {
  struct Case {
    double seconds;
    float pitch;
    int frames;
  };
  // The expected count is seconds / pitch * 60, rounded up to a whole frame: 0.51 s is 30.6 frames
  // and so 31, 0.5 s at pitch 2 is 15, and 1 s at pitch 0.5 is 120.
  const Case cases[] = {{0.5, 1, 30}, {1.0, 1, 60}, {3.0, 1, 180}, {0.51, 1, 31}, {0.5, 2, 15}, {1.0, 0.5f, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s at pitch " + std::to_string(c.pitch));
    AudioSource& source = Source(Tone(c.seconds));
    source.SetPitch(c.pitch);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(FramesUntilSilent(source), c.frames);
    DestroyImmediate(&source.sceneObject());
  }
}

TEST_F(AudioSourceTest, ARoutineWaitingForTheSoundResumesWhenItEnds) {
  SceneObject& splash = *SceneObject::Create("Splash");
  auto* waiter = splash.AddComponent<SoundWaiter>();
  // Start dereferences this pointer, so it has to be set before the first RunFrame.
  waiter->source = &Source(Tone(1.0));
  // One more than the current count, because the sound begins when Start runs in the next frame,
  // not here.
  const uint64_t started = Time::frameCount() + 1;
  // The bound of 100 frames ends the loop if the routine never resumes. endedAtFrame then stays 0
  // and the unsigned subtraction below wraps to a huge number, which fails the check.
  for (int i = 0; i < 100 && !waiter->endedAtFrame; ++i) world.RunFrame(kFrame);
  EXPECT_EQ(waiter->endedAtFrame - started, 60u);
}

TEST_F(AudioSourceTest, GameTimeScaleDoesNotStretchSounds) {
  // The scale is set on Time and not on this fixture's world, so it is put back at the end for
  // later tests. A clip on the scaled clock would need 120 frames instead of 30.
  Time::SetTimeScale(0.25f);
  AudioSource& source = Source(Tone(0.5));
  source.Play();
  EXPECT_EQ(FramesUntilSilent(source), 30);
  Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, LoopsPlayOnUntilStoppedAndPauseHoldsTheirPlace) {
  AudioSource& source = Source(Tone(0.5));
  source.SetLoop(true);
  source.Play();
  for (int i = 0; i < 100; ++i) world.RunFrame(kFrame);
  EXPECT_TRUE(source.isPlaying());
  // 100 frames are about 1.667 s; three whole laps of 0.5 s leave about 0.167 s. The tolerance
  // allows for rounding as the position adds up.
  EXPECT_NEAR(source.time(), std::fmod(100 * kFrame, 0.5), 1e-3);

  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  const float held = source.time();
  for (int i = 0; i < 10; ++i) world.RunFrame(kFrame);
  // Compared exactly, since a paused source must not move at all.
  EXPECT_EQ(source.time(), held);
  source.Play();
  EXPECT_TRUE(source.isPlaying()) << "Play after Pause resumes";
  EXPECT_EQ(source.time(), held);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlaying) {
  AudioSource& source = Source(Tone(1.0));
  // The source's own clip is never started; only the one-shots keep isPlaying true. Each lasts 15
  // frames and the second starts 5 frames later, so 15 more frames pass before silence, 20 in all.
  source.PlayOneShot(Tone(0.25));
  for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
  source.PlayOneShot(Tone(0.25));
  EXPECT_EQ(audio.mixer().voiceCount(), 2u);
  EXPECT_EQ(FramesUntilSilent(source), 15) << "the later one ends 5 frames after the first";
}

TEST_F(AudioSourceTest, TimeCanBeSetAndAClipSwappedOrMissingStopsOrPlaysNothing) {
  AudioSource& source = Source(Tone(2.0));
  source.Play();
  // Leaves 0.5 s of the 2 s clip, hence 30 frames to silence.
  source.SetTime(1.5f);
  EXPECT_FLOAT_EQ(source.time(), 1.5f);
  EXPECT_EQ(FramesUntilSilent(source), 30);

  source.Play();
  source.SetClip(Tone(1.0));
  EXPECT_FALSE(source.isPlaying()) << "a new clip stops the old one";
  source.SetClip(nullptr);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
  AudioSource& source = Source(Tone(1.0));
  source.SetPlayOnAwake(true);
  // The component was already enabled when the flag was set, so it is switched off and on again to
  // trigger play-on-awake.
  source.SetEnabled(false);
  source.SetEnabled(true);
  EXPECT_TRUE(source.isPlaying());
  source.sceneObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_FALSE(source.isPlaying()) << "an inactive source does not play";
}

TEST_F(AudioSourceTest, VoicesSoundAtVolumeTimesTheGroupGain) {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->Define({{"Master", "", 0}, {"SFX", "Master", 0}}, {{"MasterVolume", "Master"}, {"SFXVolume", "SFX"}});
  AudioSource& source = Source(Tone(1.0, 0.5f));
  source.SetOutputAudioMixerGroup(AudioMixer::Group(mixer, "SFX"));
  source.SetVolume(0.5f);
  source.Play();
  // About half the gain, set after Play so that the change has to reach a voice that is already
  // sounding.
  mixer->SetFloat("SFXVolume", -6.0206f);
  world.RunFrame(kFrame);  // levels reach the voices at the end of the frame
  float sample[2] = {0, 0};
  // One stereo frame at the clip's own rate, so no resampling changes the value. The expected
  // 0.125 is sample level 0.5 times source volume 0.5 times group gain 0.5.
  audio.mixer().Render(sample, 1, 44100);
  EXPECT_NEAR(sample[0], 0.5f * 0.5f * 0.5f, 1e-4f);
  source.SetMute(true);
  world.RunFrame(kFrame);
  sample[0] = sample[1] = 0;
  audio.mixer().Render(sample, 1, 44100);
  EXPECT_EQ(sample[0], 0);
}

TEST(AudioWithoutSystemTest, NothingPlaysWithoutAnAudioSystem) {
  World world;
  world.CreateScene("Quiet");
  auto* source = SceneObject::Create("Player")->AddComponent<AudioSource>();
  source->SetClip(Tone(1.0));
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioDeviceTest, TheDeviceBackEndMixesAClipToItsEnd) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  World world;
  world.CreateScene("Device");
  // SDL picks its driver when its audio starts, so the environment variable has to be set before
  // this line. The dummy driver needs no sound hardware.
  AudioSystem audio(world, AudioOutput::Device);
  if (audio.backend().name() != "SDL") GTEST_SKIP() << "no SDL audio driver to test with";
  auto* source = SceneObject::Create("Player")->AddComponent<AudioSource>();
  source->SetClip(Tone(0.05, 0.5f, 48000));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // The device pulls sound on its own thread in real time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // No frames are run here, so the end must come from the device's progress alone. The clip lasts
  // 50 ms; the deadline only keeps a failure from hanging.
  while (source->isPlaying() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace

OSTRAK_REGISTER(SoundWaiter, "AudioTest.SoundWaiter") { type.Base<Component>(); }

}  // namespace engine::audio
