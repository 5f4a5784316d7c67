/*
 * Drives a courier as a state machine. The game calls Run each frame to advance the walk, while
 * UpdateGame times the hand-over pause; trigger and collision callbacks switch a running courier
 * to ATTACK or DIE. SetState is where animation, effects and the pause timer are started, so
 * changes of state must go through it. A hand-over remembers its person in lastHuman until the
 * animation event delivers the rose.
 */
#include "minigames/PathDeliveryGame/V1/Character.h"

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/AliveCallback.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/FlatFacing.h"
#include "gameplay/ZombieAnimationCatcher.h"
#include "minigames/PathDeliveryGame/V1/Game.h"
#include "minigames/PathDeliveryGame/V1/Human.h"
#include "minigames/PathDeliveryGame/V1/Rose.h"
#include "ui/HapticFeedback.h"

namespace PathDeliveryGame::V1 {

OSTRAK_REGISTER(Character, "PathDeliveryGame.V1.Character") {
  type.Base<GameItem>();
  type.Field("pathColor", &Character::pathColor);
  type.Field("crashForce", &Character::crashForce);
  type.Field("animator", &Character::animator);
  type.Field("catcher", &Character::catcher);
  type.Field("hitPoint", &Character::hitPoint);
  type.Field("characterHandler", &Character::characterHandler);
  type.Field("roseTemplate", &Character::roseTemplate);
  type.Field("pExplosion", &Character::pExplosion);
  type.Field("body", &Character::body);
}

namespace {

// The carrying pose is the animator's second layer.
constexpr int CARRY_LAYER = 1;

}  // namespace

void Character::Awake() {
  obstacleLayer = engine::Layers::NameToLayer("Obstacle");
  itemLayer = engine::Layers::NameToLayer("Item");
  // The state starts as NONE, so this counts as a change and the idle trigger is really sent.
  SetState(STATE::IDLE);
}

void Character::BeginGame() {
  GameItem::BeginGame();
  // A rose kept from an earlier start is reused, so beginning again does not put a second one in
  // the hand.
  if (!rose_) rose_ = PutRoseInHand(roseTemplate, characterHandler.get(), sceneObject());
  Subscribe(true);
}

void Character::EndGame() {
  GameItem::EndGame();
  Subscribe(false);
}

// Emptying the callback at the end of the game keeps a clip that finishes later from handing out a
// rose.
void Character::Subscribe(bool subscribe) {
  if (ZombieAnimationCatcher* events = catcher.get())
    events->GiveItemEndEvent =
        subscribe ? WhileAlive(*this, [](Character& courier) { courier.OnGiveItemEnd(); }) : nullptr;
}

void Character::SetState(STATE newState) {
  // Asking for the current state again must not replay its trigger or restart the hand-over timer.
  if (state == newState) return;
  state = newState;
  switch (state) {
    case STATE::IDLE:
    case STATE::DETECTED:
      if (animator) animator->SetTrigger("idle");
      break;
    case STATE::RUN:
      if (animator) animator->SetTrigger("walk");
      break;
    case STATE::ATTACK:
      // The person has to be stored in lastHuman before this state is entered, or there is nobody
      // to turn to.
      if (Human* person = lastHuman.get()) FaceFlat(person->transform().position());
      if (animator) animator->SetTrigger("attack");
      SetCarryWeight(0);
      ticker = 0;
      break;
    case STATE::WIN:
      if (animator) animator->SetTrigger("win");
      break;
    case STATE::LOSE:
      if (animator) animator->SetTrigger("lose");
      break;
    case STATE::DISAPPEAR:
      if (pExplosion) pExplosion->Play(true);
      HapticFeedback::Generate(UIFeedbackType::ImpactLight);
      if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_POP_BUBBLE);
      // This hides the object holding the animator; the state itself tells guards that the courier
      // is gone.
      if (animator) animator->sceneObject().SetActive(false);
      break;
    case STATE::DIE:
      SetCarryWeight(0);
      if (animator) animator->SetTrigger("die");
      break;
    case STATE::NONE:
      break;
  }
}

void Character::SetCarryWeight(float weight) {
  if (animator) animator->SetLayerWeight(CARRY_LAYER, weight);
}

void Character::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (state != STATE::ATTACK || ticker >= WAIT_TIMER) return;
  ticker += dt;
  // The carrying pose stays off for the first second, then fades in: a ticker of 1.25 gives a
  // weight of 0.5.
  if (ticker > 1) SetCarryWeight(std::min((ticker - 1) / BLEND_TIMER, 1.f));
  if (ticker > WAIT_TIMER) SetState(STATE::RUN);
}

bool Character::Run(float /*dt*/) {
  if (pointIndex >= PathLength()) return true;
  // A detected or serving courier is not done yet, so it holds the level open while it stands
  // still. Other states that do not walk count as done.
  if (state != STATE::RUN) return !(state == STATE::DETECTED || state == STATE::ATTACK);
  const glm::vec3 point = Path[static_cast<size_t>(pointIndex)];
  FaceFlat(point);
  transform().SetPosition(SmoothTowardNextPoint(transform().position()));
  // With three points, the third walking call raises the index to 3 and makes the courier vanish.
  // An empty path is reported done by the first test, with no change of state.
  ++pointIndex;
  if (pointIndex < PathLength()) return false;
  SetState(STATE::DISAPPEAR);
  return true;
}

void Character::FaceFlat(const glm::vec3& point) { TurnFlatToward(transform(), point); }

glm::vec3 Character::AimPoint() const { return hitPoint ? hitPoint->position() : transform().position(); }

glm::vec3 Character::PathStart() const { return transform().position(); }

void Character::OnTriggerEnter(engine::physics::Collider& other) {
  if (state != STATE::RUN || other.sceneObject().layer() != itemLayer) return;
  Human* person = other.sceneObject().GetComponentInParent<Human>();
  if (!person) return;
  lastHuman = person;
  const Human* partner = person->partner.get();
  // A couple needs one rose between them, so either partner having one is enough to walk past
  // both.
  if (!person->hadFlower && !(partner && partner->hadFlower))
    SetState(STATE::ATTACK);
  else
    lastHuman = nullptr;
}

void Character::OnCollisionEnter(const engine::physics::Collision& collision) {
  if (state != STATE::RUN || !collision.collider || collision.collider->sceneObject().layer() != obstacleLayer) return;
  if (body) {
    // The added upward unit lifts the body as it is thrown back. With the default force, an offset
    // of (1, 0, 0) gives a push of (100, 100, 0).
    const glm::vec3 away = transform().position() - collision.collider->transform().position() + glm::vec3(0, 1, 0);
    body->AddForce(away * crashForce);
  }
  SetState(STATE::DIE);
}

void Character::OnGiveItemEnd() {
  // The flower is checked again because the person may have received one while the clip was
  // playing. Clearing lastHuman afterwards makes a repeated event harmless to the next hand-over.
  if (Human* person = lastHuman.get(); person && !person->hadFlower) person->SetState(Human::STATE::GET_FLOWER);
  lastHuman = nullptr;
}

}  // namespace PathDeliveryGame::V1
