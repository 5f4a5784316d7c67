/*
 * Runs the guy as a state machine on top of the 2D physics. StartRunning puts him in RUN; from
 * then on UpdateGame pushes him and compares his position with lastPos, while the collision and
 * trigger callbacks report ground, goal and dead zone. They all change state through SetState,
 * which fires the animator trigger and tells the Game of a win or a death. FINISH and DEAD do not
 * count as moving, so after them updates and callbacks no longer change his state.
 */
#include "minigames/DrawEscapseGame/Character.h"

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/DrawEscapseGame/Game.h"

namespace DrawEscapseGame {

OSTRAK_REGISTER(Character, "DrawEscapseGame.Character") {
  type.Base<GameItem>();
  type.Field("animator", &Character::animator);
  type.Field("rig2D", &Character::rig2D);
  type.Field("direction", &Character::direction);
}

namespace {

// IDLE and DEAD have no trigger; SetState then leaves the animator alone.
const char* TriggerOf(Character::STATE state) {
  switch (state) {
    case Character::STATE::RUN:
      return "run";
    case Character::STATE::FALL:
      return "fall";
    case Character::STATE::ROLL:
      return "roll";
    case Character::STATE::FINISH:
      return "win";
    default:
      return nullptr;
  }
}

}  // namespace

void Character::Awake() {
  colliderLayer = engine::Layers::NameToLayer(COLLIDER_LAYER);
  brushLayer = engine::Layers::NameToLayer(BRUSH_LAYER);
  endPointLayer = engine::Layers::NameToLayer(END_POINT_LAYER);
  deadZoneLayer = engine::Layers::NameToLayer(DEAD_ZONE_LAYER);
  lastPos = Position();
  localScale = transform().localScale();
}

glm::vec2 Character::Position() const { return glm::vec2(transform().position()); }

void Character::StartRunning() {
  // He may have settled onto the ground since the level was built: that was no step downhill.
  lastPos = Position();
  SetState(STATE::RUN);
}

void Character::UpdateGame(float dt) {
  if (!IsMoving()) return;
  // With direction (1, 0) and dt 0.02 he steps 0.02 to the right; if the simulation moved him 0.05
  // to the left since the last update, the net -0.03 turns him back.
  transform().SetPosition(transform().position() + glm::vec3(direction * speed * dt, 0));
  const glm::vec2 current = Position();
  // The translation just made, less whatever the simulation did to him since the last update:
  // going backwards means something pushed him back.
  if (glm::dot(current - lastPos, direction) < 0) TurnBack();
  if (state == STATE::FALL || state == STATE::ROLL) {
    if (current.y > lastPos.y) {
      // The sixth rising update in a row ends the fall or roll; one that does not rise restarts
      // the count.
      if (++goUpChecker > MAX_CHECKER) SetState(STATE::RUN);
    } else {
      goUpChecker = 0;
    }
  } else if (current.y < lastPos.y) {
    SetState(STATE::ROLL);
  }
  lastPos = current;
}

void Character::TurnBack() {
  direction = -direction;
  localScale.x = -localScale.x;
  transform().SetLocalScale(localScale);
}

void Character::SetState(STATE newState) {
  if (state == newState) return;
  state = newState;
  if (state == STATE::FALL || state == STATE::ROLL) goUpChecker = 0;
  if (const char* trigger = TriggerOf(state); trigger && animator) animator->SetTrigger(trigger);
  switch (state) {
    case STATE::FINISH:
      if (Game* owner = game.get()) owner->Win();
      break;
    case STATE::DEAD:
      if (rig2D) rig2D->SetBodyType(engine::physics2d::RigidbodyType2D::Static);
      Delete();
      if (Game* owner = game.get()) owner->HitObstacle();
      break;
    default:
      break;
  }
}

void Character::OnCollisionEnter2D(const engine::physics2d::Collision2D& collision) {
  if (!collision.collider) return;
  const int layer = collision.collider->sceneObject().layer();
  // The ground he stands on is counted from the start, while he waits too.
  if (IsGround(layer)) grounds_.insert(collision.collider);
  if (!IsMoving()) return;
  if (IsGround(layer)) {
    // Measuring afresh from the landing point keeps the drop before it from reading as a roll in
    // the next update.
    lastPos = Position();
    // A rolling guy touching a line keeps rolling.
    if (!(state == STATE::ROLL && layer == brushLayer)) SetState(STATE::RUN);
  } else if (layer == endPointLayer) {
    SetState(STATE::FINISH);
  }
}

void Character::OnCollisionExit2D(const engine::physics2d::Collision2D& collision) {
  if (!collision.collider) return;
  // Done before the moving check, because ground is also gained and lost while he waits.
  grounds_.erase(collision.collider);
  if (!IsMoving()) return;
  if (collision.collider->sceneObject().layer() == colliderLayer && grounds_.empty()) SetState(STATE::FALL);
}

void Character::OnTriggerEnter2D(engine::physics2d::Collider2D& other) {
  if (!IsMoving()) return;
  if (other.sceneObject().layer() == deadZoneLayer) SetState(STATE::DEAD);
}

}  // namespace DrawEscapseGame
