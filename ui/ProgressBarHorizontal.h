#pragma once
// A bar revealed by sliding a mask to the right; it only ever moves forward.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class ProgressBarHorizontal : public engine::Component {
  OSTRAK_OBJECT(ProgressBarHorizontal)

 public:
  engine::Ref<engine::Transform> maskMover;
  float maxDistance = 1;
  float currentProgress = 0;

  // Progress below what is shown changes nothing.
  void SetProgress(float progress);
};
