#pragma once
// Stencil painting: a picture painted layer by layer through stencils. For each layer the stencil
// card slides in, the player rubs the brush over it until 95 % of its open area is painted, the
// card slides away and the layer stays on the picture; after a short pause the next one comes.
// Every layer done wins the level; nothing loses it.
//
// Touches reach the game as pointer events on the touch surface (a collider on the game's object
// or below it); only the first finger counts.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/Game.h"
#include "engine/core/Color.h"
#include "engine/input/PointerHandlers.h"
#include "minigames/StencilGame/GameItem.h"

class HandTutorialPath;

namespace engine {
struct PointerEventData;
struct RaycastResult;
class Texture2D;
}  // namespace engine

namespace StencilGame {

class Brush;
class DrawCanvas;
class StencilMask;

class Game final : public BaseGame::Game<Game, GameItem>,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IDragHandler {
  OSTRAK_OBJECT(Game)

 public:
  struct PaintLayer {
    OSTRAK_RECORD(PaintLayer)

    engine::Color color;
    // The stencil: a pixel is open where its red channel is 255.
    std::shared_ptr<engine::Texture2D> mask;
  };

  enum class State : std::int32_t { IDLE = 0, ADD_MASK = 1, DRAW = 2, REMOVE_MASK = 3, WIN = 4 };

  static constexpr float IDLE_WAIT_TIME = 0.5f;

  State state = State::IDLE;
  int skipLayers = 0;  // how many first layers the picture starts with, already painted
  engine::Ref<DrawCanvas> drawCanvas;
  engine::Ref<StencilMask> stencilMask;
  engine::Ref<Brush> BrushModel;
  bool isDrawing = false;
  bool isTouchInside = false;
  glm::vec3 lastDrawPosition{0};
  std::vector<PaintLayer> paintLayers;
  int paintStep = 0;
  int numPaintSteps = 0;
  std::vector<std::vector<uint64_t>> paintMasks;
  float idleTimer = 0;
  glm::vec3 offset{0};  // added to every touch point, so the brush paints clear of the finger
  // The first level's hand showing how to rub; shown when the level begins, gone at the first stroke.
  engine::Ref<HandTutorialPath> tutorialHand;

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  // Paints from where the brush model is to the point, once the brush is down.
  void CheckDrawAt(const glm::vec3& point);
  void SetState(State newState);

 private:
  void PrepareStencils();
  // The touch point of a ray that hit the touch surface; false when it hit something else.
  bool TouchPoint(const engine::RaycastResult& hit, glm::vec3& point) const;
  static bool IsFirstFinger(const engine::PointerEventData& eventData);
  void PlayWhoosh() const;
};

}  // namespace StencilGame
