#pragma once
// The controller of a song-writing level: coloured notes run down a track, and a tap while one is
// inside the trigger zone sends it to the man's notepad and plays the next tone of the melody.
// Once the whole melody is written the man and the woman walk to each other, he sings her the
// full song and the level is won. It cannot be lost: missed notes come round again.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Game.h"
#include "engine/core/Object.h"
#include "minigames/WriteSong/GameItem.h"

class HandTutorialPath;

namespace engine {
class Animator;
class ParticleSystem;
namespace audio {
class AudioClip;
class AudioSource;
}  // namespace audio
}  // namespace engine

namespace WriteSong {

class Girl;
class Guy;
class TriggerZone;

class Game final : public ::BaseGame::Game<Game, GameItem> {
  OSTRAK_OBJECT(Game)

 public:
  enum class STATE { COLLECTING = 0, WALKING = 1, SINGING = 2, WON = 3 };

  // Scene.
  engine::Ref<Guy> guy;
  engine::Ref<Girl> girl;
  std::vector<std::shared_ptr<engine::audio::AudioClip>> singleNotes;
  // The melody: for each note to collect, the 1-based place of its tone in singleNotes.
  std::vector<std::int32_t> notesIndex;
  std::shared_ptr<engine::audio::AudioClip> fullSong;
  engine::Ref<engine::ParticleSystem> pTrigger;
  engine::Ref<TriggerZone> triggerZone;
  engine::Ref<engine::Animator> musicZoneAnimator;
  engine::Ref<HandTutorialPath> tutorial;

  std::int32_t noteIndex = 0;
  bool isFinished = false;
  bool isTriggerTutorial = false;
  bool _shouldPauseUpdate = false;
  STATE state = STATE::COLLECTING;
  // The song is timed on the game clock, not by the sound device, so that a run in a window ends
  // on the same frame as a headless one.
  engine::Ref<engine::audio::AudioSource> songPlayer;
  float songTicker = 0;

  void BeginGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  // Shows the hand the first time a note reaches the zone, and stops the notes under it; true when
  // it did so now.
  bool TriggerTutorial();
  void OnNoteReachTarget();
  // The man has met the woman.
  void StartFullSong();

 private:
  void OnTouchDown();
  void CompleteMelody();
  void UpdateSong(float dt, bool touched);
  void FinishSong();
};

}  // namespace WriteSong
