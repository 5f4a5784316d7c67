/*
 * Runs the level: looks up its characters and pins, sets up the win count and passes lock, unlock
 * and look-around requests on to them. A pin that ends its slide calls TriggerPinAction, and what
 * a character then sees can come back here as a lock, a thrown bullet or a win. isLocked tells
 * whether a lock is in force, so that an unlock without one changes nothing. For a throw, the
 * pooled bullet is sent off and its callback waits in bulletHitTarget until OnBulletHitTarget runs
 * it.
 */
#include "minigames/PinPullGame/Game.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "gameplay/HandTutorialPath.h"
#include "gameplay/ParticleSystemLifeCheck.h"
#include "minigames/PinPullGame/Bullet.h"
#include "minigames/PinPullGame/Character.h"
#include "minigames/PinPullGame/Pin.h"

namespace PinPullGame::V2 {

OSTRAK_REGISTER(Game, "PinPullGame.V2.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("charactersParent", &Game::charactersParent);
  type.Field("pinsParent", &Game::pinsParent);
  type.Field("bulletPrefab", &Game::bulletPrefab);
  type.Field("deadFXPrefab", &Game::deadFXPrefab);
  type.Field("tutorial", &Game::tutorial);
}

namespace {

template <class T>
std::vector<engine::Ref<T>> ActiveBelow(const engine::Transform* parent) {
  std::vector<engine::Ref<T>> found;
  // A missing parent gives an empty list, so the level begins without members of that kind.
  if (!parent) return found;
  for (T* item : parent->sceneObject().GetComponentsInChildren<T>()) found.emplace_back(item);
  return found;
}

}  // namespace

void Game::BeginGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
  // A retry may begin the same scene again; the pools and the count start over only once.
  if (!bulletPool) bulletPool = std::make_unique<SceneObjectPool>(bulletPrefab, 1, &transform());
  if (!deadFXPool) deadFXPool = std::make_unique<SceneObjectPool>(deadFXPrefab, 1, &transform());
  // The lists are rebuilt on each begin, and before CountTarget, which walks the characters.
  characters = ActiveBelow<Character>(charactersParent.get());
  pins = ActiveBelow<Pin>(pinsParent.get());
  CountTarget();
  if (tutorial) tutorial->TriggerTutorial();
}

void Game::CountTarget() {
  target = 0;
  maxTarget = 0;
  for (const auto& character : characters)
    if (character && character->GetRole() == Character::ROLE::HUMAN) ++maxTarget;
}

void Game::EndGame(bool isRefresh) { ::BaseGame::Game<Game, GameItem>::EndGame(isRefresh); }

void Game::OnDestroy() {
  ::BaseGame::Game<Game, GameItem>::OnDestroy();
  characters.clear();
  pins.clear();
}

void Game::TriggerPinAction() {
  // A look can end the game or lock the pins, which walks the list again: work on a copy.
  const auto everyone = characters;
  for (const auto& character : everyone)
    if (character) character->ForceRayCastBothSide();
}

void Game::TriggerLockedPins() {
  DismissTutorial();
  isLocked = true;
  const auto everyone = characters;
  for (const auto& character : everyone)
    if (character) character->TriggerPinRunning();
  // A pin that is RUNNING or DONE keeps its state, so a slide already under way goes on to its
  // end.
  for (const auto& pin : pins)
    if (pin && pin->state == Pin::STATE::ACTIVE) pin->SetState(Pin::STATE::LOCKED);
}

void Game::TriggerUnlockedPins() {
  if (!isLocked) return;
  // Cleared before anyone is told, so an unlock asked for from inside the walk returns at once.
  isLocked = false;
  const auto everyone = characters;
  for (const auto& character : everyone)
    if (character) character->TriggerPinFinish();
  // Only LOCKED pins become ACTIVE again; a pulled pin must not become pullable a second time.
  for (const auto& pin : pins)
    if (pin && pin->state == Pin::STATE::LOCKED) pin->SetState(Pin::STATE::ACTIVE);
}

void Game::DismissTutorial() {
  if (tutorial) tutorial->Dismiss();
}

void Game::SpawnBulletAt(const glm::vec3& spawnPosition, const glm::vec3& targetPosition,
                         std::function<void()> callbackDone) {
  Bullet* bullet = bulletPool ? bulletPool->Get<Bullet>() : nullptr;
  if (!bullet) return;
  bullet->SetInfo(spawnPosition, targetPosition);
  bullet->sceneObject().SetActive(true);
  AddObject(bullet);
  bulletHitTarget = std::move(callbackDone);
}

void Game::OnBulletHitTarget(Bullet& bullet) {
  // The bullet goes back to the pool before its callback runs, so a throw made from inside the
  // callback can use it again.
  if (bulletPool) bulletPool->Deactive(&bullet.sceneObject());
  if (!bulletHitTarget) return;
  // Cleared before the call: the hit may end the game or throw again.
  auto hit = std::move(bulletHitTarget);
  // A moved-from std::function may still hold something, so the slot is emptied explicitly for the
  // test above.
  bulletHitTarget = nullptr;
  hit();
}

void Game::GenerateDeadFXAt(const glm::vec3& targetPos) {
  ParticleSystemLifeCheck::PlayPooledAt(deadFXPool.get(), targetPos);
}

}  // namespace PinPullGame::V2
