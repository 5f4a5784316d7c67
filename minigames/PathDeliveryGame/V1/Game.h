#pragma once
// The controller of a rose delivery level, seen from above: the player draws a path from every
// courier, and once each has one they all walk at once, handing roses to the people they pass while
// guards shoot the couriers they see and obstacles knock them down. When every courier is done and
// every hand-over clip has played, the level is won if everyone holds a rose, and lost otherwise.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "gameplay/PathDrawingGame.h"
#include "minigames/PathDeliveryGame/V1/Character.h"
#include "minigames/PathDeliveryGame/V1/DrawCanvas.h"
#include "minigames/PathDeliveryGame/V1/GameItem.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace PathDeliveryGame::V1 {

class Bullet;

class Game final : public PathDrawingGame<Game, GameItem, DrawCanvas, Character> {
  OSTRAK_OBJECT(Game)

 public:
  enum class GameState { DRAWING = 0, RUNNING = 1, DIE = 2 };

  static constexpr const char* TAG = DrawCanvas::TAG;

  // Scene, as well as canvasRenderer, chars (the couriers, in a fixed order) and deadFXPrefab.

  // Its number of children is the number of people to serve.
  engine::Ref<engine::Transform> humanParent;
  // One start marker per courier, in the couriers' order.
  std::vector<std::shared_ptr<engine::Template>> startLanes;
  // Carries a Bullet.
  std::shared_ptr<engine::Template> bulletPrefab;

  int targetCount = 0;
  GameState gameState = GameState::DRAWING;
  bool isFinishRun = false;
  int waitAnimCount = 0;

  void BeginGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void SetGameState(GameState newState);
  // Decides the level once every courier is done and no hand-over clip is still playing.
  void FinishCheck();
  void FireBullet(const glm::vec3& muzzle, Character& courier);
  void OnBulletArrived(Bullet& bullet);
  void GenerateDeadFXAt(const glm::vec3& position) { PlayDeadFXAt(position); }

 private:
  void PlaceStartLanes();
  void RunStep(float dt);
};

}  // namespace PathDeliveryGame::V1
