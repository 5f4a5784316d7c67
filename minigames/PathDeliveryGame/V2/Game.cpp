/*
 * Runs the level through its three states. Awake gathers the characters and BeginGame places their
 * start markers; entering RUNNING makes them all start their kiss, and UpdateGame then advances
 * every flight through RunStep. When the last run has ended, RunStep either wins the level or
 * enters LOSE, where ticker delays the actual loss.
 */
#include "minigames/PathDeliveryGame/V2/Game.h"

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

namespace PathDeliveryGame::V2 {

OSTRAK_REGISTER(Game, "PathDeliveryGame.V2.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field<engine::Ref<DrawCanvas>>("canvasRenderer", &Game::canvasRenderer);
  type.Field("characterParent", &Game::characterParent);
  type.Field("startLanes", &Game::startLanes);
  type.Field<std::shared_ptr<engine::Template>>("deadFXPrefab", &Game::deadFXPrefab);
}

namespace {

constexpr float KISS_START_LANE_HEIGHT = -0.01f;

}  // namespace

void Game::Awake() {
  ::BaseGame::Game<Game, GameItem>::Awake();
  chars.clear();
  if (characterParent)
    for (Character* character : characterParent->sceneObject().GetComponentsInChildren<Character>())
      chars.emplace_back(character);
}

void Game::BeginGame(bool isRefresh) {
  PathDrawingGame::BeginGame(isRefresh);
  PlaceStartLanes();
}

void Game::PlaceStartLanes() {
  if (!startLanes || chars.empty()) return;
  for (const engine::Ref<Character>& ref : chars) {
    const Character* character = ref.get();
    if (!character) continue;
    engine::SceneObject* marker = PlaceStartMarker(*startLanes, *character, KISS_START_LANE_HEIGHT);
    // A character without a marker is passed over, and the others still get theirs.
    if (!marker) continue;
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
    // ticker crosses LOSE_TIMER in one frame, after which the condition above fails, so SetLose is
    // called once per loss: at dt 0.25 that is the fourth frame.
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

void Game::RunStep(float dt) {
  // The loop does not stop at a character still under way, so all kisses advance by one step in
  // the same frame; one that is done just returns true again.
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
    // A loss, too, is decided only after the last run has ended, so one spoiled kiss does not cut
    // the others short.
    SetGameState(GameState::LOSE);
    return;
  }
  for (const engine::Ref<Character>& ref : chars)
    if (Character* character = ref.get()) character->state = Character::STATE::WIN;
  SetWin();
}

void Game::GenerateDeadFXAt(const glm::vec3& position) {
  if (ParticleSystemLifeCheck* effect = PlayDeadFXAt(position))
    effect->transform().SetRotation(engine::LookRotation({0, 1, 0}, {0, 0, -1}));
}

}  // namespace PathDeliveryGame::V2
