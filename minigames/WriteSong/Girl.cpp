/*
 * Moves the woman left from TriggerRun until she touches another character, then has her listen.
 * shouldMoveForward links the calls: UpdateGame moves her only while it is set, and OnTriggerEnter
 * ignores contacts once it is clear. The level's Game calls TriggerRun and later TriggerWin.
 */
#include "minigames/WriteSong/Girl.h"

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/CharacterModel.h"
#include "minigames/WriteSong/Meeting.h"

namespace WriteSong {

OSTRAK_REGISTER(Girl, "WriteSong.Girl") {
  type.Base<GameItem>();
  type.Field("animator", &Girl::animator);
  type.Field("characterHandler", &Girl::characterHandler);
  type.Field("pHeart", &Girl::pHeart);
}

void Girl::Awake() {
  characterLayer = engine::Layers::NameToLayer("Character");
  // A handler that is already set is kept; otherwise it is looked up on the animator's object.
  if (animator && !characterHandler) characterHandler = animator->sceneObject().GetComponent<CharacterModel>();
}

void Girl::BeginGame() {
  GameItem::BeginGame();
  shouldMoveForward = false;
}

void Girl::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  // Scaled by dt, so her pace does not depend on the frame rate: 0.5 seconds at SPEED 2 is 1 unit.
  if (shouldMoveForward) transform().SetPosition(transform().position() - glm::vec3(SPEED * dt, 0, 0));
}

void Girl::OnTriggerEnter(engine::physics::Collider& other) {
  if (!shouldMoveForward || !MeetsSomeone(other, characterLayer)) return;
  shouldMoveForward = false;
  if (animator) animator->SetTrigger("listen");
  if (characterHandler) characterHandler->SetFace(FaceID::HAPPY);
}

void Girl::TriggerRun() {
  shouldMoveForward = true;
  if (animator) animator->SetTrigger("run");
}

void Girl::TriggerWin() {
  if (animator) animator->SetTrigger("win");
  if (pHeart) pHeart->Play(true);
}

}  // namespace WriteSong
