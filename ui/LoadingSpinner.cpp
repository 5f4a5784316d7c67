/*
 * Each frame the watched button's state decides whether the picture shows and turns, so nothing
 * has to tell the spinner when loading starts or ends. With either reference unset, the frame
 * changes nothing.
 */
#include "ui/LoadingSpinner.h"

#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

OSTRAK_REGISTER(LoadingSpinner, "LoadingSpinner") {
  type.Base<engine::Component>();
  type.Field("watchedButton", &LoadingSpinner::watchedButton);
  type.Field("spinnerImage", &LoadingSpinner::spinnerImage);
  type.Field("degreesPerSecond", &LoadingSpinner::degreesPerSecond);
}

void LoadingSpinner::Update() {
  const engine::Button* button = watchedButton.get();
  engine::Image* image = spinnerImage.get();
  if (!button || !image) return;
  // At the default 270 degrees per second, a waiting frame of 0.02 s turns this object by -5.4
  // degrees.
  const bool waiting = !button->IsInteractable();
  if (image->enabled() != waiting) image->SetEnabled(waiting);
  // The real clock: a paused game still shows that the video is on its way.
  if (waiting)
    transform().Rotate(glm::vec3(0, 0, 1), -degreesPerSecond * engine::Time::unscaledDeltaTime(), engine::Space::Self);
}
