/*
 * Runs the level's clock and turns drags into steps. SetState does what entering a state needs,
 * and UpdateGame times PREPARE and RESULT, while PLAYING waits for events. A press stores its
 * world point, the release compares the current point with it, and the resulting step goes to the
 * guy. He reports back through the explosion and hand-over methods, and GiveGirlItem starts the
 * winning result. Cars are lent out from one pool per type, and DeactiveVehicle uses the car's
 * type to find its way back.
 */
#include "minigames/RoadCrossGame/Game.h"

#include <cmath>

#include "audio/SoundSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/FingerPlane.h"
#include "gameplay/HandTutorialPath.h"
#include "gameplay/SceneObjectPool.h"
#include "minigames/RoadCrossGame/Girl.h"
#include "minigames/RoadCrossGame/Guy.h"
#include "minigames/RoadCrossGame/Vehicle.h"
#include "ui/HapticFeedback.h"

namespace RoadCrossGame {

OSTRAK_REGISTER(Game, "RoadCrossGame.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("guy", &Game::guy);
  type.Field("girl", &Game::girl);
  type.Field("vehicleTemplates", &Game::vehicleTemplates);
  type.Field("tutorial", &Game::tutorial);
  type.Field("pExplosion", &Game::pExplosion);
}

Game::Game() = default;
Game::~Game() = default;

void Game::Awake() {
  ::BaseGame::Game<Game, GameItem>::Awake();
  vehiclePools.clear();
  for (int type = 0; type < vehicleCount; ++type) {
    const auto index = static_cast<size_t>(type);
    // A missing template still gets its pool entry, so that a pool's index keeps matching the
    // vehicle type it serves.
    std::shared_ptr<engine::Template> original = index < vehicleTemplates.size() ? vehicleTemplates[index] : nullptr;
    vehiclePools.push_back(std::make_unique<SceneObjectPool>(std::move(original), VEHICLE_POOL_SIZE, &transform()));
  }
}

void Game::BeginGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
  isWin = false;
  // A press left over from the last round must not turn into a step in this one.
  pressed_ = false;
  SetState(STATE::PREPARE);
}

void Game::UpdateGame(float dt) {
  ::BaseGame::Game<Game, GameItem>::UpdateGame(dt);
  switch (state) {
    case STATE::PREPARE:
      ticker += dt;
      if (ticker >= PREPARE_TIME) SetState(STATE::PLAYING);
      break;
    case STATE::RESULT:
      ticker += dt;
      // The ticker runs on past RESULT_TIME, so HasEnd keeps the outcome from being reported again
      // on later frames.
      if (ticker >= RESULT_TIME && !HasEnd()) {
        if (isWin)
          SetWin();
        else
          SetLose();
      }
      break;
    case STATE::NONE:
    case STATE::PLAYING:
      break;
  }
}

void Game::SetState(STATE newState) {
  if (state == newState) return;
  state = newState;
  switch (newState) {
    case STATE::PREPARE:
      ticker = 0;
      if (Guy* man = guy.get()) man->TriggerGetItem();
      break;
    case STATE::PLAYING:
      TriggerTutorial();
      break;
    case STATE::RESULT:
      ticker = 0;
      break;
    case STATE::NONE:
      break;
  }
}

glm::vec3 Game::GetGirlPosition() const {
  const Girl* woman = girl.get();
  return woman ? woman->transform().position() : glm::vec3(0);
}

void Game::TriggerExplosionAt(const glm::vec3& position) {
  if (engine::ParticleSystem* explosion = pExplosion.get()) {
    explosion->transform().SetPosition(position);
    // Every crash gets its own full burst, even while the last one still shows.
    explosion->Restart();
  }
  HapticFeedback::Generate(UIFeedbackType::ImpactHeavy);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_IMPACT_HARD_NEW);
}

void Game::StartGiveGirlItem() {
  Girl* woman = girl.get();
  const Guy* man = guy.get();
  if (woman && man) woman->LookAt(man->transform().position());
}

void Game::GiveGirlItem(engine::SceneObject* item) {
  if (Girl* woman = girl.get()) woman->TriggerReceiveItem(item);
  isWin = true;
  // Set directly and not through SetState, which would return early in RESULT: the wait starts
  // afresh here in either case.
  state = STATE::RESULT;
  ticker = 0;
}

void Game::TriggerTutorial() {
  if (HandTutorialPath* hand = tutorial.get()) hand->TriggerTutorial();
}

void Game::DismissTutorial() {
  if (HandTutorialPath* hand = tutorial.get()) hand->Dismiss();
}

Vehicle* Game::GetRandomVehicle() {
  if (vehiclePools.empty()) return nullptr;
  const int type = engine::Random::Range(0, static_cast<int>(vehiclePools.size()));
  Vehicle* vehicle = vehiclePools[static_cast<size_t>(type)]->Get<Vehicle>();
  if (vehicle) AddObject(vehicle);
  return vehicle;
}

void Game::DeactiveVehicle(Vehicle* vehicle) {
  if (!vehicle) return;
  // A negative type becomes a huge index through the cast, so it fails the range check and the car
  // is just switched off.
  const auto type = static_cast<size_t>(vehicle->type);
  if (type < vehiclePools.size())
    vehiclePools[type]->Deactive(&vehicle->sceneObject());
  else
    vehicle->sceneObject().SetActive(false);
}

void Game::TriggerLose() {
  isWin = false;
  SetState(STATE::RESULT);
}

// Ids above 0, such as a second pointer's 1, neither start nor finish a drag.
bool Game::IsPlayerPointer(const engine::PointerEventData& eventData) { return eventData.pointerId <= 0; }

void Game::OnPointerDown(engine::PointerEventData& eventData) {
  if (state != STATE::PLAYING || !IsPlayerPointer(eventData)) return;
  startPos = eventData.pointerPressRaycast.worldPosition;
  pressed_ = true;
  DismissTutorial();
}

void Game::OnPointerUp(engine::PointerEventData& eventData) {
  // Without pressed_, the release of a press made during PREPARE would be measured against an old
  // startPos.
  if (state != STATE::PLAYING || !IsPlayerPointer(eventData) || !pressed_) return;
  pressed_ = false;
  if (Guy* man = guy.get()) man->MoveTo(StepForDrag(CurrentPointOnPlayArea(eventData) - startPos));
}

glm::vec3 Game::StepForDrag(const glm::vec3& drag) {
  if (glm::length(drag) < MIN_DRAG_DISTANCE) return {0, 0, 1};
  // The larger axis wins and a tie goes sideways: (0.3, -0.5) steps back, (-0.4, 0.4) steps left.
  if (std::abs(drag.y) > std::abs(drag.x)) return drag.y < 0 ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1);
  return drag.x < 0 ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0);
}

glm::vec3 Game::CurrentPointOnPlayArea(const engine::PointerEventData& eventData) const {
  const engine::RaycastResult& current = eventData.pointerCurrentRaycast;
  const engine::SceneObject* surface = eventData.rawPointerPress.get();
  // The hit counts only on the object that was pressed; a point on another surface would not be
  // comparable with startPos.
  if (current.isValid() && !current.isUI && current.gameObject.get() == surface) return current.worldPosition;
  // Released over the UI or off the play area: continue its plane under the pointer.
  const engine::Camera* camera = engine::Camera::main();
  // With nothing to go by the answer is startPos, a drag of zero length, which StepForDrag takes
  // as a tap forward.
  if (!camera || !surface) return current.isValid() ? current.worldPosition : startPos;
  return FingerOnPlane(*camera, eventData.position, {startPos, surface->transform().forward()}).value_or(startPos);
}

}  // namespace RoadCrossGame
