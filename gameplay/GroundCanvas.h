#pragma once
// The ground canvas of the path-drawing kinds: a brush canvas (see BrushCanvas.h) whose stamps
// carry the colour of the path being drawn, so the render texture keeps every painted colour and
// the ground's display shader shows them all. A world point (x, y, z) lies at canvas point
// (-x, -z) x 5 / 3 (in brush heights): the canvas camera looks down the other way round, and the
// ground quad that shows the canvas is laid out to match.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Expected.h"
#include "engine/core/Object.h"
#include "gameplay/BrushCanvas.h"

namespace engine {
class Camera;
class Material;
class Renderer;
class SceneObject;
class Texture;
}  // namespace engine

class GroundCanvas {
 public:
  static constexpr float WORLD_TO_CANVAS = 5.f / 3.f;

  // Takes the brush and the canvas (see BrushCanvas::Prepare) and the renderer that shows the
  // canvas on the ground; its paint colour starts black.
  engine::Status Prepare(const engine::SceneObject* brushObject, const engine::Ref<engine::Camera>& camera,
                         engine::Renderer* displayRenderer, std::shared_ptr<engine::Texture> clearTexture);
  // Painting begins: stamps pile up in the render texture, which starts from the clear picture.
  void Begin();
  // The camera clears again every frame.
  void End();
  // Wipes every painted path.
  void Clear();
  void SetPathColor(const engine::Color& color);
  // Stamps from one world point to another, at most maxBrushDistance apart on the canvas.
  void Draw(const glm::vec3& from, const glm::vec3& to, float maxBrushDistance);

  // The canvas point of a world point.
  static glm::vec2 ToCanvas(const glm::vec3& world) { return glm::vec2(-world.x, -world.z); }

  BrushCanvas brush;
  engine::Material* displayMaterial = nullptr;
  std::shared_ptr<engine::Texture> clearTexture;
};
