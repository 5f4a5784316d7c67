/*
 * Checks which audio source the sound system hands out for a sound, when a source is reused and
 * when no sound is played. Each test builds a sound system through the fixture, starts sounds and
 * then looks at the returned source, the effect and ambience pools and the music player. Time
 * passes only through Frames, so sounds started without a frame between them overlap. Clips are
 * compared with the fixture's table, where a sound's identifier is its index.
 */
#include <set>
#include <string>

#include "audio/SoundTrigger.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "audio/SoundSystemFixture.h"

namespace {

using engine::audio::AudioSource;

// A clip of 0.1 s takes 6 frames of 1/60 s. The cast rounds down, so even if the division lands
// just under 6 the wait is still 7 frames.
class SoundPlayersTest : public SoundSystemFixture {
 protected:
  // Frames until every effect started so far has finished, with a margin of one frame.
  void UntilClipsEnd() { Frames(static_cast<int>(kClipSeconds / kFrame) + 2); }
};

TEST_F(SoundPlayersTest, OverlappingEffectsGetTheirOwnPlayersAndFinishedPlayersAreReused) {
  MakeSoundSystem();
  AudioSource* first = sound->PlaySFX(SoundIDs::SFX_CHEER);
  // No frame has run since the first effect started, so its player is still busy and the pool has
  // to grow to two.
  AudioSource* second = sound->PlaySFX(SoundIDs::UI_ACCEPT);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  EXPECT_EQ(first->clip(), sound->clips[static_cast<int>(SoundIDs::SFX_CHEER)]);
  EXPECT_FALSE(first->loop());
  EXPECT_EQ(sound->sfxPool.size(), 2u);
  EXPECT_EQ(first->transform().parent(), &sound->transform());

  UntilClipsEnd();
  EXPECT_FALSE(first->isPlaying()) << "a clip plays for its own length on the game clock";
  EXPECT_FALSE(second->isPlaying());
  // Both players are idle by now, and the test pins down which one is taken: the one that was
  // created first.
  EXPECT_EQ(sound->PlaySFX(SoundIDs::UI_BACK), first);
  EXPECT_EQ(sound->sfxPool.size(), 2u) << "the pool grows only when every player is busy";
}

TEST_F(SoundPlayersTest, AStillPlayingClipIsNotCutShort) {
  MakeSoundSystem();
  AudioSource* first = sound->PlaySFX(SoundIDs::SFX_CHEER);
  // Two frames are about 0.033 s of a 0.1 s clip, so the first player is still in the middle of
  // its sound when the same effect is asked for again.
  Frames(2);
  AudioSource* second = sound->PlaySFX(SoundIDs::SFX_CHEER);
  EXPECT_NE(second, first);
  EXPECT_TRUE(first->isPlaying());
}

TEST_F(SoundPlayersTest, AmbienceAndMusicPlayOnTheirOwnPlayers) {
  MakeSoundSystem();
  AudioSource* music = sound->PlayBGM(SoundIDs::BGM);
  EXPECT_EQ(music, sound->MusicPlayer.get());
  EXPECT_TRUE(music->loop());
  EXPECT_TRUE(music->isPlaying());

  AudioSource* ambience = sound->PlayAmbience(SoundIDs::AMB_SING, true);
  ASSERT_NE(ambience, nullptr);
  EXPECT_EQ(sound->ambPool.size(), 1u);
  EXPECT_TRUE(sound->sfxPool.empty());
  EXPECT_TRUE(ambience->loop());
  UntilClipsEnd();
  EXPECT_TRUE(ambience->isPlaying()) << "a loop keeps going";
  // The looping player never becomes free by itself, so a second ambience has to get another
  // player even long after the clip's length.
  EXPECT_NE(sound->PlayAmbience(SoundIDs::AMB_SING, false), ambience);
}

TEST_F(SoundPlayersTest, IdentifiersOutsideTheClipTablePlayNothing) {
  MakeSoundSystem();
  // Identifiers below zero and past the end are tried with all three kinds, because each kind goes
  // to a different player or pool.
  for (int id : {-1, -7, 47, 1000})
    for (SoundType type : {SoundType::MUSIC, SoundType::SFX, SoundType::AMBIENCE})
      EXPECT_EQ(sound->Play(type, static_cast<SoundIDs>(id), false), nullptr) << id;
  // A refused identifier must also leave nothing behind: no music started and no player added to
  // either pool.
  EXPECT_FALSE(sound->MusicPlayer->isPlaying());
  EXPECT_TRUE(sound->sfxPool.empty());
  EXPECT_TRUE(sound->ambPool.empty());

  // Slot 3 belongs to SFX_IMPACT_HARD_2, so the identifier is valid here and only its clip is
  // missing.
  sound->clips[3] = nullptr;
  EXPECT_EQ(sound->PlaySFX(SoundIDs::SFX_IMPACT_HARD_2), nullptr) << "a missing clip plays nothing";
  EXPECT_EQ(sound->PlaySFX(nullptr, false), nullptr);
}

TEST_F(SoundPlayersTest, ArbitraryClipsPlayOnEffectPlayers) {
  MakeSoundSystem();
  // 500 sample frames at 1000 per second make a clip of half a second that is not in the table.
  auto tone = engine::audio::AudioClip::Create("tone", 500, 1, 1000);
  AudioSource* player = sound->PlaySFX(tone, true);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->clip(), tone);
  EXPECT_TRUE(player->loop());
  EXPECT_EQ(sound->sfxPool.size(), 1u);
}

TEST_F(SoundPlayersTest, ARandomEffectComesFromTheRangeWithBothEndsIncluded) {
  MakeSoundSystem();
  // The fixed seed makes the draws the same in each run. With three clips and 200 draws, missing
  // one by chance is practically impossible.
  engine::Random::Seed(7);
  std::set<const engine::audio::AudioClip*> heard;
  for (int i = 0; i < 200; ++i) {
    AudioSource* player = sound->PlayRandomSFX(SoundIDs::SFX_IMPACT_HARD_1, SoundIDs::SFX_IMPACT_HARD_3);
    ASSERT_NE(player, nullptr);
    heard.insert(player->clip().get());
    // No frame runs inside the loop, so without this stop the earlier players would all stay busy
    // and the pool would keep growing.
    player->Stop();
  }
  // Comparing whole sets checks both directions: each clip of the range was heard, the two ends
  // included, and none from outside it.
  const std::set<const engine::audio::AudioClip*> expected{sound->clips[2].get(), sound->clips[3].get(),
                                                           sound->clips[4].get()};
  EXPECT_EQ(heard, expected);
}

TEST_F(SoundPlayersTest, APlayerTakenElsewhereComesBackKeepingItsLocalPlacement) {
  MakeSoundSystem();
  AudioSource* player = sound->PlaySFX(SoundIDs::SFX_CHEER);
  engine::SceneObject& car = *engine::SceneObject::Create("Car");
  car.transform().SetPosition({5, 0, 0});
  player->transform().SetParent(&car.transform(), false);
  player->transform().SetLocalPosition({0, 1, 0});

  // The player sits at (0, 1, 0) below a car at x = 5. Coming back must keep that local position;
  // keeping the world position would give (5, 1, 0).
  sound->ReturnAudioSource(&player->transform());
  EXPECT_EQ(player->transform().parent(), &sound->transform());
  EXPECT_EQ(player->transform().localPosition(), glm::vec3(0, 1, 0));

  // A player left behind in a level that went away is forgotten, not reused.
  player->transform().SetParent(&car.transform(), false);
  // Destroying the car takes its child, the player, with it. The frame lets the destruction finish
  // before the pool is used again, and a pool of one afterwards shows that the dead entry was
  // replaced, not kept.
  engine::Destroy(&car);
  Frames(1);
  EXPECT_NE(sound->PlaySFX(SoundIDs::SFX_CHEER), nullptr);
  EXPECT_EQ(sound->sfxPool.size(), 1u);
}

TEST_F(SoundPlayersTest, ABrokenPlayerTemplateIsLoggedAndTheSoundDropped) {
  MakeSoundSystem();
  // The two templates fail in different ways: this one can be copied but has no audio source,
  // while the ambience one is not there at all.
  sound->SFXPlayerPreb = PlayerTemplate(true);
  sound->AmbPlayerPreb = nullptr;
  EXPECT_EQ(sound->PlaySFX(SoundIDs::SFX_CHEER), nullptr);
  EXPECT_EQ(sound->PlayAmbience(SoundIDs::AMB_SING, true), nullptr);
  const auto lines = log.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[SoundSystem]SFXPlayerPreb had issue"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[SoundSystem]AmbPlayerPreb had issue"), lines.end());
  Frames(1);
  EXPECT_EQ(sound->transform().childCount(), 1) << "only the music player; the useless copy is gone";
}

TEST_F(SoundPlayersTest, ASoundTriggerPlaysItsEffectUnlessEmpty) {
  MakeSoundSystem();
  auto* trigger = engine::SceneObject::Create("Button")->AddComponent<SoundTrigger>();
  trigger->TriggerSFX();
  EXPECT_TRUE(sound->sfxPool.empty());

  trigger->ID = SoundIDs::SFX_POP_BUBBLE;
  // Calling by name also checks that the trigger's method can be reached through SendMessage,
  // which returns true when it was.
  EXPECT_TRUE(trigger->sceneObject().SendMessage("TriggerSFX"));
  ASSERT_EQ(sound->sfxPool.size(), 1u);
  EXPECT_EQ(sound->sfxPool[0]->clip(), sound->clips[static_cast<int>(SoundIDs::SFX_POP_BUBBLE)]);
  EXPECT_TRUE(sound->sfxPool[0]->isPlaying());
}

}  // namespace
