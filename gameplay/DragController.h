#pragma once
// A straight two-point line showing a drag: the first point sits where the press began, the second
// follows the offset of the finger. The line draws in the points' shared local frame.
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
class Material;
class Transform;
}  // namespace engine

class DragController final : public engine::Component {
  OSTRAK_OBJECT(DragController)

 public:
  engine::Ref<engine::Transform> firstPoint;
  engine::Ref<engine::Transform> secondPoint;
  engine::Ref<engine::LineRenderer> lineRenderer;
  // The line's own material instance.
  engine::Ref<engine::Material> material;
  engine::Color lastColor = engine::Color::White();

  void Awake() override;

  void UpdateLine();
  // Moves the first point to a world position; the line follows with the next SetOffset.
  void SetPosition(const glm::vec3& position);
  void SetOffset(const glm::vec3& offset);
  void SetColor(const engine::Color& color);
};
