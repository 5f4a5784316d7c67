#pragma once
// What the controllers of the path-drawing kinds share around their drawing phase (see
// PathDrawingTouch.h): the ground canvas that strokes paint on while the game draws, the walkers
// that paths are drawn for, the pooled burst effect and the start markers at the walkers' feet.
// Each kind declares
//   class Game final : public PathDrawingGame<Game, GameItem, DrawCanvas, Character>
// with an enum GameState that has DRAWING and RUNNING, a gameState field, SetGameState, and a TAG
// for its log lines. The kind's header includes its DrawCanvas and Character: the pointer handlers
// reach them through this class wherever the game is made.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Game.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "gameplay/ParticleSystemLifeCheck.h"
#include "gameplay/PathDrawingTouch.h"
#include "gameplay/PathOwner.h"
#include "gameplay/SceneObjectPool.h"
#include "sdk/Logger.h"

template <class KindGame, class Item, class Canvas, class Walker>
class PathDrawingGame : public ::BaseGame::Game<KindGame, Item>, public PathDrawingTouch<KindGame> {
 public:
  static constexpr float hitDistance = PathDrawing::HIT_DISTANCE;
  static constexpr int DEAD_FX_POOL_SIZE = 2;

  // Scene.
  engine::Ref<Canvas> canvasRenderer;
  // Carries a ParticleSystemLifeCheck.
  std::shared_ptr<engine::Template> deadFXPrefab;

  // Whom paths are drawn for, in order.
  std::vector<engine::Ref<Walker>> chars;
  std::unique_ptr<SceneObjectPool> deadFXPool;

  void BeginGame(bool isRefresh) override {
    ::BaseGame::Game<KindGame, Item>::BeginGame(isRefresh);
    if (!deadFXPool)
      deadFXPool = std::make_unique<SceneObjectPool>(deadFXPrefab, DEAD_FX_POOL_SIZE, &this->transform());
    // The canvas starts clean whatever state a refresh left.
    Clear();
  }

  // Wipes every painted path; the walkers keep theirs.
  void Clear() {
    if (canvasRenderer) canvasRenderer->Clear();
  }

  // The drawing phase's hooks (see PathDrawingTouch.h).
  GroundCanvas* StrokeCanvas() {
    return self().gameState == KindGame::GameState::DRAWING && canvasRenderer ? &canvasRenderer->canvas : nullptr;
  }
  float StrokeSpacing() const { return canvasRenderer ? canvasRenderer->maxBrushDistance : 0; }
  std::vector<PathOwner*> Walkers() const {
    std::vector<PathOwner*> walkers;
    walkers.reserve(chars.size());
    for (const engine::Ref<Walker>& ref : chars)
      if (Walker* walker = ref.get()) walkers.push_back(walker);
    return walkers;
  }
  void OnEveryPathDrawn() { self().SetGameState(KindGame::GameState::RUNNING); }

 protected:
  PathDrawingGame() = default;

  // A copy of the marker at the walker's feet, at height (just above the ground and its painted
  // paths), unturned, under the game's node; none, logged, when the copy cannot be made.
  engine::SceneObject* PlaceStartMarker(const engine::Template& marker, const Walker& walker, float height) {
    const glm::vec3 at = walker.transform().position();
    try {
      return engine::Instantiate(marker, glm::vec3(at.x, height, at.z), glm::quat(1, 0, 0, 0), &this->transform());
    } catch (const engine::AssetError& error) {
      Ostrak::Logger::Error(std::string("Cannot place a start marker: ") + error.what(), KindGame::TAG,
                            &this->sceneObject());
      return nullptr;
    }
  }

  // The burst effect from the pool, played at position; none when the pool has no effect.
  ParticleSystemLifeCheck* PlayDeadFXAt(const glm::vec3& position) {
    return ParticleSystemLifeCheck::PlayPooledAt(deadFXPool.get(), position);
  }

 private:
  KindGame& self() { return static_cast<KindGame&>(*this); }
};
