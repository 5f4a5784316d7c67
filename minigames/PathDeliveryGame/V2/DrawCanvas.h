#pragma once
// The ground the kisses' paths are painted on (see GroundCanvas.h): set up when the level is
// made, painting from the game's start, clearing again at its end.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "gameplay/GroundCanvas.h"
#include "minigames/PathDeliveryGame/V2/GameItem.h"

namespace engine {
class Camera;
class Renderer;
class SceneObject;
class Texture;
}  // namespace engine

namespace PathDeliveryGame::V2 {

class DrawCanvas final : public GameItem {
  OSTRAK_OBJECT(DrawCanvas)

 public:
  // Scene.
  engine::Ref<engine::Camera> canvasCamera;
  // Holds the stamp's mesh, material (its main texture is the brush) and layer; kept inactive.
  engine::Ref<engine::SceneObject> brushObj;
  float maxBrushDistance = 0.001f;
  engine::Ref<engine::Renderer> drawCanvasRenderer;
  std::shared_ptr<engine::Texture> clearTexture;

  GroundCanvas canvas;

  void Awake() override;
  void BeginGame() override;
  void EndGame() override;

  void SetPathColor(const engine::Color& color) { canvas.SetPathColor(color); }
  void Draw(const glm::vec3& from, const glm::vec3& to) { canvas.Draw(from, to, maxBrushDistance); }
  void Clear() { canvas.Clear(); }
};

}  // namespace PathDeliveryGame::V2
