/*
 * Moves the man right from TriggerRun until he meets another character, then starts the full song
 * through the level's Game. Before that, TriggerWrite gives him a happy face for each note, and
 * the catcher's WriteEndEvent sets it back to normal. BeginGame installs that callback and EndGame
 * removes it.
 */
#include "minigames/WriteSong/Guy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/HumanAnimationCatcher.h"
#include "minigames/WriteSong/Game.h"
#include "minigames/WriteSong/Meeting.h"

namespace WriteSong {

OSTRAK_REGISTER(Guy, "WriteSong.Guy") {
  type.Base<GameItem>();
  type.Field("animator", &Guy::animator);
  type.Field("characterHandler", &Guy::characterHandler);
  type.Field("catcher", &Guy::catcher);
  type.Field("notePoint", &Guy::notePoint);
}

void Guy::Awake() {
  characterLayer = engine::Layers::NameToLayer("Character");
  if (!animator) return;
  if (!characterHandler) characterHandler = animator->sceneObject().GetComponent<CharacterModel>();
  if (!catcher) catcher = animator->sceneObject().GetComponent<HumanAnimationCatcher>();
}

void Guy::BeginGame() {
  GameItem::BeginGame();
  shouldMoveForward = false;
  if (!catcher) return;
  // The callback holds a Ref and looks it up on each call, so it does nothing once the man can no
  // longer be found.
  const engine::Ref<Guy> self(this);
  catcher->WriteEndEvent = [self] {
    if (Guy* guy = self.get(); guy && guy->characterHandler) guy->characterHandler->SetFace(FaceID::NORMAL);
  };
}

void Guy::EndGame() {
  GameItem::EndGame();
  if (catcher) catcher->WriteEndEvent = nullptr;
}

void Guy::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (shouldMoveForward) transform().SetPosition(transform().position() + glm::vec3(SPEED * dt, 0, 0));
}

void Guy::OnTriggerEnter(engine::physics::Collider& other) {
  // Contacts before the walk or after the meeting are ignored, so one walk starts the song once.
  if (!shouldMoveForward || !MeetsSomeone(other, characterLayer)) return;
  shouldMoveForward = false;
  if (animator) {
    // "run" is a bool and stays set until cleared, unlike the triggers, so it is switched off
    // before he sings.
    animator->SetBool("run", false);
    animator->SetTrigger("sing");
  }
  if (Game* owner = game.get()) owner->StartFullSong();
}

void Guy::TriggerWrite() {
  if (characterHandler) characterHandler->SetFace(FaceID::HAPPY);
  if (animator) animator->SetTrigger("write");
}

void Guy::TriggerRun() {
  shouldMoveForward = true;
  if (animator) animator->SetBool("run", true);
}

void Guy::TriggerWin() {
  if (animator) animator->SetTrigger("win");
}

}  // namespace WriteSong
