#pragma once
// A guard on a route or a turning spot: shoots the nearest courier once it is within range, inside
// the sight cone and not hidden behind a wall, and never moves or shoots again after that shot.
#include <vector>

#include <glm/glm.hpp>

#include "minigames/PathDeliveryGame/V1/GameItem.h"

class FieldOfView;
class MovingObject;
class SoliderAnimationCatcher;
class TurningObject;

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace PathDeliveryGame::V1 {

class Character;

class Gunner final : public GameItem {
  OSTRAK_OBJECT(Gunner)

 public:
  static constexpr float ROTATE_RATE = 10;

  // Scene.
  engine::Ref<MovingObject> path;
  engine::Ref<TurningObject> turningObj;
  engine::Ref<engine::Transform> display;
  engine::Ref<engine::Animator> animator;
  engine::Ref<SoliderAnimationCatcher> catcher;
  engine::Ref<FieldOfView> fov;
  engine::Ref<engine::ParticleSystem> muzzleParticle;
  float range = 0.5f;

  std::vector<engine::Ref<Character>> characters;
  bool isBegin = false;
  bool isWalking = false;
  bool isShooting = false;
  engine::Ref<Character> target;

  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;

  // Whether the courier is within range, in the cone and with no wall or obstacle between.
  bool CanSee(const Character& courier) const;

 private:
  void Subscribe(bool subscribe);
  void Shoot();
  Character* NearestCourier() const;
  void Face(const glm::vec3& point);
};

}  // namespace PathDeliveryGame::V1
