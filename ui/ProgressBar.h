#pragma once
// A bar shown by an image's fill amount. It fills towards the asked value at most 1.0 per second
// and empties at once.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class ProgressBar : public engine::Component {
  OSTRAK_OBJECT(ProgressBar)

 public:
  engine::Ref<engine::Image> maskFill;
  float currentProgress = 0;
  float nextProgress = 0;

  // Values above 1 count as 1. A lower value than shown, or forceUpdate, jumps there at once.
  void SetPercentage(float percentage, bool forceUpdate);
  void Update() override;

 private:
  void ShowCurrent();
};
