/*
 * Runs the level from a drawn stroke to a zombie on its way and the shot that meets it. Pointer
 * events gather points, RecognizeStroke turns them into a name, and ProcessGesture sends a pooled
 * zombie out of the portal with that number. activeZombies is the queue between release and
 * aiming: ProcessGesture adds at its back and GetZombie takes from its front. SpawnBulletAt and
 * OnBulletHitTarget carry a shot and its callback, and SetState moves the level through its phases
 * until HitTarget ends play.
 */
#include "minigames/ReverseLKGame/Game.h"

#include "engine/app/Application.h"
#include "engine/core/AsciiCase.h"
#include "engine/core/NumberText.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/HandTutorialPath.h"
#include "ui/HapticFeedback.h"
#include "gameplay/ParticleSystemLifeCheck.h"
#include "gameplay/RecognizerData.h"
#include "minigames/ReverseLKGame/Bullet.h"
#include "minigames/ReverseLKGame/Portal.h"
#include "minigames/ReverseLKGame/Solider.h"
#include "minigames/ReverseLKGame/Zombie.h"
#include "sdk/Utils.h"

namespace ReverseLKGame {

OSTRAK_REGISTER(Game, "ReverseLKGame.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("zombiePrefab", &Game::zombiePrefab);
  type.Field("hitFXPrefab", &Game::hitFXPrefab);
  type.Field("bulletPrefab", &Game::bulletPrefab);
  type.Field("solider", &Game::solider);
  type.Field("zombieSpeed", &Game::zombieSpeed);
  type.Field("deadRange", &Game::deadRange);
  type.Field("trailObject", &Game::trailObject);
  type.Field("TouchZone", &Game::TouchZone);
  type.Field("PortalsParent", &Game::PortalsParent);
  type.Field("tutorialPath", &Game::tutorialPath);
}

namespace {

constexpr int kZombiePoolSize = 4;

bool IsFirstFinger(const engine::PointerEventData& eventData) { return eventData.pointerId <= 0; }

}  // namespace

void Game::BeginGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
  // The pools are made on the first begin and kept, so a retry reuses their objects.
  if (!zombiePool) zombiePool = std::make_unique<SceneObjectPool>(zombiePrefab, kZombiePoolSize, &transform());
  if (!fxPool) fxPool = std::make_unique<SceneObjectPool>(hitFXPrefab, 1, &transform());
  if (!bulletPool) bulletPool = std::make_unique<SceneObjectPool>(bulletPrefab, 1, &transform());
  SetState(STATE::PREPARING);
  isGestureDataLoaded = false;
  LoadData();
}

void Game::EndGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::EndGame(isRefresh);
  // The load's callback writes into this game, so it must not arrive after the end.
  if (loadRoutine_) StopRoutine(loadRoutine_);
  loadRoutine_ = nullptr;
}

// The new state is stored before its work is done, which lets PREPARING move on to PLAYING from
// inside the switch. Asking for the current state does nothing, so the soldier's fall starts once
// however many zombies get through.
void Game::SetState(STATE newState) {
  if (state == newState) return;
  state = newState;
  switch (state) {
    case STATE::PREPARING:
      CollectPortals();
      SetState(STATE::PLAYING);
      break;
    case STATE::PLAYING:
      TriggerTutorial();
      break;
    case STATE::RESULT:
      if (solider) solider->TriggerDead();
      DismissTutorial();
      // Reaches only zombies still waiting in the queue; those GetZombie has handed out are no
      // longer in it.
      while (!activeZombies.empty()) {
        const engine::Ref<Zombie> zombie = activeZombies.front();
        activeZombies.pop_front();
        if (zombie) zombie->SetState(Zombie::STATE::WIN);
      }
      break;
    case STATE::NONE:
      break;
  }
}

// Numbers follow the order of the children and leave no gaps: if the second of three portals is
// inactive, the third gets number 1.
void Game::CollectPortals() {
  portals.clear();
  if (!PortalsParent) return;
  for (engine::Transform* child : PortalsParent->children())
    if (child->sceneObject().activeInHierarchy())
      if (Portal* portal = child->sceneObject().GetComponent<Portal>()) portals.emplace_back(portal);
}

void Game::LoadData() {
  if (loadRoutine_) StopRoutine(loadRoutine_);
  loadRoutine_ = StartRoutine(Ostrak::Utils::GetStreamingAssetData<RecognizerData>(
      (engine::Application::streamingAssetsPath() / FILE_NAME).string(),
      std::function<void(const RecognizerData&)>([this](const RecognizerData& data) {
        Recognizer.InitData(data.Content);
        // Raised only after InitData, so RecognizeStroke never works with templates that are not
        // there yet.
        isGestureDataLoaded = true;
        loadRoutine_ = nullptr;
      })));
}

void Game::OnPointerDown(engine::PointerEventData& eventData) {
  if (state != STATE::PLAYING || !IsFirstFinger(eventData)) return;
  // The trail follows the finger from its first movement, not after a drag threshold.
  eventData.useDragThreshold = false;
  // OnDrag and OnPointerUp go by this flag alone, so a stroke has to start here.
  isTouchdown = true;
  points.clear();
  AddStrokePoint(eventData.pointerPressRaycast.worldPosition);
  if (trailObject) trailObject->Play();
  DismissTutorial();
}

void Game::OnDrag(engine::PointerEventData& eventData) {
  if (!isTouchdown) return;
  AddStrokePoint(eventData.pointerCurrentRaycast.worldPosition);
}

void Game::OnPointerUp(engine::PointerEventData&) {
  if (!isTouchdown) return;
  // Cleared before the stroke is processed, because TriggerTutorial does nothing while a touch is
  // down.
  isTouchdown = false;
  ProcessGesture(RecognizeStroke());
  if (trailObject) trailObject->Stop();
}

// The trail gets the same local point as the stroke, so it follows the finger only if its parent
// shares TouchZone's frame.
void Game::AddStrokePoint(const glm::vec3& worldPoint) {
  const glm::vec3 local = TouchZone ? TouchZone->InverseTransformPoint(worldPoint) : worldPoint;
  points.emplace_back(local.x, local.y);
  if (trailObject) trailObject->transform().SetLocalPosition(local);
}

std::string Game::RecognizeStroke() const {
  // The press gives one point, so at least ten drag events must follow it to pass the limit.
  if (!isGestureDataLoaded || static_cast<int>(points.size()) <= MIN_CHECK_POINTS) return "";
  const DollarRecognizer::Result result = Recognizer.Recognize(points);
  return result.Match ? engine::AsciiUpper(result.Match->Name) : "";
}

void Game::ProcessGesture(const std::string& gestureName) {
  const int number = engine::ParseIntText(gestureName).value_or(0);
  // With three portals the valid numbers are 0 to 2; a 3 brings the tutorial hint back.
  if (number < 0 || number >= static_cast<int>(portals.size())) {
    TriggerTutorial();
    return;
  }
  Portal* portal = portals[static_cast<size_t>(number)].get();
  if (!portal || !portal->IsReady()) return;
  Zombie* zombie = zombiePool ? zombiePool->Get<Zombie>() : nullptr;
  if (!zombie) return;
  // Placed before it is activated, so a reused zombie does not show up where it last stood.
  zombie->SetInfo(portal->transform().position(), solider ? solider->transform().position() : glm::vec3(0), zombieSpeed,
                  deadRange);
  zombie->sceneObject().SetActive(true);
  AddObject(zombie);
  activeZombies.emplace_back(zombie);
  // Comes after the zombie is secured, so a failed release does not use up the portal.
  portal->TriggerCountDown();
  if (solider) solider->StartGame();
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

void Game::TriggerTutorial() {
  if (state != STATE::PLAYING || isTouchdown || !tutorialPath) return;
  tutorialPath->TriggerTutorial();
}

void Game::DismissTutorial() {
  if (tutorialPath) tutorialPath->Dismiss();
}

// Taking a zombie also removes it from the queue, so it is aimed at once. Entries whose zombie is
// gone are dropped on the way, and null means nobody is waiting.
Zombie* Game::GetZombie() {
  while (!activeZombies.empty()) {
    const engine::Ref<Zombie> zombie = activeZombies.front();
    activeZombies.pop_front();
    if (zombie) return zombie.get();
  }
  return nullptr;
}

// There is a single callback slot, so a second shot before the first arrives would replace the
// first one's callback. If no bullet can be had, the callback is dropped without being called.
void Game::SpawnBulletAt(const glm::vec3& start, const glm::vec3& target, std::function<void()> callback) {
  Bullet* bullet = bulletPool ? bulletPool->Get<Bullet>() : nullptr;
  if (!bullet) return;
  bullet->SetInfo(start, target);
  bullet->sceneObject().SetActive(true);
  AddObject(bullet);
  bulletHitCallback = std::move(callback);
}

void Game::OnBulletHitTarget(Bullet& bullet) {
  RemoveObject(&bullet);
  // Given back before the callback runs, so a shot fired from there can use this bullet again.
  if (bulletPool) bulletPool->Deactive(&bullet.sceneObject());
  // Taken out before the call, so it runs once even if the hit fires another bullet.
  auto hit = std::move(bulletHitCallback);
  bulletHitCallback = nullptr;
  if (hit) hit();
}

void Game::GenerateFXAt(const glm::vec3& position) { ParticleSystemLifeCheck::PlayPooledAt(fxPool.get(), position); }

// Undoes the release in ProcessGesture: the zombie ends its own game, leaves the level's objects
// and returns to the pool.
void Game::DeactiveZombie(Zombie& zombie) {
  zombie.EndGame();
  RemoveObject(&zombie);
  if (zombiePool) zombiePool->Deactive(&zombie.sceneObject());
}

void Game::HitTarget() { SetState(STATE::RESULT); }

}  // namespace ReverseLKGame
