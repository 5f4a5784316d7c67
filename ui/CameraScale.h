#pragma once
// Widens an orthographic camera on screens narrower than 9:16, so a level shows at least the width
// it was laid out for; wider screens keep the size the scene gives.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class CameraScale : public engine::Component {
  OSTRAK_OBJECT(CameraScale)

 public:
  static constexpr float kReferenceAspect = 9.0f / 16.0f;

  float startSize = 6;

  void Start() override;
  void CalculateResolution();

 private:
  engine::Ref<engine::Camera> mainCamera;
};
