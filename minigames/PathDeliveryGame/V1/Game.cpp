/*
 * Runs the delivery from the moment the couriers set off to the verdict. While the state is
 * RUNNING, UpdateGame steps the couriers through RunStep, which calls FinishCheck once all of them
 * are done. Guards enter through FireBullet, and the bullet comes back through OnBulletArrived,
 * which kills its target. The verdict compares targetCount with the number of people and waits for
 * waitAnimCount to drop to zero.
 */
#include "minigames/PathDeliveryGame/V1/Game.h"

#include <string>

#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/PathDeliveryGame/V1/Bullet.h"
#include "minigames/PathDeliveryGame/V1/Character.h"
#include "minigames/PathDeliveryGame/V1/DrawCanvas.h"
#include "sdk/Logger.h"

namespace PathDeliveryGame::V1 {

OSTRAK_REGISTER(Game, "PathDeliveryGame.V1.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field<engine::Ref<DrawCanvas>>("canvasRenderer", &Game::canvasRenderer);
  type.Field<std::vector<engine::Ref<Character>>>("chars", &Game::chars);
  type.Field("humanParent", &Game::humanParent);
  type.Field("startLanes", &Game::startLanes);
  type.Field<std::shared_ptr<engine::Template>>("deadFXPrefab", &Game::deadFXPrefab);
  type.Field("bulletPrefab", &Game::bulletPrefab);
}

namespace {

constexpr float DELIVERY_START_LANE_HEIGHT = -0.005f;

}  // namespace

void Game::BeginGame(bool isRefresh) {
  PathDrawingGame::BeginGame(isRefresh);
  targetCount = 0;
  PlaceStartLanes();
}

void Game::PlaceStartLanes() {
  // Markers are matched to couriers by index, so too few of them means none is placed: three
  // couriers with two markers get nothing.
  if (startLanes.empty() || startLanes.size() < chars.size() || chars.empty()) return;
  for (size_t i = 0; i < chars.size(); ++i)
    if (const Character* courier = chars[i].get(); courier && startLanes[i])
      PlaceStartMarker(*startLanes[i], *courier, DELIVERY_START_LANE_HEIGHT);
}

void Game::UpdateGame(float dt) {
  ::BaseGame::Game<Game, GameItem>::UpdateGame(dt);
  if (gameState == GameState::RUNNING && !HasEnd()) RunStep(dt);
}

void Game::SetGameState(GameState newState) {
  if (gameState == newState) return;
  gameState = newState;
  switch (gameState) {
    case GameState::DRAWING:
      Clear();
      break;
    case GameState::RUNNING:
      // A courier that is already dead must not be set walking again.
      for (const engine::Ref<Character>& ref : chars)
        if (Character* courier = ref.get(); courier && courier->state != Character::STATE::DIE)
          courier->SetState(Character::STATE::RUN);
      break;
    case GameState::DIE:
      break;
  }
}

void Game::RunStep(float dt) {
  bool allDone = true;
  // The loop does not stop at the first unfinished courier, because Run also moves them and each
  // needs its step this frame.
  for (const engine::Ref<Character>& ref : chars)
    if (Character* courier = ref.get())
      if (!courier->Run(dt)) allDone = false;
  if (!allDone) return;
  isFinishRun = true;
  FinishCheck();
}

void Game::FinishCheck() {
  // RunStep asks again on later frames, so a verdict held back by a playing clip is reached once
  // the count falls.
  if (HasEnd() || waitAnimCount > 0 || !isFinishRun) return;
  const int people = humanParent ? humanParent->childCount() : 0;
  // Without a humanParent the number of people is 0, and the level is won as soon as the couriers
  // are done.
  if (targetCount >= people) {
    SetWin();
    return;
  }
  for (const engine::Ref<Character>& ref : chars)
    if (Character* courier = ref.get(); courier && courier->state != Character::STATE::DIE)
      courier->SetState(Character::STATE::LOSE);
  SetLose();
}

void Game::FireBullet(const glm::vec3& muzzle, Character& courier) {
  if (!bulletPrefab) return;
  engine::SceneObject* copy = nullptr;
  try {
    copy = engine::Instantiate(*bulletPrefab, &transform());
  } catch (const engine::AssetError& error) {
    // A failed copy is logged and the shot dropped, so the asset error does not travel up into the
    // guard's animation event.
    Ostrak::Logger::Error(std::string("Cannot fire a bullet: ") + error.what(), DrawCanvas::TAG, &sceneObject());
    return;
  }
  Bullet* bullet = copy ? copy->GetComponentInChildren<Bullet>() : nullptr;
  if (!bullet) return;
  bullet->target = &courier;
  // The aim point is read once here; the target and flight are set before the bullet joins the
  // game's objects.
  bullet->SetInfo(muzzle, courier.AimPoint());
  AddObject(bullet);
}

void Game::OnBulletArrived(Bullet& bullet) {
  // The bullet is hidden even if its courier no longer exists.
  bullet.sceneObject().SetActive(false);
  Character* courier = bullet.target.get();
  if (!courier) return;
  GenerateDeadFXAt(courier->AimPoint());
  courier->SetState(Character::STATE::DIE);
}

}  // namespace PathDeliveryGame::V1
