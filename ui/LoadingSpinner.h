#pragma once
// A spinner over a button that waits for something to load (the Skip button's rewarded video): it
// shows and turns while the button cannot be pressed, and hides once it can, so a grey button
// reads as "coming" rather than broken.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class LoadingSpinner : public engine::Component {
  OSTRAK_OBJECT(LoadingSpinner)

 public:
  engine::Ref<engine::Button> watchedButton;
  // The spinner's picture, on this object.
  engine::Ref<engine::Image> spinnerImage;
  float degreesPerSecond = 270;

  void Update() override;
};
