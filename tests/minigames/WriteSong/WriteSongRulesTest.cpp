// The rules of song writing on the shipped levels, through taps as a finger gives them: notes run
// at the level's speed and come out at its pace, a tap catches only a note inside the zone,
// missed notes come round again, the melody's tones are played by their place in it, the first
// note in the zone waits under the tutorial hand, and the song ends the level when it is over or
// cut short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/HandTutorialPath.h"
#include "minigames/WriteSong/Game.h"
#include "minigames/WriteSong/Girl.h"
#include "minigames/WriteSong/Guy.h"
#include "minigames/WriteSong/Note.h"
#include "minigames/WriteSong/NoteSpawner.h"
#include "minigames/WriteSong/TriggerZone.h"
#include "support/LevelHarness.h"
#include "WriteSongFixtures.h"

namespace {

using WriteSong::Game;
using WriteSong::Note;
using WriteSong::NoteSpawner;

// A shipped level loaded, its game found and, unless asked otherwise, begun.
struct WriteSongLevel {
  explicit WriteSongLevel(const std::string& name, bool begin = true) {
    if (!harness.Load(name)) return;
    game = harness.world().FindObjectOfType<Game>();
    spawner = harness.world().FindObjectOfType<NoteSpawner>();
    if (begin) harness.Begin();
  }
  bool ready() const { return game && spawner; }
  void Tap() { harness.PlayScriptText("[" + WriteSongTapAt(1) + "]"); }
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      ear.RunFrames(harness, 1);
    }
    return done();
  }
  bool InZone(const Note* note) const {
    const auto& queue = game->triggerZone->notesQueue;
    return std::find(queue.begin(), queue.end(), note) != queue.end();
  }
  bool AnyFlying() const {
    return std::any_of(spawner->notes.begin(), spawner->notes.end(), [](const auto& note) { return note->IsFlying(); });
  }

  testing_support::LevelHarness harness;
  WriteSongEar ear;
  Game* game = nullptr;
  NoteSpawner* spawner = nullptr;
};

TEST(WriteSongTrack, NotesRunAtTheLevelsSpeedAndComeOutAtItsPace) {
  for (const std::string& name : testing_support::ShippedLevelsOfKind("WriteSong")) {
    SCOPED_TRACE(name);
    WriteSongLevel level(name);
    ASSERT_TRUE(level.ready());
    Note* first = level.spawner->notes[0].get();
    Note* second = level.spawner->notes[1].get();
    ASSERT_TRUE(level.RunUntil([first] { return first->sceneObject().activeSelf(); }, 600));
    const uint64_t firstOut = level.harness.framesSinceBegin();
    const glm::vec3 start = first->transform().position();
    EXPECT_LE(std::abs(first->transform().localPosition().x), level.spawner->range);
    ASSERT_TRUE(level.RunUntil([second] { return second->sceneObject().activeSelf(); }, 600));
    EXPECT_NEAR(static_cast<double>(level.harness.framesSinceBegin() - firstOut), level.spawner->timeSpawn * 60, 1.0);
    level.harness.RunFrames(60);
    // The spawner is turned so that the notes' −z runs straight down the staff.
    const glm::vec3 travelled = first->transform().position() - start;
    const float seconds = static_cast<float>(level.harness.framesSinceBegin() - firstOut) / 60;
    EXPECT_NEAR(-travelled.y / seconds, level.spawner->speed, 0.02f);
    EXPECT_NEAR(travelled.x, 0, 1e-4f);
  }
}

TEST(WriteSongTrack, AnIntervalReachedExactlyStillLetsTheNextNoteOut) {
  WriteSongLevel level("WriteSong_2");
  ASSERT_TRUE(level.ready());
  // A quarter second is exact in binary: the ticker lands on the interval itself.
  level.spawner->timeSpawn = 0.5f;
  level.spawner->ticker = 0;
  for (int step = 0; step < 8; ++step) level.spawner->UpdateGame(0.25f);
  EXPECT_EQ(level.spawner->notesSpawned, 4);
}

TEST(WriteSongZone, ATapWithNoNoteInTheZoneOnlyFlashesIt) {
  WriteSongLevel level("WriteSong_2");
  ASSERT_TRUE(level.ready());
  level.harness.RunFrames(60);
  ASSERT_TRUE(level.game->triggerZone->notesQueue.empty());
  level.Tap();
  level.ear.RunFrames(level.harness, 3);
  EXPECT_GT(level.game->pTrigger->particleCount(), 0) << "the zone flashes";
  level.ear.RunFrames(level.harness, 60);
  EXPECT_EQ(level.game->noteIndex, 0);
  EXPECT_FALSE(level.AnyFlying());
  EXPECT_TRUE(level.ear.Heard("Note_").empty());
}

TEST(WriteSongZone, AMissedNoteLeavesTheZoneAndComesRoundAgain) {
  WriteSongLevel level("WriteSong_2");
  ASSERT_TRUE(level.ready());
  Note* note = level.spawner->notes[0].get();
  ASSERT_TRUE(level.RunUntil([&] { return level.InZone(note); }, 900));
  ASSERT_TRUE(level.RunUntil([&] { return !level.InZone(note); }, 120)) << "it leaves the queue with the zone";
  EXPECT_TRUE(level.game->triggerZone->notesQueue.empty() || level.game->triggerZone->notesQueue.front() != note);
  // The dead zone puts it back at the head of the track.
  ASSERT_TRUE(level.RunUntil([&] { return note->transform().localPosition().z > -0.5f; }, 120));
  EXPECT_NEAR(note->transform().position().y, level.spawner->transform().position().y, 0.1f);
  ASSERT_TRUE(level.RunUntil([&] { return level.InZone(note); }, 900)) << "it comes back to the zone";
  // Notes let out later may have run into the zone before it.
  ASSERT_TRUE(level.RunUntil([&] { return level.game->triggerZone->notesQueue.front() == note; }, 120));
  level.Tap();
  level.ear.RunFrames(level.harness, 40);
  EXPECT_EQ(level.game->noteIndex, 1);
  EXPECT_FALSE(note->sceneObject().activeSelf()) << "a collected note is gone for good";
}

TEST(WriteSongMelody, EachCaughtNotePlaysTheTonesByTheirPlaceInTheMelody) {
  const struct Case {
    const char* name;
    std::vector<int32_t> melody;
    std::vector<std::string> tones;
  } cases[] = {
      {"three then one", {3, 1}, {"Note_2", "Note_0"}},
      // A melody naming a tone the level lacks is still counted, so the level stays winnable.
      {"a tone the level lacks", {9, 1}, {"Note_0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSongLevel level("WriteSong_2", false);
    ASSERT_TRUE(level.ready());
    level.game->notesIndex = c.melody;
    level.harness.Begin();
    const std::vector<uint64_t> taps = WriteSongTapFrames(testing_support::SolutionScriptPath("WriteSong_2"));
    level.harness.PlayScriptText("[" + WriteSongTapAt(taps[0]) + "," + WriteSongTapAt(taps[1]) + "]");
    level.RunUntil([&] { return level.game->noteIndex == 1; }, 900);
    EXPECT_FALSE(level.game->isFinished);
    // Past the blend into his writing.
    level.ear.RunFrames(level.harness, 8);
    EXPECT_TRUE(level.game->guy->animator->GetCurrentAnimatorStateInfo(0).IsName("Write"))
        << "the man writes the first note down";
    level.RunUntil([&] { return level.game->noteIndex == 2; }, 900);
    EXPECT_TRUE(level.game->isFinished);
    EXPECT_TRUE(level.game->guy->shouldMoveForward);
    EXPECT_TRUE(level.game->guy->animator->GetBool("run"));
    EXPECT_TRUE(level.game->girl->shouldMoveForward);
    std::vector<std::string> heard;
    for (const WriteSongClipHeard& tone : level.ear.Heard("Note_")) heard.push_back(tone.clip);
    EXPECT_EQ(heard, c.tones);
  }
}

TEST(WriteSongTutorial, TheFirstNoteInTheZoneWaitsUnderTheHandForTheTapThatCatchesIt) {
  WriteSongLevel level("WriteSong_1");
  ASSERT_TRUE(level.ready());
  ASSERT_TRUE(level.game->tutorial);
  EXPECT_EQ(level.game->tutorial->state, HandTutorialPath::STATE::HIDE);
  ASSERT_TRUE(level.RunUntil([&] { return !level.game->triggerZone->notesQueue.empty(); }, 900));
  Note* first = level.game->triggerZone->notesQueue.front().get();
  level.harness.RunFrames(1);
  EXPECT_TRUE(level.game->_shouldPauseUpdate);
  EXPECT_NE(level.game->tutorial->state, HandTutorialPath::STATE::HIDE);
  std::vector<glm::vec3> stopped;
  for (const auto& note : level.spawner->notes) stopped.push_back(note->transform().position());
  level.harness.RunFrames(90);
  for (size_t k = 0; k < stopped.size(); ++k)
    EXPECT_EQ(level.spawner->notes[k]->transform().position(), stopped[k]) << "note " << k << " waits";
  level.Tap();
  level.harness.RunFrames(2);
  EXPECT_EQ(level.game->tutorial->state, HandTutorialPath::STATE::HIDE);
  EXPECT_FALSE(level.game->_shouldPauseUpdate);
  EXPECT_TRUE(first->IsFlying()) << "the tap that sends the hand away also catches the note";
  level.harness.RunFrames(40);
  EXPECT_EQ(level.game->noteIndex, 1);
  // Only the first time: the next note in the zone runs on.
  ASSERT_TRUE(level.RunUntil([&] { return !level.game->triggerZone->notesQueue.empty(); }, 900));
  level.harness.RunFrames(2);
  EXPECT_FALSE(level.game->_shouldPauseUpdate);
}

// Plays the solution until the man has begun to sing.
bool SingUpTo(WriteSongLevel& level, const std::string& name) {
  level.harness.PlayScript(testing_support::SolutionScriptPath(name));
  return level.RunUntil([&] { return level.game->state == Game::STATE::SINGING; }, 3000);
}

TEST(WriteSongFinale, TheSongPlaysOutThenTheLevelIsWon) {
  WriteSongLevel level("WriteSong_1");
  ASSERT_TRUE(level.ready());
  ASSERT_TRUE(SingUpTo(level, "WriteSong_1"));
  EXPECT_FALSE(level.game->guy->shouldMoveForward);
  EXPECT_FALSE(level.game->girl->shouldMoveForward);
  EXPECT_LT(std::abs(level.game->guy->transform().position().x - level.game->girl->transform().position().x), 1.3f);
  const int songFrames = static_cast<int>(level.game->fullSong->length() * 60);
  level.harness.RunFrames(songFrames - 3);
  EXPECT_FALSE(level.game->HasEnd()) << "the song is still playing";
  level.harness.RunFrames(6);
  EXPECT_TRUE(level.game->HasWon());
}

TEST(WriteSongFinale, ATapDuringTheSongCutsItShortAndWinsAtOnce) {
  WriteSongLevel level("WriteSong_2");
  ASSERT_TRUE(level.ready());
  ASSERT_TRUE(SingUpTo(level, "WriteSong_2"));
  level.harness.RunFrames(20);
  ASSERT_FALSE(level.game->HasEnd());
  level.Tap();
  level.harness.RunFrames(1);
  EXPECT_TRUE(level.game->HasWon());
  EXPECT_FALSE(level.game->songPlayer) << "the song's player is let go";
}

// A note the player sends while the pair walks crosses the man's path on its way to his notepad;
// he must walk on until he meets the woman.
TEST(WriteSongFinale, ANoteFlyingToTheWalkingManDoesNotStopHim) {
  WriteSongLevel level("WriteSong_3", false);
  ASSERT_TRUE(level.ready());
  // Far off, so that the walk outlasts a note's flight.
  level.game->girl->transform().SetPosition(level.game->girl->transform().position() + glm::vec3(5, 0, 0));
  level.harness.Begin();
  level.harness.PlayScript(testing_support::SolutionScriptPath("WriteSong_3"));
  ASSERT_TRUE(level.RunUntil([&] { return level.game->state == Game::STATE::WALKING; }, 3000));
  ASSERT_TRUE(level.RunUntil([&] { return !level.game->triggerZone->notesQueue.empty(); }, 60));
  Note* late = level.game->triggerZone->notesQueue.front().get();
  level.Tap();
  ASSERT_TRUE(level.RunUntil([&] { return !late->sceneObject().activeSelf(); }, 60)) << "the note reaches the pad";
  EXPECT_TRUE(level.game->guy->shouldMoveForward);
  ASSERT_TRUE(level.RunUntil([&] { return level.game->state == Game::STATE::SINGING; }, 300));
  EXPECT_LT(std::abs(level.game->guy->transform().position().x - level.game->girl->transform().position().x), 1.3f);
  EXPECT_EQ(level.game->noteIndex, static_cast<int>(level.game->notesIndex.size())) << "nothing more is counted";
}

}  // namespace
