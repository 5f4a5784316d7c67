#pragma once
// The brush model that follows the finger. It trails the touch point a little (critically damped
// smoothing over one frame) and leans into the stroke; its clips lower it onto the canvas and lift
// it, and the lowering clip's OnBrushDown event is the moment it may paint.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "minigames/StencilGame/GameItem.h"

namespace engine {
class Animator;
class Material;
class Renderer;
}  // namespace engine

namespace StencilGame {

class Brush final : public GameItem {
  OSTRAK_OBJECT(Brush)

 public:
  static constexpr float MAX_ANGLE_X = 30;

  engine::Ref<engine::Animator> animator;
  glm::vec3 startPos{0};  // where the brush rests between strokes
  float angle_x_offset = 0;
  float angle_y_offset = 0;
  glm::quat next_rotation{1, 0, 0, 0};
  engine::Ref<engine::Renderer> brushMesh;  // the painted tip
  engine::Material* brushMaterial = nullptr;
  glm::vec3 destinationPos{0};
  bool CanDrawing = false;
  glm::vec3 velocity{0};

  void Awake() override;
  void Update() override;
  void EndGame() override;

  void SetColor(const engine::Color& color);
  void SetPos(const glm::vec3& position) { destinationPos = position; }
  void StartDrawing();
  void BrushDown();
  // Raised by the lowering clip when the tip touches the canvas.
  void OnBrushDown();
  void BrushUp();
  void StopDrawing();
  void UpdateBrushAngle(const glm::vec3& from, const glm::vec3& to);

 private:
  void SetTrigger(const char* trigger);
  void ResetTriggers();
  void ResetTilt();
};

}  // namespace StencilGame
