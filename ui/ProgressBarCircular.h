#pragma once
// A ring filled by turning two half-circle masks: the lower one uncovers the first half, the upper
// one the second, and the half bar fills in once the first half is done. A full ring takes its own
// colour.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

class ProgressBarCircular : public engine::Component {
  OSTRAK_OBJECT(ProgressBarCircular)

 public:
  static constexpr float DEFAULT_LOWER_ROTATION = 180.0f;

  engine::Ref<engine::SceneObject> halfFullBar;
  engine::Ref<engine::SceneObject> MaskUpper;
  engine::Ref<engine::SceneObject> MaskLower;
  std::vector<engine::Ref<engine::SpriteRenderer>> progressSR;
  engine::Color progressColor;
  engine::Color fullColor;

  void Awake() override;
  // 0 empties the ring; 1 and above fill it.
  void SetProgress(float percentage);
  void SetColor(const engine::Color& color);

 private:
  glm::quat defaultLowerRotation{1, 0, 0, 0};
  glm::quat defaultUpperRotation{1, 0, 0, 0};
};
