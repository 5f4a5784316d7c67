#pragma once
// A zombie the player called out of a portal: it dissolves in for a second, walks straight at the
// soldier and attacks when it is within range; shot, it dies and dissolves away back into the pool.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "gameplay/DissolveMaterials.h"
#include "minigames/ReverseLKGame/GameItem.h"

class ZombieAnimationCatcher;

namespace engine {
class Animator;
class Renderer;
class Texture;
class Transform;
}  // namespace engine

namespace ReverseLKGame {

class Zombie final : public GameItem {
  OSTRAK_OBJECT(Zombie)

 public:
  enum class STATE { NONE = 0, APPEAR = 1, CHASING = 2, ATTACK = 3, DEAD = 4, WIN = 5, DISAPPEAR = 6 };

  static constexpr float DISSOLVE_TIMER = 0.5f;

  engine::Ref<engine::Animator> animator;
  engine::Ref<ZombieAnimationCatcher> animatorEventCatcher;
  // Turned towards the soldier.
  engine::Ref<engine::Transform> display;
  // Where bullets aim and the hit effect appears.
  engine::Ref<engine::Transform> fxPoint;
  engine::Ref<engine::Renderer> meshRenderer;
  std::shared_ptr<engine::Texture> dissolveTexture;

  float ticker = 0;
  float speed = 0;
  // Velocity, units per second.
  glm::vec3 direction{0};
  glm::vec3 targetPosition{0};
  STATE state = STATE::NONE;
  float range = 0;

  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;

  void SetInfo(const glm::vec3& spawnPosition, const glm::vec3& target, float walkSpeed, float attackRange);
  void SetState(STATE newState);
  void TriggerDead() { SetState(STATE::DEAD); }
  void TriggerWin() { SetState(STATE::WIN); }
  glm::vec3 AimPoint() const;

 private:
  void Subscribe(bool subscribe);
  void OnAttackHit();

  DissolveMaterials materials;
};

}  // namespace ReverseLKGame
