/*
 * Runs one kiss from the clip to its outcome. KISS_START plays the clip, its throw event switches
 * to RUN, and the game's calls to Run then move the kiss and test for hits until KISS_RECEIVED or
 * LOSE. BeginGame collects the targets, and target counts those won over, which the game reads
 * through HasReachedAllTargets. A collision can end the flight between two calls of Run, so Run
 * looks at the state before it moves anything.
 */
#include "minigames/PathDeliveryGame/V2/Character.h"

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "gameplay/AliveCallback.h"
#include "gameplay/FlatFacing.h"
#include "gameplay/ParticleSystemLifeCheck.h"
#include "gameplay/RandomSound.h"
#include "gameplay/ZombieAnimationCatcher.h"
#include "minigames/PathDeliveryGame/V2/Game.h"
#include "minigames/PathDeliveryGame/V2/Human.h"
#include "minigames/PathDeliveryGame/V2/MovingItem.h"
#include "ui/HapticFeedback.h"

namespace PathDeliveryGame::V2 {

OSTRAK_REGISTER(Character, "PathDeliveryGame.V2.Character") {
  type.Base<GameItem>();
  type.Field("kissDisplay", &Character::kissDisplay);
  type.Field("animator", &Character::animator);
  type.Field("pathColor", &Character::pathColor);
  type.Field("hitPoint", &Character::hitPoint);
  type.Field("targetParent", &Character::targetParent);
  type.Field("displayEffect", &Character::displayEffect);
  type.Field("deadEffect", &Character::deadEffect);
}

// Has to run before BeginGame, which needs the catcher found here to connect the throw event. The
// kiss stays hidden until RUN.
void Character::Awake() {
  if (kissDisplay) kissDisplay->sceneObject().SetActive(false);
  if (animator) catcher = animator->sceneObject().GetComponent<ZombieAnimationCatcher>();
  characterLayer = engine::Layers::NameToLayer("Character");
}

void Character::BeginGame() {
  GameItem::BeginGame();
  targetsHuman.clear();
  if (targetParent)
    for (Human* person : targetParent->sceneObject().GetComponentsInChildren<Human>())
      targetsHuman.emplace_back(person);
  targetCount = static_cast<int>(targetsHuman.size());
  nextRotation = animator ? animator->transform().rotation() : transform().rotation();
  // Facing the last of them when there are several.
  for (const engine::Ref<Human>& ref : targetsHuman) {
    Human* person = ref.get();
    if (!person) continue;
    nextRotation = FlatLookRotation(transform().position(), person->transform().position(), nextRotation);
    // The targets turn toward this character as well; their own UpdateGame carries out the turn.
    person->nextRotation =
        FlatLookRotation(person->transform().position(), transform().position(), person->nextRotation);
  }
  target = 0;
  obstacleLayer = engine::Layers::NameToLayer("Obstacle");
  Subscribe(true);
  state = STATE::IDLE;
}

void Character::EndGame() {
  GameItem::EndGame();
  Subscribe(false);
}

// Clearing the event at the end keeps a late throw clip from starting a flight after the game is
// over.
void Character::Subscribe(bool subscribe) {
  // The clip's moment the kiss leaves the hand.
  if (ZombieAnimationCatcher* events = catcher.get())
    events->ThrowEvent =
        subscribe ? WhileAlive(*this, [](Character& character) { character.SetState(STATE::RUN); }) : nullptr;
}

void Character::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (!animator) return;
  engine::Transform& model = animator->transform();
  // Each frame covers a share of the remaining turn: at dt 0.02 the share is 0.02 * 10 = 0.2, so
  // the turn slows down as it nears its end.
  if (model.rotation() != nextRotation)
    model.SetRotation(engine::Mathf::Slerp(model.rotation(), nextRotation, dt * ROTATE_RATE));
}

void Character::SetState(STATE newState) {
  if (state == newState) return;
  state = newState;
  switch (state) {
    case STATE::RUN:
      if (kissDisplay) kissDisplay->sceneObject().SetActive(true);
      PlayOneOf({SoundIDs::SFX_WHOOSH_1, SoundIDs::SFX_WHOOSH_2});
      break;
    case STATE::KISS_START:
      if (animator) animator->SetTrigger("kiss");
      break;
    case STATE::KISS_RECEIVED:
      if (animator) animator->SetTrigger("win");
      PlayOneOf({SoundIDs::SFX_MAN_AHH_1, SoundIDs::SFX_MAN_HAPPY_1});
      if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_POP_BUBBLE);
      HapticFeedback::Generate(UIFeedbackType::ImpactLight);
      // Marks the path as used up, so Run reports this character as done from here on.
      pointIndex = PathLength();
      if (displayEffect) displayEffect->SetActive(false);
      if (deadEffect) deadEffect->Play();
      break;
    case STATE::LOSE:
      if (animator) animator->SetTrigger("lose");
      if (displayEffect) displayEffect->SetActive(false);
      if (deadEffect) deadEffect->Play();
      if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_POP_BUBBLE);
      HapticFeedback::Generate(UIFeedbackType::ImpactLight);
      break;
    case STATE::NONE:
    case STATE::IDLE:
    case STATE::ATTACK:
    case STATE::WIN:
      break;
  }
}

bool Character::Run(float /*dt*/) {
  if (pointIndex >= PathLength()) return true;
  // While KISS_START waits for the throw event the run is not done; a state such as LOSE, set by a
  // collision, ends it.
  if (state != STATE::RUN) return state != STATE::KISS_START;
  if (kissDisplay) kissDisplay->SetPosition(SmoothTowardNextPoint(kissDisplay->position()));
  HitTest();
  // After a hit pointIndex already equals PathLength() and goes one past it here, which the
  // comparisons allow for.
  ++pointIndex;
  if (pointIndex < PathLength()) return false;
  // Also catches a kiss that reached some targets but not all: with one of two won over, target is
  // 1 and targetCount 2, so KISS_RECEIVED turns into LOSE in the same frame.
  if (target < targetCount) SetState(STATE::LOSE);
  return true;
}

// Everyone within reach in this step is won over; the kiss ends at the first step that reaches
// anyone, so targets far apart cannot all be reached by one kiss.
void Character::HitTest() {
  if (!kissDisplay) return;
  const glm::vec3 kiss = kissDisplay->position();
  bool reached = false;
  for (const engine::Ref<Human>& ref : targetsHuman) {
    Human* person = ref.get();
    // Someone already won over is skipped, so target counts a person once. A distance of exactly
    // HIT_RANGE still counts as reached.
    if (!person || person->isInfected || glm::distance(person->transform().position(), kiss) > HIT_RANGE) continue;
    person->SetState(Human::STATE::INFECTING);
    ++target;
    reached = true;
  }
  if (reached) SetState(STATE::KISS_RECEIVED);
}

glm::vec3 Character::PathStart() const { return transform().position(); }

void Character::OnCollisionEnter(const engine::physics::Collision& collision) {
  // Collisions matter only in flight: a kiss that has landed can no longer be spoiled, and since
  // SetState leaves RUN, a second obstacle touched by the same kiss does nothing.
  if (state != STATE::RUN || !collision.collider || collision.collider->sceneObject().layer() != obstacleLayer) return;
  SetState(STATE::LOSE);
  if (MovingItem* bystander = collision.collider->sceneObject().GetComponentInParent<MovingItem>())
    bystander->TriggerHit(animator ? animator->transform().position() : transform().position());
}

}  // namespace PathDeliveryGame::V2
