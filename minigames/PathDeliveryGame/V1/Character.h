#pragma once
// The courier: carries a rose along the path the player drew for it, one path point per frame.
// Passing a person who has no rose (and whose partner has none) it stops and hands one over; a
// guard's bullet or an obstacle kills it; at the end of its path it vanishes with a pop.
#include <memory>

#include "engine/core/Color.h"
#include "engine/physics/CollisionListener.h"
#include "gameplay/PathOwner.h"
#include "minigames/PathDeliveryGame/V1/GameItem.h"

class CharacterModel;
class ZombieAnimationCatcher;

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class Template;
class Transform;
namespace physics {
class Rigidbody;
}
}  // namespace engine

namespace PathDeliveryGame::V1 {

class Human;

class Character final : public GameItem, public engine::physics::CollisionListener, public PathOwner {
  OSTRAK_OBJECT(Character)

 public:
  enum class STATE { NONE = 0, IDLE = 1, RUN = 2, DETECTED = 3, ATTACK = 4, WIN = 5, LOSE = 6, DISAPPEAR = 7, DIE = 8 };

  // How long a hand-over holds the courier, and when its carrying pose blends back in.
  static constexpr float WAIT_TIMER = 1.5f;
  static constexpr float BLEND_TIMER = 0.5f;
  static constexpr float maxDistance = DrawnPath::MAX_DISTANCE;

  // Scene.
  engine::Color pathColor{0, 0, 1, 1};
  float crashForce = 100;
  engine::Ref<engine::Animator> animator;
  engine::Ref<ZombieAnimationCatcher> catcher;
  engine::Ref<engine::Transform> hitPoint;
  engine::Ref<CharacterModel> characterHandler;
  std::shared_ptr<engine::Template> roseTemplate;
  engine::Ref<engine::ParticleSystem> pExplosion;
  engine::Ref<engine::physics::Rigidbody> body;

  int obstacleLayer = -1;
  int itemLayer = -1;
  engine::Ref<Human> lastHuman;
  STATE state = STATE::NONE;
  float ticker = 0;

  void Awake() override;
  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;

  void SetState(STATE newState);
  // One frame of the walk; true when the courier is done (at its path's end, dead or lost).
  bool Run(float dt);
  // Where the guards aim.
  glm::vec3 AimPoint() const;
  // Gone from the board: vanished at its path's end or dead.
  bool IsGone() const { return state == STATE::DISAPPEAR || state == STATE::DIE; }

  // Turns about the vertical axis to face a point.
  void FaceFlat(const glm::vec3& point);

  glm::vec3 PathStart() const override;
  engine::Color PathColor() const override { return pathColor; }

  void OnTriggerEnter(engine::physics::Collider& other) override;
  void OnCollisionEnter(const engine::physics::Collision& collision) override;

 private:
  void Subscribe(bool subscribe);
  void OnGiveItemEnd();
  void SetCarryWeight(float weight);

  engine::Ref<engine::SceneObject> rose_;
};

}  // namespace PathDeliveryGame::V1
