/*
 * Places a mask at maxDistance times the progress and ignores a call that does not raise the
 * progress.
 */
#include "ui/ProgressBarHorizontal.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(ProgressBarHorizontal, "ProgressBarHorizontal") {
  type.Base<engine::Component>();
  type.Field("maskMover", &ProgressBarHorizontal::maskMover);
  type.Field("maxDistance", &ProgressBarHorizontal::maxDistance);
  type.Field("currentProgress", &ProgressBarHorizontal::currentProgress);
}

void ProgressBarHorizontal::SetProgress(float progress) {
  if (progress <= currentProgress) return;
  currentProgress = progress;
  if (!maskMover) return;
  // The current position is read first so that y and z are kept. With maxDistance 4, a progress of
  // 0.25 gives x = 1.
  glm::vec3 position = maskMover->position();
  position.x = maxDistance * currentProgress;
  maskMover->SetPosition(position);
}
