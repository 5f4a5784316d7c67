#pragma once
// The controller of a pin-pulling level: finds the level's characters and pins, keeps count of the
// girls who reached a man, locks and unlocks the pins while a meeting or an attack plays out, and
// owns the pooled bullet and meeting effect.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/Game.h"
#include "engine/core/Object.h"
#include "gameplay/SceneObjectPool.h"
#include "minigames/PinPullGame/GameItem.h"

class HandTutorialPath;

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace PinPullGame::V2 {

class Bullet;
class Character;
class Pin;

class Game final : public ::BaseGame::Game<Game, GameItem> {
  OSTRAK_OBJECT(Game)

 public:
  // Scene: every active Character below charactersParent and every active Pin below pinsParent
  // takes part; the bullet copy must carry a Bullet, the effect copy a ParticleSystemLifeCheck.
  engine::Ref<engine::Transform> charactersParent;
  engine::Ref<engine::Transform> pinsParent;
  std::shared_ptr<engine::Template> bulletPrefab;
  std::shared_ptr<engine::Template> deadFXPrefab;
  engine::Ref<HandTutorialPath> tutorial;

  std::unique_ptr<SceneObjectPool> bulletPool;
  std::unique_ptr<SceneObjectPool> deadFXPool;
  std::vector<engine::Ref<Character>> characters;
  std::vector<engine::Ref<Pin>> pins;
  // Girls who reached a man, and how many girls the level has.
  int target = 0;
  int maxTarget = 0;
  // What the bullet in flight does when it arrives; one slot, so a later throw replaces it.
  std::function<void()> bulletHitTarget;
  // A lock is in force: the characters are frozen until the next unlock.
  bool isLocked = false;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void OnDestroy() override;

  // Everyone looks along both sides.
  void TriggerPinAction();
  // A meeting or an attack has begun: the free pins lock and the characters freeze.
  void TriggerLockedPins();
  // It is over: the locked pins free up and the characters carry on. Without a lock in force
  // nobody was frozen, so nobody is sent back to an earlier state.
  void TriggerUnlockedPins();
  void DismissTutorial();
  void SpawnBulletAt(const glm::vec3& spawnPosition, const glm::vec3& targetPosition,
                     std::function<void()> callbackDone);
  void OnBulletHitTarget(Bullet& bullet);
  void GenerateDeadFXAt(const glm::vec3& targetPos);

 private:
  void CountTarget();
};

}  // namespace PinPullGame::V2
