#pragma once
// A character of a pin-pulling level. It walks along the floors and pins it stands on, turns
// round where something blocks it, falls on its dynamic 2D body when the floor goes, looks along
// both sides once a pin is out or it has landed, and reacts to the characters and dead zones its
// trigger touches. The plain Character plays a girl; Human, Solider, Zombie and VirusCloud change
// the reactions.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/physics2d/CollisionListener2D.h"
#include "minigames/PinPullGame/GameItem.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace PinPullGame::V2 {

class Character : public GameItem, public engine::physics2d::CollisionListener2D {
  OSTRAK_OBJECT(Character)

 public:
  enum class ROLE : std::int32_t { HUMAN = 0, DOCTOR = 1, ZOMBIE = 2, ANGRY_DAD = 3 };
  enum class STATE : std::int32_t {
    NONE = 0,
    IDLE = 1,
    WALK = 2,
    FALL = 3,
    FINISH = 4,
    ATTACK = 5,
    CHASING = 6,
    DETECTED = 7,
    DEAD = 8,
  };

  // Landing: this many physics steps in a row without sinking, and one more, end a fall.
  static constexpr int MAX_CHECKER = 5;
  static constexpr float SIGHT_DISTANCE = 10;

  // Scene: origins of the forward and backward sight rays (children, so they mirror with it).
  engine::Ref<engine::Transform> leftPosition;
  engine::Ref<engine::Transform> rightPosition;
  engine::Ref<engine::Animator> animator;
  // Where effects and bullets aim at this character.
  engine::Ref<engine::Transform> deadFXPoint;
  // World units per second; 0 starts the character idle.
  float speed = 1;
  glm::vec2 direction{1, 0};
  engine::Ref<engine::Transform> display;
  // The base of the hurried speeds.
  float startSpeed = 0.5f;

  STATE state = STATE::NONE;
  glm::vec2 lastPos{0};
  int groundLayer = -1;
  int characterLayer = -1;
  int girlCharacterLayer = -1;
  int deadZoneLayer = -1;
  // Its x sign is the facing: positive looks right.
  glm::vec3 localScale{1};
  int raycastMask = -1;
  bool isGameBegin = false;
  int goUpChecker = 0;
  STATE lastState = STATE::NONE;

  Character() = default;

  void BeginGame() override;
  void EndGame() override;
  void FixedUpdateGame(float dt) override;

  virtual ROLE GetRole() const { return ROLE::HUMAN; }
  // The layers the sight rays see.
  virtual int GetLayerMask();
  // The pins have locked: freeze until they free up.
  virtual void TriggerPinRunning();
  virtual void TriggerPinFinish();
  void LookAtPos(const glm::vec3& position);
  virtual void TriggerHitOtherCharacter(Character& other);
  virtual void TriggerHitDeadZone();
  virtual void TriggerDetected();
  virtual void TriggerDead();
  // Whether the character seen (none: something that is no character) settles this look.
  virtual bool CheckHitTarget(Character* target);
  virtual void ForceRayCastBothSide();
  bool IsFalling() const { return state == STATE::FALL; }
  bool IsAttacking() const { return state == STATE::ATTACK; }
  virtual void SetState(STATE newState);

  void OnTriggerEnter2D(engine::physics2d::Collider2D& other) override;

 protected:
  // Out of play for good: caught, or done.
  bool IsOutOfPlay() const { return state == STATE::DEAD || state == STATE::DETECTED; }
  // Moves the character and its shapes to the named layer.
  void MoveToLayer(const char* layerName);
  glm::vec2 Position() const;
  // The character that owns a shape, if any.
  static Character* OwnerOf(engine::physics2d::Collider2D* shape);

 private:
  void Move(float dt);
  void TurnAround();
};

}  // namespace PinPullGame::V2
