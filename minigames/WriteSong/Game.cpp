/*
 * Leads the level from COLLECTING through WALKING and SINGING to WON. OnNoteReachTarget plays the
 * melody tone by tone, and its last note sends both characters walking. StartFullSong begins the
 * song once they have met, and UpdateSong ends it by time or by touch. CompleteMelody,
 * StartFullSong and FinishSong each check that their step is still due, so a repeated call changes
 * nothing.
 */
#include "minigames/WriteSong/Game.h"

#include <string>

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/HandTutorialPath.h"
#include "gameplay/InputWrapper.h"
#include "minigames/WriteSong/Girl.h"
#include "minigames/WriteSong/Guy.h"
#include "minigames/WriteSong/TriggerZone.h"
#include "sdk/Logger.h"

namespace WriteSong {

OSTRAK_REGISTER(Game, "WriteSong.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("guy", &Game::guy);
  type.Field("girl", &Game::girl);
  type.Field("singleNotes", &Game::singleNotes);
  type.Field("notesIndex", &Game::notesIndex);
  type.Field("fullSong", &Game::fullSong);
  type.Field("pTrigger", &Game::pTrigger);
  type.Field("triggerZone", &Game::triggerZone);
  type.Field("musicZoneAnimator", &Game::musicZoneAnimator);
  type.Field("tutorial", &Game::tutorial);
}

namespace {
constexpr const char* TAG = "[WriteSong]";
}

void Game::BeginGame(bool isRefresh) {
  // The fields are reset before the base call, so whatever it starts already finds a fresh level.
  noteIndex = 0;
  isFinished = false;
  isTriggerTutorial = false;
  _shouldPauseUpdate = false;
  state = STATE::COLLECTING;
  songPlayer = nullptr;
  songTicker = 0;
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
}

void Game::UpdateGame(float dt) {
  // Only the base update stops during the tutorial. Touches are still read, since a touch is what
  // lifts the pause.
  if (!_shouldPauseUpdate) ::BaseGame::Game<Game, GameItem>::UpdateGame(dt);
  const bool touched = InputWrapper::GetTouchDown(0);
  if (touched) OnTouchDown();
  if (state == STATE::SINGING) UpdateSong(dt, touched);
}

void Game::OnTouchDown() {
  if (tutorial) tutorial->Dismiss();
  // Any touch resumes the level, whether or not it hits a note, and does so before the zone is
  // checked.
  _shouldPauseUpdate = false;
  if (pTrigger) pTrigger->Restart(true);
  if (triggerZone) triggerZone->CheckHit();
}

bool Game::TriggerTutorial() {
  if (isTriggerTutorial || !tutorial) return false;
  isTriggerTutorial = true;
  tutorial->TriggerTutorial();
  _shouldPauseUpdate = true;
  return true;
}

void Game::OnNoteReachTarget() {
  const auto melodyLength = static_cast<std::int32_t>(notesIndex.size());
  // Notes that arrive after the melody is complete are ignored, which also keeps the index below
  // in range.
  if (noteIndex >= melodyLength) return;
  const std::int32_t tone = notesIndex[static_cast<size_t>(noteIndex)];
  // Tones count from 1: with 5 clips, tone 3 plays singleNotes[2], while 0 and 6 are logged.
  if (tone >= 1 && tone <= static_cast<std::int32_t>(singleNotes.size())) {
    if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(singleNotes[static_cast<size_t>(tone - 1)], false);
  } else {
    // A melody naming a tone the level lacks still has to be finished by the player.
    Ostrak::Logger::Error("Melody note " + std::to_string(noteIndex) + " names tone " + std::to_string(tone) + " of " +
                              std::to_string(singleNotes.size()),
                          TAG, &sceneObject());
  }
  ++noteIndex;
  // In a melody of 4, the first three notes make him write; the fourth raises noteIndex to 4 and
  // sends him running instead.
  if (noteIndex < melodyLength) {
    if (guy) guy->TriggerWrite();
    return;
  }
  CompleteMelody();
}

void Game::CompleteMelody() {
  if (isFinished) return;
  isFinished = true;
  state = STATE::WALKING;
  if (musicZoneAnimator) musicZoneAnimator->SetTrigger("hide");
  if (guy) guy->TriggerRun();
  if (girl) girl->TriggerRun();
}

void Game::StartFullSong() {
  if (state != STATE::WALKING) return;
  state = STATE::SINGING;
  songTicker = 0;
  SoundSystem* sound = SoundSystem::Instance();
  // Stays null without a sound system or a clip, and UpdateSong then finishes the song on its next
  // call.
  songPlayer = sound && fullSong ? sound->PlaySFX(fullSong, false) : nullptr;
}

void Game::UpdateSong(float dt, bool touched) {
  // A song that could not start has ended at once; a touch cuts it short.
  if (songPlayer && fullSong && !touched) {
    songTicker += dt;
    // For a length of 30 and steps of 0.5, the 60th step reaches 30 and ends the song.
    if (songTicker < static_cast<float>(fullSong->length())) return;
  }
  FinishSong();
}

void Game::FinishSong() {
  if (state != STATE::SINGING) return;
  state = STATE::WON;
  // The source is stopped only while it still holds the song; if it has taken up another clip,
  // that sound plays on.
  if (songPlayer && songPlayer->clip() == fullSong) songPlayer->Stop();
  songPlayer = nullptr;
  if (guy) guy->TriggerWin();
  if (girl) girl->TriggerWin();
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_GIRL_HAPPY_AH_1, SoundIDs::SFX_GIRL_HAPPY_OOH_4);
  SetWin();
}

}  // namespace WriteSong
