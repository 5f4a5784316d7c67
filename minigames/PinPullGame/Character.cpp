/*
 * Moves a side-view character in physics steps and switches its states and clips. FixedUpdateGame
 * compares the position with lastPos to notice falls, landings and obstacles, so lastPos has to be
 * updated in each step that reads it. SetState remembers the previous state in lastState, which
 * landing and the end of a pin's movement use to resume. Ray casts and trigger contacts find other
 * characters and pass them to the hit methods, which do nothing or little here.
 */
#include "minigames/PinPullGame/Character.h"

#include <cmath>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "minigames/PinPullGame/Game.h"

namespace PinPullGame::V2 {

OSTRAK_REGISTER(Character, "PinPullGame.V2.Character") {
  type.Base<GameItem>();
  type.Field("leftPosition", &Character::leftPosition);
  type.Field("rightPosition", &Character::rightPosition);
  type.Field("animator", &Character::animator);
  type.Field("deadFXPoint", &Character::deadFXPoint);
  type.Field("speed", &Character::speed);
  type.Field("direction", &Character::direction);
  type.Field("display", &Character::display);
  type.Field("startSpeed", &Character::startSpeed);
}

namespace {

// How far a walker must get along its way in one physics step not to count as blocked.
constexpr float BLOCKED_PROGRESS = 0.005f;

// Has to hold every state for which TriggerOf gives a name, or that state's trigger would stay set
// after a change. NONE must stay out, since its null name would be passed to ResetTrigger.
constexpr Character::STATE ANIMATED_STATES[] = {
    Character::STATE::IDLE,   Character::STATE::WALK,    Character::STATE::FALL,     Character::STATE::FINISH,
    Character::STATE::ATTACK, Character::STATE::CHASING, Character::STATE::DETECTED, Character::STATE::DEAD};

const char* TriggerOf(Character::STATE state) {
  switch (state) {
    case Character::STATE::IDLE:
      return "idle";
    case Character::STATE::WALK:
      return "walk";
    case Character::STATE::FALL:
      return "fall";
    case Character::STATE::FINISH:
      return "finish";
    case Character::STATE::ATTACK:
      return "attack";
    case Character::STATE::CHASING:
      return "run";
    case Character::STATE::DETECTED:
      return "detect";
    case Character::STATE::DEAD:
      return "die";
    case Character::STATE::NONE:
      break;
  }
  return nullptr;
}

}  // namespace

void Character::BeginGame() {
  GameItem::BeginGame();
  groundLayer = engine::Layers::NameToLayer("Ground");
  characterLayer = engine::Layers::NameToLayer("Character");
  girlCharacterLayer = engine::Layers::NameToLayer("Item");
  deadZoneLayer = engine::Layers::NameToLayer("DeadZone");
  lastPos = Position();
  localScale = transform().localScale();
  SetState(speed > 0 ? STATE::WALK : STATE::IDLE);
  isGameBegin = true;
}

void Character::EndGame() { isGameBegin = false; }

glm::vec2 Character::Position() const { return glm::vec2(transform().position()); }

void Character::FixedUpdateGame(float dt) {
  if (!sceneObject().activeInHierarchy()) return;
  switch (state) {
    case STATE::IDLE:
      if (lastPos.y > Position().y) SetState(STATE::FALL);
      lastPos = Position();
      break;
    case STATE::WALK:
    case STATE::FALL:
    case STATE::CHASING:
      Move(dt);
      break;
    default:
      break;
  }
}

void Character::Move(float dt) {
  transform().SetPosition(transform().position() + glm::vec3(direction * speed * dt, 0));
  // Includes the step just placed. At speed 2 and dt 0.02 a free walker gains 0.04; one pushed
  // back by 0.04 gains 0 and turns. Speed times dt therefore has to exceed BLOCKED_PROGRESS, or
  // the character would turn in every step.
  const glm::vec2 current = Position();
  // What the last step of the simulation left of the previous move: next to nothing when
  // something in front pushed the body back.
  if (speed != 0 && glm::dot(current - lastPos, direction) <= BLOCKED_PROGRESS) TurnAround();
  if (state == STATE::WALK) {
    if (current.y < lastPos.y) {
      lastState = STATE::WALK;
      SetState(STATE::FALL);
    }
  } else if (state == STATE::FALL) {
    if (current.y >= lastPos.y) {
      // A landing needs more than MAX_CHECKER steps in a row without a drop, so a brief catch on
      // an edge does not end the fall. lastState is passed by value, so SetState can overwrite it
      // on the way.
      if (++goUpChecker > MAX_CHECKER) {
        SetState(lastState);
        if (Game* owner = game.get()) owner->TriggerPinAction();
      }
    } else {
      goUpChecker = 0;
    }
  }
  lastPos = current;
}

void Character::TurnAround() {
  // The direction and the sign of localScale.x flip together: movement follows the first, and the
  // ray casts follow the second.
  direction = -direction;
  localScale.x = -localScale.x;
  transform().SetLocalScale(localScale);
}

void Character::LookAtPos(const glm::vec3& position) {
  const float x = transform().position().x;
  if (position.x == x) return;
  const bool right = position.x > x;
  direction = glm::vec2(right ? 1.f : -1.f, 0);
  // The scale may be mirrored already, hence the absolute value: from -1.2, a point to the right
  // gives 1.2 and one to the left keeps -1.2.
  localScale.x = right ? std::abs(localScale.x) : -std::abs(localScale.x);
  transform().SetLocalScale(localScale);
}

void Character::SetState(STATE newState) {
  if (newState == state) return;
  // The first change, out of NONE, remembers newState itself, so a later return to lastState does
  // not lead back to NONE.
  lastState = state == STATE::NONE ? newState : state;
  state = newState;
  engine::Animator* controller = animator.get();
  const char* trigger = TriggerOf(newState);
  if (!controller || !trigger) return;
  // A trigger the controller could not take (its state was playing already) would stay set and
  // pull the character back into that state later: only the newest state's trigger stands.
  for (const STATE other : ANIMATED_STATES)
    if (other != newState) controller->ResetTrigger(TriggerOf(other));
  controller->SetTrigger(trigger);
}

// Characters that are out of play (caught or done) neither freeze nor come back to life.
void Character::TriggerPinRunning() {
  if (IsOutOfPlay()) return;
  // Needed when the character is idle already, as SetState then returns early. After an idle
  // character has fallen and landed, lastState is FALL, and without this line TriggerPinFinish
  // would put it back into the fall.
  lastState = state;
  SetState(STATE::IDLE);
}

void Character::TriggerPinFinish() {
  if (state == STATE::FINISH || IsOutOfPlay()) return;
  SetState(lastState);
}

void Character::TriggerHitOtherCharacter(Character& /*other*/) {}

void Character::TriggerHitDeadZone() { sceneObject().SetActive(false); }

void Character::TriggerDetected() { SetState(STATE::DETECTED); }

void Character::TriggerDead() { SetState(STATE::DEAD); }

// The target is null when the ray stopped at something that belongs to no Character, such as a
// wall. Returning true means the target was taken and ends the search.
bool Character::CheckHitTarget(Character* /*target*/) { return false; }

int Character::GetLayerMask() {
  // A value of -1 stands for a mask not built yet. Walls are part of it so that they stop the ray
  // before it gets to anyone behind them.
  if (raycastMask == -1) raycastMask = static_cast<int>(engine::Layers::GetMask({"Wall", "Character", "Item"}));
  return raycastMask;
}

Character* Character::OwnerOf(engine::physics2d::Collider2D* shape) {
  return shape ? shape->sceneObject().GetComponentInParent<Character>() : nullptr;
}

void Character::ForceRayCastBothSide() {
  if (IsDeleted() || state == STATE::FINISH || state == STATE::CHASING || state == STATE::DEAD) return;
  if (!rightPosition || !leftPosition) return;
  using engine::physics2d::Physics2D;
  const glm::vec2 forward(transform().localScale().x, 0);
  const auto mask = static_cast<uint32_t>(GetLayerMask());
  const auto ahead = Physics2D::Raycast(glm::vec2(rightPosition->position()), forward, SIGHT_DISTANCE, mask);
  if (ahead && CheckHitTarget(OwnerOf(ahead->collider))) return;
  // Looks behind only if nothing ahead was taken, so the front wins when there is a target on both
  // sides.
  const auto behind = Physics2D::Raycast(glm::vec2(leftPosition->position()), -forward, SIGHT_DISTANCE, mask);
  if (behind) CheckHitTarget(OwnerOf(behind->collider));
}

void Character::OnTriggerEnter2D(engine::physics2d::Collider2D& other) {
  if (!isGameBegin) return;
  // A level loading in beside this one must not touch its characters.
  if (other.sceneObject().scene() != sceneObject().scene()) return;
  const int layer = other.sceneObject().layer();
  if (layer == deadZoneLayer) {
    TriggerHitDeadZone();
  } else if (layer == characterLayer || layer == girlCharacterLayer) {
    Character* character = OwnerOf(&other);
    if (character && character != this) TriggerHitOtherCharacter(*character);
  }
}

void Character::MoveToLayer(const char* layerName) {
  const int layer = engine::Layers::NameToLayer(layerName);
  if (layer < 0) return;
  sceneObject().SetLayer(layer);
  // Ray casts and OnTriggerEnter2D go by the layer of the collider's own object, so changing the
  // root alone would not be enough.
  for (engine::physics2d::Collider2D* shape :
       sceneObject().GetComponentsInChildren<engine::physics2d::Collider2D>(true))
    shape->sceneObject().SetLayer(layer);
}

}  // namespace PinPullGame::V2
