#pragma once
// A sweetheart: stays in place and blows a kiss that flies along the path drawn for it, one path
// point a frame. The kiss wins over the first of the sweetheart's target people it passes within
// HIT_RANGE of (and any others within reach in that same step) and ends there; an obstacle or a
// bystander it touches spoils it, and so does a path that ends short of the targets.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/physics/CollisionListener.h"
#include "gameplay/PathOwner.h"
#include "minigames/PathDeliveryGame/V2/GameItem.h"

class ParticleSystemLifeCheck;
class ZombieAnimationCatcher;

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace PathDeliveryGame::V2 {

class Human;

class Character final : public GameItem, public engine::physics::CollisionListener, public PathOwner {
  OSTRAK_OBJECT(Character)

 public:
  enum class STATE { NONE = 0, IDLE = 1, RUN = 2, ATTACK = 3, WIN = 4, KISS_START = 5, KISS_RECEIVED = 6, LOSE = 7 };

  static constexpr float ROTATE_RATE = 10;
  static constexpr float maxDistance = DrawnPath::MAX_DISTANCE;
  static constexpr float HIT_RANGE = 0.5f;

  // Scene. The kiss node carries the kiss's solid collider, under the character's body.
  engine::Ref<engine::Transform> kissDisplay;
  engine::Ref<engine::Animator> animator;
  engine::Color pathColor{0, 0, 1, 1};
  engine::Ref<engine::Transform> hitPoint;
  engine::Ref<engine::Transform> targetParent;
  engine::Ref<engine::SceneObject> displayEffect;
  engine::Ref<ParticleSystemLifeCheck> deadEffect;

  engine::Ref<ZombieAnimationCatcher> catcher;
  int obstacleLayer = -1;
  int characterLayer = -1;
  std::vector<engine::Ref<Human>> targetsHuman;
  int target = 0;
  int targetCount = 0;
  glm::quat nextRotation{1, 0, 0, 0};
  STATE state = STATE::NONE;

  void Awake() override;
  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;

  void SetState(STATE newState);
  // One frame of the kiss's flight; true when this character's run is done.
  bool Run(float dt);
  bool HasReachedAllTargets() const { return target >= targetCount; }

  glm::vec3 PathStart() const override;
  engine::Color PathColor() const override { return pathColor; }

  void OnCollisionEnter(const engine::physics::Collision& collision) override;

 private:
  void Subscribe(bool subscribe);
  void HitTest();
};

}  // namespace PathDeliveryGame::V2
