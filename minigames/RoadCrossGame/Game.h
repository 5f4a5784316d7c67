#pragma once
// The road-crossing level: a young man crosses lanes of traffic, one grid cell per swipe, to hand
// the girl on the far side a hot dog. A tap steps forward; swipes step left, right or back. Cars he
// walks into are knocked away in an explosion; nothing in the level is lost. The level is won one
// second after the girl has the hot dog.
//
// The game sits at the world origin (its pooled cars are placed in its frame) and takes the pointer
// events of a play-area collider below it that faces the camera and covers the screen.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/Game.h"
#include "engine/input/PointerHandlers.h"
#include "minigames/RoadCrossGame/GameItem.h"
#include "minigames/RoadCrossGame/RoadCrossTypes.h"

class HandTutorialPath;
class SceneObjectPool;

namespace engine {
class ParticleSystem;
class SceneObject;
class Template;
}  // namespace engine

namespace RoadCrossGame {

class Girl;
class Guy;
class Vehicle;

class Game final : public ::BaseGame::Game<Game, GameItem>,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
  OSTRAK_OBJECT(Game)

 public:
  enum class STATE : std::int32_t { NONE = 0, PREPARE = 1, PLAYING = 2, RESULT = 3 };

  // Seconds he takes to get his hot dog before swipes count.
  static constexpr float PREPARE_TIME = 1.0f;
  // Seconds between the hand-over and the result.
  static constexpr float RESULT_TIME = 1.0f;
  // A shorter drag (world units on the play area) is a tap.
  static constexpr float MIN_DRAG_DISTANCE = 0.25f;
  static constexpr int VEHICLE_POOL_SIZE = 4;

  engine::Ref<Guy> guy;
  engine::Ref<Girl> girl;
  // One template per VEHICLE_TYPE, in that order.
  std::vector<std::shared_ptr<engine::Template>> vehicleTemplates;
  engine::Ref<HandTutorialPath> tutorial;
  // The one explosion, moved to each crash.
  engine::Ref<engine::ParticleSystem> pExplosion;
  STATE state = STATE::NONE;
  std::vector<std::unique_ptr<SceneObjectPool>> vehiclePools;
  int vehicleCount = static_cast<int>(VEHICLE_TYPE::COUNT);
  bool isWin = false;
  float ticker = 0;
  // World point of the current press.
  glm::vec3 startPos{0};

  Game();
  ~Game() override;

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void SetState(STATE newState);
  glm::vec3 GetGirlPosition() const;
  void TriggerExplosionAt(const glm::vec3& position);
  // The guy has reached the girl: she turns to him.
  void StartGiveGirlItem();
  void GiveGirlItem(engine::SceneObject* item);
  void TriggerTutorial();
  void DismissTutorial();
  // A car from a random pool, added to the game; none when no car can be had.
  Vehicle* GetRandomVehicle();
  void DeactiveVehicle(Vehicle* vehicle);
  // Ends the level as lost after the result time. Nothing in the level calls it: cars never harm him.
  void TriggerLose();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // The grid step a drag across the play area asks for: a tap or an upward swipe is forward (+z),
  // a downward swipe back, sideways swipes left or right.
  static glm::vec3 StepForDrag(const glm::vec3& drag);

 private:
  static bool IsPlayerPointer(const engine::PointerEventData& eventData);
  // Where the pointer is on the play area now, also when the ray has left it.
  glm::vec3 CurrentPointOnPlayArea(const engine::PointerEventData& eventData) const;

  bool pressed_ = false;
};

}  // namespace RoadCrossGame
