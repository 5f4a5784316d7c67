#pragma once
// The controller of a reverse line knight level: the player draws a digit anywhere in the drawing
// area, and a zombie walks out of the portal with that number towards the soldier in the middle.
// The soldier shoots the zombies oldest first; the level is won when one gets through and the
// soldier's fall has played. There is no way to lose.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/Game.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/PointerHandlers.h"
#include "gameplay/DollarRecognizer.h"
#include "gameplay/SceneObjectPool.h"
#include "minigames/ReverseLKGame/GameItem.h"

class HandTutorialPath;

namespace engine {
class ParticleSystem;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace ReverseLKGame {

class Bullet;
class Portal;
class Solider;
class Zombie;

class Game final : public ::BaseGame::Game<Game, GameItem>,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
  OSTRAK_OBJECT(Game)

 public:
  enum class STATE { NONE = 0, PREPARING = 1, PLAYING = 2, RESULT = 3 };

  // A stroke needs more points than this to be recognised at all.
  static constexpr int MIN_CHECK_POINTS = 10;
  static constexpr const char* FILE_NAME = "numbers.dat";

  // Scene. The zombie copy carries a Zombie, the bullet copy a Bullet, the hit effect a
  // ParticleSystemLifeCheck.
  std::shared_ptr<engine::Template> zombiePrefab;
  std::shared_ptr<engine::Template> hitFXPrefab;
  std::shared_ptr<engine::Template> bulletPrefab;
  engine::Ref<Solider> solider;
  float zombieSpeed = 1;
  float deadRange = 1.5f;
  engine::Ref<engine::ParticleSystem> trailObject;
  // Stroke points are taken in its local frame.
  engine::Ref<engine::Transform> TouchZone;
  // A portal's number is its place among the active portals below it.
  engine::Ref<engine::Transform> PortalsParent;
  engine::Ref<HandTutorialPath> tutorialPath;

  std::vector<engine::Ref<Portal>> portals;
  bool isGestureDataLoaded = false;
  DollarRecognizer Recognizer;
  std::vector<glm::vec2> points;
  bool isTouchdown = false;
  std::unique_ptr<SceneObjectPool> zombiePool;
  std::unique_ptr<SceneObjectPool> fxPool;
  std::unique_ptr<SceneObjectPool> bulletPool;
  // Released zombies the soldier has not aimed at yet, oldest first.
  std::deque<engine::Ref<Zombie>> activeZombies;
  STATE state = STATE::NONE;
  // What the bullet in flight does when it arrives.
  std::function<void()> bulletHitCallback;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;

  void SetState(STATE newState);
  void LoadData();
  void ProcessGesture(const std::string& gestureName);
  void TriggerTutorial();
  void DismissTutorial();
  Zombie* GetZombie();
  void SpawnBulletAt(const glm::vec3& start, const glm::vec3& target, std::function<void()> callback);
  void OnBulletHitTarget(Bullet& bullet);
  void GenerateFXAt(const glm::vec3& position);
  void DeactiveZombie(Zombie& zombie);
  void HitTarget();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  void CollectPortals();
  void AddStrokePoint(const glm::vec3& worldPoint);
  std::string RecognizeStroke() const;

  engine::RoutineHandle loadRoutine_;
};

}  // namespace ReverseLKGame
