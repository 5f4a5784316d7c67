#pragma once
// The controller of a blown-kiss level, seen from above: the player draws a path from every
// sweetheart; once each has one they all blow their kisses, which fly the paths at once. The level
// is won when every kiss has reached all its sweetheart's targets, and lost one second after the
// runs end otherwise.
#include <memory>
#include <vector>

#include "core/Game.h"
#include "engine/core/Object.h"
#include "gameplay/PathDrawingTouch.h"
#include "gameplay/SceneObjectPool.h"
#include "minigames/PathDeliveryGame/V2/GameItem.h"

class GroundCanvas;
class PathOwner;

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace PathDeliveryGame::V2 {

class Character;
class DrawCanvas;

class Game final : public ::BaseGame::Game<Game, GameItem>, public PathDrawingTouch<Game> {
  OSTRAK_OBJECT(Game)

 public:
  enum class GameState { DRAWING = 0, RUNNING = 1, LOSE = 2 };

  static constexpr const char* TAG = "[PathKiss]";
  static constexpr float hitDistance = PathDrawing::HIT_DISTANCE;
  static constexpr float LOSE_TIMER = 1.0f;

  // Scene.
  engine::Ref<DrawCanvas> canvasRenderer;
  engine::Ref<engine::Transform> characterParent;
  // One start marker template for all sweethearts, tinted in each one's path colour.
  std::shared_ptr<engine::Template> startLanes;
  // Carries a ParticleSystemLifeCheck.
  std::shared_ptr<engine::Template> deadFXPrefab;

  // The sweethearts below characterParent, found when the game is made.
  std::vector<engine::Ref<Character>> chars;
  std::unique_ptr<SceneObjectPool> deadFXPool;
  GameState gameState = GameState::DRAWING;
  float ticker = 0;

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void SetGameState(GameState newState);
  void Clear();
  // The burst of a won-over person or a spoiled kiss, facing up.
  void GenerateDeadFXAt(const glm::vec3& position);

  // The drawing phase's hooks (see PathDrawingTouch.h).
  GroundCanvas* StrokeCanvas();
  float StrokeSpacing() const;
  std::vector<PathOwner*> Walkers() const;
  void OnEveryPathDrawn() { SetGameState(GameState::RUNNING); }

 private:
  void PlaceStartLanes();
  void RunStep(float dt);
};

}  // namespace PathDeliveryGame::V2
