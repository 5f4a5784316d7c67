#pragma once
// Letterboxes a camera to a target aspect ratio: bars left and right on screens wider than the
// target, top and bottom on narrower ones.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class CameraCrop : public engine::Component {
  OSTRAK_OBJECT(CameraCrop)

 public:
  void Awake() override;
  // Ratios are width / height.
  void UpdateCrop(float screenRatio, float targetRatio);
  void ResetCrop();

 private:
  engine::Ref<engine::Camera> camera;
};
