#include "minigames/PathDeliveryGame/V2/Game.h"

#include <string>

#include "engine/core/ObjectTree.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/ParticleSystemLifeCheck.h"
#include "minigames/PathDeliveryGame/V2/Character.h"
#include "minigames/PathDeliveryGame/V2/DrawCanvas.h"
#include "sdk/Logger.h"

namespace PathDeliveryGame::V2 {

OSTRAK_REGISTER(Game, "PathDeliveryGame.V2.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("canvasRenderer", &Game::canvasRenderer);
  type.Field("characterParent", &Game::characterParent);
  type.Field("startLanes", &Game::startLanes);
  type.Field("deadFXPrefab", &Game::deadFXPrefab);
}

namespace {

constexpr int DEAD_FX_POOL_SIZE = 2;
// Start markers lie just above the ground and its painted paths.
constexpr float START_LANE_HEIGHT = -0.01f;

}  // namespace

void Game::Awake() {
  ::BaseGame::Game<Game, GameItem>::Awake();
  chars.clear();
  if (characterParent)
    for (Character* character : characterParent->sceneObject().GetComponentsInChildren<Character>())
      chars.emplace_back(character);
}

void Game::BeginGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
  if (!deadFXPool) deadFXPool = std::make_unique<SceneObjectPool>(deadFXPrefab, DEAD_FX_POOL_SIZE, &transform());
  PlaceStartLanes();
  if (canvasRenderer) canvasRenderer->Clear();
}

void Game::PlaceStartLanes() {
  if (!startLanes || chars.empty()) return;
  for (const engine::Ref<Character>& ref : chars) {
    const Character* character = ref.get();
    if (!character) continue;
    const glm::vec3 at = character->transform().position();
    engine::SceneObject* marker = nullptr;
    try {
      marker = engine::Instantiate(*startLanes, glm::vec3(at.x, START_LANE_HEIGHT, at.z), glm::quat(1, 0, 0, 0),
                                   &transform());
    } catch (const engine::AssetError& error) {
      Ostrak::Logger::Error(std::string("Cannot place a start marker: ") + error.what(), TAG, &sceneObject());
      continue;
    }
    if (auto* renderer = marker->GetComponentInChildren<engine::Renderer>())
      renderer->material()->SetColor("_Color", character->pathColor);
  }
}

void Game::UpdateGame(float dt) {
  ::BaseGame::Game<Game, GameItem>::UpdateGame(dt);
  if (HasEnd()) return;
  if (gameState == GameState::RUNNING) {
    RunStep(dt);
  } else if (gameState == GameState::LOSE && ticker < LOSE_TIMER) {
    ticker += dt;
    if (ticker >= LOSE_TIMER) SetLose();
  }
}

void Game::SetGameState(GameState newState) {
  if (gameState == newState) return;
  gameState = newState;
  switch (gameState) {
    case GameState::DRAWING:
      Clear();
      break;
    case GameState::LOSE:
      ticker = 0;
      break;
    case GameState::RUNNING:
      for (const engine::Ref<Character>& ref : chars)
        if (Character* character = ref.get()) character->SetState(Character::STATE::KISS_START);
      break;
  }
}

void Game::Clear() {
  if (canvasRenderer) canvasRenderer->Clear();
}

void Game::RunStep(float dt) {
  bool allDone = true;
  bool allSuccessful = true;
  for (const engine::Ref<Character>& ref : chars) {
    Character* character = ref.get();
    if (!character) continue;
    if (!character->Run(dt))
      allDone = false;
    else if (!character->HasReachedAllTargets())
      allSuccessful = false;
  }
  if (!allDone) return;
  if (!allSuccessful) {
    SetGameState(GameState::LOSE);
    return;
  }
  for (const engine::Ref<Character>& ref : chars)
    if (Character* character = ref.get()) character->state = Character::STATE::WIN;
  SetWin();
}

void Game::GenerateDeadFXAt(const glm::vec3& position) {
  ParticleSystemLifeCheck* effect = ParticleSystemLifeCheck::PlayPooledAt(deadFXPool.get(), position);
  if (effect) effect->transform().SetRotation(engine::LookRotation({0, 1, 0}, {0, 0, -1}));
}

std::vector<PathOwner*> Game::Walkers() const {
  std::vector<PathOwner*> walkers;
  walkers.reserve(chars.size());
  for (const engine::Ref<Character>& ref : chars)
    if (Character* character = ref.get()) walkers.push_back(character);
  return walkers;
}

float Game::StrokeSpacing() const { return canvasRenderer ? canvasRenderer->maxBrushDistance : 0; }

GroundCanvas* Game::StrokeCanvas() {
  return gameState == GameState::DRAWING && canvasRenderer ? &canvasRenderer->canvas : nullptr;
}

}  // namespace PathDeliveryGame::V2
