#pragma once
// The controller of a blown-kiss level, seen from above: the player draws a path from every
// sweetheart; once each has one they all blow their kisses, which fly the paths at once. The level
// is won when every kiss has reached all its sweetheart's targets, and lost one second after the
// runs end otherwise.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "gameplay/PathDrawingGame.h"
#include "minigames/PathDeliveryGame/V2/Character.h"
#include "minigames/PathDeliveryGame/V2/DrawCanvas.h"
#include "minigames/PathDeliveryGame/V2/GameItem.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace PathDeliveryGame::V2 {

class Game final : public PathDrawingGame<Game, GameItem, DrawCanvas, Character> {
  OSTRAK_OBJECT(Game)

 public:
  enum class GameState { DRAWING = 0, RUNNING = 1, LOSE = 2 };

  static constexpr const char* TAG = "[PathKiss]";
  static constexpr float LOSE_TIMER = 1.0f;

  // Scene, as well as canvasRenderer and deadFXPrefab. The sweethearts (chars) are the ones
  // below characterParent, found when the game is made.
  engine::Ref<engine::Transform> characterParent;
  // One start marker template for all sweethearts, tinted in each one's path colour.
  std::shared_ptr<engine::Template> startLanes;

  GameState gameState = GameState::DRAWING;
  float ticker = 0;

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void SetGameState(GameState newState);
  // The burst of a won-over person or a spoiled kiss, facing up.
  void GenerateDeadFXAt(const glm::vec3& position);

 private:
  void PlaceStartLanes();
  void RunStep(float dt);
};

}  // namespace PathDeliveryGame::V2
