#pragma once
// A sliding pin: a solid bar that holds characters up or apart. A tap, or a drag along its axis,
// pulls it: it slides its distance out in half a second, and then everyone looks around. While a
// meeting or an attack plays out the free pins are locked; the knot's colour tells which.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "minigames/PinPullGame/GameItem.h"

namespace engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace engine

namespace PinPullGame::V2 {

class Pin final : public GameItem,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler {
  OSTRAK_OBJECT(Pin)

 public:
  enum class DIRECTION : std::int32_t { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
  enum class STATE : std::int32_t { ACTIVE = 0, LOCKED = 1, DONE = 2, RUNNING = 3 };

  // Slide time, seconds.
  static constexpr float MOVE_TIMER = 0.5f;
  // How far a drag must move the pin to pull it.
  static constexpr float MAX_DISTANCE = 0.1f;

  // Scene: which way it slides and how far, its handle and the handle's colours by state
  // (free, locked, pulled).
  DIRECTION pullDirection = DIRECTION::LEFT;
  float distance = 5;
  engine::Ref<engine::Renderer> knot;
  std::vector<engine::Color> knotColors;
  // The parts of its picture, for the scene's sake.
  engine::Ref<engine::SceneObject> startPin;
  engine::Ref<engine::SceneObject> middlePin;
  engine::Ref<engine::SceneObject> endPin;
  bool isAutoRun = false;

  engine::Material* knotMaterial = nullptr;
  glm::vec3 defaultPos{0};
  glm::vec3 currentPos{0};
  glm::vec3 destinationPos{0};
  float ticker = 0;
  STATE state = STATE::ACTIVE;
  bool isTouchDown = false;
  glm::vec3 startPosition{0};
  glm::vec3 direction{0};

  void BeginGame() override;
  void UpdateGame(float dt) override;
  void SetState(STATE newState);

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override { OnClick(data); }
  void OnClick(engine::PointerEventData& data);

 private:
  void StartPull();
  void ShowKnotColor(STATE colorOf);
  // Where the finger is now, in the pin's plane.
  glm::vec3 FingerPoint(const engine::PointerEventData& data) const;
};

}  // namespace PinPullGame::V2
